/*
 * Turns call events into what the user sees and hears: ring tones, call popups, the question
 * before a second call is answered, and the call window. Initialize creates the sounds and
 * connects the call controllers, so it must run before anything else here is used; connectSignals
 * then ties in each session. Sounds are started and stopped through QAction objects, which lets
 * signals trigger them directly. Many slots find their session, call or UI data through sender()
 * and do nothing useful when called as plain functions.
 */
#include "Utils/CommsWindow/window_manager_call_helper.h"

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/call_confirmation_queue.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Sounds/alert_info_sound.h"
#include "Utils/Sounds/incoming_call_player.h"
#include "Utils/Sounds/sound_files.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "libqml/components/communication_notification.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/qvi_call_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/sip_uri_parser.h"

#include <QAccessible>
#include <QAction>

namespace Utils {

namespace {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

// Shared by the settings for hiding popups and for muting the ring. The match is exact and case
// sensitive; any other text, including the empty text of a missing configuration, leaves calls
// shown and audible.
bool quietFor(const QString& value)
{
    return value == QLatin1String("all") || value == QLatin1String("call");
}

} // namespace

// The queue of waiting confirmations exists from construction; the sounds and their actions only
// come with Initialize.
WindowManagerCallHelper::WindowManagerCallHelper(QObject* parent)
    : QObject(parent)
    , m_PendingConfirmations(new CallConfirmationQueue(this))
{ }

WindowManagerCallHelper::~WindowManagerCallHelper() = default;

// Tolerates a null session, in which case the parser gets no configuration and there are no
// contacts. The sounds must be made before connectCallControllers, which connects a call signal to
// m_IncomingSound.
bool WindowManagerCallHelper::Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory,
    CommunicationsWindowManager* commsWindowManager, NotificationManager* notificationManager)
{
    m_SipUriParser = std::make_unique<Zelcor::Utils::SipUriParser>(session ? session->config() : nullptr);

    m_OutgoingSound = new Sounds::TemporaryFilePlayer(session, Sounds::Files::Calling, this);
    // The actions are the single entry to each sound. m_StopIncomingSound is also a signal source:
    // useAlertInfoRing hangs the return to the configured ring on it, so the incoming sound must
    // be stopped through the action and not directly.
    m_PlayOutgoingSound = new QAction(this);
    m_StopOutgoingSound = new QAction(this);
    CHECKED_CONNECT(m_PlayOutgoingSound, &QAction::triggered, m_OutgoingSound, &Sounds::TemporaryFilePlayer::play);
    CHECKED_CONNECT(m_StopOutgoingSound, &QAction::triggered, m_OutgoingSound, &Sounds::TemporaryFilePlayer::stop);

    m_IncomingSound = new Sounds::IncomingCallPlayer(session, this);
    m_PlayIncomingSound = new QAction(this);
    m_StopIncomingSound = new QAction(this);
    CHECKED_CONNECT(m_PlayIncomingSound, &QAction::triggered, m_IncomingSound, &Sounds::IncomingCallPlayer::play);
    CHECKED_CONNECT(m_StopIncomingSound, &QAction::triggered, m_IncomingSound, &Sounds::IncomingCallPlayer::stop);
    CHECKED_CONNECT(this, &WindowManagerCallHelper::preferencesChanged, m_IncomingSound,
        &Sounds::IncomingCallPlayer::onPreferencesChanged);

    // Both rings repeat until they are stopped.
    m_OutgoingSound->setLoops(-1);
    m_IncomingSound->setLoops(-1);

    m_Contacts = session ? session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    m_Factory = factory;
    m_CommsWindowManager = commsWindowManager;
    m_NotificationManager = notificationManager;
    if (notificationManager) {
        UNIQUE_CONNECT(notificationManager, &NotificationManager::waitingNotificationShown, this,
            &WindowManagerCallHelper::onWaitingNotificationShown);
    }
    // Has to be set before the next call, which fetches every controller from m_Session.
    m_Session = session;
    connectCallControllers();
    return true;
}

