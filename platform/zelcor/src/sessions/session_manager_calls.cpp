// The session's calls and communication sessions, and the server's call pushes they follow.

#include "zelcor/sessions/session_manager_base.h"

#include "controllers/comms_session_pushes.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/conference_room_comms_session_controller.h"
#include "zelcor/controllers/live_meeting_comms_session_controller.h"
#include "zelcor/controllers/qvi_call_controller.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/screensaver_handler.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Sessions {

namespace {
// A failure of the media engine (Simulation::Driver::MediaFailure), told by the signal of the
// engine's part that failed.
void reportMediaFailure(MediaEngine::CallController* calls, int failure)
{
    using Failure = Simulation::Driver::MediaFailure;
    using Audio = MediaEngine::IMediaHandlerAudio;
    // The number is logged before the switch, so a value outside the enum still leaves a trace
    // although no case matches and no signal goes out.
    ZELCOR_LOG_WARNING << "Media failure " << failure;
    switch (Failure(failure)) {
    case Failure::Camera:
        emit calls->failedToStartVideo();
        break;
    case Failure::AudioDevices:
        emit calls->audioDeviceError(Audio::NoAudioDevices);
        break;
    case Failure::OutputDevice:
        emit calls->audioDeviceError(Audio::NoOutputDevice);
        break;
    case Failure::InputDevice:
        emit calls->audioDeviceError(Audio::NoInputDevice);
        break;
    case Failure::SampleRate:
        // Unlike the device errors above, which the call controller emits, this signal belongs to
        // the audio handler, so it is lost if there is none.
        if (Audio* audio = calls->GetMediaHandlerAudio())
            emit audio->audioOutputSampleRateNotSupported();
        break;
    }
}

// A device of the machine plugged in or unplugged (Simulation::Driver::MediaDevice); one that
// is there already, or not there, changes nothing and is logged as not run.
void plugInDevice(MediaEngine::CallController* calls, int kind, const QString& name, const QByteArray& identifier)
{
    using Kind = Simulation::Driver::MediaDevice;
    // Stays false when the engine has no handler for the kind as well as when the device is
    // already there; both end in the same warning.
    bool done = false;
    if (Kind(kind) == Kind::Camera) {
        MediaEngine::IMediaHandlerVideo* video = calls->GetMediaHandlerVideo();
        // The camera is looked up by its identifier, not by its display name, so two cameras of
        // the same name can both be added.
        if (video && video->getCameraByName(identifier).isNull()) {
            video->addCamera(identifier, name);
            done = true;
        }
    } else if (MediaEngine::IMediaHandlerAudio* audio = calls->GetMediaHandlerAudio()) {
        // The flag is true for an output; every kind that is neither Camera nor Output is taken as
        // an input.
        done = audio->plugInDevice(Kind(kind) == Kind::Output, { name, identifier });
    }
    if (!done)
        ZELCOR_LOG_WARNING << "Not run: device '" << identifier << "' of kind " << kind << " is plugged in already";
}

void unplugDevice(MediaEngine::CallController* calls, int kind, const QByteArray& identifier)
{
    using Kind = Simulation::Driver::MediaDevice;
    bool done = false;
    // Cameras go to the video handler and all else to the audio handler, the same split as for
    // plugging in, so a device is removed from where it was added.
    if (Kind(kind) == Kind::Camera) {
        if (MediaEngine::IMediaHandlerVideo* video = calls->GetMediaHandlerVideo())
            done = video->removeCamera(video->getCameraByName(identifier));
    } else if (MediaEngine::IMediaHandlerAudio* audio = calls->GetMediaHandlerAudio()) {
        done = audio->unplugDevice(Kind(kind) == Kind::Output, identifier);
    }
    if (!done)
        ZELCOR_LOG_WARNING << "Not run: no device '" << identifier << "' of kind " << kind << " is plugged in";
}
} // namespace

