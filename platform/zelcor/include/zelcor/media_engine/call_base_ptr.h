#pragma once
// One call of the media engine, as the program and QML see it. The call holds no truth of its own:
// its operations are requests to the call controller, which asks the server and moves the call's
// state when the answer arrives. A call made without a controller (a test's bare call) applies
// its requests at once.

#include "qor/core/refcounting/smart_ptr.h"
#include "qor/sip/uri.h"
#include "zelcor/media_engine/synthetic_video_feed.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTimer;

namespace Zelcor {
namespace MediaEngine {

class CallController;

class CallBasePtr : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int callId READ getCallId CONSTANT)
    Q_PROPERTY(int state READ getCallState NOTIFY callStateChanged)
    Q_PROPERTY(int type READ getCallType NOTIFY callTypeChanged)
    Q_PROPERTY(bool incoming READ isIncoming CONSTANT)
    Q_PROPERTY(bool onHold READ isOnHold NOTIFY callStateChanged)
    Q_PROPERTY(QString callerName READ callerName NOTIFY callerNameChanged)
    Q_PROPERTY(QString executiveName READ executiveName CONSTANT)
    Q_PROPERTY(bool isExecutive READ isExecutiveCall CONSTANT)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber CONSTANT)
    Q_PROPERTY(QString diversionText READ diversionText CONSTANT)
    Q_PROPERTY(int answerAfterRemainingTime READ answerAfterRemainingTime NOTIFY answerAfterRemainingTimeChanged)
    Q_PROPERTY(int videoState READ getVideoState NOTIFY videoStateChanged)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted NOTIFY microphoneMutedChanged)
    Q_PROPERTY(int recordingState READ getCallRecordingState NOTIFY recordingStateChanged)
    Q_PROPERTY(QString remotePartyInfoUrl READ getRemotePartyInfoUrl CONSTANT)
    Q_PROPERTY(bool remotePartyInfoUrlValid READ remotePartyInfoUrlValid CONSTANT)
    // How long the call has been running since it was answered ("04:07", "1:02:05"); empty before.
    Q_PROPERTY(QString timer READ timerText NOTIFY timerChanged)
    // The call's sound runs through our microphone and speakers (not through the user's phone).
    Q_PROPERTY(bool enableSoundControls READ enableSoundControls NOTIFY callTypeChanged)
