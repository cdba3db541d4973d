// CommunicationsWindowManager: how a session that wants attention gets it. Popups come from the
// call and chat halves, the window that shows the session flashes, an alert waits for the end of
// a screen share over the main window's screen, and alerts wait while the desktop is locked.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/app_logging.h"
#include "Utils/shared_screen_state.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

namespace {

using Zelcor::Controllers::CommunicationSession;
// Only these two bits of a state mask lead to popups here. sessionCreated passes the whole session
// state, so a mask may carry further bits, which the tests below ignore.
constexpr uint ChatFlag = CommunicationSession::Chat;
constexpr uint CallFlag = CommunicationSession::CallState;

// A tab counts as in front only when it is the current tab and the main window itself is active. A
// null main window, as before sign-in completes, gives false.
bool isActiveTabOfActiveMainWindow(const CommunicationSessionUiData* uiData, const QWindow* main)
{
    return main && main->isActive() && uiData->isActiveTab();
}

} // namespace

// Tells whether the user may miss an event in this session. sessionStateChanged asks it when a
// call joins an existing session, while sessionCreated notifies without asking.
bool CommunicationsWindowManager::isAlertNeeded(const CommunicationSessionUiData* uiData) const
{
    if (!uiData->uiVisible())
        return true;
    // Outside a tab only an active window of its own spares the alert; with no such window the
    // answer is true.
    if (uiData->getUiShowMode() != CommsUIDefs::ShownInTab) {
        const QML::Window* window = detachedWindow(uiData);
        return !(window && window->isActive());
    }
    return !isActiveTabOfActiveMainWindow(uiData, mainWindow());
}

// The session's own window decides first, whatever the show mode says. Without one, only the
// active tab of an active main window counts, so a session shown nowhere is never in front.
bool CommunicationsWindowManager::isCommsUiInFront(const CommunicationSessionUiData* uiData) const
{
    if (const QML::Window* window = detachedWindow(uiData))
        return window->isActive();
    if (uiData->getUiShowMode() != CommsUIDefs::ShownInTab)
        return false;
    return isActiveTabOfActiveMainWindow(uiData, mainWindow());
}

void CommunicationsWindowManager::showNotification(CommunicationSessionUiData* uiData, uint mediasToNotify)
{
    LOG_DEBUG << "showNotification";
    ASSERT_RETURN(uiData);
    // A mask with neither or both of the flags is logged but not turned away: with both, the call
    // popup and the chat popup are both requested below.
    if (!mediasToNotify || ((mediasToNotify & CallFlag) && (mediasToNotify & ChatFlag)))
        LOG_ERROR << "mediasToNotify && !(mediasToNotify.testFlag( Zelcor::Controllers::CommunicationSession::Call "
                     ") && mediasToNotify.testFlag( Zelcor::Controllers::CommunicationSession::Chat ) ) failed";
    const int shareState = getSharedScreenState(m_Session.data());
    // True only when the shared screen is the one with the main window. Any other share leaves
    // this false, and the popups are requested as usual.
    const bool overlaps = shareState == MainWindowScreenShared;
    bool soundWhileSuppressed = overlaps;
    if (mediasToNotify & CallFlag) {
        LOG_DEBUG << "Call";
        if (m_CallHelper)
            m_CallHelper->showCallNotification(uiData, overlaps);
    }
    if (mediasToNotify & ChatFlag) {
        LOG_DEBUG << "Chat";
        // For a chat the later window alert also depends on whether the chat half may show a popup
        // for this session; for a call alone the overlap is enough.
        soundWhileSuppressed = overlaps && WindowManagerChatHelper::canShowChatNotification(uiData);
        m_ChatHelper->showChatNotification(uiData, overlaps, soundWhileSuppressed);
    }

    QWindow* window = windowToAlert(uiData, mediasToNotify, shareState);
    // Three outcomes: with no share the window is alerted at once; with a share over the main
    // window's screen the alert is put off until the share ends; with any other share there is no
    // window alert, only what the two halves show.
    if (shareState == NoScreenShared) {
        if (window)
            window->alert(0);
    } else if (soundWhileSuppressed) {
        // There is one slot for the waiting window, so a later alert replaces an earlier one. It
        // must be set before activateWindowAfterShare, which connects to the window found here.
        m_WindowToAlertAfterShare = window;
        activateWindowAfterShare();
    }
}

