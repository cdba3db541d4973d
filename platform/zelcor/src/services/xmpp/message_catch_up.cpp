/*
 * Brings in messages that reach the user as copies: carbons of what the account's other clients
 * send or receive, and archived messages after a lost stream. signedIn turns carbons on and, from
 * the second sign-in, queries the archive; handleStanza unwraps each copy and takeForwarded emits
 * it if takeOnce has not met it before. takeOnce also moves m_LastArchiveId and m_LastSeen
 * forward, where the next query starts. Live messages must pass through takeOnce too, or their
 * copies would count as new.
 */
#include "services/xmpp/message_catch_up.h"

#include "services/xmpp/iq_requests.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QDomDocument>
#include <QUuid>
#include <QXmlStreamWriter>
#include <QXmppClient.h>
#include <QXmppIq.h>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {
const QString CarbonsNs = QStringLiteral("urn:xmpp:carbons:2");
const QString ArchiveNs = QStringLiteral("urn:xmpp:mam:2");
const QString ForwardNs = QStringLiteral("urn:xmpp:forward:0");
const QString StanzaIdNs = QStringLiteral("urn:xmpp:sid:0");
const QString DelayNs = QStringLiteral("urn:xmpp:delay");
// Ids remembered against doubles: far more than a stream could hand over again.
const std::size_t TakenLimit = 5000;
// One page of the archive after a drop; a longer absence shows its newest messages.
const int ArchivePage = 200;

// An IQ whose payload is written as it stands.
class PayloadIq : public QXmppIq
{
public:
    PayloadIq(QXmppIq::Type type, std::function<void(QXmlStreamWriter*)> payload)
        : QXmppIq(type)
        , m_Payload(std::move(payload))
    { }
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override { m_Payload(writer); }

private:
    // Runs when the packet is written, so whatever it captures must still be valid then.
    std::function<void(QXmlStreamWriter*)> m_Payload;
};

void writeField(QXmlStreamWriter* writer, const QString& name, const QString& value, const QString& type = QString())
{
    writer->writeStartElement(QStringLiteral("field"));
    writer->writeAttribute(QStringLiteral("var"), name);
    if (!type.isEmpty())
        writer->writeAttribute(QStringLiteral("type"), type);
    writer->writeTextElement(QStringLiteral("value"), value);
    writer->writeEndElement();
}
} // namespace

MessageCatchUp::MessageCatchUp(IqRequests* requests)
    : m_Requests(requests)
{ }

bool MessageCatchUp::isOwnServer(const QString& from) const
{
    return from.isEmpty() || Utils::bareJid(from) == m_OwnJid;
}

// Gives the strongest key the message offers. The prefixes keep ids of different kinds apart:
// "sid:7" never equals "id:ann@host/7". A stanza id counts only if the own account assigned it, as
// other services number messages on their own.
QString MessageCatchUp::keyOf(const QXmppMessage& message) const
{
    // The archive's id is the one id every copy of a message carries (live, offline, archived).
    if (!message.stanzaId().isEmpty() && Utils::bareJid(message.stanzaIdBy()) == m_OwnJid)
        return QStringLiteral("sid:") + message.stanzaId();
    // The sending client chooses this id and the plain one below, so they are told apart by sender
    // as well.
    if (!message.originId().isEmpty())
        return QStringLiteral("origin:") + Utils::bareJid(message.from()) + QLatin1Char('/') + message.originId();
    if (!message.id().isEmpty())
        return QStringLiteral("id:") + Utils::bareJid(message.from()) + QLatin1Char('/') + message.id();
    return QString();
}