public:
    // getCallState(): 1/11 calling (11 once the far end rings), 2/12 incoming (12 while the user
    // is asked to confirm it), 3 active, 5 answered with media starting, 7 held here, 8 held by the
    // far end, 9 held by both, 10 hold requested, 0 not placed yet, 4 ended, 6 failed (busy,
    // declined, no answer), 13 running while the far end waits for the user to take its video.
    enum State {
        NotInACall = 0,
        Calling = 1,
        Incoming = 2,
        InACall = 3,
        Disconnected = 4,
        Answered = 5,
        Failed = 6,
        LocalHold = 7,
        RemoteHold = 8,
        BothHold = 9,
        HoldRequested = 10,
        RemoteRinging = 11,
        IncomingWaiting = 12,
        WaitingForUs = 13
    };
    Q_ENUM(State)
    // 1 and 4 carry video; 2 and 5 run through the user's phone (no microphone of ours).
    enum Type {
        Audio = 0,
        Video = 1,
        Qvi = 2,
        AudioConference = 3,
        VideoConference = 4,
        QviConference = 5,
        VideoShareSending = 6,
        VideoShareReceiving = 7
    };
    Q_ENUM(Type)
    // Which service carries the call: 2 and 5 are the phone-server calls.
    enum Kind { SipKind = 1, QviKind = 2, QviConferenceKind = 5 };
    Q_ENUM(Kind)
    // Why the call ended.
    enum EndReason { NotEnded, LocalHangUp, RemoteHangUp, Busy, Declined, NoAnswer, Transferred };
    Q_ENUM(EndReason)
    // -1 recording not possible, 0 not recording, 1 recording, 2 paused.
    enum RecordingState { RecordingUnavailable = -1, RecordingStopped = 0, Recording = 1, RecordingPaused = 2 };
    Q_ENUM(RecordingState)
    // 0-2 no recording, 3 every call is recorded, 4 on demand, 5 on demand with pause and resume.
    enum RecordMode { RecordNever = 0, RecordAlways = 3, RecordOnDemand = 4, RecordOnDemandWithPause = 5 };
    Q_ENUM(RecordMode)
    // 0 no video, 1 sending, 2 receiving, 3 both.
    enum VideoState { NoVideo = 0, VideoSending = 1, VideoReceiving = 2, VideoBoth = 3 };
    Q_ENUM(VideoState)

    // A bare call: not placed, no controller.
    explicit CallBasePtr(QObject* parent = nullptr);
    // A call of `controller` with the far end `remote` (a SIP address, a number).
    CallBasePtr(CallController* controller, int id, bool incoming, int type, const QString& remote,
        const QString& displayName, QObject* parent = nullptr);

    // ---- identity
    int getCallId() const { return m_Id; }
    bool isIncoming() const { return m_Incoming; }
    int getCallType() const { return m_Type; }
    int getCallKind() const;
    bool isVideoCall() const { return m_Type == Video || m_Type == VideoConference; }
    bool isConferenceCall() const;
    // A call diverted to the user from an executive the user assists.
    bool isExecutiveCall() const { return m_Executive; }
    bool isRealAnonymous() const { return m_RemoteAddress.isEmpty(); }
    QString getPhoneNumber() const { return m_RemoteAddress; }
    Qor::Sip::UriPtr getRemoteUri() const { return m_RemoteUri; }
    Qor::Sip::UriPtr getTransferredUri() const { return m_TransferredUri; }
    // Whom the call was diverted from; empty for a call that came straight.
    Qor::Sip::UriPtr getDiversionUri() const { return m_DiversionUri; }
    // The server diverted the call from `address`; `executive`: one of the user's executives.
    void setDiversion(const QString& address, bool executive);
    QString diversionText() const { return QString(); }
    QString getConferenceUri() const { return m_ConferenceUri; }
    // The user made the call a conference (and so moderates it), rather than joining one that
    // another party hosts.
    bool isConferenceHost() const { return m_ConferenceHost; }
    // Further addresses the caller is known by (from the call's headers); the simulated server
    // sends none.
    QStringList getCallerUris() const { return QStringList(); }
    QString callerName() const { return m_CallerName; }
    void setCallerName(const QString& name);
    QString executiveName() const { return QString(); }
    // The web page about the far end the directory gives; empty when it gives none. Set when the
    // call is made, before anyone reads it.
    QString getRemotePartyInfoUrl() const { return m_RemotePartyInfoUrl; }
    void setRemotePartyInfoUrl(const QString& address) { m_RemotePartyInfoUrl = address; }
    // An http or https address with a host: only such a page is opened.
    bool remotePartyInfoUrlValid() const;
    // Seconds until the call is answered by itself; -1 when it never is.
    int answerAfterRemainingTime() const { return m_AnswerAfter; }
    // The server answers the call by itself after `seconds` (-1: never).
    void setAnswerAfterRemainingTime(int seconds);
    // Whether the user is alerted (0 = silent) and the alert-info header of an incoming call.
    int getAlertingIndicator() const { return m_Alerting; }
    QByteArray getAlertInfo() const { return m_AlertInfo; }
    void setAlerting(int indicator, const QByteArray& alertInfo);

    // ---- state
    int getCallState() const { return m_State; }
    void setCallState(int state);
    bool isActive() const { return m_State == InACall || m_State == Answered || m_State == WaitingForUs; }
    // The far end asked to add video to the running call; accept() takes it, acceptAudioOnly()
    // keeps the call as it is.
    bool isVideoOffered() const { return m_State == WaitingForUs; }
    bool isOnHold() const { return m_State >= LocalHold && m_State <= HoldRequested; }
    bool isHoldable() const { return m_State == InACall || m_State == LocalHold; }
    bool isRinging() const;
    bool isEnded() const { return m_State == Disconnected || m_State == Failed; }
    EndReason endReason() const { return m_EndReason; }
    // When the call was placed or arrived, and when it was answered (invalid until then), in UTC.
    QDateTime startTime() const { return m_StartTime; }
    QDateTime answerTime() const { return m_AnswerTime; }
    bool isSessionLost() const { return m_SessionLost; }
    void setSessionLost(bool lost);
    QString timerText() const;
    // A running time of `seconds` as the call timer shows it.
    static QString durationText(qint64 seconds);
    bool enableSoundControls() const { return getCallKind() == SipKind; }
    int getVideoState() const { return m_VideoState; }
    void setVideoState(int state);
    bool microphoneMuted() const { return m_Muted; }
    int getCallRecordMode() const { return m_RecordMode; }
    void setCallRecordMode(int mode) { m_RecordMode = mode; }
    int getCallRecordingState() const;
    void setCallRecordingState(int state);

    // ---- video renderers (held as the view hands them)
    QVariant getLocalVideoRenderer() const { return m_LocalRenderer; }
    // While the call runs sending video, the user's own camera picture flows into this renderer.
    void setLocalVideoRenderer(const QVariant& renderer);
    bool isFeedingLocalVideo() const { return m_LocalFeed.isFeeding(); }
    QVariant getRemoteVideoRenderer() const { return m_RemoteRenderer; }
    // While the call runs with incoming video, the far end's frames flow into this renderer.
    void setRemoteVideoRenderer(const QVariant& renderer);
    bool isFeedingRemoteVideo() const { return m_RemoteFeed.isFeeding(); }

    // ---- requests
    Q_INVOKABLE void accept();
    Q_INVOKABLE void acceptAudioOnly();
    Q_INVOKABLE void decline();
    // Ends the call; `reason` is an end code of the program (0 the user hung up).
    Q_INVOKABLE void close(int reason = 0);
    Q_INVOKABLE void toggleHold();
    Q_INVOKABLE void muteMicrophone();
    Q_INVOKABLE void unmuteMicrophone();
    // Sends key tones ("*1").
    Q_INVOKABLE bool sendDtmf(const QString& tones);
    // One key tone by its number: 0-9 the digits, 10 "*", 11 "#"; false for another number.
    Q_INVOKABLE bool sendDTMF(int value);
    // Adds video to a running audio call, or ends the video of a video call.
    Q_INVOKABLE void toggleVideo();
    // The user confirmed answering this call while another one is active.
    Q_INVOKABLE void cbCallConfirmed();
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void pauseRecording();
    Q_INVOKABLE void stopRecording();
    // Hands a diverted call back to whom it was diverted from.
    Q_INVOKABLE void pushToExecutive();

    // ---- applied by the controller when the server answers
    void applyState(int state, EndReason reason = NotEnded);
    void applyTransfer(const QString& target);
    void applyConference(const QString& conferenceUri, bool hostedByUser = true);
    // The far end's video request is answered: with video the call becomes a video call.
    void applyVideoAnswer(bool withVideo);

