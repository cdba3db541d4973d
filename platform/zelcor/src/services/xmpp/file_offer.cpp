/*
 * Builds and reads the chat messages by which two clients settle a file transfer: offer,
 * acceptance, refusal and cancellation. Each carries one element in Namespace, and its id ties the
 * later messages to the offer. Writers go through messageWith and readers through elementOf, so
 * the two must agree on how the namespace is stored. No addresses are set here.
 */
#include "services/xmpp/file_offer.h"

#include <QXmppElement.h>
#include <QXmppMessage.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {
namespace FileOffer {

const char* const Namespace = "urn:velmora:file-offer";

namespace {

// A chat message carrying one element of the offer's namespace about offer `id`.
QXmppMessage messageWith(const QString& tagName, const QString& id, const QList<QPair<QString, QString>>& attributes)
{
    QXmppMessage message;
    message.setType(QXmppMessage::Chat);
    QXmppElement element;
    element.setTagName(tagName);
    element.setAttribute(QStringLiteral("xmlns"), QString::fromLatin1(Namespace));
    element.setAttribute(QStringLiteral("id"), id);
    for (const auto& attribute : attributes)
        element.setAttribute(attribute.first, attribute.second);
    message.setExtensions({ element });
    return message;
}

// The message's element of that name in the offer's namespace; a null element when it has none.
QXmppElement elementOf(const QXmppMessage& message, const QString& tagName)
{
    // The first match counts; a second element of the same name is not looked at.
    for (const QXmppElement& element : message.extensions()) {
        if (element.tagName() == tagName && element.attribute(QStringLiteral("xmlns")) == QLatin1String(Namespace))
            return element;
    }
    return QXmppElement();
}

} // namespace

QXmppMessage make(const QString& id, const QString& fileName, qint64 size)
{
    return messageWith(QStringLiteral("file"), id,
        { { QStringLiteral("name"), fileName }, { QStringLiteral("size"), QString::number(size) } });
}

// Without an offer element the outputs are left untouched, but an ill-formed offer has already
// written them when false is returned, so callers must check the result before using them.
bool read(const QXmppMessage& message, QString* id, QString* fileName, qint64* size)
{
    const QXmppElement offer = elementOf(message, QStringLiteral("file"));
    if (offer.isNull())
        return false;
    bool numeric = false;
    *id = offer.attribute(QStringLiteral("id"));
    *fileName = offer.attribute(QStringLiteral("name"));
    *size = offer.attribute(QStringLiteral("size")).toLongLong(&numeric);
    // toLongLong gives 0 for text that is no number, so numeric is needed to tell "abc" from a
    // real "0". An empty file is accepted, a size of "-1" is not.
    return numeric && *size >= 0 && !id->isEmpty() && !fileName->isEmpty();
}

QXmppMessage makeAcceptance(const QString& id)
{
    return messageWith(QStringLiteral("file-accepted"), id, {});
}

// Unlike read, this writes the id in each case; it is empty whenever the result is false.
bool readAcceptance(const QXmppMessage& message, QString* id)
{
    const QXmppElement acceptance = elementOf(message, QStringLiteral("file-accepted"));
    *id = acceptance.isNull() ? QString() : acceptance.attribute(QStringLiteral("id"));
    return !id->isEmpty();
}

QXmppMessage makeRefusal(const QString& id)
{
    return messageWith(QStringLiteral("file-declined"), id, {});
}

QXmppMessage makeCancellation(const QString& id)
{
    return messageWith(QStringLiteral("file-cancelled"), id, {});
}

bool readCancellation(const QXmppMessage& message, QString* id)
{
    const QXmppElement cancellation = elementOf(message, QStringLiteral("file-cancelled"));
    *id = cancellation.isNull() ? QString() : cancellation.attribute(QStringLiteral("id"));
    return !id->isEmpty();
}
} // namespace FileOffer

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
