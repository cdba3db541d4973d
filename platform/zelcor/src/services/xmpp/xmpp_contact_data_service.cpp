/*
 * Fetches contacts' vCards through the QXmpp vCard manager and passes on the ones that were asked
 * for, with the personal room address put back in. requestVCard notes each request's id with the
 * bare address it went to, and onVCard accepts a card only when both match. The room takes a side
 * path: ConfChatReader sees the raw stanza before the manager does, keeps the room under the
 * stanza's id, and onVCard collects it by the same id. The order of the client's extensions
 * therefore matters.
 */
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"

#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QDomElement>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppConfiguration.h>
#include <QXmppElement.h>
#include <QXmppVCardIq.h>
#include <QXmppVCardManager.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {
// Requests that never got an answer are not kept beyond this many.
const int MostRequestsAsked = 256;
const QString VCardNamespace = QStringLiteral("vcard-temp");
} // namespace

// The vCard manager keeps only the fields it knows: the personal room inside a card is read
// here first, by the answer's id, and the stanza goes on to the manager.
class XmppContactDataService::ConfChatReader : public QXmppClientExtension
{
public:
    // Looks only at iq results that carry a vCard; the rest pass through unread.
    bool handleStanza(const QDomElement& stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq")
            || stanza.attribute(QStringLiteral("type")) != QLatin1String("result"))
            return false;
        const QDomElement card = stanza.firstChildElement(QStringLiteral("vCard"));
        if (card.namespaceURI() != VCardNamespace)
            return false;
        for (QDomElement x = card.firstChildElement(QStringLiteral("x")); !x.isNull();
             x = x.nextSiblingElement(QStringLiteral("x"))) {
            if (x.namespaceURI() == QLatin1String(confChatNamespace())) {
                // At 256 rooms the table is emptied before the insert, so it never grows past that
                // size.
                if (m_Rooms.size() >= MostRequestsAsked)
                    m_Rooms.clear();
                m_Rooms.insert(
                    stanza.attribute(QStringLiteral("id")), x.firstChildElement(QStringLiteral("confchat")).text());
            }
        }
        // False even when a room was found: true would end the dispatch and the vCard manager
        // would never see the card.
        return false;
    }
    // Removes the room as it hands it over; an unknown id gives an empty string.
    QString take(const QString& id) { return m_Rooms.take(id); }

private:
    QHash<QString, QString> m_Rooms; // answer id -> room address
};

const char* XmppContactDataService::confChatNamespace()
{
    return "urn:velmora:vcard:confchat";
}

// Reads back the extension that onVCard builds, so the tag names and the xmlns attribute must stay
// the same in both places. A card without it gives an empty string.
QString XmppContactDataService::confChatOf(const QXmppVCardIq& vcard)
{
    for (const QXmppElement& extension : vcard.extensions()) {
        if (extension.tagName() == QLatin1String("x")
            && extension.attribute(QStringLiteral("xmlns")) == QLatin1String(confChatNamespace()))
            return extension.firstChildElement(QStringLiteral("confchat")).value();
    }
    return QString();
}

XmppContactDataService::XmppContactDataService(QXmppClient* client, QObject* parent)
    : QObject(parent)
    , m_Client(client)
    , m_Cards(client ? client->findExtension<QXmppVCardManager>() : nullptr)
{
    // Without a manager there is nothing to read for, and requestVCard returns at once.
    if (!m_Cards)
        return;
    m_Reader = new ConfChatReader;
    // Index 0 puts the reader ahead of the vCard manager, which would otherwise take the answer
    // first.
    client->insertExtension(0, m_Reader);
    m_Reader->setParent(client);
    connect(m_Cards, &QXmppVCardManager::vCardReceived, this, &XmppContactDataService::onVCard);
    // The user's own card is kept apart by the manager.
    connect(m_Cards, &QXmppVCardManager::clientVCardReceived, this, [this] { onVCard(m_Cards->clientVCard()); });
}

void XmppContactDataService::requestVCard(const QString& jid, bool)
{
    const QString bareJid = Utils::bareJid(jid);
    if (!m_Cards || bareJid.isEmpty())
        return;
    // With 256 requests open, the next one forgets them all, and their late answers are then
    // ignored in onVCard.
    if (m_Asked.size() >= MostRequestsAsked)
        m_Asked.clear();
    const QString id = m_Cards->requestVCard(bareJid);
    if (id.isEmpty())
        ZELCOR_LOG_WARNING << "The vCard of " << bareJid << " could not be asked for";
    else
        m_Asked.insert(id, bareJid);
}

void XmppContactDataService::onVCard(const QXmppVCardIq& vcard)
{
    const auto asked = m_Asked.find(vcard.id());
    // An answer about the user's own account may come without a sender; the configured bare
    // address stands in for it.
    const QString from = vcard.from().isEmpty() && m_Client ? m_Client->configuration().jidBare() : vcard.from();
    // A known id from a different sender is ignored too, and its request stays open for the real
    // answer.
    if (asked == m_Asked.end() || Utils::bareJid(from) != asked.value()) {
        ZELCOR_LOG_INFO << "A vCard from " << vcard.from() << " nobody asked for ignored";
        return;
    }
    const QString bareJid = asked.value();
    m_Asked.erase(asked);
    const QString room = m_Reader ? m_Reader->take(vcard.id()) : QString();
    if (room.isEmpty()) {
        emit vCardReceivedForJid(vcard, bareJid);
        return;
    }
    QXmppElement confChat;
    confChat.setTagName(QStringLiteral("confchat"));
    confChat.setValue(room);
    QXmppElement extension;
    extension.setTagName(QStringLiteral("x"));
    extension.setAttribute(QStringLiteral("xmlns"), QLatin1String(confChatNamespace()));
    extension.appendChild(confChat);
    // The card is const, so a copy is changed; setExtensions replaces the list, leaving this one
    // extension in it.
    QXmppVCardIq withRoom(vcard);
    withRoom.setExtensions({ extension });
    emit vCardReceivedForJid(withRoom, bareJid);
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
