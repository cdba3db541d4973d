// CommunicationsWindowManager: the calls into its call half (WindowManagerCallHelper: ringers,
// call popups, the call bound to its UI) and its chat half (WindowManagerChatHelper: message
// models, chat and guest popups, the message sound). Each call goes through one function here.
// Until the two halves are part of the program, the call and chat popups come straight from the
// notification manager and answering them shows the session; the rest waits for the halves.

#include "Utils/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_data.h"
#include "notificationmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

using QML::CommunicationNotification;

void CommunicationsWindowManager::createHelpers(Preferences::Watcher* watcher)
{
    // Here the chat half is made with (notification manager, this), then the call half with
    // (this), and the watcher's preferencesChanged reaches the call half's onPreferencesChanged.
    Q_UNUSED(watcher)
}

void CommunicationsWindowManager::initializeHelpers()
{
    // Here the chat half is initialised with (contacts, session, factory), the call half with
    // (session, factory, this, notification manager), and the chat half's chatAccepted reaches
    // showCommsUi.
}

void CommunicationsWindowManager::helperConnectCallSignals(CommunicationSession* session)
{
    Q_UNUSED(session)
}

void CommunicationsWindowManager::helperSetCallInComWin(CommunicationSessionUiData* uiData)
{
    Q_UNUSED(uiData)
}

void CommunicationsWindowManager::helperSetChatInComWin(CommunicationSessionUiData* uiData)
{
    Q_UNUSED(uiData)
}

void CommunicationsWindowManager::helperStartIncomingRinger(Zelcor::MediaEngine::CallBasePtr* call)
{
    Q_UNUSED(call)
}

void CommunicationsWindowManager::helperShowCallNotification(
    CommunicationSessionUiData* uiData, bool screenShareOverlaps)
{
    if (screenShareOverlaps || !m_NotificationManager)
        return;
    CommunicationNotification* popup
        = m_NotificationManager->showNotification(uiData, CommunicationNotification::CallNotification);
    if (!popup)
        return;
    // The popup is the context: the answer counts only while it stands.
    QPointer<CommunicationsWindowManager> manager = this;
    QPointer<CommunicationSession> session = uiData->getSession();
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::callNotificationAccepted, popup, [manager, session] {
        if (manager && session)
            manager->showCommsUi(session, false);
    });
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
