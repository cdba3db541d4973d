// CommunicationsWindowManager: the life of a session's UI data, from the session's creation
// through its state changes to its end.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Models/communications_model.h"
#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/shared_screen_state.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

namespace {

using Zelcor::Controllers::CommunicationSession;
// Session states are bit masks. The functions below compare the old mask with the new one to see
// which medium came or went.
constexpr uint ChatFlag = CommunicationSession::Chat;
constexpr uint CallFlag = CommunicationSession::CallState;
constexpr uint ShareFlag = CommunicationSession::Share;
constexpr uint RoomFlag = CommunicationSession::Room;

// True only when the bit goes from clear to set. For flag 2, a change from 1 to 3 gives true,
// while 2 to 3 gives false because the bit was set before.
bool added(uint flag, uint oldState, uint newState)
{
    return !(oldState & flag) && (newState & flag);
}

} // namespace

// Wires the new session, makes its UI data, then picks one of three ways: an outgoing session may
// open its UI, an incoming one is notified at once, or its alert is queued while the desktop is
// locked.
void CommunicationsWindowManager::sessionCreated(
    CommunicationSession* session, bool incoming, Zelcor::Utils::ContactCardModes::Mode mode)
{
    LOG_DEBUG << "sessionCreated";
    ASSERT_RETURN(session);
    CHECKED_CONNECT(session, &CommunicationSession::sessionStateChanged, this,
        [this](CommunicationSession* changed, uint oldState, uint newState, bool isIncoming, bool transferred) {
            sessionStateChanged(changed, oldState, newState, isIncoming, transferred);
        });
    CHECKED_CONNECT(session, &CommunicationSession::showGuestNotification, this,
        &CommunicationsWindowManager::displayGuestNotification);
    CHECKED_CONNECT(session, &CommunicationSession::hideGuestNotification, this,
        &CommunicationsWindowManager::destroyGuestNotification);
    // While audio-only calls stay without UI, this signal is what lets
    // onAssociatedFirstCallChanged show the session later.
    if (!configFlag(Zelcor::Configuration::Ids::ShowAudioOnlyCalls))
        CHECKED_CONNECT(session, &CommunicationSession::hasAssociatedFirstCallChanged, this,
            &CommunicationsWindowManager::onAssociatedFirstCallChanged);
    // The UI data must exist before any of the branches below, since they show or notify through
    // it.
    CommunicationSessionUiData* uiData = createCommsUiData(session, mode);

    if (!incoming) {
        if (showsOutgoingSession(session, mode))
            showCommsUi(session, true);
    } else if (m_DesktopVisible) {
        showNotification(uiData, session->getState());
    } else {
        // onDesktopVisibleChanged delivers this once the desktop is visible again, with the state
        // mask as it is now.
        queueAlert(session, session->getState());
    }
}

// An outgoing audio-only call opens no UI unless configuration 106 asks for it; a group chat the
// user only joined stays in the background.
bool CommunicationsWindowManager::showsOutgoingSession(CommunicationSession* session, int mode) const
{
    // All three conditions must hold to hide the call, so any mode other than 0 shows even an
    // audio-only call.
    if (!configFlag(Zelcor::Configuration::Ids::ShowAudioOnlyCalls) && mode == 0 && session->isOnlyAudioCall())
        return false;
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    // A session without a chat, or with a one-to-one chat, shows. A group chat shows only as a
    // multi-user room, as a broadcast or when the user owns it.
    return !chat || !chat->isGroupChat() || chat->isMultiUserRoom() || chat->isOwner() || chat->isBroadcast();
}

