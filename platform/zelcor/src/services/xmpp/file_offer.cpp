#include "services/xmpp/file_offer.h"

#include <QXmppElement.h>
#include <QXmppMessage.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {
namespace FileOffer {

const char* const Namespace = "urn:velmora:file-offer";

QXmppMessage make(const QString& id, const QString& fileName, qint64 size)
{
    QXmppMessage message;
    message.setType(QXmppMessage::Chat);
    QXmppElement offer;
    offer.setTagName(QStringLiteral("file"));
    offer.setAttribute(QStringLiteral("xmlns"), QString::fromLatin1(Namespace));
    offer.setAttribute(QStringLiteral("id"), id);
    offer.setAttribute(QStringLiteral("name"), fileName);
    offer.setAttribute(QStringLiteral("size"), QString::number(size));
    message.setExtensions({ offer });
    return message;
}

bool read(const QXmppMessage& message, QString* id, QString* fileName, qint64* size)
{
    for (const QXmppElement& element : message.extensions()) {
        if (element.tagName() != QLatin1String("file")
            || element.attribute(QStringLiteral("xmlns")) != QLatin1String(Namespace))
            continue;
        bool numeric = false;
        *id = element.attribute(QStringLiteral("id"));
        *fileName = element.attribute(QStringLiteral("name"));
        *size = element.attribute(QStringLiteral("size")).toLongLong(&numeric);
        return numeric && *size >= 0 && !id->isEmpty() && !fileName->isEmpty();
    }
    return false;
}

QXmppMessage makeAcceptance(const QString& id)
{
    QXmppMessage message;
    message.setType(QXmppMessage::Chat);
    QXmppElement acceptance;
    acceptance.setTagName(QStringLiteral("file-accepted"));
    acceptance.setAttribute(QStringLiteral("xmlns"), QString::fromLatin1(Namespace));
    acceptance.setAttribute(QStringLiteral("id"), id);
    message.setExtensions({ acceptance });
    return message;
}

bool readAcceptance(const QXmppMessage& message, QString* id)
{
    for (const QXmppElement& element : message.extensions()) {
        if (element.tagName() != QLatin1String("file-accepted")
            || element.attribute(QStringLiteral("xmlns")) != QLatin1String(Namespace))
            continue;
        *id = element.attribute(QStringLiteral("id"));
        return !id->isEmpty();
    }
    return false;
}
} // namespace FileOffer

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
