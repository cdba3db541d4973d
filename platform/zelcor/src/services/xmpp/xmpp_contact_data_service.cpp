#include "zelcor/services/xmpp/xmpp_contact_data_service.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QXmppElement.h>
#include <QXmppVCardIq.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {

// The personal-room chat address of the directory user with this JID, when an account of the
// server is that user and has a room.
QString confChatFor(const Simulation::Server& server, const QString& userId)
{
    for (const QString& account : server.accounts().names()) {
        if (server.accounts().account(account).directoryId == userId && server.callServices().hasMyRoom(account))
            return server.callServices().myRoom(account).roomId;
    }
    return QString();
}

} // namespace

const char* XmppContactDataService::confChatNamespace()
{
    return "urn:velmora:vcard:confchat";
}

QString XmppContactDataService::confChatOf(const QXmppVCardIq& vcard)
{
    for (const QXmppElement& extension : vcard.extensions()) {
        if (extension.tagName() == QLatin1String("x")
            && extension.attribute(QStringLiteral("xmlns")) == QLatin1String(confChatNamespace()))
            return extension.firstChildElement(QStringLiteral("confchat")).value();
    }
    return QString();
}

XmppContactDataService::XmppContactDataService(Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_Server(server)
{ }

void XmppContactDataService::requestVCard(const QString& jid, bool)
{
    const QString bareJid = Utils::bareJid(jid);
    Simulation::Clock::later(this, [this, bareJid] {
        QXmppVCardIq vcard(bareJid);
        vcard.setType(QXmppIq::Result);
        vcard.setFrom(bareJid);
        const Simulation::DirectoryUser user
            = m_Server ? m_Server->directory().find(bareJid) : Simulation::DirectoryUser();
        if (user.id.isEmpty()) {
            ZELCOR_LOG_INFO << "No vCard for " << bareJid;
        } else {
            vcard.setFullName(user.displayName);
            vcard.setFirstName(user.firstName);
            vcard.setLastName(user.lastName);
            vcard.setEmail(user.email);
            const QString room = confChatFor(*m_Server, user.id);
            if (!room.isEmpty()) {
                QXmppElement confChat;
                confChat.setTagName(QStringLiteral("confchat"));
                confChat.setValue(room);
                QXmppElement extension;
                extension.setTagName(QStringLiteral("x"));
                extension.setAttribute(QStringLiteral("xmlns"), QLatin1String(confChatNamespace()));
                extension.appendChild(confChat);
                vcard.setExtensions({ extension });
            }
        }
        emit vCardReceivedForJid(vcard, bareJid);
    });
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