// Each controller is looked up through the one above it, so a missing session leaves them all
// null.
void WindowManagerCallHelper::connectCallControllers()
{
    Zelcor::MediaEngine::CallController* calls = m_Session ? m_Session->callController() : nullptr;
    Zelcor::MediaEngine::IMediaHandlerAudio* audio = calls ? calls->GetMediaHandlerAudio() : nullptr;
    Zelcor::MediaEngine::IMediaHandlerVideo* video = calls ? calls->GetMediaHandlerVideo() : nullptr;
    Zelcor::Controllers::QviCallController* qviCalls = m_Session ? m_Session->qviCallController() : nullptr;
    Zelcor::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;

    // The conference room variant gets none of these: no question before a second call, no
    // emergency, transfer or room error messages. Only the audio device errors and debug messages
    // below are connected for it.
    if (!isConferenceRoomVariant()) {
        CHECKED_CONNECT(calls, &Zelcor::MediaEngine::CallControllerBase::confirmIncomingCall, this,
            &WindowManagerCallHelper::confirmIncomingCall);
        CHECKED_CONNECT(qviCalls, &Zelcor::Controllers::QviCallController::confirmIncomingCall, this,
            &WindowManagerCallHelper::confirmIncomingCall);
        // Queued, so the slot runs from the event loop after the call controller has finished
        // emitting.
        CHECKED_CONNECT(calls, &Zelcor::MediaEngine::CallControllerBase::failedToStartVideo, this,
            &WindowManagerCallHelper::failedToStartVideo, Qt::QueuedConnection);
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::emergencyCallNotification, this,
            &WindowManagerCallHelper::emergencyCallNotification);
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::callTransferred, this,
            &WindowManagerCallHelper::callTransferredTo);
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::errorJoiningRoom, this,
            &WindowManagerCallHelper::errorJoiningRoom);
        CHECKED_CONNECT(qviCalls, &Zelcor::Controllers::QviCallController::requestQviCallErrorDialog, this,
            &WindowManagerCallHelper::handleQviCallError);
        CHECKED_CONNECT(calls, &Zelcor::MediaEngine::CallControllerBase::activeCalls, m_IncomingSound,
            &Sounds::IncomingCallPlayer::onActiveCallsChanged, Qt::QueuedConnection);
        CHECKED_CONNECT(audio, &Zelcor::MediaEngine::IMediaHandlerAudio::audioOutputSampleRateNotSupported, this,
            &WindowManagerCallHelper::onAudioOutputSampleRateNotSupported);
        CHECKED_CONNECT(calls, &Zelcor::MediaEngine::CallController::addingParticipantCallToConferenceFailed, this,
            &WindowManagerCallHelper::handleSipCallError);
    }
    // The cast picks the overload that takes the list of available devices, because the slot's
    // name alone would be ambiguous.
    CHECKED_CONNECT(calls, &Zelcor::MediaEngine::CallControllerBase::audioDeviceError, this,
        qOverload<Zelcor::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices>(
            &WindowManagerCallHelper::onAudioDeviceErrorWithAvailableDevices));
    CHECKED_CONNECT(audio, &Zelcor::MediaEngine::IMediaHandlerAudio::audioDeviceError, this,
        &WindowManagerCallHelper::onAudioDeviceError);
    CHECKED_CONNECT(
        audio, &Zelcor::MediaEngine::IMediaHandlerAudio::debugMessage, this, &WindowManagerCallHelper::onDebugMessage);
    CHECKED_CONNECT(
        video, &Zelcor::MediaEngine::IMediaHandlerVideo::debugMessage, this, &WindowManagerCallHelper::onDebugMessage);
}

void WindowManagerCallHelper::connectSignals(CommunicationSession* session)
{
    ASSERT_RETURN(session);
    // Unique connections: the manager may hand the same session again; a refused connect then
    // only means it is connected already.
    UNIQUE_CONNECT(session, &CommunicationSession::addVideoRequest, this, &WindowManagerCallHelper::addVideoRequest);
    UNIQUE_CONNECT(session, &CommunicationSession::ringing, this, &WindowManagerCallHelper::ringing);
    UNIQUE_CONNECT(session, &CommunicationSession::closed, m_StopOutgoingSound, &QAction::trigger);
    UNIQUE_CONNECT(session, &CommunicationSession::opened, m_StopOutgoingSound, &QAction::trigger);
    // Early media is sound the far end sends before it answers, so the local ringing tone has to
    // give way to it.
    CHECKED_CONNECT(session, &CommunicationSession::earlymediaReceived, m_StopOutgoingSound, &QAction::trigger);
    UNIQUE_CONNECT(session, &CommunicationSession::callStateChanged, this, &WindowManagerCallHelper::callStateChanged);
    UNIQUE_CONNECT(
        session, &CommunicationSession::videoStateChanged, this, &WindowManagerCallHelper::videoStateChanged);
    UNIQUE_CONNECT(session, &CommunicationSession::opened, this, &WindowManagerCallHelper::cbCallOpened);
    UNIQUE_CONNECT(session, &CommunicationSession::transferFailed, this, &WindowManagerCallHelper::onTransferFailed);
}

