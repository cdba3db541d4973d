/*
 * Announces by signal when web pages should load again: after a network change, a new Ostrel
 * token, a failed load or a direct request. It loads nothing itself; canReload() tells whether the
 * network and, where needed, the token are there. m_FailedPagesWaiting carries a failure met
 * without a network over to the moment the network returns.
 */
#include "zelcor/utils/url_reload_manager.h"

#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/utils/network_interface_monitor.h"

namespace Zelcor {
namespace Utils {

UrlReloadManager::UrlReloadManager(Sessions::OstrelLogin* ostrel, QObject* parent)
    : QObject(parent)
    , m_Ostrel(ostrel)
    , m_HasOstrel(ostrel != nullptr)
{
    connect(NetworkInterfaceMonitor::instance(), &NetworkInterfaceMonitor::networkAvailableChanged, this,
        &UrlReloadManager::onNetworkAvailableChanged);
    if (ostrel)
        connect(ostrel, &Sessions::OstrelLogin::ostrelTokenChanged, this, [this] { emit doReloadIfNeeded(true); });
}

bool UrlReloadManager::canReload(bool, bool ostrelToken) const
{
    if (!NetworkInterfaceMonitor::instance()->isNetworkAvailable())
        return false;
    return !ostrelToken || (m_Ostrel && !m_Ostrel->getOstrelToken().isEmpty());
}

bool UrlReloadManager::ostrelTokenRequired() const
{
    // Rests on whether a login was passed at construction, whatever m_Ostrel holds later.
    return m_HasOstrel;
}

void UrlReloadManager::requestReload(bool force)
{
    if (force)
        emit doForceReloadView();
    else
        emit doReloadIfNeeded(false);
}

void UrlReloadManager::onUrlLoadFailed()
{
    if (!NetworkInterfaceMonitor::instance()->isNetworkAvailable()) {
        m_FailedPagesWaiting = true;
        emit indicateNetworkDown();
        return;
    }
    // Tried again after the answer delay rather than in a tight loop.
    Simulation::Clock::later(this, [this] { emit doForceReloadView(); });
}

void UrlReloadManager::onNetworkAvailableChanged(bool available)
{
    if (!available) {
        emit indicateNetworkDown();
        return;
    }
    if (m_FailedPagesWaiting) {
        // Cleared before the signal, so that a load failing again while the signal is handled can
        // set it anew.
        m_FailedPagesWaiting = false;
        emit doForceReloadView();
    }
    emit doReloadIfNeeded(false);
}

} // namespace Utils
} // namespace Zelcor