// Picks the main window for a session in a tab or without any UI, and for a call during any share
// even when the session has its own window. A chat in a detached window still alerts that window.
// The result can be null, so callers check it.
QWindow* CommunicationsWindowManager::windowToAlert(
    const CommunicationSessionUiData* uiData, uint medias, int shareState) const
{
    const bool inMainWindow = uiData->getUiShowMode() == CommsUIDefs::ShownInTab
        || uiData->getUiShowMode() == CommsUIDefs::NoUiShown || (shareState != NoScreenShared && (medias & CallFlag));
    if (inMainWindow)
        return mainWindow();
    return detachedWindow(uiData);
}

void CommunicationsWindowManager::activateWindowAfterShare()
{
    // With no share going on, its end would never be signalled, so nothing is connected.
    if (!m_WebcollabController || !m_WebcollabController->isShareOngoing())
        return;
    // A connection made before is no failure: the alert simply keeps waiting.
    UNIQUE_CONNECT(m_WebcollabController.data(), &Zelcor::Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
        &CommunicationsWindowManager::onShareOngoingChanged);
    if (m_WindowToAlertAfterShare)
        UNIQUE_CONNECT(m_WindowToAlertAfterShare.data(), &QWindow::activeChanged, this,
            &CommunicationsWindowManager::onWindowPendingActivationActivated);
}

void CommunicationsWindowManager::onShareOngoingChanged()
{
    if (!m_WebcollabController)
        return;
    // One signal settles the wait: the connection goes before the state is looked at, and
    // activateWindowAfterShare makes a new one for the next alert.
    disconnect(m_WebcollabController.data(), &Zelcor::Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
        &CommunicationsWindowManager::onShareOngoingChanged);
    if (m_WebcollabController->isShareOngoing())
        return;
    // The window may have been destroyed during the share, in which case the guarded pointer is
    // null. Clearing it after the alert keeps a later share from flashing the same window again.
    if (m_WindowToAlertAfterShare) {
        m_WindowToAlertAfterShare->alert(0);
        m_WindowToAlertAfterShare.clear();
    }
}

void CommunicationsWindowManager::onWindowPendingActivationActivated()
{
    // The window's activity changed before the share ended, so the alert at the end of the share
    // is called off.
    if (m_WebcollabController)
        disconnect(m_WebcollabController.data(), &Zelcor::Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
            &CommunicationsWindowManager::onShareOngoingChanged);
    // activeChanged also fires when a window loses the focus, so this connection is kept until the
    // window is really active.
    if (m_WindowToAlertAfterShare && m_WindowToAlertAfterShare->isActive())
        disconnect(m_WindowToAlertAfterShare.data(), &QWindow::activeChanged, this,
            &CommunicationsWindowManager::onWindowPendingActivationActivated);
}

void CommunicationsWindowManager::queueAlert(CommunicationSession* session, uint medias)
{
    // The session is held by a guarded pointer, so one that is destroyed before the desktop is
    // unlocked turns null and is skipped on delivery.
    m_PendingAlerts.append({ session, medias });
    // A call answered or ended elsewhere meanwhile needs no popup any more.
    if (medias == CallFlag) {
        // The test above is for equality: an entry whose mask holds more than the call bit does
        // not make these connections.
        UNIQUE_CONNECT(
            session, &CommunicationSession::opened, this, &CommunicationsWindowManager::onCallOpenedOrClosed);
        UNIQUE_CONNECT(
            session, &CommunicationSession::closed, this, &CommunicationsWindowManager::onCallOpenedOrClosed);
    }
}

