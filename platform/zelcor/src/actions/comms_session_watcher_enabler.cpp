#include "zelcor/actions/comms_session_watcher_enabler.h"

#include "zelcor/actions/action.h"

namespace Zelcor {
namespace Actions {

CommsSessionWatcherEnabler::CommsSessionWatcherEnabler(int maxSessions, QObject* parent)
    : Enabler(parent)
    , m_MaxSessions(maxSessions)
{ }

bool CommsSessionWatcherEnabler::isEnabled(int id) const
{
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
    const bool wasFull = m_Sessions >= m_MaxSessions;
    m_Sessions = count;
    if (count > m_MaxSessions)
        emit commsSessionsLimitExceeded();
    if (wasFull != (m_Sessions >= m_MaxSessions))
        announce();
}

} // namespace Actions
} // namespace Zelcor