// Plays the outgoing tone only while the call is still being placed or rings at the far end. In
// any other state the tone would start with the call already past ringing. The session comes from
// sender(), so this works only as a slot of a session.
void WindowManagerCallHelper::ringing(Zelcor::MediaEngine::Call call)
{
    if (!call || (call->getCallState() != CallBasePtr::Calling && call->getCallState() != CallBasePtr::RemoteRinging))
        return;
    setCallerName(qobject_cast<CommunicationSession*>(sender()));
    m_PlayOutgoingSound->trigger();
}

// Stops the outgoing tone as soon as the call is answered, and explains a failed outgoing call
// when the far end was busy. Incoming calls and other end reasons get no box here.
void WindowManagerCallHelper::callStateChanged(CallBasePtr* call)
{
    if (call && call->getCallState() == CallBasePtr::Answered)
        m_StopOutgoingSound->trigger();
    // The session's window goes with the call: without a box the user would not know why.
    if (call && !call->isIncoming() && call->getCallState() == CallBasePtr::Failed
        && call->endReason() == CallBasePtr::Busy)
        calledPartyBusy(call);
}

// Shows the popup and starts the ring, which obey separate settings. With HideNotifications at
// "call" and MuteAlerts empty, the call rings without a popup; the other way round, the popup
// appears in silence. An alerting indicator of 0 gives neither.
void WindowManagerCallHelper::showCallNotification(CommunicationSessionUiData* uiData, bool suppressPopup)
{
    CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    CallBasePtr* call = session ? session->getCall() : nullptr;
    // A call that ended before its popup came would leave the popup and the ring with nothing to
    // close them.
    if (!call || call->isEnded() || call->getAlertingIndicator() == 0)
        return;

    // The popup shows the caller's name from its first frame.
    setCallerName(session);
    const QString hide = configurationText(Zelcor::Configuration::Ids::HideNotifications);
    // A hidden popup does not end the method: the signals are still connected and the ring still
    // starts, so the user can hear the call.
    if (quietFor(hide) || suppressPopup) {
        LOG_DEBUG << "hideNotification is " << hide << " -> not showing toaster";
    } else {
        QML::CommunicationNotification* popup = m_NotificationManager
            ? m_NotificationManager->showNotification(uiData, QML::CommunicationNotification::CallNotification)
            : nullptr;
        // An open popup of the session rings already; one that waits for room in the stack is
        // tied to its call when it opens (onWaitingNotificationShown).
        if (!popup)
            return;
        tieCallNotification(popup, uiData, call);
    }
    connectCallNotificationSignals(uiData);
    startIncomingRinger(call);
}

// Binds the life of an open popup to its call. The popup closes with the call, and a call that
// opens by any route reports the notification as accepted, which leads to notificationAccepted.
void WindowManagerCallHelper::tieCallNotification(
    QML::CommunicationNotification* popup, CommunicationSessionUiData* uiData, CallBasePtr* call)
{
    // With an assistive tool such as a screen reader active, the popup is activated so that it
    // takes the focus.
    if (QAccessible::isActive())
        popup->doShowAndActivate(true);
    CHECKED_CONNECT(call, &CallBasePtr::closed, popup, &QWindow::close);
    const QMetaObject::Connection accepted
        = CHECKED_CONNECT(call, &CallBasePtr::opened, uiData, &CommunicationSessionUiData::callNotificationAccepted);
    // The call and the UI data can both outlive the popup, so their connection must be cut when
    // the popup goes. The guard covers the reverse order: if the call was deleted first, its
    // connections went with it.
    QPointer<CallBasePtr> guardedCall(call);
    CHECKED_CONNECT(popup, &QObject::destroyed, this, [guardedCall, accepted] {
        if (guardedCall)
            QObject::disconnect(accepted);
    });
}

// Makes the connections that showCallNotification could not make while the popup was waiting for
// room.
void WindowManagerCallHelper::onWaitingNotificationShown(QML::CommunicationNotification* popup)
{
    CommunicationSessionUiData* uiData = popup ? popup->getUiData() : nullptr;
    CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    CallBasePtr* call = session ? session->getCall() : nullptr;
    // A call can only be found through a popup, so once it is not null the popup's type can be
    // read. Other kinds of notification are left alone.
    if (!call || popup->getType() != QML::CommunicationNotification::CallNotification)
        return;
    tieCallNotification(popup, uiData, call);
    connectCallNotificationSignals(uiData);
}