void CommunicationsWindowManager::onDesktopVisibleChanged(bool desktopVisible)
{
    m_DesktopVisible = desktopVisible;
    if (!desktopVisible)
        return;
    // The list is copied and emptied first, so that alerts queued or removed while the popups go
    // out cannot disturb the loop, and none is delivered twice. Delivery follows the order of
    // queueing.
    const QList<PendingAlert> pending = m_PendingAlerts;
    m_PendingAlerts.clear();
    for (const PendingAlert& alert : pending) {
        if (CommunicationSessionUiData* uiData = alert.session ? getCommsUiDataForSession(alert.session) : nullptr)
            showNotification(uiData, alert.medias);
    }
}

void CommunicationsWindowManager::onCallOpenedOrClosed()
{
    auto* session = qobject_cast<CommunicationSession*>(sender());
    if (!session)
        return;
    for (int i = 0; i < m_PendingAlerts.size(); ++i) {
        if (m_PendingAlerts.at(i).session != session)
            continue;
        // The function returns right after the removal, so the shifted indices are not used again.
        m_PendingAlerts.removeAt(i);
        disconnect(session, &CommunicationSession::opened, this, &CommunicationsWindowManager::onCallOpenedOrClosed);
        disconnect(session, &CommunicationSession::closed, this, &CommunicationsWindowManager::onCallOpenedOrClosed);
        return;
    }
}

void CommunicationsWindowManager::displayGuestNotification(
    CommunicationSession* session, const Zelcor::Contacts::ContactPtr& contact, bool isGuest)
{
    LOG_DEBUG << "displayGuestNotification";
    CommunicationSessionUiData* uiData = getCommsUiDataForSession(session);
    if (!session || !session->chatActive() || !uiData)
        return;
    // Becomes true when the guest is announced inside a UI: in whichever session is full screen,
    // even if it is another one, or else in this session when it is in front with its info pane
    // open. The chat half gets the result along with the guest.
    bool noticeInUi = true;
    if (CommunicationSessionUiData* fullScreen = getUiDataForFullScreenSession())
        emit fullScreen->showGuestNotificationInFullScreen();
    else
        noticeInUi = isCommsUiInFront(uiData) && uiData->infoPaneVisible();
    m_ChatHelper->showGuestNotification(uiData, contact, isGuest, noticeInUi);
}

void CommunicationsWindowManager::destroyGuestNotification(
    CommunicationSession* session, const Zelcor::Contacts::ContactPtr& contact)
{
    LOG_DEBUG << "destroyGuestNotification";
    if (m_NotificationManager)
        m_NotificationManager->hideGuestNotification(session, contact);
}

// A session is full screen in its own window, or as the active tab of a full-screen main window.
// The first match in the hash's unspecified order is returned, and null when there is none.
CommunicationSessionUiData* CommunicationsWindowManager::getUiDataForFullScreenSession() const
{
    const QML::MainWindow* main = mainWindow();
    for (CommunicationSessionUiData* uiData : m_UiDatas) {
        if (!uiData) {
            LOG_WARNING << "CommsUi data null pointer";
            continue;
        }
        if (!uiData->getSession())
            continue;
        const QML::Window* window = detachedWindow(uiData);
        if (window && window->isFullscreen())
            return uiData;
        if (uiData->getUiShowMode() == CommsUIDefs::ShownInTab && uiData->isActiveTab() && main && main->isFullscreen())
            return uiData;
    }
    return nullptr;
}

void CommunicationsWindowManager::onPlayIncomingMessageSound(CommunicationSessionUiData* uiData)
{
    // The sound is left out when the user is already looking at the session.
    if (uiData && !isCommsUiInFront(uiData))
        m_ChatHelper->playIncomingMessageSound();
}

void CommunicationsWindowManager::onStyleChanged()
{
    if (!m_Session || !m_Session->webcollabController())
        LOG_ERROR << "m_Session && m_Session->webcollabController() failed. Returning from failed assertion";
}

} // namespace Utils
