/*
 * Builds the user interface of a meeting's communication session and takes it down again.
 * commsSessionCreated() makes the UI data, wires the session's signals to this object and to the
 * ringback player, and creates the window last, as the window is built on the UI data. From then
 * on the session's state, call and video signals update that UI data. When the session is about to
 * be destroyed, the window goes and the session manager is asked to stop. The objects made per
 * session are held in QPointers, so a null pointer means there is none at the moment.
 */
#include "Utils/LiveMeeting/lm_comms_window_helper.h"

#include "Models/Chat/message_model.h"
#include "Models/error_info_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/comms_ui_defs.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "Utils/app_logging.h"
#include "libqml/components/communications_window.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/live_meeting_session_manager.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/google_analytics_helper.h"

namespace Utils {
namespace LiveMeeting {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

// The ringback player is made once and lives as long as the helper, so unlike the window and the
// UI data it needs no null check and serves successive sessions.
CommsWindowHelper::CommsWindowHelper(
    Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_Factory(factory)
    , m_OutgoingSound(new Sounds::TemporaryFilePlayer(sessionManager, QStringLiteral(":/sounds/calling.wav"), this))
{ }

CommsWindowHelper::~CommsWindowHelper()
{
    releaseSessionUi();
}

// Null before the first session and after the window is deleted, by whichever code, since a
// QPointer clears itself.
QML::CommunicationsWindow* CommsWindowHelper::window() const
{
    return m_Window.data();
}

CommunicationSessionUiData* CommsWindowHelper::uiData() const
{
    return m_UiData.data();
}

bool CommsWindowHelper::showsOwnVideo(const CallBasePtr* call)
{
    // A call without video has no own picture to show.
    return call && call->isVideoCall();
}

void CommsWindowHelper::releaseSessionUi()
{
    // The window goes before the UI data it was built on. Each delete clears its QPointer, so a
    // second call deletes null pointers and does nothing.
    delete m_Window.data();
    delete m_UiData.data();
    delete m_ErrorInfoModel.data();
}

void CommsWindowHelper::commsSessionCreated(
    CommunicationSession* session, bool incoming, Zelcor::Utils::ContactCardModes::Mode mode)
{
    Q_UNUSED(incoming)
    Q_UNUSED(mode)
    ASSERT_RETURN(session);
    if (m_UiData || m_Window) {
        // One meeting, one window: the earlier session's window would stay open untracked.
        LOG_INFO << "A second meeting communication session replaces the window of the first";
        // Without this the earlier session's later signals would still reach the slots here and be
        // applied to the new session's UI data.
        if (CommunicationSession* earlier = m_UiData ? m_UiData->getSession() : nullptr)
            disconnect(earlier, nullptr, this, nullptr);
        releaseSessionUi();
    }
    // Connected before the UI data exists; sessionStateChanged() returns while m_UiData is null.
    CHECKED_CONNECT(session, &CommunicationSession::sessionStateChanged, this, &CommsWindowHelper::sessionStateChanged);

    m_UiData = new CommunicationSessionUiData(session, m_Factory.data(), m_SessionManager.data(), nullptr, this);
    m_UiData->setContactCardMode(Zelcor::Utils::ContactCardModes::Mode(0));
    followMeetingName();
    m_UiData->setUiShowMode(CommsUIDefs::ShownInWindow);
    m_UiData->setUiVisible(true);

    CHECKED_CONNECT(session, &CommunicationSession::aboutToBeDestroyed, this, &CommsWindowHelper::sessionDestroyed);
    // The session may arrive with its call already made. A call that comes later is picked up by
    // sessionStateChanged() when the call bit appears.
    if (CallBasePtr* call = session->getCall()) {
        m_UiData->setShowOwnVideo(showsOwnVideo(call));
        m_UiData->activateCall();
        CHECKED_CONNECT(call, &CallBasePtr::closed, m_OutgoingSound, &Sounds::TemporaryFilePlayer::stop);
    }
    CHECKED_CONNECT(session, &CommunicationSession::ringing, m_OutgoingSound, &Sounds::TemporaryFilePlayer::play);
    CHECKED_CONNECT(session, &CommunicationSession::closed, m_OutgoingSound, &Sounds::TemporaryFilePlayer::stop);
    CHECKED_CONNECT(session, &CommunicationSession::opened, m_OutgoingSound, &Sounds::TemporaryFilePlayer::stop);
    // Early media is sound from the far end before the answer, often its own ringing tone, so the
    // local tone stops or both would be heard together.
    CHECKED_CONNECT(
        session, &CommunicationSession::earlymediaReceived, m_OutgoingSound, &Sounds::TemporaryFilePlayer::stop);
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this, &CommsWindowHelper::callStateChanged);
    CHECKED_CONNECT(session, &CommunicationSession::videoStateChanged, this, &CommsWindowHelper::videoStateChanged);
    createWindow();
}

void CommsWindowHelper::followMeetingName()
{
    // The meeting goes by its name, not by the number its call dials in to.
    auto* meeting = qobject_cast<Zelcor::Sessions::LiveMeetingSessionManager*>(m_SessionManager.data());
    // The cast gives null for any other kind of session manager, and the title is then left alone.
    Zelcor::Sessions::LiveMeetingSession* lm = meeting ? meeting->lmSession() : nullptr;
    if (!lm || !m_UiData)
        return;
    m_UiData->setCustomTitle(lm->sessionName());
    // The name is set once above and again on each change. The UI data is the context object, so
    // the connection ends with it, and `lm` is alive whenever its own signal runs the lambda.
    CHECKED_CONNECT(
        lm, &Zelcor::Sessions::LiveMeetingSession::sessionNameChanged, m_UiData.data(), [ui = m_UiData, lm] {
            if (ui)
                ui->setCustomTitle(lm->sessionName());
        });
}

void CommsWindowHelper::createWindow()
{
    // A QPointer does not own what it points to: releaseSessionUi() or sessionDestroyed() has to
    // delete this window.
    m_Window = new QML::CommunicationsWindow(m_SessionManager.data(), m_UiData.data(), nullptr, m_Factory.data(), false,
        m_Factory ? m_Factory->getCommunicationSessionUiHelper() : nullptr, nullptr);
    m_ErrorInfoModel = new Models::ErrorInfoModel(m_SessionManager.data(), false, this);
    m_Window->setContextProperty(QStringLiteral("errorInfoModel"), m_ErrorInfoModel);
    m_Window->Activate();
    m_Window->showAndActivate();
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("CommunicationsWindow"));
    // videoStateChanged() brings the window to the front by emitting this signal on the UI data,
    // so it depends on this connection. The overload must be named because the signal has more
    // than one form.
    CHECKED_CONNECT(m_UiData.data(), qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow),
        m_Window.data(), &QML::CommunicationsWindow::showAndActivate);
    // The window's debug shortcut opens the meeting's debug window.
    CHECKED_CONNECT(m_Window.data(), &QML::CommunicationsWindow::showLMSessionDebugWindow, m_UiData.data(),
        &CommunicationSessionUiData::showLMSessionDebugWindow);
}