// Reached from showCallNotification, onWaitingNotificationShown and setCallInComWin, possibly for
// the same UI data. The connections are unique so that one acceptance does not run
// notificationAccepted twice.
void WindowManagerCallHelper::connectCallNotificationSignals(CommunicationSessionUiData* uiData)
{
    UNIQUE_CONNECT(uiData, &CommunicationSessionUiData::callNotificationAccepted, this,
        &WindowManagerCallHelper::notificationAccepted);
    UNIQUE_CONNECT(
        uiData, &CommunicationSessionUiData::callNotificationIgnored, m_StopIncomingSound, &QAction::trigger);
}

// Prepares a call that is shown in the communications window. Returns true on every path, even for
// null UI data, so the result says nothing about success. The end of the call also stops the
// outgoing tone.
bool WindowManagerCallHelper::setCallInComWin(CommunicationSessionUiData* uiData)
{
    ASSERT_RETURN_VALUE(uiData, true);
    CommunicationSession* session = uiData->getSession();
    setCallerName(session);
    connectCallNotificationSignals(uiData);
    if (CallBasePtr* call = session ? session->getCall() : nullptr)
        CHECKED_CONNECT(call, &CallBasePtr::closed, m_StopOutgoingSound, &QAction::trigger);
    return true;
}

// Rings unless the call has ended, the mute setting covers calls, the alert info asks for silence
// or the alerting indicator is 0. Empty alert info leaves the player's current file in place.
void WindowManagerCallHelper::startIncomingRinger(CallBasePtr* call)
{
    ASSERT_RETURN(call);
    if (call->isEnded())
        return;
    const QString mute = configurationText(Zelcor::Configuration::Ids::MuteAlerts);
    if (quietFor(mute)) {
        LOG_DEBUG << "muteAlert is " << mute << " -> not playing ring tone";
        return;
    }
    const QByteArray alertInfo = call->getAlertInfo();
    if (Sounds::isSilentAlertInfo(alertInfo) || call->getAlertingIndicator() == 0)
        return;
    if (!alertInfo.isEmpty())
        useAlertInfoRing(alertInfo);

    // The stops are connected before the ring starts, because it loops until something stops it.
    // Unique, so starting the ring again for one call does not double them.
    UNIQUE_CONNECT(call, &CallBasePtr::closed, this, &WindowManagerCallHelper::stopIncomingRinger);
    UNIQUE_CONNECT(call, &CallBasePtr::opened, this, &WindowManagerCallHelper::stopIncomingRinger);
    m_PlayIncomingSound->trigger();
    emit playingIncomingCallAlert();
}

// Changes the ring for the current alert only. When the sound already matches there is nothing to
// change and so nothing to restore.
void WindowManagerCallHelper::useAlertInfoRing(const QByteArray& alertInfo)
{
    // Only the fixed table names a sound, so no value of the caller's can point at a file.
    const QString soundForAlertInfo = Sounds::soundForAlertInfo(alertInfo);
    ASSERT_RETURN(!soundForAlertInfo.isEmpty());
    if (soundForAlertInfo == m_IncomingSound->getFile())
        return;
    m_IncomingSound->setFile(soundForAlertInfo);
    // One pending restore is enough: a second special ring before the stop replaces the file, and
    // the same stop brings back the configured one.
    if (!m_RestoreConfiguredRing)
        m_RestoreConfiguredRing = CHECKED_CONNECT(
            m_StopIncomingSound, &QAction::triggered, this, &WindowManagerCallHelper::onPreferencesChanged);
}

// Runs on the call's first opened or closed signal and removes both connections. Otherwise, with
// call A answered and call B now ringing, the later end of A would silence B.
void WindowManagerCallHelper::stopIncomingRinger()
{
    auto* call = qobject_cast<CallBasePtr*>(sender());
    if (!call)
        return;
    disconnect(call, &CallBasePtr::closed, this, &WindowManagerCallHelper::stopIncomingRinger);
    disconnect(call, &CallBasePtr::opened, this, &WindowManagerCallHelper::stopIncomingRinger);
    m_StopIncomingSound->trigger();
    emit stoppingIncomingCallAlert();
}

