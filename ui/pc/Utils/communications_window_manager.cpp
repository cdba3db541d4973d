#include "Utils/communications_window_manager.h"

#include "Utils/preferences_watcher.h"
#include "notificationmanager.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

CommunicationsWindowManager::CommunicationsWindowManager(NotificationManager* notificationManager,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Preferences::Watcher* watcher)
    : m_NotificationManager(notificationManager)
    , m_Contacts(contacts)
    , m_Watcher(watcher)
{ }

bool CommunicationsWindowManager::Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory*)
{
    if (!session)
        return false;
    m_Session = session;
    return true;
}

bool CommunicationsWindowManager::areCommunicationControlsVisible(int) const
{
    // No communication session has a UI yet.
    return false;
}

bool CommunicationsWindowManager::ensureCommunicationControlsAreVisible(int, bool)
{
    return false;
}

bool CommunicationsWindowManager::activateDialpad(int)
{
    return false;
}

} // namespace Utils
