// CommunicationsWindowManager: the calls into its call half (WindowManagerCallHelper: ringers,
// call popups, the call bound to its UI) and its chat half (WindowManagerChatHelper: message
// models, chat and guest popups, the message sound). Each call goes through one function here.
// Until the chat half is part of the program, chat popups come straight from the notification
// manager and answering them shows the session.

#include "Utils/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_data.h"
#include "Utils/preferences_watcher.h"
#include "Utils/window_manager_call_helper.h"
#include "notificationmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

using QML::CommunicationNotification;

void CommunicationsWindowManager::createHelpers(Preferences::Watcher* watcher)
{
    m_PreferencesWatcher = watcher;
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
}

void CommunicationsWindowManager::helperConnectCallSignals(CommunicationSession* session)
{
    if (m_CallHelper)
        m_CallHelper->connectSignals(session);
}

void CommunicationsWindowManager::helperSetCallInComWin(CommunicationSessionUiData* uiData)
{
    if (m_CallHelper)
        m_CallHelper->setCallInComWin(uiData);
}

void CommunicationsWindowManager::helperSetChatInComWin(CommunicationSessionUiData* uiData)
{
    Q_UNUSED(uiData)
}

void CommunicationsWindowManager::helperStartIncomingRinger(Zelcor::MediaEngine::CallBasePtr* call)
{
    if (m_CallHelper)
        m_CallHelper->startIncomingRinger(call);
}

void CommunicationsWindowManager::helperShowCallNotification(
    CommunicationSessionUiData* uiData, bool screenShareOverlaps)
{
    if (m_CallHelper)
        m_CallHelper->showCallNotification(uiData, screenShareOverlaps);
}

bool CommunicationsWindowManager::helperCanShowChatNotification(CommunicationSessionUiData* uiData)
{
    return m_NotificationManager && uiData->getSession()
        && m_NotificationManager->canShowNotification(
            uiData->getSession(), CommunicationNotification::ChatNotification);
}

void CommunicationsWindowManager::helperShowChatNotification(
    CommunicationSessionUiData* uiData, bool screenShareOverlaps, bool soundWhileSuppressed)
{
    Q_UNUSED(soundWhileSuppressed)
    QPointer<CommunicationSession> session = uiData->getSession();
    if (!session || !m_NotificationManager)
        return;
    if (screenShareOverlaps) {
        session->ignoreChat();
        return;
    }
    CommunicationNotification* popup
        = m_NotificationManager->showNotification(uiData, CommunicationNotification::ChatNotification);
    if (!popup)
        return;
    QPointer<CommunicationsWindowManager> manager = this;
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationAccepted, popup, [manager, session] {
        if (!manager || !session)
            return;
        session->acceptChat();
        manager->showCommsUi(session, false);
    });
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationIgnored, popup, [session] {
        if (session)
            session->ignoreChat();
    });
}

void CommunicationsWindowManager::helperShowGuestNotification(
    CommunicationSessionUiData* uiData, const Zelcor::Contacts::ContactPtr& contact, bool isGuest, bool noticeInUi)
{
    Q_UNUSED(uiData)
    Q_UNUSED(contact)
    Q_UNUSED(isGuest)
    Q_UNUSED(noticeInUi)
}

void CommunicationsWindowManager::helperPlayIncomingMessageSound()
{ }

} // namespace Utils
