/*
 * Carries the user's own presence and location into the chat session. Presence goes to a
 * ChatPresence extension on the XMPP client whenever the internal presence, the status text or the
 * session state changes. Location is sent only while chat is connected; until then
 * m_LocationPending remembers that a send is due, and the next state change tries again.
 */
#include "zelcor/services/xmpp/xmpp_presence_controller.h"

#include "zelcor/presence/presence_data.h"
#include "zelcor/services/xmpp/chat_presence.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QXmppClient.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

XmppPresenceController::XmppPresenceController(
    Simulation::Server* server, const QString& account, Sessions::SubSession* chat, QObject* parent)
    : IPresenceController(server, account, chat, parent)
{
    if (!chat)
        return;
    connect(chat, &Sessions::SubSession::stateChanged, this, &XmppPresenceController::sendPendingLocation);
    // With a chat session of another type, m_Session and m_ChatPresence are not set here, so
    // chatCards returns null and sendOwnPresence does nothing; location still works through the
    // base session.
    if (auto* session = qobject_cast<Sessions::XmppSession*>(chat)) {
        m_Session = session;
        m_ChatPresence = new ChatPresence;
        session->getXmppClient()->addExtension(m_ChatPresence);
        // The client becomes the parent, so the extension lives and dies with it and not with this
        // controller.
        m_ChatPresence->setParent(session->getXmppClient());
    }
    // Each sign-in tells the server the own presence the session holds then.
    connect(chat, &Sessions::SubSession::stateChanged, this, &XmppPresenceController::sendOwnPresence);
    connect(getOwnPresence(), &Presence::PresenceData::internalPresenceChanged, this,
        &XmppPresenceController::sendOwnPresence);
    connect(
        getOwnPresence(), &Presence::PresenceData::statusTextChanged, this, &XmppPresenceController::sendOwnPresence);
}

ChatPresence* XmppPresenceController::chatPresence() const
{
    return m_ChatPresence.data();
}

XmppContactDataService* XmppPresenceController::chatCards() const
{
    return m_Session ? m_Session->getXmppContactDataService() : nullptr;
}

void XmppPresenceController::sendOwnPresence()
{
    // The extension gets both values each time, even when only one of them changed.
    if (m_ChatPresence)
        m_ChatPresence->setOwnPresence(getOwnPresence()->internalPresence(), getOwnPresence()->statusText());
}

void XmppPresenceController::ownLocationChanged()
{
    // Marked first, then tried: if chat is offline the mark stays for sendPendingLocation to find
    // later.
    m_LocationPending = true;
    sendPendingLocation();
}

void XmppPresenceController::sendPendingLocation()
{
    if (!m_LocationPending || !chatSession() || chatSession()->getState() != Sessions::SubSession::Connected)
        return;
    // One mark covers any number of changes: three moves while offline lead to one send, with the
    // location read at that moment.
    m_LocationPending = false;
    const Utils::Location::Info info = getOwnPresence()->getLocationInfo();
    Simulation::Recorder::recordOn(server(), QStringLiteral("location sent to chat"),
        { { "timeZone", info.timeZone }, { "manual", info.manualLocation }, { "city", info.city },
            { "country", info.country } });
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
