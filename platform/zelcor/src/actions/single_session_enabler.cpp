/*
 * Makes a chosen list of action ids depend on one sub-session being Connected, while ids outside
 * the list stay enabled. The sub-session can be swapped at run time: onSubSessionChanged rewires
 * the signals through watch and then announces.
 */
#include "zelcor/actions/single_session_enabler.h"

#include "zelcor/sessions/sub_session.h"

namespace Zelcor {
namespace Actions {

SingleSessionEnabler::SingleSessionEnabler(
    Sessions::SubSession* subSession, const QList<Action::Id>& ids, QObject* parent)
    : Enabler(parent)
    , m_Ids(ids)
{
    watch(subSession);
}

bool SingleSessionEnabler::isEnabled(int id) const
{
    if (!m_Ids.contains(Action::Id(id)))
        return true;
    return m_SubSession && m_SubSession->getState() == Sessions::SubSession::Connected;
}

void SingleSessionEnabler::onSubSessionChanged(Sessions::SubSession* subSession)
{
    watch(subSession);
    announce();
}

void SingleSessionEnabler::watch(Sessions::SubSession* subSession)
{
    // Without this the previous sub-session would go on triggering announce after the swap.
    if (m_SubSession)
        disconnect(m_SubSession, nullptr, this, nullptr);
    m_SubSession = subSession;
    if (subSession) {
        connect(subSession, &Sessions::SubSession::stateChanged, this, &SingleSessionEnabler::announce);
        connect(subSession, &QObject::destroyed, this, &SingleSessionEnabler::announce);
    }
}

} // namespace Actions
} // namespace Zelcor
