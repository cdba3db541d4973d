/*
 * Runs the user's own meeting room: it follows the chat session's state, loads the conference
 * numbers, hands out guest links and starts or joins rooms. m_Ready mirrors whether the chat
 * session is connected and gates startMyRoom. The server and the session controller arrive
 * separately through connectServer, so either the chat or the server may come first. Invitations
 * and link resets are recorded at once but answered later through the simulation clock.
 */
#include "zelcor/my_room/controller.h"

#include "utils/random_token.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace MyRoom {

Controller::Controller(const QString& roomChat, Sessions::SubSession* xmpp, QObject* parent)
    : QObject(parent)
    , m_RoomChat(roomChat)
    , m_Xmpp(xmpp)
{
    if (xmpp)
        connect(xmpp, &Sessions::SubSession::stateChanged, this, &Controller::followXmpp);
    followXmpp();
}

// If the chat connected before the server was known, becomeReady had no server to load from, so
// the conference data is loaded here. myRoomReady is not emitted a second time.
void Controller::connectServer(
    Simulation::Server* server, const QString& account, Controllers::CommsSessionController* sessions)
{
    m_Server = server;
    m_Account = account;
    m_Sessions = sessions;
    if (m_Ready)
        loadConferenceData();
}

void Controller::followXmpp()
{
    const bool ready = m_Xmpp && m_Xmpp->getState() == Sessions::SubSession::Connected;
    // State changes that leave readiness as it was, such as one between two unconnected states,
    // end here. Losing the connection only clears the flag; the conference data stays.
    if (ready == m_Ready)
        return;
    m_Ready = ready;
    if (ready)
        becomeReady();
}

void Controller::becomeReady()
{
    loadConferenceData();
    emit myRoomReady();
}

void Controller::loadConferenceData()
{
    if (m_Server && m_Server->callServices().hasMyRoom(m_Account)) {
        const Simulation::MyRoom room = m_Server->callServices().myRoom(m_Account);
        m_ConferenceData = { room.bridgeId, room.dialInNumber, room.conferenceId, room.moderatorPin, room.securityPin };
        emit conferenceDataChanged(m_ConferenceData.bridgeId, m_ConferenceData.dialinNumber,
            m_ConferenceData.conferenceId, m_ConferenceData.moderatorCode, m_ConferenceData.securityPin);
    }
}

bool Controller::isMyRoomChat(const QString& chat) const
{
    // The empty test keeps a controller without a room chat from taking an empty address for its
    // own room.
    return !m_RoomChat.isEmpty() && Utils::bareJid(chat) == Utils::bareJid(m_RoomChat);
}

void Controller::record(const QString& kind) const
{
    Simulation::Recorder::recordOn(m_Server, kind, { { QStringLiteral("room"), m_RoomChat } });
}

// Makes a new random link on each call and leaves m_GuestLink to the callers. The result is empty
// without a server or when the server does not offer guest links.
QString Controller::newGuestLink() const
{
    if (!m_Server || !m_Server->offers(Simulation::Feature::GuestLinks))
        return QString();
    return QStringLiteral("https://%1/guest/%2").arg(m_Server->domain(), Utils::randomToken());
}

void Controller::retrieveInvitation()
{
    record(QStringLiteral("room invitation requested"));
    Simulation::Clock::later(this, [this] {
        // Tested when the answer is due, not when it was asked for, because the lambda reads the
        // server and its accounts at that moment.
        if (!m_Server)
            return;
        // The first invitation makes the link and later ones repeat it, so links already sent out
        // stay the current one until resetGuestLink.
        if (m_GuestLink.isEmpty())
            m_GuestLink = newGuestLink();
        emit invitationGenerated(m_Server->accounts().account(m_Account).displayName, m_GuestLink);
    });
}

void Controller::resetGuestLink()
{
    record(QStringLiteral("guest link reset"));
    Simulation::Clock::later(this, [this] {
        m_GuestLink = newGuestLink();
        emit guestLinkReset();
    });
}

void Controller::onRoomReady()
{
    // Unlike followXmpp, this goes on even if m_Ready is already set, so each call on a connected
    // chat loads the data and emits myRoomReady again.
    if (!m_Xmpp || m_Xmpp->getState() != Sessions::SubSession::Connected) {
        ZELCOR_LOG_INFO << "Room ready, but its chat is not connected yet";
        return;
    }
    m_Ready = true;
    becomeReady();
}

void Controller::startMyRoom(const QString& chat)
{
    const QString text = chat.trimmed();
    // The server hears of the request, with the ids of the contacts to invite when a session asks.
    if (m_Server)
        m_Server->recorder()->record(QStringLiteral("my room started"), { { QStringLiteral("with"), text } });
    if (!m_Sessions || !m_Ready) {
        ZELCOR_LOG_WARNING << "Not run: room " << (text.isEmpty() ? m_RoomChat : text) << " is not ready";
        return;
    }
    // The user's own room is tested before the "@" test below, since its chat address may contain
    // "@" as well and would then be joined like someone else's room.
    if (text.isEmpty() || isMyRoomChat(text)) {
        m_Sessions->openMyRoom({});
        return;
    }
    if (text.contains(QLatin1Char('@'))) {
        m_Sessions->joinPersonalRoom(text);
        return;
    }
    // What is left is a list of contact ids: "17,,23" gives "17" and "23", as empty parts are
    // dropped.
    m_Sessions->openMyRoomWith(text.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

void Controller::preferencesChanged()
{ }

} // namespace MyRoom
} // namespace Zelcor
