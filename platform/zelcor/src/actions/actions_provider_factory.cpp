/*
 * Builds providers for one session and owns the enablers they share. The enablers are created once
 * as children of the factory, so providers made with sessionEnablers react to the same session
 * counts, connection states and mail setting. They go when the factory goes; a provider that
 * outlives it drops them from its list.
 */
#include "zelcor/actions/actions_provider_factory.h"

#include "zelcor/actions/call_services_enabler.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/email_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Zelcor {
namespace Actions {

ActionsProviderFactory::ActionsProviderFactory(Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_CommsSessionWatcher(new CommsSessionWatcherEnabler(CommsSessionWatcherEnabler::DefaultMaxSessions, this))
    , m_CallServices(new CallServicesEnabler(session, this))
    , m_Email(new EmailEnabler(this))
{
    // Without a session no controller is watched here, and countSessions returns early, so the
    // counts keep their initial values.
    if (session)
        m_CommsSessionWatcher->watch(session->commsSessionController());
}

ActionsProviderFactory::~ActionsProviderFactory() = default;

Sessions::SessionManagerBase* ActionsProviderFactory::session() const
{
    return m_Session;
}

Provider* ActionsProviderFactory::createActionsProvider(
    QObject* parent, bool sessionEnablers, const Configuration::Config* config)
{
    auto* provider = new Provider(m_Session, config, parent);
    // A provider without enablers treats each of its actions as enabled, which leaves the source,
    // the accepted ids and the configuration to decide.
    if (sessionEnablers) {
        provider->registerActionEnabler(m_CommsSessionWatcher);
        provider->registerActionEnabler(m_CallServices);
        provider->registerActionEnabler(m_Email);
    }
    return provider;
}

} // namespace Actions
} // namespace Zelcor
