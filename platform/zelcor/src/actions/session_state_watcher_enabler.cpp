/*
 * Ties enablement to one sub-session, picked by type at construction. The answer is the same for
 * each action id: enabled while that sub-session is Connected, disabled in its other states or
 * when there is no sub-session. State changes and the destruction of the sub-session both run
 * announce.
 */
#include "zelcor/actions/session_state_watcher_enabler.h"

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"

namespace Zelcor {
namespace Actions {

SessionStateWatcherEnabler::SessionStateWatcherEnabler(
    Sessions::SessionManagerBase* session, Type type, QObject* parent)
    : Enabler(parent)
    , m_Type(type)
{
    if (!session)
        return;
    switch (type) {
    case Sip:
        m_SubSession = session->getSipSession();
        break;
    case Xmpp:
        m_SubSession = session->getXmppSession();
        break;
    case Qvi:
        m_SubSession = session->getQviSession();
        break;
    }
    if (m_SubSession) {
        connect(m_SubSession, &Sessions::SubSession::stateChanged, this, &SessionStateWatcherEnabler::announce);
        connect(m_SubSession, &QObject::destroyed, this, &SessionStateWatcherEnabler::announce);
    }
}

bool SessionStateWatcherEnabler::isEnabled(int id) const
{
    Q_UNUSED(id)
    return m_SubSession && m_SubSession->getState() == Sessions::SubSession::Connected;
}

} // namespace Actions
} // namespace Zelcor
