// WindowManagerCallHelper: bringing a call's UI forward on video requests and transfers, and the
// boxes of call, device and server errors. Boxes of one kind that may repeat quickly (transfer,
// each audio-device kind, debug) are kept, so a burst of errors leaves one box.

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/app_logging.h"
#include "Utils/shared_screen_state.h"
#include "Utils/string_helper.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>

#include <functional>
#include <iterator>

namespace Utils {

namespace {
using Zelcor::MediaEngine::CallBasePtr;
using Zelcor::MediaEngine::IMediaHandlerAudio;

// Raises the kept box, or keeps the one `create` makes; false when it had to make one.
bool raiseOrKeep(QPointer<Dialogs::MessageWindow>& kept, const std::function<Dialogs::MessageWindow*()>& create)
{
    if (kept) {
        kept->raise();
        kept->activateWindow();
        return true;
    }
    kept = create();
    return false;
}
} // namespace

Dialogs::MessageWindow* WindowManagerCallHelper::showErrorBox(const QString& title, const QString& text) const
{
    return Dialogs::MessageWindow::showMessage(title, text, alwaysOnTop(), QDialogButtonBox::Ok, nullptr);
}

Dialogs::MessageWindow* WindowManagerCallHelper::showNoticeBox(const QString& title, const QString& text) const
{
    return Dialogs::MessageWindow::showMessageDelayed(
        title, text, alwaysOnTop(), 0, QDialogButtonBox::Ok, false, true, nullptr);
}

void WindowManagerCallHelper::addVideoRequest(Zelcor::MediaEngine::Call call)
{
    if (!call || !m_CommsWindowManager || getSharedScreenState(m_Session.data()) != NoScreenShared)
        return;
    if (CommunicationSessionUiData* uiData = uiDataForCallId(call->getCallId())) {
        bringUiForward(uiData);
        alertVideoRequest(uiData);
    }
}

void WindowManagerCallHelper::videoStateChanged(CallBasePtr* call)
{
    if (!call || !m_CommsWindowManager)
        return;
    const int state = call->getVideoState();
    if (state < CallBasePtr::VideoSending || state > CallBasePtr::VideoBoth)
        return;
    if (CommunicationSessionUiData* uiData
        = uiDataForSession(qobject_cast<Zelcor::Controllers::CommunicationSession*>(sender())))
        bringUiForward(uiData);
}

void WindowManagerCallHelper::callTransferredTo(Zelcor::Controllers::CommunicationSession* session)
{
    if (!session || !m_CommsWindowManager)
        return;
    CommunicationSessionUiData* uiData = uiDataForSession(session);
    CallBasePtr* call = session->getCall();
    if (!uiData || !call)
        return;
    if (call->isVideoCall()) {
        // The views of the old call must not draw into the transferred one.
        call->setLocalVideoRenderer(QVariant());
        call->setRemoteVideoRenderer(QVariant());
    }
    bringUiForward(uiData);
}

void WindowManagerCallHelper::onTransferFailed(Zelcor::MediaEngine::Call call, int code)
{
    Q_UNUSED(code)
    raiseOrKeep(m_CallTransferFailed, [this] {
        //: ERROR TITLE for There was an error while transferring your call. Please check the number and try again.
        return showNoticeBox(tr("Error Transferring Call"),
            //: ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try
            //: again.
            tr("There was an error while transferring your call. Please check the number and try again."));
    });
    if (call)
        CHECKED_CONNECT(call.get(), &CallBasePtr::closed, m_CallTransferFailed.data(), &Dialogs::MessageWindow::close);
}

void WindowManagerCallHelper::calledPartyBusy(CallBasePtr* call)
{
    ASSERT_RETURN(call);
    bool anonymous = false;
    QString name = call->callerName();
    if (name.isEmpty())
        name = getDisplayName(call, anonymous);
    if (name.isEmpty() || anonymous)
        name = call->getPhoneNumber();
    LOG_INFO << "Call " << call->getCallId() << " refused busy by the far end";
    //: ERROR TITLE for %1 is busy. Please try again later.
    const QString title = tr("Call Failed");
    //: ERROR DESCRIPTION %1 is busy. Please try again later.
    const QString text = tr("%1 is busy. Please try again later.").arg(name);
    if (raiseOrKeep(m_CalledPartyBusy, [this, &title, &text] { return showNoticeBox(title, text); }))
        m_CalledPartyBusy->setMessageText(text);
}

void WindowManagerCallHelper::failedToStartVideo()
{
    //: ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please
    //: also ensure that your web-camera drivers are up to date.
    showErrorBox(tr("Video Call Failed"),
        //: ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera.
        //: Please also ensure that your web-camera drivers are up to date.
        tr("Unable to start video, please check that other applications are not using the camera. Please also ensure "
           "that your web-camera drivers are up to date."));
}

void WindowManagerCallHelper::emergencyCallNotification()
{
    //: ERROR TITLE for Emergency calls are not supported. Please use another phone.
    showNoticeBox(tr("Call Failed"),
        //: ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.
        tr("Emergency calls are not supported. Please use another phone."));
}

void WindowManagerCallHelper::errorJoiningRoom(const Zelcor::Contacts::IContact* contact)
{
    //: ERROR TITLE for %1's room is not available.
    showErrorBox(tr("Error Joining Room"),
        //: ERROR DESCRIPTION %1's room is not available.
        tr("%1's room is not available.").arg(contact ? contact->name() : QString()));
}

void WindowManagerCallHelper::onAudioOutputSampleRateNotSupported()
{
    LOG_DEBUG << "Showing error popup for unsupported audio sample rate";
    //: ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample
    //: rate is no more than 96 kHz or change output device.
    showErrorBox(tr("Audio Device Error"),
        //: ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the
        //: sample rate is no more than 96 kHz or change output device.
        tr("The current output device is not supported. Check your device settings to ensure that the sample rate is "
           "no more than 96 kHz or change output device."));
}

void WindowManagerCallHelper::handleSipCallError(int errorCode, QString userdata)
{
    LOG_DEBUG << "Error: " << errorCode << " on user: " << userdata;
    // Only a refusal by the server is the user's to know; other codes are transient.
    if (errorCode != 403)
        return;
    //: ERROR TITLE for Action failed
    showErrorBox(tr("Action Failed"),
        //: ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider
        //: for more information.
        tr("Adding %1 to the conference failed. Try again later or contact your service provider for more "
           "information.")
            .arg(userdata));
}

void WindowManagerCallHelper::handleQviCallError(Zelcor::Qvi::QviCallback::Error err)
{
    const QString text = StringHelper::qviErrorText(err);
    if (text.isEmpty())
        return;
    //: ERROR TITLE for GENERIC ERROR for QVI call
    showErrorBox(tr("Call to Phone failed!"), text);
}

void WindowManagerCallHelper::onAudioDeviceErrorWithAvailableDevices(
    IMediaHandlerAudio::AvailableAudioDevices availableDevices)
{
    // By the kind of device missing: none at all, no output, no input. The texts are marked for
    // lupdate here and translated on look-up; the //: lines are the translators' comments of the
    // text that follows them.
    static const char* const context = "Utils::WindowManagerCallHelper";
    static const struct
    {
        const char* title;
        const char* text;
    } kinds[] = {
        { //: ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is
          //: connected and working.
            QT_TRANSLATE_NOOP("Utils::WindowManagerCallHelper", "Audio Device Error"),
            //: ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is
            //: connected and working.
            QT_TRANSLATE_NOOP("Utils::WindowManagerCallHelper",
                "Could not detect a working audio device. Please confirm that your audio device is connected and "
                "working.") },
        { //: ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is
          //: connected and working.
            QT_TRANSLATE_NOOP("Utils::WindowManagerCallHelper", "Output Device Error"),
            //: ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is
            //: connected and working.
            QT_TRANSLATE_NOOP("Utils::WindowManagerCallHelper",
                "Could not detect a working output device. Please confirm that your audio device is connected and "
                "working.") },
        { //: ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is
          //: connected and working.
            QT_TRANSLATE_NOOP("Utils::WindowManagerCallHelper", "Input Device Error"),
            //: ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is
            //: connected and working.
            QT_TRANSLATE_NOOP("Utils::WindowManagerCallHelper",
                "Could not detect a working input device. Please confirm that your audio device is connected and "
                "working.") },
    };
    QPointer<Dialogs::MessageWindow>* const kept[]
        = { &m_AudioDeviceErrorWindow, &m_OutputDeviceErrorWindow, &m_InputDeviceErrorWindow };

    const int kind = int(availableDevices);
    const bool known = kind >= 0 && kind < int(std::size(kinds));
    const QString title = known ? QCoreApplication::translate(context, kinds[kind].title) : QString();
    const QString text = known ? QCoreApplication::translate(context, kinds[kind].text) : QString();
    if (isConferenceRoomVariant()) {
        emit audioDeviceError(text);
        return;
    }
    if (known)
        raiseOrKeep(*kept[kind], [this, title, text] { return showErrorBox(title, text); });
}

void WindowManagerCallHelper::onAudioDeviceErrorWithAvailableDevices()
{
    onAudioDeviceErrorWithAvailableDevices(IMediaHandlerAudio::NoAudioDevices);
}

void WindowManagerCallHelper::onAudioDeviceError()
{
    onAudioDeviceErrorWithAvailableDevices(IMediaHandlerAudio::NoAudioDevices);
}

void WindowManagerCallHelper::onDebugMessage(QString msg)
{
    const Zelcor::Setting::Settings applicationSettings(Zelcor::Setting::SettingKey::Application);
    if (!applicationSettings.value(Zelcor::Setting::Keys::ShowMediaDebugMessages, false).toBool()) {
        LOG_DEBUG << msg;
        return;
    }
    if (m_DebugMessageWindow)
        m_DebugMessageWindow->setMessageText(msg);
    raiseOrKeep(m_DebugMessageWindow, [this, msg] { return showNoticeBox(QStringLiteral("Debug Message"), msg); });
}

} // namespace Utils