CommunicationSessionUiData* CommunicationsWindowManager::createCommsUiData(CommunicationSession* session, int mode)
{
    auto* uiData
        = new CommunicationSessionUiData(session, m_ProvidersFactory, m_Session, myRoomInvitationMenuModel(), this);
    // Registered before anything is connected or activated, so that getCommsUiDataForSession
    // already finds the entry when a slot or helper asks for it. sessionDestroyed takes it out
    // again and deletes it.
    m_UiDatas.insert(session, uiData);
    m_CommsModel->addCommunication(uiData);
    if (mode != Zelcor::Utils::ContactCardModes::None)
        uiData->setContactCardMode(static_cast<Zelcor::Utils::ContactCardModes::Mode>(mode));

    CHECKED_CONNECT(
        session, &CommunicationSession::aboutToBeDestroyed, this, &CommunicationsWindowManager::sessionDestroyed);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::playIncomingMessageSound, this,
        &CommunicationsWindowManager::onPlayIncomingMessageSound);
    CHECKED_CONNECT(uiData, qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow), this,
        &CommunicationsWindowManager::showCommsUiForUiData);
    CHECKED_CONNECT(uiData, &TabData::detachTab, this, &CommunicationsWindowManager::onDetachTab);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::uiShowModeChanged, m_TabbedCommsModel,
        &Models::TabbedCommunicationsModel::onUiShowModeChanged);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::uiShowModeChanged, this,
        &CommunicationsWindowManager::onUiShowModeChanged);
    // The user's own room hears when its guest link is renewed.
    if (session->isOwnMyRoomSession() && m_Session)
        CHECKED_CONNECT(m_Session, &Zelcor::Sessions::SessionManagerBase::guestLinkReset, uiData,
            &CommunicationSessionUiData::guestLinkReset);
    if (QML::MainWindow* main = mainWindow()) {
        // The user's own handling of a session ends the main window's automatic minimising.
        CHECKED_CONNECT(uiData, &TabData::detachTab, main, &QML::MainWindow::disableAutoMinimize);
        // This function runs once per session, but the signal belongs to the manager. Without the
        // disconnect the connections would pile up, and after three sessions one emission would
        // reach the main window three times.
        disconnect(this, &CommunicationsWindowManager::handleCallAddedToDisableMinimize, main, nullptr);
        CHECKED_CONNECT(this, &CommunicationsWindowManager::handleCallAddedToDisableMinimize, main,
            &QML::MainWindow::onHandleCallAddedToDisableMinimize);
    }
    if (Zelcor::MyRoom::Controller* myRoom = m_Session ? m_Session->myroomController() : nullptr)
        CHECKED_CONNECT(uiData, &CommunicationSessionUiData::startAndInviteToMyRoom, myRoom,
            &Zelcor::MyRoom::Controller::startMyRoom);
    // A session may already have its call or chat when it is created. Those that come later are
    // picked up by sessionStateChanged.
    if (session->getCall()) {
        uiData->activateCall();
        if (m_CallHelper)
            m_CallHelper->connectSignals(session);
    }
    if (session->getChatInterface()) {
        m_ChatHelper->setChatInComWin(uiData);
        uiData->activateChat();
    }
    // Emitted last, so that receivers find the UI data registered, connected and with its call and
    // chat sides active.
    emit commsUiDataCreated(uiData);
    return uiData;
}

// The sub-menu of the main window's My Room invitations, which a session's menus offer too.
QObject* CommunicationsWindowManager::myRoomInvitationMenuModel()
{
    QML::MainWindow* main = mainWindow();
    MenuBarHandler* menuBar = main ? main->getMenuBarHandler() : nullptr;
    // Each step tolerates a missing link: without a main window, a menu bar or the entry itself
    // the result is null, and the session's UI data is made without this sub-menu.
    const Menu::MenuItem* invitations = menuBar
        ? qobject_cast<const Menu::MenuItem*>(menuBar->getMenuItem(MenuBar::MenuId::EMyRoomInvitations))
        : nullptr;
    return invitations ? invitations->getMenuModel() : nullptr;
}

// Handles an added chat first, then the call, then tells the session controller, and only then
// decides whether the UI comes up or a window goes down. A session without UI data is ignored.
void CommunicationsWindowManager::sessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming, bool transferred)
{
    CommunicationSessionUiData* uiData = getCommsUiDataForSession(session);
    if (!uiData)
        return;

    // The UI data activates its chat side itself when the chat comes.
    if (added(ChatFlag, oldState, newState)) {
        m_ChatHelper->setChatInComWin(uiData);
        // A chat whose UI is already visible, or which the user started, needs no popup: it is
        // accepted and shown directly. Otherwise it is notified, or queued while the desktop is
        // locked.
        if (isCommsUiShown(uiData) || !incoming) {
            const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
            // A chat of type 1 is neither accepted nor shown by this branch.
            if (chat && chat->getChatType() != 1) {
                session->acceptChat();
                showCommsUi(session, false);
            }
        } else if (m_DesktopVisible) {
            showNotification(uiData, ChatFlag);
        } else {
            queueAlert(session, ChatFlag);
        }
    }

    if (session->getCall()) {
        const bool callAdded = added(CallFlag, oldState, newState);
        // The call bit must be set before and after, so a call that arrives together with the room
        // bit counts as added, not as turned into a room.
        const bool turnedIntoRoom
            = (oldState & CallFlag) && (newState & CallFlag) && added(RoomFlag, oldState, newState);
        if (turnedIntoRoom && Zelcor::Setting::Settings::isUCaaSVariant()) {
            session->setJid(QString());
            uiData->setInfoPaneVisible(true);
        }
        // Done on each state change while a call exists, not only when the call is added.
        if (m_CallHelper)
            m_CallHelper->setCallInComWin(uiData);
        if (callAdded || turnedIntoRoom) {
            if (incoming) {
                // Only the popup depends on whether the user is looking at the session; the ringer
                // below starts for an incoming call either way.
                if (isAlertNeeded(uiData)) {
                    if (m_DesktopVisible)
                        showNotification(uiData, CallFlag);
                    else
                        queueAlert(session, CallFlag);
                }
                if (m_CallHelper)
                    m_CallHelper->startIncomingRinger(session->getCall());
            }
            uiData->activateCall();
            if (QML::Window* window = getCommsWindowForSession(session)) {
                // A minimised window does not report the call to the main window's automatic
                // minimising.
                if (!(window->windowStates() & Qt::WindowMinimized))
                    emit handleCallAddedToDisableMinimize(session->jid());
                if (getSharedScreenState(m_Session.data()) == MainWindowScreenShared) {
                    // While the main window's screen is shared the window is not brought to the
                    // front; it is remembered and alerted once the share ends.
                    m_WindowToAlertAfterShare = window;
                    activateWindowAfterShare();
                } else {
                    window->doShowAndActivate(true);
                }
            }
        }
    }

    if (Zelcor::Controllers::CommsSessionController* controller
        = m_Session ? m_Session->commsSessionController() : nullptr)
        controller->updateSession(session);

    // Changes that must not bring up the UI: a transfer while audio-only calls are hidden, an
    // empty state, a state with only the room left, a share that starts or stops on its own, and a
    // chat that ends. The XOR leaves exactly the changed bits: going from chat and call to chat,
    // call and share leaves the share bit alone, so the UI stays as it is, but a call added in the
    // same step makes the result differ.
    const bool keepHidden = (transferred && !configFlag(Zelcor::Configuration::Ids::ShowAudioOnlyCalls))
        || newState == 0 || newState == RoomFlag || (oldState ^ newState) == ShareFlag
        || ((oldState & ChatFlag) && !(newState & ChatFlag));
    // The signal runs into showCommsUiForUiData, connected in createCommsUiData; false means the
    // window is not forced to show.
    if (!incoming && !keepHidden)
        emit uiData->showAndActivateWindow(false);

    // The call has ended: if the main window asks for minimising, the window that shows the
    // session goes down again.
    if ((oldState & CallFlag) && !(newState & CallFlag)) {
        QML::MainWindow* main = mainWindow();
        QML::Window* window = getCommsWindowForSession(session);
        if (main && main->needsToMinimize() && window)
            window->showMinimized();
    }
}