bool MessageCatchUp::takeOnce(const QXmppMessage& message)
{
    // Done before the check for doubles, so even a message already known moves the starting point
    // of the next archive query.
    if (!message.stanzaId().isEmpty() && Utils::bareJid(message.stanzaIdBy()) == m_OwnJid)
        m_LastArchiveId = message.stanzaId();
    m_LastSeen = QDateTime::currentDateTimeUtc();
    // Each key the message has, so a copy that carries only some of them is still known.
    QStringList keys;
    const QString primary = keyOf(message);
    // A message without any id cannot be compared, so it is let through rather than lost.
    if (primary.isEmpty())
        return true;
    keys << primary;
    // A live copy with stanza id 7 and id m1 leaves "sid:7" and "id:ann@host/m1"; a later copy
    // that has only m1 is then still recognised.
    if (!message.id().isEmpty())
        keys << QStringLiteral("id:") + Utils::bareJid(message.from()) + QLatin1Char('/') + message.id();
    // Every key is checked before one is recorded. A message with nothing but a plain id lists the
    // same key twice and would otherwise take itself for a double.
    for (const QString& key : qAsConst(keys)) {
        if (m_Taken.contains(key))
            return false;
    }
    for (const QString& key : qAsConst(keys)) {
        m_Taken.insert(key);
        m_TakenOrder.push_back(key);
    }
    // The oldest keys go first, and from both containers together. The limit counts keys, not
    // messages: at two keys each, 5000 cover 2500 messages.
    while (m_TakenOrder.size() > TakenLimit) {
        m_Taken.remove(m_TakenOrder.front());
        m_TakenOrder.pop_front();
    }
    return true;
}

void MessageCatchUp::signedIn(bool offersCarbons, bool offersArchive)
{
    // The server keeps carbons enabled only for the session that asked, so they are requested at
    // each sign-in.
    if (offersCarbons) {
        PayloadIq enable(QXmppIq::Set, [](QXmlStreamWriter* writer) {
            writer->writeStartElement(QStringLiteral("enable"));
            writer->writeDefaultNamespace(CarbonsNs);
            writer->writeEndElement();
        });
        m_Requests->send(enable, [](const QDomElement& reply) {
            if (!IqRequests::errorCondition(reply).isEmpty())
                ZELCOR_LOG_WARNING << "The chat server refused carbons: " << IqRequests::errorCondition(reply);
        });
    }
    // At the first sign-in nothing has been missed, so the archive is asked only from the second
    // one on.
    if (offersArchive && m_HadStream)
        askArchive(m_LastArchiveId);
    // Gives the first stream a starting time, so that a drop before any message arrives still
    // leaves a moment to query from.
    if (!m_HadStream)
        m_LastSeen = QDateTime::currentDateTimeUtc();
    // Set last, because both tests above need the value from before this sign-in.
    m_HadStream = true;
}

void MessageCatchUp::askArchive(const QString& afterId)
{
    // A fresh id for each query lets handleStanza drop late results of an earlier one.
    m_QueryId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString queryId = m_QueryId;
    const QDateTime since = m_LastSeen;
    // The values are captured as copies, so the payload does not depend on members that change as
    // messages arrive.
    PayloadIq query(QXmppIq::Set, [queryId, afterId, since](QXmlStreamWriter* writer) {
        writer->writeStartElement(QStringLiteral("query"));
        writer->writeDefaultNamespace(ArchiveNs);
        writer->writeAttribute(QStringLiteral("queryid"), queryId);
        writer->writeStartElement(QStringLiteral("x"));
        writer->writeDefaultNamespace(QStringLiteral("jabber:x:data"));
        writer->writeAttribute(QStringLiteral("type"), QStringLiteral("submit"));
        writeField(writer, QStringLiteral("FORM_TYPE"), ArchiveNs, QStringLiteral("hidden"));
        // Without an archive id yet, what came since the stream was last seen.
        if (afterId.isEmpty() && since.isValid())
            writeField(writer, QStringLiteral("start"), QXmppUtils::datetimeToString(since));
        writer->writeEndElement();
        writer->writeStartElement(QStringLiteral("set"));
        writer->writeDefaultNamespace(QStringLiteral("http://jabber.org/protocol/rsm"));
        writer->writeTextElement(QStringLiteral("max"), QString::number(ArchivePage));
        if (!afterId.isEmpty())
            writer->writeTextElement(QStringLiteral("after"), afterId);
        writer->writeEndElement();
        writer->writeEndElement();
    });
    // This reply only closes the query and is checked for an error. The archived messages come as
    // separate message stanzas through handleStanza.
    m_Requests->send(query, [afterId](const QDomElement& reply) {
        if (!IqRequests::errorCondition(reply).isEmpty())
            ZELCOR_LOG_WARNING << "The chat server's archive refused the query after '" << afterId
                               << "': " << IqRequests::errorCondition(reply);
    });
}

