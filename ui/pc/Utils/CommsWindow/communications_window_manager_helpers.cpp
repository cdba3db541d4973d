// CommunicationsWindowManager: the calls into its call half (WindowManagerCallHelper: ringers,
// call popups, the call bound to its UI) and its chat half (WindowManagerChatHelper: message
// models, chat and guest popups, the message sound). Each call goes through one function here.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"
#include "notificationmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

using QML::CommunicationNotification;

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
    m_ChatHelper->setChatInComWin(uiData);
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
    return WindowManagerChatHelper::canShowChatNotification(uiData);
}

void CommunicationsWindowManager::helperShowChatNotification(
    CommunicationSessionUiData* uiData, bool screenShareOverlaps, bool soundWhileSuppressed)
{
    m_ChatHelper->showChatNotification(uiData, screenShareOverlaps, soundWhileSuppressed);
}

void CommunicationsWindowManager::helperShowGuestNotification(
    CommunicationSessionUiData* uiData, const Zelcor::Contacts::ContactPtr& contact, bool isGuest, bool noticeInUi)
{
    m_ChatHelper->showGuestNotification(uiData, contact, isGuest, noticeInUi);
}

void CommunicationsWindowManager::helperPlayIncomingMessageSound()
{
    m_ChatHelper->playIncomingMessageSound();
}

} // namespace Utils
