#include "Utils/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_data.h"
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

// The sessions' UI data are children of the manager and go with it.
CommunicationsWindowManager::~CommunicationsWindowManager() = default;

bool CommunicationsWindowManager::Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory)
{
    ASSERT_RETURN_VALUE(session, false);
    m_Session = session;
    m_Factory = factory;
    return true;
}

bool CommunicationsWindowManager::areCommunicationControlsVisible(int) const
{
    // Calls have no windows of their own yet, so no call's controls are visible.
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

bool CommunicationsWindowManager::isAnyWindowAlwaysOnTop() const
{
    // No communications window of its own is opened yet: sessions show in the main window.
    return false;
}

QList<CommunicationSessionUiData*> CommunicationsWindowManager::getCommsUiDatas() const
{
    QList<CommunicationSessionUiData*> datas;
    for (const QPointer<CommunicationSessionUiData>& data : m_UiDatas) {
        if (data)
            datas.append(data.data());
    }
    return datas;
}

void CommunicationsWindowManager::addCommsUiData(CommunicationSessionUiData* data)
{
    ASSERT_RETURN(data);
    data->setParent(this);
    m_UiDatas.append(data);
    CHECKED_CONNECT(
        data, &QObject::destroyed, this, [this] { m_UiDatas.removeAll(QPointer<CommunicationSessionUiData>()); });
}

void CommunicationsWindowManager::checkVoiceMails()
{
    // The voicemail view of the main window reads the count from the session itself.
    LOG_DEBUG << "Voice messages announced by an add-in";
}

} // namespace Utils
