// MenuActionStore: Check for Updates, which only a user who may install updates sees, and which
// waits for the end of every call and share.

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/system_info.h"

namespace Utils {
namespace {

// An installation may reserve updates to administrators; otherwise a user who may replace the
// installed program may update too.
bool userMayUpdate()
{
    const bool admin = Zelcor::Utils::SystemInfo::isUserAdmin();
    Zelcor::Setting::Settings install(Zelcor::Setting::SettingKey::Install);
    namespace Keys = Zelcor::Setting::Keys;
    const bool adminOnly = install.value(Keys::UpdatesLockedByInstaller, false).toBool()
        || install.value(Keys::UpdatesLockedByPolicy, false).toBool();
    if (adminOnly)
        return admin;
    // The installation is only examined for a user who is not an administrator.
    return admin || Zelcor::Utils::SystemInfo::canInstallationBeTriggered();
}

} // namespace

// Casts the first visibility vote, then lets session signals drive the later ones through the
// store's own signals. Without a session manager or its update handler nothing is wired.
void MenuActionStore::connectCheckForUpdates(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
    ASSERT_RETURN_LOGGING(m_SessionMgr->getVersionUpdateHandler(),
        "m_SessionMgr->getVersionUpdateHandler() failed. break with failed assertion");
    // Comes before the visibility vote, which reads m_UserMayUpdate.
    setUserMayUpdate(userMayUpdate());
    AggregationEnabler* aggregator = getAggregator(menuItem);
    // Permission is required in each case; beyond it, either a configured update check or the live
    // meeting variant is enough.
    aggregator->setVisibleBySender(
        m_UserMayUpdate && (isUpdateCheckConfigured() || Zelcor::Setting::Settings::isLiveMeetingVariant()), this);
    if (m_SessionMgr->getConfigManager())
        CHECKED_CONNECT(m_SessionMgr.data(), &Zelcor::Sessions::SessionManagerBase::configUpdated, this,
            &MenuActionStore::onConfigUpdated);
    CHECKED_CONNECT(m_SessionMgr.data(), &Zelcor::Sessions::SessionManagerBase::activeCallsChanged, this,
        &MenuActionStore::onActiveCallsChanged);
    CHECKED_CONNECT(m_SessionMgr.data(), &Zelcor::Sessions::SessionManagerBase::shareStateChanged, this,
        &MenuActionStore::onShareStateChanged);
    // The aggregator is the context object, so Qt drops the connection when it is destroyed and
    // the captured pointer is not used afterwards. The votes are cast under this store, as the
    // first one was.
    CHECKED_CONNECT(this, &MenuActionStore::enableCheckForUpdatesMenu, aggregator,
        [this, aggregator](bool enable) { aggregator->setEnabledBySender(enable, this); });
    CHECKED_CONNECT(this, &MenuActionStore::changeVisibilityOfCheckForUpdatesMenu, aggregator,
        [this, aggregator](bool visible) { aggregator->setVisibleBySender(visible, this); });
    // A click goes straight to the session manager, without passing through the store.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_SessionMgr.data(),
        &Zelcor::Sessions::SessionManagerBase::fetchConfigTriggeredByMenu);
}

} // namespace Utils
