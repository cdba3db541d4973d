// Utils::CommunicationSessionUiData: following the session's state: the chat's messages alerting
// the window and the switch to voice. Dismissals are SessionDismissalNotice's.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsSession/session_ostrel_pane.h"
#include "Utils/CommsSession/session_share_windows.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/main_window_interface.h"
#include "Utils/shared_screen_state.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"

namespace Utils {

using Zelcor::Controllers::CommunicationSession;

// The transfer button depends on the call's state and on an associated first call, so both signals
// lead to the same slot. Without a session nothing is connected.
void CommunicationSessionUiData::connectSessionStateSignals()
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    CHECKED_CONNECT(session, &CommunicationSession::dismissed, this, &CommunicationSessionUiData::onDismissed);
    CHECKED_CONNECT(session, &CommunicationSession::hasAssociatedFirstCallChanged, this,
        &CommunicationSessionUiData::setCallTransferButtonVisibility);
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this,
        &CommunicationSessionUiData::setCallTransferButtonVisibility);
    CHECKED_CONNECT(
        session, &CommunicationSession::videoCallDowngraded, this, &CommunicationSessionUiData::onVideoCallDowngraded);
    CHECKED_CONNECT(
        session, &CommunicationSession::activated, this, &CommunicationSessionUiData::onCommWindowActivated);
}

// Compares the old and new state bits and acts on what changed. Title, chat and share are handled
// in turn, and several can change in one call.
void CommunicationSessionUiData::followSessionState(CommunicationSession* session, uint oldState, uint newState)
{
    if (!session)
        return;
    // This part runs on every state change, not just when the Room bit flips, so the title is
    // refreshed each time.
    if (newState & CommunicationSession::Room) {
        setContactCardMode(Zelcor::Utils::ContactCardModes::None);
        setRoomTitle();
    } else {
        // A party without a contact is titled by its address.
        contactNameChanged();
    }

    const bool hadChat = oldState & CommunicationSession::Chat;
    const bool hasChat = newState & CommunicationSession::Chat;
    // When the chat ends, the sorted model is deleted while the message model still exists, and
    // listeners are then told that there is no model. If the chat ended without a model there is
    // nothing to do.
    if (hadChat && !hasChat && m_MessageModel) {
        delete m_SortedMessageModel.data();
        delete m_MessageModel.data();
        emit messageModelChanged(nullptr);
    } else if (!hadChat && hasChat) {
        activateChat();
    }

    // The session's room, not entered and not just left, is no share of the session.
    const Zelcor::Webcollab::WebcollabNew* webcollab = SessionShareWindows::webcollabOf(session);
    // The old Share bit keeps this branch open for a share that just ended, when the webcollab may
    // no longer be in use; without it the notices would not be removed. An own webcollab that
    // fails the test still lets the external one be looked at.
    if (webcollab && (webcollab->isInUse() || (oldState & CommunicationSession::Share))) {
        const bool hadShare = oldState & CommunicationSession::Share;
        const bool hasShare = newState & CommunicationSession::Share;
        // The Share bit can be set while the webcollab is in state None. Such a share counts as
        // over if the bit was set before, but a newly set bit adds the notices whatever the state.
        // If the bit stays set and the webcollab is not idle, nothing happens.
        const bool idle = webcollab->getState() == Zelcor::Webcollab::WebcollabNew::None;
        if (hadShare && (!hasShare || idle))
            removeShareNotifications();
        else if (!hadShare && hasShare)
            addShareNotifications();
        else if (!hadShare && idle)
            removeShareNotifications();
    } else if (const auto* external
        = qobject_cast<const Zelcor::Webcollab::WebcollabExternal*>(session->getExternalWebCollab())) {
        if (external->getReadyToJoin())
            joinExternalShareIfUiVisible();
    }
}

// The title, chat and share follow the new state first, then the pane. The contextual JSON is
// announced only when the pane reports a change, so listeners are not made to reload for nothing.
void CommunicationSessionUiData::onSessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    followSessionState(session, oldState, newState);
    if (m_OstrelPane->updateFromSessionState(session, oldState, newState, incoming)) {
        LOG_INFO << "Emitting change.";
        emit contextualJsonChanged();
    }
}

