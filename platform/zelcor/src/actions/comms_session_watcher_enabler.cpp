/*
 * Watches a controller's communication sessions and turns their number and state into limits. When
 * the maximum is reached, communication actions are disabled; a further call or share beside an
 * active one needs confirmation. Controller signals and state changes of followed sessions both
 * lead to countSessions, which recounts from the full list, so a missed or doubled signal cannot
 * make the totals drift.
 */
#include "zelcor/actions/comms_session_watcher_enabler.h"

#include "zelcor/actions/action.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

namespace Zelcor {
namespace Actions {

CommsSessionWatcherEnabler::CommsSessionWatcherEnabler(int maxSessions, QObject* parent)
    : Enabler(parent)
    , m_MaxSessions(maxSessions)
{ }

bool CommsSessionWatcherEnabler::isEnabled(int id) const
{
    // With a maximum of 3, the third session disables Chat and Call, while SendFile and
    // ViewProfile stay enabled.
    return m_Sessions < m_MaxSessions || !Action::isCommunicationAction(id);
}

bool CommsSessionWatcherEnabler::requiresConfirmation(int id) const
{
    switch (id) {
    case Action::AnswerCall:
    case Action::Call:
    case Action::VideoCall:
        return m_ActiveCalls > 0;
    case Action::Webcollab:
        return m_ActiveShares > 0;
    default:
        return false;
    }
}

void CommsSessionWatcherEnabler::setSessionCount(int count)
{
    // Taken before the count changes, so that only crossing the limit is announced. With a maximum
    // of 3, going from 2 to 3 or back announces; going from 3 to 4 does not, but reports the limit
    // as exceeded.
    const bool wasFull = m_Sessions >= m_MaxSessions;
    m_Sessions = count;
    if (count > m_MaxSessions)
        emit commsSessionsLimitExceeded();
    if (wasFull != (m_Sessions >= m_MaxSessions))
        announce();
}

void CommsSessionWatcherEnabler::watch(Controllers::CommsSessionController* controller)
{
    using Controllers::CommsSessionController;
    using Controllers::CommunicationSession;
    if (m_Controller)
        disconnect(m_Controller.data(), nullptr, this, nullptr);
    m_Controller = controller;
    if (!controller)
        return;
    connect(controller, &CommsSessionController::sessionReady, this, [this](CommunicationSession* session) {
        // The session is handled on a later pass of the event loop and may be gone by then. The
        // guarded pointer detects that, and the recount runs in both cases.
        QPointer<CommunicationSession> ready(session);
        QMetaObject::invokeMethod(
            this,
            [this, ready] {
                if (ready)
                    follow(ready.data());
                countSessions();
            },
            Qt::QueuedConnection);
    });
    connect(controller, &CommsSessionController::sessionDestroyed, this, &CommsSessionWatcherEnabler::countSessions);
    for (CommunicationSession* session : controller->commsList())
        follow(session);
    countSessions();
}

void CommsSessionWatcherEnabler::follow(Controllers::CommunicationSession* session)
{
    // A session can be met twice, in the list read by watch and in a queued sessionReady. The
    // unique connection keeps one state change to one recount.
    connect(session, &Controllers::CommunicationSession::sessionStateChanged, this,
        &CommsSessionWatcherEnabler::countSessions, Qt::UniqueConnection);
}

void CommsSessionWatcherEnabler::countSessions()
{
    if (!m_Controller)
        return;
    const QList<Controllers::CommunicationSession*> sessions = m_Controller->commsList();
    int calls = 0;
    int shares = 0;
    for (const Controllers::CommunicationSession* session : sessions) {
        calls += (session->getState() & Controllers::CommunicationSession::CallState) ? 1 : 0;
        shares += session->webCollabActive() ? 1 : 0;
    }
    // The session count comes last: it can emit signals, and by then the call and share counts
    // have been handed over.
    setActiveCallCount(calls);
    setActiveShareCount(shares);
    setSessionCount(sessions.size());
}

} // namespace Actions
} // namespace Zelcor