signals:
    void callStateChanged();
    void callTypeChanged();
    void callerNameChanged();
    void answerAfterRemainingTimeChanged();
    void videoStateChanged();
    void microphoneMutedChanged();
    void timerChanged();
    void recordingStateChanged();
    void sessionLostChanged();
    // The call became active (answered) and ended.
    void opened();
    void closed();

private:
    void updateVideoFeeds();

    QPointer<CallController> m_Controller;
    int m_Id = 0;
    bool m_Incoming = false;
    int m_Type = Audio;
    QString m_RemoteAddress;
    QString m_RemotePartyInfoUrl;
    Qor::Sip::UriPtr m_RemoteUri;
    Qor::Sip::UriPtr m_TransferredUri;
    Qor::Sip::UriPtr m_DiversionUri;
    bool m_Executive = false;
    QString m_ConferenceUri;
    bool m_ConferenceHost = false;
    QString m_CallerName;
    int m_AnswerAfter = -1;
    int m_Alerting = 1;
    QByteArray m_AlertInfo;
    int m_State = NotInACall;
    EndReason m_EndReason = NotEnded;
    bool m_Opened = false;
    QDateTime m_StartTime;
    QDateTime m_AnswerTime;
    QDateTime m_EndTime;
    bool m_SessionLost = false;
    int m_VideoState = NoVideo;
    bool m_Muted = false;
    int m_RecordMode = RecordNever;
    int m_RecordingState = RecordingStopped;
    QVariant m_LocalRenderer;
    QVariant m_RemoteRenderer;
    // The same renderer, guarded: the view that owns it may go first.
    QPointer<QObject> m_RemoteRendererObject;
    SyntheticVideoFeed m_RemoteFeed;
    QPointer<QObject> m_LocalRendererObject;
    SyntheticVideoFeed m_LocalFeed { SyntheticVideoFeed::Camera };
    // Ticks once a second while the call runs, for the timer text.
    QTimer* m_DurationTicker = nullptr;
};

// The reference-counted handle the controller hands out; the call goes when the last handle does.
using Call = Qor::Core::Refcounting::SmartPtr<CallBasePtr>;

} // namespace MediaEngine
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::MediaEngine::Call)