// Builds from the bottom up: the call controller, then the communication sessions' controller that
// takes it, then the objects that use that one, and last the links to the server's pushes.
// m_Config and the sub-sessions must be set before this runs.
void SessionManagerBase::createCallsObjects()
{
    Simulation::Server* server = m_Server.data();
    m_CallController = new MediaEngine::CallController(server, m_Account, this);
    connect(
        m_CallController, &MediaEngine::CallControllerBase::activeCalls, this, &SessionManagerBase::activeCallsChanged);
    // Read once, while the calls objects are made. A later change of the configuration value does
    // not come back through here.
    if (m_Config && m_Config->value(Configuration::Ids::CallRecordingEnabled).toBool())
        m_CallController->setRecordMode(MediaEngine::CallBasePtr::RecordOnDemandWithPause);
    // A meeting guest's sessions include the meeting.
    if (Setting::Settings::isLiveMeetingVariant())
        m_CommsSessionController = new Controllers::LiveMeetingCommsSessionController(
            server, m_Account, m_Config, m_CallController, contactsManager(), this);
    else if (Setting::Settings::isConferenceRoomVariant())
        m_CommsSessionController = new Controllers::ConferenceRoomCommsSessionController(
            server, m_Account, m_Config, m_CallController, contactsManager(), this);
    else
        m_CommsSessionController = new Controllers::CommsSessionController(
            server, m_Account, m_Config, m_CallController, contactsManager(), this);
    // Takes the controller chosen just above, whichever variant it is, so it has to be made after
    // that choice.
    m_SecurityClassificationController
        = new Controllers::SecurityClassificationController(server, m_CommsSessionController, this);
    // The room screen's screensaver follows the room's input.
    if (Setting::Settings::isConferenceRoomVariant()) {
        m_ScreensaverHandler = new Utils::ScreensaverHandler(this);
        m_CalendarManager = new Services::CalendarManager(this);
        // The calendar is read with the communication sessions' controller in hand, so this cannot
        // move above its creation.
        m_CalendarManager->readCalendar(server, m_Account, m_CommsSessionController);
    }
    // Only a session with a QVI sub-session gets this controller; elsewhere it stays null and the
    // server call push further down is not connected.
    if (m_Qvi)
        m_QviCallController = new Controllers::QviCallController(m_CallController, this);

    // Without a driver the calls objects are complete and usable, but none of the pushes below
    // reach them.
    Simulation::Driver* driver = Simulation::Driver::forServer(server);
    if (!driver)
        return;
    // A local copy lets the functions below capture the call controller itself instead of the
    // session. It is also their context object, so Qt drops these connections when the controller
    // is destroyed.
    MediaEngine::CallController* calls = m_CallController;
    Controllers::followSessionPushes(driver, server, m_CommsSessionController, calls);
    const QString callee = m_Account;
    connect(
        driver, &Simulation::Driver::incomingCall, calls, [calls, server, callee](const QString& fromId, bool video) {
            // The server keeps the call away while the user's call services say so.
            if (!server->callServices().takesIncomingCalls(callee)) {
                // The refused call is recorded and goes no further, so the call controller never
                // sees it.
                server->recorder()->record(
                    QStringLiteral("incoming call kept away by call services"), { { QStringLiteral("from"), fromId } });
                return;
            }
            // The push carries only an id; the server turns it into the address and the name that
            // the call shows.
            const Simulation::Party caller = server->resolveParty(fromId);
            calls->receiveCall(caller.callAddress, caller.displayName, video);
        });
    const QString account = m_Account;
    // A diverted call comes in without video. The last argument says whether the diverting person
    // is one of this account's executives: with executives "b" and "c", a call from "a" diverted
    // from "b" gives true, and one diverted from "d" gives false.
    connect(driver, &Simulation::Driver::incomingDivertedCall, calls,
        [calls, server, account](const QString& fromId, const QString& divertedFromId) {
            const Simulation::Party caller = server->resolveParty(fromId);
            calls->receiveCall(caller.callAddress, caller.displayName, false,
                server->resolveParty(divertedFromId).callAddress,
                server->callServices().executiveIds(account).contains(divertedFromId));
        });
    // Server calls go to the QVI call controller rather than the ordinary one, and the push is
    // connected only if that controller was made above.
    if (Controllers::QviCallController* serverCalls = m_QviCallController) {
        connect(
            driver, &Simulation::Driver::incomingServerCall, serverCalls, [serverCalls, server](const QString& fromId) {
                const Simulation::Party caller = server->resolveParty(fromId);
                serverCalls->receiveCall(caller.callAddress, caller.displayName);
            });
    }
    // What the far end does maps straight onto the controller's methods, so no function in between
    // is needed.
    connect(driver, &Simulation::Driver::remoteCallAnswered, calls, &MediaEngine::CallController::remoteAnswer);
    connect(driver, &Simulation::Driver::remoteCallHungUp, calls, &MediaEngine::CallController::remoteHangUp);
    connect(driver, &Simulation::Driver::remoteCallHeld, calls, &MediaEngine::CallController::remoteHold);
    connect(
        driver, &Simulation::Driver::callStateChangeRequested, calls, &MediaEngine::CallController::remoteStateChange);
    // The audio handler is the receiver here, so these two connections end with the handler and
    // not with the call controller. Without a handler they are never made.
    if (MediaEngine::IMediaHandlerAudio* audio = calls->GetMediaHandlerAudio()) {
        connect(driver, &Simulation::Driver::audioDevicesChanged, audio,
            [audio](const Simulation::Driver::AudioDeviceList& outputs,
                const Simulation::Driver::AudioDeviceList& inputs) { audio->setSystemDeviceList(outputs, inputs); });
        connect(driver, &Simulation::Driver::microphoneLevelChanged, audio,
            &MediaEngine::IMediaHandlerAudio::setInputLevel);
    }
    // The media handlers are looked up when a push arrives, not when it is connected, so these
    // work with whatever handlers the engine has at that moment.
    connect(driver, &Simulation::Driver::devicePluggedIn, calls,
        [calls](int kind, const QString& name, const QByteArray& identifier) {
            plugInDevice(calls, kind, name, identifier);
        });
    connect(driver, &Simulation::Driver::deviceUnplugged, calls,
        [calls](int kind, const QByteArray& identifier) { unplugDevice(calls, kind, identifier); });
    connect(
        driver, &Simulation::Driver::mediaFailed, calls, [calls](int failure) { reportMediaFailure(calls, failure); });
    // The flag picks the handler, with no fallback to the other: a video message is dropped when
    // there is no video handler, even if there is an audio one.
    connect(driver, &Simulation::Driver::mediaDebugMessage, calls, [calls](const QString& text, bool video) {
        // The engine's handler of that kind tells it.
        if (video && calls->GetMediaHandlerVideo())
            emit calls->GetMediaHandlerVideo()->debugMessage(text);
        else if (!video && calls->GetMediaHandlerAudio())
            emit calls->GetMediaHandlerAudio()->debugMessage(text);
    });
    // Gives the driver a way to ask for the open calls, worked out afresh on each request. Ended
    // calls that the controller still lists are left out: with one running and one ended, the list
    // holds a single pair of call id and phone number.
    driver->setCallLister(calls, [calls] {
        Simulation::Driver::CallList open;
        for (const MediaEngine::Call& call : calls->getCalls()) {
            if (!call->isEnded())
                open.append({ call->getCallId(), call->getPhoneNumber() });
        }
        return open;
    });
}

} // namespace Sessions
} // namespace Zelcor
