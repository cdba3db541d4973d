// CommunicationsWindowManager: making its call half (WindowManagerCallHelper: ringers, call
// popups, the call bound to its UI; one per session) and its chat half (WindowManagerChatHelper:
// message models, chat and guest popups, the message sound). The manager calls both directly;
// the call half is null until a session initialises the manager.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"
#include "notificationmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

void CommunicationsWindowManager::createHelpers(Preferences::Watcher* watcher)
{
    m_PreferencesWatcher = watcher;
    m_ChatHelper = new WindowManagerChatHelper(m_NotificationManager, this);
    CHECKED_CONNECT(
        m_ChatHelper, &WindowManagerChatHelper::chatAccepted, this, &CommunicationsWindowManager::showCommsUi);
}

// The call half works for one session: it comes with the session.
void CommunicationsWindowManager::initializeHelpers()
{
    delete m_CallHelper;
    m_CallHelper = new WindowManagerCallHelper(this);
    if (m_PreferencesWatcher)
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, m_CallHelper,
            &WindowManagerCallHelper::onPreferencesChanged);
    m_CallHelper->Initialize(m_Session, m_ProvidersFactory, this, m_NotificationManager);
    m_ChatHelper->Initialize(m_Contacts, m_Session, m_ProvidersFactory);
}

} // namespace Utils
