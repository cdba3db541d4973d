#pragma once
// The call side of the communications window manager, one per signed-in session: the incoming
// popup and ring (distinctive rings and call waiting), the ring-back of a placed call, the
// "Confirm Call" question when a call arrives during another one, showing a call's UI once it
// is accepted, the caller's name on the call (window_manager_call_helper_names.cpp) and the
// boxes of call, device and server errors (window_manager_call_helper_errors.cpp).

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/qvi/qvi_callback.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QPointer>

#include <memory>

class NotificationManager;
class QAction;

namespace QML {
class CommunicationNotification;
}

namespace Dialogs {
class MessageWindow;
}
namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {
class SipUriParser;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;
class CallConfirmationQueue;
class CommunicationsWindowManager;
namespace Sounds {
class IncomingCallPlayer;
class TemporaryFilePlayer;
} // namespace Sounds

class WindowManagerCallHelper : public QObject
{
    Q_OBJECT
public:
    explicit WindowManagerCallHelper(QObject* parent = nullptr);
    ~WindowManagerCallHelper() override;

    // Once per session. The window manager and the notification manager are null in the
    // meeting-room screen, which has neither.
    bool Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory,
        CommunicationsWindowManager* commsWindowManager, NotificationManager* notificationManager);

    // A call arrived in a session whose UI is not in front; suppressPopup while a shared screen
    // covers the main window's screen.
    void showCallNotification(CommunicationSessionUiData* uiData, bool suppressPopup);
    // The session's call is shown in a communications window or tab.
    bool setCallInComWin(CommunicationSessionUiData* uiData);

    // ---- the caller's name (window_manager_call_helper_names.cpp)
    // Writes the name to show onto the session's call, and onto its contact when that is a
    // temporary one.
    void setCallerName(Zelcor::Controllers::CommunicationSession* session);
    QString getDisplayName(Zelcor::MediaEngine::CallBasePtr* call, bool& anonymous);
    Zelcor::Contacts::ContactPtr getContact(Zelcor::MediaEngine::CallBasePtr* call);
    // An empty, "unavailable" or "anonymous" name becomes "Unknown".
    bool isAnonymousName(QString& name) const;
    void formExecutiveCallName(QString& name, Zelcor::MediaEngine::CallBasePtr* call);

    Sounds::IncomingCallPlayer* incomingSound() const { return m_IncomingSound; }
    Sounds::TemporaryFilePlayer* outgoingSound() const { return m_OutgoingSound; }
    // The open "Confirm Call" box, if any.
    Dialogs::MessageWindow* callConfirmationWindow() const;

public slots:
    void connectSignals(Zelcor::Controllers::CommunicationSession* session);
    void startIncomingRinger(Zelcor::MediaEngine::CallBasePtr* call);
    void onPreferencesChanged();
    void failedToStartVideo();
    void confirmIncomingCall(Zelcor::MediaEngine::Call incoming, Zelcor::MediaEngine::Call active);
    void onTransferFailed(Zelcor::MediaEngine::Call call, int code);
    void cbCallOpened();
    void addVideoRequest(Zelcor::MediaEngine::Call call);
    void ringing(Zelcor::MediaEngine::Call call);
    void callStateChanged(Zelcor::MediaEngine::CallBasePtr* call);
    void videoStateChanged(Zelcor::MediaEngine::CallBasePtr* call);
    void notificationAccepted();
    void emergencyCallNotification();
    void errorJoiningRoom(const Zelcor::Contacts::IContact* contact);
    void handleCallAccepted();
    // Asks about the oldest call still waiting for its "Confirm Call" box.
    void confirmNextWaitingCall();
    void handleQviCallError(Zelcor::Qvi::QviCallback::Error err);
    void stopIncomingRinger();
    void callTransferredTo(Zelcor::Controllers::CommunicationSession* session);
    void onAudioDeviceErrorWithAvailableDevices(
        Zelcor::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices availableDevices);
    void onAudioDeviceErrorWithAvailableDevices();
    void onAudioDeviceError();
    void onDebugMessage(QString msg);
    void onAudioOutputSampleRateNotSupported();
    void handleSipCallError(int errorCode, QString userdata);

signals:
    void preferencesChanged();
    void playingIncomingCallAlert();
    void stoppingIncomingCallAlert();
    // Meeting-room screen only: it shows device errors itself.
    void audioDeviceError(QString errorMessage);

private:
    void connectCallControllers();
    void connectCallNotificationSignals(CommunicationSessionUiData* uiData);
    // The popup closes with its call and the call's answer accepts it.
    void tieCallNotification(QML::CommunicationNotification* popup, CommunicationSessionUiData* uiData,
        Zelcor::MediaEngine::CallBasePtr* call);
    void onWaitingNotificationShown(QML::CommunicationNotification* popup);
    // The ring of the alert-info value replaces the configured ring until the ring next stops.
    void useAlertInfoRing(const QByteArray& alertInfo);
    QString configurationText(int id) const;
    bool configurationFlag(int id) const;
    bool alwaysOnTop() const;
    bool isConferenceRoomVariant() const;

    // ---- what the window manager and the session's UI data offer
    CommunicationSessionUiData* uiDataForSession(const Zelcor::Controllers::CommunicationSession* session) const;
    CommunicationSessionUiData* uiDataForCallId(int callId) const;
    void showCommsUi(Zelcor::Controllers::CommunicationSession* session);
    static void bringUiForward(CommunicationSessionUiData* uiData);
    static void alertVideoRequest(CommunicationSessionUiData* uiData);

    // ---- boxes (window_manager_call_helper_errors.cpp)
    Dialogs::MessageWindow* showErrorBox(const QString& title, const QString& text) const;
    Dialogs::MessageWindow* showNoticeBox(const QString& title, const QString& text) const;
    // The user's call was refused busy by the far end.
    void calledPartyBusy(Zelcor::MediaEngine::CallBasePtr* call);

    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    std::unique_ptr<Zelcor::Utils::SipUriParser> m_SipUriParser;
    Sounds::IncomingCallPlayer* m_IncomingSound = nullptr;
    QAction* m_PlayIncomingSound = nullptr;
    QAction* m_StopIncomingSound = nullptr;
    Sounds::TemporaryFilePlayer* m_OutgoingSound = nullptr;
    QAction* m_PlayOutgoingSound = nullptr;
    QAction* m_StopOutgoingSound = nullptr;
    QPointer<Providers::Factory> m_Factory;
    QPointer<CommunicationsWindowManager> m_CommsWindowManager;
    QPointer<NotificationManager> m_NotificationManager;
    QPointer<Dialogs::MessageWindow> m_CallToBeAccepted;
    QPointer<QObject> m_CallToBeConfirmed;
    CallConfirmationQueue* m_PendingConfirmations;
    QPointer<Dialogs::MessageWindow> m_CallTransferFailed;
    QPointer<Dialogs::MessageWindow> m_CalledPartyBusy;
    QPointer<Dialogs::MessageWindow> m_AudioDeviceErrorWindow;
    QPointer<Dialogs::MessageWindow> m_OutputDeviceErrorWindow;
    QPointer<Dialogs::MessageWindow> m_InputDeviceErrorWindow;
    QPointer<Dialogs::MessageWindow> m_DebugMessageWindow;
    // The one-shot restoring of the configured ring after a distinctive one.
    QMetaObject::Connection m_RestoreConfiguredRing;
};

} // namespace Utils
