/*
 * Routes what the simulation driver signals to the part of the client it concerns. A push that
 * names a user goes through sessionFor to that user's open session, and the handler then acts on
 * the session or on the session controller. A call transfer carries a call id instead and goes
 * straight to the call controller, without a session lookup.
 */
#include "controllers/comms_session_pushes.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

namespace {
// The open session with the user; null, logged as not run, when there is none.
CommunicationSession* sessionFor(const CommsSessionController* sessions, const QString& userId, const char* what)
{
    CommunicationSession* session = sessions->getSession(userId);
    if (!session)
        ZELCOR_LOG_WARNING << "Not run: " << what << ": no session with '" << userId << "'";
    return session;
}
} // namespace

void followSessionPushes(Simulation::Driver* driver, const Simulation::Server* server, CommsSessionController* sessions,
    MediaEngine::CallController* calls)
{
    using Simulation::Driver;
    // The session controller is the context object of these connections, so they end with it and
    // the lambdas cannot run on a destroyed controller.
    QObject::connect(
        driver, &Driver::ostrelVisibilityRequested, sessions, [sessions](const QString& withId, bool visible) {
            if (CommunicationSession* session = sessionFor(sessions, withId, "Ostrel pane"))
                emit sessions->changeOstrelVisibility(session, visible);
        });
    QObject::connect(driver, &Driver::conferenceControlFailed, sessions, [sessions](const QString& withId, int error) {
        if (CommunicationSession* session = sessionFor(sessions, withId, "conference control error"))
            emit session->getParticipants()->errorReceived(error);
    });
    QObject::connect(driver, &Driver::hostedConferenceJoined, sessions,
        [sessions](const QString& withId, const QStringList& memberIds) {
            if (CommunicationSession* session = sessionFor(sessions, withId, "hosted conference"))
                sessions->joinHostedConference(session, memberIds);
        });
    QObject::connect(driver, &Driver::dismissalRequested, sessions,
        [sessions, server](const QString& withId, uint where, const QString& byId) {
            // An empty byId means that no one is named: the reason stays empty and the server is
            // not asked to resolve anybody.
            if (CommunicationSession* session = sessionFor(sessions, withId, "dismissal"))
                session->dismiss(where, byId.isEmpty() ? QString() : server->resolveParty(byId).displayName);
        });
    // Without a call controller the transfer signal stays unconnected, while the session pushes
    // above work as usual.
    if (calls) {
        QObject::connect(
            driver, &Driver::callTransferRequested, calls, [calls, server](int callId, const QString& toId) {
                // The target is resolved when the push arrives, not when the connection is made.
                calls->remoteTransfer(callId, server->resolveParty(toId).callAddress);
            });
    }
}

} // namespace Controllers
} // namespace Zelcor