void CommunicationsWindowManager::sessionDestroyed()
{
    // The pointer serves only as the key into m_UiDatas; nothing is called on the session while it
    // is going away.
    auto* session = static_cast<CommunicationSession*>(sender());
    // Taking the entry out first keeps look-ups made during the clean-up from finding UI data that
    // is about to be deleted.
    CommunicationSessionUiData* uiData = m_UiDatas.take(session);
    if (!uiData)
        return;
    // The window and the two models work with the UI data, so they let go of it before it is
    // deleted at the end.
    if (QML::Window* window = detachedWindow(uiData))
        delete window;
    m_CommsModel->removeCommunication(uiData);
    m_TabbedCommsModel->removeTab(uiData);
    delete uiData;
}

void CommunicationsWindowManager::onCommsTabAttached(CommunicationSessionUiData* uiData)
{
    QML::MainWindow* main = mainWindow();
    if (!uiData || !main) {
        LOG_ERROR << "false failed";
        return;
    }
    // The tab's UI data now takes its window signals from the main window instead of the window it
    // came from.
    uiData->connectWindowSpecificSignals(main, false);
}

// Reached only through the connection that sessionCreated makes while audio-only calls are hidden.
// The UI comes up when the session has gained its associated call, not when it has lost it.
void CommunicationsWindowManager::onAssociatedFirstCallChanged()
{
    auto* session = qobject_cast<CommunicationSession*>(sender());
    if (session && session->getHasAssociatedFirstCall())
        showCommsUi(session, false);
}

void CommunicationsWindowManager::onChangeOstrelVisibility(CommunicationSession* session, bool visible)
{
    CommunicationSessionUiData* uiData = getCommsUiDataForSession(session);
    if (!uiData)
        return;
    uiData->setOstrelVisible(visible, true);
    // The UI is asked to show after either change, to visible or to hidden.
    emit uiData->showAndActivateWindow(false);
}

void CommunicationsWindowManager::onUiShowModeChanged()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    if (!uiData || uiData->getUiShowMode() != CommsUIDefs::NoUiShown)
        return;
    // Once the UI data is set to show nowhere, its own window would be left without a purpose, so
    // it is closed. A session in a tab has no such window, and the tabbed model reacts to the same
    // signal itself.
    if (QML::Window* window = detachedWindow(uiData))
        window->close();
}

void CommunicationsWindowManager::comWindowDestroyed(QObject* window)
{
    // Walking backwards keeps the indices still to be visited valid after a removal.
    for (int i = m_CommsWindows.size() - 1; i >= 0; --i) {
        // Guarded pointers are already null when destroyed() is emitted, so null entries are
        // dropped too. The window is only compared by address, as it is partly destroyed by now.
        if (!m_CommsWindows.at(i) || static_cast<QObject*>(m_CommsWindows.at(i).data()) == window)
            m_CommsWindows.removeAt(i);
    }
}

void CommunicationsWindowManager::connectWindowSignals(QML::Window* window)
{
    // Keeps m_CommsWindows free of entries for windows that no longer exist.
    CHECKED_CONNECT(window, &QObject::destroyed, this, &CommunicationsWindowManager::comWindowDestroyed);
}

} // namespace Utils
