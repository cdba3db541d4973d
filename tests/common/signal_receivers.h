#pragma once
// Who listens to a signal of an object: the receivers (or context objects) of its connections.
// Qt keeps this to the sender, so the look-up goes through the sender's private data; only this
// file's source sees Qt's private headers.

#include <QByteArray>
#include <QMetaMethod>
#include <QObjectList>

namespace TestSupport {

// The signature of a signal as Qt names it ("openCallSettings(Type,Type,Type)").
template <typename Signal> QByteArray signalSignature(Signal signal)
{
    return QMetaMethod::fromSignal(signal).methodSignature();
}

// The living receivers of `signature` on `sender`, once per connection; empty for a signal the
// sender does not have.
QObjectList signalReceivers(const QObject* sender, const QByteArray& signature);

// Whether `receiver` listens to `signature` of `sender`.
bool listensTo(const QObject* sender, const QByteArray& signature, const QObject* receiver);

} // namespace TestSupport