// Serves two callers. A real change of preferences is just passed on; the stop of a special ring
// arrives here too, and passing it on makes the player take up its preferences again.
void WindowManagerCallHelper::onPreferencesChanged()
{
    if (sender() == m_StopIncomingSound && m_RestoreConfiguredRing) {
        // The restore is meant for one stop only. Resetting the handle makes it test false, so the
        // next special ring can connect again.
        disconnect(m_RestoreConfiguredRing);
        m_RestoreConfiguredRing = QMetaObject::Connection();
    }
    emit preferencesChanged();
}

// Brings up the right window once a call notification is accepted, by the user or because the call
// opened, then stops the ring.
void WindowManagerCallHelper::notificationAccepted()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    if (session && m_CommsWindowManager) {
        bool show = true;
        // Only an audio call outside a group asks the setting; video and group calls show their
        // window regardless.
        if (session->isOnlyAudioCall() && !session->isGroup())
            show = configurationFlag(Zelcor::Configuration::Ids::ShowAudioOnlyCalls);
        // While a confirmation box is open the call window is held back, and handleCallAccepted
        // shows it after a yes. If the setting also hides the window, the main window is raised
        // first and the box after it, so the question ends up in front.
        if (m_CallToBeAccepted || !show) {
            if (!show) {
                if (auto* application = Utils::ApplicationServices::current()) {
                    if (QML::MainWindow* mainWindow = application->getMainWindow())
                        mainWindow->raise();
                }
            }
            if (m_CallToBeAccepted)
                m_CallToBeAccepted->raise();
        } else {
            showCommsUi(session);
        }
        // A chat or share notification of the same session is answered along with the call. Its
        // content needs the window, so this shows it even for an audio call that the setting would
        // hide.
        if (m_NotificationManager
            && (m_NotificationManager->findNotification(session, QML::CommunicationNotification::ChatNotification)
                || m_NotificationManager->findNotification(
                    session, QML::CommunicationNotification::ShareNotification))) {
            session->acceptChat();
            showCommsUi(session);
        }
    }
    // Outside the session test, so the ring stops even when no session or window manager is there.
    m_StopIncomingSound->trigger();
}

// Asks before a second call puts the active one on hold. There is at most one box at a time:
// m_CallToBeAccepted is the open box and m_CallToBeConfirmed the call it asks about, while further
// calls wait in m_PendingConfirmations.
void WindowManagerCallHelper::confirmIncomingCall(Zelcor::MediaEngine::Call incoming, Zelcor::MediaEngine::Call active)
{
    if (!m_Session) {
        LOG_ERROR << "No session";
        return;
    }
    ASSERT_RETURN(incoming);
    Zelcor::Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    // The popup has done its part once the call is being answered, so it closes before the
    // question appears.
    if (m_NotificationManager && comms)
        m_NotificationManager->closeCallNotification(comms->getSession(incoming.get()));

    if (m_CallToBeAccepted) {
        // Answering the asked call again is the user's yes to it. Another call never answers the
        // open box: it waits for a box of its own, so no call is answered without a yes.
        if (incoming.get() == m_CallToBeConfirmed)
            m_CallToBeAccepted->emitMessageAccepted();
        else
            m_PendingConfirmations->enqueue(incoming, active);
        return;
    }
    // Set before both paths below, since handleCallAccepted finds the call through it with or
    // without a box.
    m_CallToBeConfirmed = incoming.get();

    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    // A setting that was never stored counts as true, so the user is asked by default. When
    // switched off, the call is confirmed at once and then follows the same path as a yes.
    if (!userSettings.value(Zelcor::Setting::Keys::ConfirmCallDuringActiveCall, true).toBool()) {
        incoming->cbCallConfirmed();
        handleCallAccepted();
        return;
    }

    // Without an active call or a session for it, the wording for an ordinary call is used.
    const CommunicationSession* activeSession = comms && active ? comms->getSession(active.get()) : nullptr;
    const QString text = activeSession && activeSession->isLiveMeetingSession()
        ? tr("Answering a call will put the active meeting on hold. Do you want to continue?")
        : tr("Answering a call will put the active call on hold. Do you want to continue?");
    m_CallToBeAccepted = Dialogs::MessageWindow::showMessage(
        tr("Confirm Call"), text, alwaysOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No, false, false, nullptr);
    Dialogs::MessageWindow* box = m_CallToBeAccepted.data();
    CallBasePtr* call = incoming.get();
    // Connected before handleCallAccepted, so a yes confirms the call first and then shows its
    // window.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, call, &CallBasePtr::cbCallConfirmed);
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, &WindowManagerCallHelper::handleCallAccepted);
    // The call is the context object, so the lambda is disconnected if the call is deleted while
    // the box is open.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageRejected, call, [call] { call->close(); });
    // If the caller gives up, the box closes too and no question about an ended call remains.
    CHECKED_CONNECT(call, &CallBasePtr::closed, box, &Dialogs::MessageWindow::close);
    // Once this box is answered or gone, the next call that asked meanwhile gets its own.
    CHECKED_CONNECT(
        box, &QObject::destroyed, this, &WindowManagerCallHelper::confirmNextWaitingCall, Qt::QueuedConnection);
}