bool MessageCatchUp::handleStanza(const QDomElement& stanza)
{
    if (stanza.tagName() != QLatin1String("message"))
        return false;
    // The first carbon or archive result decides the stanza's fate. A message with neither falls
    // through to false and goes on to the other extensions.
    for (QDomElement child = stanza.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString ns = child.namespaceURI();
        const bool carbon = ns == CarbonsNs
            && (child.tagName() == QLatin1String("received") || child.tagName() == QLatin1String("sent"));
        const bool archived = ns == ArchiveNs && child.tagName() == QLatin1String("result");
        if (!carbon && !archived)
            continue;
        // Copies only from the account's own server; anything else claiming to be one is dropped.
        if (!isOwnServer(stanza.attribute(QStringLiteral("from")))) {
            ZELCOR_LOG_WARNING << "A copy of a message from " << stanza.attribute(QStringLiteral("from"))
                               << " ignored: not the account's server";
            return true;
        }
        // A result of another query is consumed without effect and does not move m_LastArchiveId.
        if (archived && (m_QueryId.isEmpty() || child.attribute(QStringLiteral("queryid")) != m_QueryId))
            return true;
        const QDomElement forwarded = child.firstChildElement(QStringLiteral("forwarded"));
        if (forwarded.namespaceURI() != ForwardNs)
            return true;
        if (archived) {
            const QString archiveId = child.attribute(QStringLiteral("id"));
            // Moved forward before the message is examined, so one that takeForwarded drops, such
            // as a double or one without a body, is not fetched again next time.
            if (!archiveId.isEmpty())
                m_LastArchiveId = archiveId;
        }
        const QDomElement inner = forwarded.firstChildElement(QStringLiteral("message"));
        // A carbon names the direction by its element; an archive result does not, so the inner
        // sender is compared with the own address.
        const bool sentByUser = carbon ? child.tagName() == QLatin1String("sent")
                                       : Utils::bareJid(inner.attribute(QStringLiteral("from"))) == m_OwnJid;
        QDateTime stamp;
        const QDomElement delay = forwarded.firstChildElement(QStringLiteral("delay"));
        // A missing delay element has an empty namespace, which leaves the stamp invalid;
        // takeForwarded then adds none.
        if (delay.namespaceURI() == DelayNs)
            stamp = QXmppUtils::datetimeFromString(delay.attribute(QStringLiteral("stamp")));
        // The archive's id of the message rides along, so a live copy of it is known.
        QDomElement withId = inner.cloneNode(true).toElement();
        if (archived && withId.firstChildElement(QStringLiteral("stanza-id")).isNull()) {
            QDomElement id = withId.ownerDocument().createElementNS(StanzaIdNs, QStringLiteral("stanza-id"));
            id.setAttribute(QStringLiteral("id"), child.attribute(QStringLiteral("id")));
            // keyOf accepts a stanza id only when it was assigned by the own account, so the added
            // element must name it.
            id.setAttribute(QStringLiteral("by"), m_OwnJid);
            withId.appendChild(id);
        }
        takeForwarded(withId, sentByUser, stamp);
        return true;
    }
    return false;
}

void MessageCatchUp::takeForwarded(const QDomElement& inner, bool sentByUser, const QDateTime& fallbackStamp)
{
    if (inner.isNull())
        return;
    QXmppMessage message;
    message.parse(inner);
    // Dropped before takeOnce, so room messages, errors and messages without a body leave no keys
    // in m_Taken.
    if (message.type() == QXmppMessage::GroupChat || message.type() == QXmppMessage::Error || message.body().isEmpty())
        return;
    // The message's own time comes first; the wrapper's only fills a gap.
    if (!message.stamp().isValid() && fallbackStamp.isValid())
        message.setStamp(fallbackStamp);
    if (!takeOnce(message))
        return;
    emit messageCaughtUp(message, sentByUser);
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
