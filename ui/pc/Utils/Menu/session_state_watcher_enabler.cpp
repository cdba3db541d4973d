/*
 * Caches the state of a session watcher and reports only real changes of it. The constructor takes
 * the first value, update compares each later one with it, and connect hands the value on to an
 * aggregation enabler.
 */
#include "Utils/Menu/session_state_watcher_enabler.h"

#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/session_state_watcher_enabler.h"

namespace Utils {

SessionStateWatcherEnabler::SessionStateWatcherEnabler(
    Zelcor::Sessions::SessionManagerBase* session, int subSessionType, QObject* parent)
    : QObject(parent)
    , m_Watcher(new Zelcor::Actions::SessionStateWatcherEnabler(
          session, Zelcor::Actions::SessionStateWatcherEnabler::Type(subSessionType), this))
{
    m_Enabled = m_Watcher->isEnabled(0);
    CHECKED_CONNECT(m_Watcher, &Zelcor::Actions::Enabler::enable, this, &SessionStateWatcherEnabler::update);
}

void SessionStateWatcherEnabler::connect(AggregationEnabler* enabler)
{
    ASSERT_RETURN(enabler);
    CHECKED_CONNECT(this, &SessionStateWatcherEnabler::enabledChanged, enabler, &AggregationEnabler::setEnabled);
    // The signal tells only of later changes, so the present value is given directly, with this
    // object named as its sender.
    enabler->setEnabledBySender(m_Enabled, this);
}

void SessionStateWatcherEnabler::update()
{
    // The watcher is asked again at each signal; an unchanged answer ends here, so enabledChanged
    // always means a flip.
    const bool enabled = m_Watcher->isEnabled(0);
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit enabledChanged(enabled);
}

} // namespace Utils