// Wires a message model to this object and to the session's chat. Text messages and file transfers
// share onIncomingMessage, so both alert the user in the same way.
void CommunicationSessionUiData::connectMessageModel(Models::Chat::MessageModel* model)
{
    CHECKED_CONNECT(
        model, &Models::Chat::MessageModel::incomingMessage, this, &CommunicationSessionUiData::onIncomingMessage);
    CHECKED_CONNECT(
        model, &Models::Chat::MessageModel::incomingFTMessage, this, &CommunicationSessionUiData::onIncomingMessage);
    if (!m_Session)
        return;
    // In a My Room session the chat gets no entry about the downgrade, though videoCallDowngraded
    // is still emitted.
    if (!m_Session->isMyRoomSession())
        CHECKED_CONNECT(this, &CommunicationSessionUiData::videoCallDowngraded, model,
            &Models::Chat::MessageModel::onVideoCallDowngraded);
    if (auto* chat = qobject_cast<Zelcor::Controllers::ChatInterface*>(m_Session->getChat())) {
        // The history starts at age 0 until setHistoryAgeSelected chooses another; this is done
        // only when the session has a chat.
        model->setCurrentHistoryAge(0);
        CHECKED_CONNECT(chat, &Zelcor::Controllers::ChatInterface::noResourcesSupportingFileTransferFound, model,
            &Models::Chat::MessageModel::onNoResourcesSupportingFileTransferFound);
    }
}

void CommunicationSessionUiData::setHistoryAgeSelected(int age)
{
    ASSERT_RETURN(m_MessageModel);
    m_MessageModel->setCurrentHistoryAge(age);
}

bool CommunicationSessionUiData::shouldShowFileTransferNotification() const
{
    return m_MessageModel && m_MessageModel->isLastEntryFileTransfer();
}

// Alerts the user to a new message, unless the session is gone or has the action turned off.
void CommunicationSessionUiData::onIncomingMessage()
{
    if (!m_Session || m_Session->hasApiDisabledAction(3))
        return;
    // Four cases follow. With no screen shared the user and window are alerted, and the sound is
    // added only if the window is shown. While sharing, a shown window gets the sound and a
    // postponed alert, and a hidden one gets nothing.
    const bool shown = getUiShowMode() != CommsUIDefs::NoUiShown;
    if (getSharedScreenState() == NoScreenShared) {
        emit alertUser(1);
        emit alertWindow(0);
        if (shown)
            emit playIncomingMessageSound(this);
    } else if (shown) {
        // The window stays put while the user shares; it is alerted once the share is over.
        activateWindowAfterShare();
        emit playIncomingMessageSound(this);
    }
}

void CommunicationSessionUiData::onVideoCallDowngraded()
{
    // Told once per session, however often the call reports it.
    if (m_Session)
        disconnect(m_Session.data(), &CommunicationSession::videoCallDowngraded, this,
            &CommunicationSessionUiData::onVideoCallDowngraded);
    // Emitted after the disconnect, so a report that arrives while listeners react does not bring
    // a second one.
    emit videoCallDowngraded();
}

// Both the application services and the main window may be absent, in which case there is nothing
// to switch off.
void CommunicationSessionUiData::onCommWindowActivated()
{
    const auto* application = Utils::ApplicationServices::current();
    if (MainWindowInterface* mainWindow = application ? application->getMainWindowInterface() : nullptr)
        mainWindow->disableAutoMinimize();
}

// Judges by the call's phone number alone: it must be known as a direct-dial or a Vindel bridge.
// No call, an empty number or no QVI session all answer false.
bool CommunicationSessionUiData::isBridgeSession() const
{
    const Zelcor::MediaEngine::CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    const QString number = call ? call->getPhoneNumber() : QString();
    if (number.isEmpty())
        return false;
    LOG_OTHER << "Check: " << number;
    const Zelcor::Sessions::QviSession* qvi = m_SessionManager ? m_SessionManager->getQviSession() : nullptr;
    if (!qvi)
        return false;
    const bool bridge = qvi->isKnownDirectDialBridge(number) || qvi->isKnownVindelBridge(number);
    LOG_DEBUG << "Session is with bridge: " << bridge;
    return bridge;
}

// Clears the renderers of the current call by setting null for both values of the helper's first
// flag. One call alone would leave the other renderer attached. The call is passed as a plain
// QObject.
void CommunicationSessionUiData::resetVideoRenderers()
{
    QObject* call = m_Session ? m_Session->getCall() : nullptr;
    if (!call || !m_ProvidersFactory)
        return;
    const CommunicationSessionUiHelper* helper = m_ProvidersFactory->getCommunicationSessionUiHelper();
    helper->setVideoRenderer(true, nullptr, call);
    helper->setVideoRenderer(false, nullptr, call);
}

} // namespace Utils