// Runs queued, so another call may have opened a box in the meantime. The waiting requests then
// stay where they are until that box is destroyed, which leads back here.
void WindowManagerCallHelper::confirmNextWaitingCall()
{
    if (m_CallToBeAccepted || m_PendingConfirmations->isEmpty())
        return;
    const CallConfirmationQueue::Request next = m_PendingConfirmations->takeNext();
    confirmIncomingCall(next.incoming, next.active);
}

// Shows the window of the call just confirmed. With ShowAudioOnlyCalls off, an audio call is
// answered but its window stays hidden.
void WindowManagerCallHelper::handleCallAccepted()
{
    Zelcor::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    auto* call = qobject_cast<CallBasePtr*>(m_CallToBeConfirmed.data());
    if (!m_CommsWindowManager || !comms || !call)
        return;
    CommunicationSession* session = comms->getSession(call);
    if (!session)
        return;
    if (session->isOnlyAudioCall() && !configurationFlag(Zelcor::Configuration::Ids::ShowAudioOnlyCalls))
        return;
    showCommsUi(session);
}

// Refreshes the caller's name when a call opens, as the far end may be known better by then. My
// room sessions and conference calls are left out, since they do not stand for a single caller.
void WindowManagerCallHelper::cbCallOpened()
{
    auto* session = qobject_cast<CommunicationSession*>(sender());
    if (!session || session->isMyRoomSession() || !session->getCall())
        return;
    LOG_INFO << "call is not NULL : Extra logging added";
    if (!session->getCall()->isConferenceCall()) {
        LOG_INFO << "!call->isConferenceCall() : Extra logging added";
        setCallerName(session);
    }
}

// Null while no confirmation is open.
Dialogs::MessageWindow* WindowManagerCallHelper::callConfirmationWindow() const
{
    return m_CallToBeAccepted.data();
}

// Without a session or configuration the text is empty, which quietFor reads as neither hidden nor
// muted.
QString WindowManagerCallHelper::configurationText(int id) const
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    return config ? config->value(id).toString() : QString();
}

// A missing configuration reads as false, so ShowAudioOnlyCalls then counts as off.
bool WindowManagerCallHelper::configurationFlag(int id) const
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    return config && config->value(id).toBool();
}

bool WindowManagerCallHelper::alwaysOnTop() const
{
    return m_Factory && m_Factory->isWindowAlwaysOnTop();
}

bool WindowManagerCallHelper::isConferenceRoomVariant() const
{
    return Zelcor::Setting::Settings::isConferenceRoomVariant();
}

// Null without a window manager, so callers have to test the result, as with uiDataForCallId.
CommunicationSessionUiData* WindowManagerCallHelper::uiDataForSession(const CommunicationSession* session) const
{
    return m_CommsWindowManager ? m_CommsWindowManager->getCommsUiDataForSession(session) : nullptr;
}

CommunicationSessionUiData* WindowManagerCallHelper::uiDataForCallId(int callId) const
{
    return m_CommsWindowManager ? m_CommsWindowManager->getUiDataForCallId(callId) : nullptr;
}

void WindowManagerCallHelper::showCommsUi(CommunicationSession* session)
{
    if (m_CommsWindowManager)
        m_CommsWindowManager->showCommsUi(session, false);
}

// Unlike the lookups above, this does not test for null: the caller must pass valid UI data, and
// the same holds for alertVideoRequest.
void WindowManagerCallHelper::bringUiForward(CommunicationSessionUiData* uiData)
{
    emit uiData->showAndActivateWindow(false);
}

void WindowManagerCallHelper::alertVideoRequest(CommunicationSessionUiData* uiData)
{
    // Alert type 2: the far end asks for video.
    emit uiData->alertUser(2);
}

} // namespace Utils