void CommsWindowHelper::sessionStateChanged(CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    Q_UNUSED(incoming)
    if (!m_UiData || !session)
        return;
    // True for a bit that is set now and was not before. Going from 1 (chat) to 3 (chat and call),
    // gained(CallBit) is true and gained(ChatBit) is false, so the message model is not built a
    // second time.
    const auto gained = [oldState, newState](uint bit) { return (newState & bit) && !(oldState & bit); };
    if (gained(CallBit)) {
        m_UiData->activateCall();
        if (CallBasePtr* call = session->getCall())
            m_UiData->setShowOwnVideo(showsOwnVideo(call));
    }
    if (gained(ChatBit)) {
        // Gives null when the chat interface is missing or of another type; the session then gets
        // no message model.
        auto* chat = qobject_cast<Zelcor::Controllers::XmppChat*>(session->getChatInterface());
        if (chat && m_SessionManager) {
            auto* model = new Models::Chat::MessageModel(
                chat->getChatModel(), nullptr, session, m_SessionManager->contactsManager(), m_UiData.data());
            model->setParticipants(session->getParticipants());
            m_UiData->setMessageModel(model);
        }
    }
    // Done for each state change that gets this far, not just when a bit was gained.
    if (m_SessionManager && m_SessionManager->commsSessionController())
        m_SessionManager->commsSessionController()->updateSession(session);
}

void CommsWindowHelper::callStateChanged(CallBasePtr* call)
{
    // Answering ends the ringback here as well as through the session's opened signal.
    if (call && call->getCallState() == CallBasePtr::Answered)
        m_OutgoingSound->stop();
}

void CommsWindowHelper::videoStateChanged(CallBasePtr* call)
{
    // Works only as a slot of the session's signal: sender() has to be the session now shown, so a
    // replaced one cannot raise the window.
    if (!call || !m_UiData || sender() != m_UiData->getSession())
        return;
    const int state = call->getVideoState();
    if (state == 1 || state == 3) {
        emit m_UiData->showAndActivateWindow(false);
        // Asked anew because a call that began without video may have it by now.
        m_UiData->setShowOwnVideo(showsOwnVideo(call));
    }
}

void CommsWindowHelper::sessionDestroyed()
{
    // If the UI data no longer knows a session, the check lets the signal through and the meeting
    // is still stopped.
    if (m_UiData && sender() != m_UiData->getSession() && m_UiData->getSession())
        return; // an earlier, replaced session
    delete m_Window.data();
    if (m_SessionManager) {
        // Queued, so that stop() runs from the event loop after the session's signal has been
        // handled, not in the middle of the session's destruction. The call goes by name, so a
        // renamed method or an unregistered argument type shows up only at run time, as a false
        // result.
        const bool queued = QMetaObject::invokeMethod(m_SessionManager.data(), "stop", Qt::QueuedConnection,
            Q_ARG(Zelcor::Sessions::SessionManagerBase::Error, Zelcor::Sessions::SessionManagerBase::NoError));
        if (!queued)
            LOG_ERROR << "QMetaObject::invokeMethod( m_SessionManager, \"stop\", Qt::QueuedConnection, "
                         "Q_ARG( Zelcor::Sessions::SessionManagerBase::Error, "
                         "Zelcor::Sessions::SessionManagerBase::ErrNone ) ) failed";
    }
    delete m_ErrorInfoModel.data();
}

} // namespace LiveMeeting
} // namespace Utils
