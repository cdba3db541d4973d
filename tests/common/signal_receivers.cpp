/*
 * Answers who is connected to a signal from the connection data Qt keeps inside the sender.
 */
#include "signal_receivers.h"

#include <QtCore/private/qobject_p.h>

namespace TestSupport {

QObjectList signalReceivers(const QObject* sender, const QByteArray& signature)
{
    if (!sender || signature.isEmpty())
        return {};
    // The signature goes in bare, without the digit that the SIGNAL() macro puts in front.
    return QObjectPrivate::get(const_cast<QObject*>(sender))->receiverList(signature.constData());
}

bool listensTo(const QObject* sender, const QByteArray& signature, const QObject* receiver)
{
    return receiver && signalReceivers(sender, signature).contains(const_cast<QObject*>(receiver));
}

} // namespace TestSupport
