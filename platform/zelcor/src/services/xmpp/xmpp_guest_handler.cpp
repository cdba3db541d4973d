/*
 * Makes guest links to the user's own room while chat is connected. The chat session's state
 * changes drive m_Enabled, which both switches the feature's actions on or off for listeners and
 * gates generateInvitation. The link itself is built later, on the simulation clock, and comes
 * back through invitationGenerated.
 */
#include "zelcor/services/xmpp/xmpp_guest_handler.h"

#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace Zelcor {
namespace Services {
namespace Xmpp {

XmppGuestHandler::XmppGuestHandler(
    Simulation::Server* server, const QString& account, Sessions::XmppSession* xmpp, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Xmpp(xmpp)
{
    if (!xmpp)
        return;
    connect(xmpp, &Sessions::SubSession::stateChanged, this,
        [this](const Sessions::SubSession*, Sessions::SubSession::State state) {
            const bool enabled = state == Sessions::SubSession::Connected;
            // Only crossing into or out of Connected is told; a move between two other states
            // emits nothing.
            if (enabled == m_Enabled)
                return;
            m_Enabled = enabled;
            emit enableFeatureActions(enabled);
        });
}

void XmppGuestHandler::generateInvitation()
{
    if (!m_Server || !m_Enabled) {
        ZELCOR_LOG_INFO << "No guest link while chat is not connected";
        return;
    }
    m_Server->recorder()->record(QStringLiteral("guest link requested"));
    Simulation::Clock::later(this, [this] {
        // Checked again because this runs after the request has returned, when the server may be
        // gone.
        if (!m_Server)
            return;
        const QString room = m_Server->callServices().myRoom(m_Account).roomId;
        // The link is the guest's key to the room: random, and never logged.
        QUrl url(m_Server->signInSetup().address);
        url.setPath(QStringLiteral("/guest/") + room.section(QLatin1Char('@'), 0, 0));
        QUrlQuery query;
        // 64 random bits written in base 36 take at most 13 characters, all digits or lower-case
        // letters.
        query.addQueryItem(QStringLiteral("key"), QString::number(QRandomGenerator::system()->generate64(), 36));
        url.setQuery(query);
        emit invitationGenerated(m_Xmpp ? m_Xmpp->getOwnJid() : QString(), url.toString());
    });
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
