/*
 * Keeps the state of one call and signals its changes to whoever shows it. Answering, holding,
 * hanging up and recording go to the controller when there is one; without it, the call changes
 * its own state where it can and otherwise does nothing. State changes come together in
 * applyState, which drops repeats and late changes, then brings recording, video feeds, timer and
 * signals into line in a fixed order. The video feeds are worked out afresh from the state, the
 * type and the video direction, so code that changes one of these has to refresh them.
 */
#include "zelcor/media_engine/call_base_ptr.h"

#include "zelcor/media_engine/call_controller.h"

#include <QTimer>
#include <QUrl>

namespace Zelcor {
namespace MediaEngine {

namespace {
// "Name" <sip:address>, with the scheme added to a bare number or user.
Qor::Sip::UriPtr remoteUri(const QString& address, const QString& displayName)
{
    // An empty address gives a null pointer, which is why pushToExecutive tests the diversion
    // address before reading it.
    if (address.isEmpty())
        return Qor::Sip::UriPtr();
    QString text = address.contains(QLatin1Char(':')) ? address : QStringLiteral("sip:") + address;
    // Quotes inside the name are removed because they would end the quoted part early: 1001 with
    // the name Al "Bo" Ray becomes "Al Bo Ray" <sip:1001>.
    if (!displayName.isEmpty())
        text = QLatin1Char('"') + QString(displayName).remove(QLatin1Char('"')) + QStringLiteral("\" <") + text
            + QLatin1Char('>');
    return Qor::Sip::UriPtr(Qor::Sip::Uri::parse(text.toUtf8()));
}
} // namespace

CallBasePtr::CallBasePtr(QObject* parent)
    : QObject(parent)
{ }

CallBasePtr::CallBasePtr(CallController* controller, int id, bool incoming, int type, const QString& remote,
    const QString& displayName, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
    , m_Id(id)
    , m_Incoming(incoming)
    , m_Type(type)
    , m_RemoteAddress(remote)
    , m_RemoteUri(remoteUri(remote, displayName))
    , m_CallerName(displayName.isEmpty() ? remote : displayName)
    , m_StartTime(QDateTime::currentDateTimeUtc())
{
    // Set directly, not through setVideoState: nobody can be connected to the signal while the
    // constructor runs.
    if (isVideoCall())
        m_VideoState = VideoBoth;
}

int CallBasePtr::getCallKind() const
{
    if (m_Type == Qvi)
        return QviKind;
    return m_Type == QviConference ? QviConferenceKind : SipKind;
}

bool CallBasePtr::isConferenceCall() const
{
    // The conference address counts as well as the type, since applyConference stores it even for
    // a type it does not convert.
    return m_Type == AudioConference || m_Type == VideoConference || m_Type == QviConference
        || !m_ConferenceUri.isEmpty();
}

bool CallBasePtr::isRinging() const
{
    // Covers both directions, so code that means only one of them must check isIncoming too.
    return m_State == Calling || m_State == RemoteRinging || m_State == Incoming || m_State == IncomingWaiting;
}

void CallBasePtr::setAnswerAfterRemainingTime(int seconds)
{
    if (seconds == m_AnswerAfter)
        return;
    m_AnswerAfter = seconds;
    emit answerAfterRemainingTimeChanged();
}

bool CallBasePtr::remotePartyInfoUrlValid() const
{
    const QUrl url(m_RemotePartyInfoUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void CallBasePtr::setCallerName(const QString& name)
{
    if (name == m_CallerName)
        return;
    m_CallerName = name;
    emit callerNameChanged();
}

void CallBasePtr::setAlerting(int indicator, const QByteArray& alertInfo)
{
    m_Alerting = indicator;
    m_AlertInfo = alertInfo;
}

void CallBasePtr::setCallState(int state)
{
    // Changes made this way count as the user's own: Failed is stored as declined and Disconnected
    // as a local hang-up. For other states applyState ignores the reason.
    applyState(state, state == Failed ? Declined : (state == Disconnected ? LocalHangUp : NotEnded));
}

void CallBasePtr::setSessionLost(bool lost)
{
    if (lost == m_SessionLost)
        return;
    m_SessionLost = lost;
    emit sessionLostChanged();
}

void CallBasePtr::setVideoState(int state)
{
    if (state == m_VideoState)
        return;
    m_VideoState = state;
    // The feeds are switched before the signal, so a listener finds them already matching the new
    // direction.
    updateVideoFeeds();
    emit videoStateChanged();
}

void CallBasePtr::setRemoteVideoRenderer(const QVariant& renderer)
{
    m_RemoteRenderer = renderer;
    m_RemoteRendererObject = renderer.value<QObject*>();
    updateVideoFeeds();
}

void CallBasePtr::setLocalVideoRenderer(const QVariant& renderer)
{
    m_LocalRenderer = renderer;
    m_LocalRendererObject = renderer.value<QObject*>();
    updateVideoFeeds();
}

void CallBasePtr::updateVideoFeeds()
{
    // Held or ended calls and calls without video show no picture: the far end's while video
    // comes in, the camera's while video goes out.
    const bool running = isActive() && isVideoCall();
    // The video state is tested bit by bit, so the incoming and outgoing pictures start and stop
    // independently.
    m_RemoteFeed.follow(m_RemoteRendererObject.data(), running && (m_VideoState & VideoReceiving) != 0);
    m_LocalFeed.follow(m_LocalRendererObject.data(), running && (m_VideoState & VideoSending) != 0);
}

int CallBasePtr::getCallRecordingState() const
{
    // The stored state is hidden, not cleared, while the call is neither active nor held or its
    // mode allows no recording.
    if (m_RecordMode < RecordAlways || !(isActive() || isOnHold()))
        return RecordingUnavailable;
    return m_RecordingState;
}

void CallBasePtr::setCallRecordingState(int state)
{
    // Compares what callers can see, not the stored value. A state set while recording is
    // unavailable is kept without a signal, and applyState reports it once the call becomes
    // active.
    const int before = getCallRecordingState();
    m_RecordingState = state;
    if (getCallRecordingState() != before)
        emit recordingStateChanged();
}

QString CallBasePtr::durationText(qint64 seconds)
{
    // Negative spans count as zero. 75 seconds give 01:15 and 3725 give 1:02:05; hours are neither
    // padded nor wrapped, so 90000 give 25:00:00.
    const qint64 total = qMax<qint64>(0, seconds);
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                                          .arg(total % 60, 2, 10, QLatin1Char('0'));
    if (total < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(total / 3600).arg(minutesAndSeconds);
}

QString CallBasePtr::timerText() const
{
    // There is no text until the call has been answered once; ringing time is not counted. Time on
    // hold is, because the count runs from the first answer.
    if (!m_AnswerTime.isValid())
        return QString();
    const QDateTime until = isEnded() ? m_EndTime : QDateTime::currentDateTimeUtc();
    return durationText(m_AnswerTime.secsTo(until));
}

void CallBasePtr::accept()
{
    // Only a call without a controller settles a video request here; the controller's answer makes
    // the same check and records the reply.
    if (isVideoOffered() && !m_Controller) {
        applyVideoAnswer(true);
        return;
    }
    if (m_Controller)
        m_Controller->answer(this, false);
    else if (m_Incoming && isRinging())
        applyState(InACall);
}

void CallBasePtr::acceptAudioOnly()
{
    if (isVideoOffered() && !m_Controller) {
        applyVideoAnswer(false);
        return;
    }
    if (m_Controller)
        m_Controller->answer(this, true);
    else if (m_Incoming && isRinging())
        applyState(InACall);
}

void CallBasePtr::decline()
{
    if (m_Controller)
        m_Controller->decline(this);
    else if (!isEnded())
        applyState(Failed, Declined);
}

void CallBasePtr::close(int reason)
{
    // The reason goes to the controller alone. Without one it is dropped and the call ends as a
    // local hang-up.
    if (m_Controller)
        m_Controller->hangUp(this, reason);
    else if (!isEnded())
        applyState(Disconnected, LocalHangUp);
}

void CallBasePtr::toggleHold()
{
    // The controller also handles holds set by the far end; the fallback below knows only the
    // user's own hold.
    if (m_Controller) {
        m_Controller->toggleHold(this);
        return;
    }
    if (m_State == InACall)
        applyState(LocalHold);
    else if (m_State == LocalHold)
        applyState(InACall);
}

void CallBasePtr::muteMicrophone()
{
    if (m_Muted || m_Type == Qvi || m_Type == QviConference)
        return;
    m_Muted = true;
    emit microphoneMutedChanged();
}

void CallBasePtr::unmuteMicrophone()
{
    if (!m_Muted)
        return;
    m_Muted = false;
    emit microphoneMutedChanged();
}

bool CallBasePtr::sendDtmf(const QString& tones)
{
    return m_Controller && m_Controller->sendDtmf(this, tones);
}

bool CallBasePtr::sendDTMF(int value)
{
    // Keys are numbered 0 to 9 for the digits, 10 for star and 11 for hash. Other values send
    // nothing and return false.
    if (value >= 0 && value <= 9)
        return sendDtmf(QString::number(value));
    if (value == 10)
        return sendDtmf(QStringLiteral("*"));
    if (value == 11)
        return sendDtmf(QStringLiteral("#"));
    return false;
}

void CallBasePtr::toggleVideo()
{
    if (!isActive())
        return;
    // The type has to change before setVideoState, because the feeds it refreshes depend on
    // isVideoCall.
    m_Type = isVideoCall() ? Audio : Video;
    emit callTypeChanged();
    setVideoState(isVideoCall() ? VideoBoth : NoVideo);
}

void CallBasePtr::cbCallConfirmed()
{
    // Goes to confirmIncoming, not answer: answer would find the other call still active and ask
    // the user again.
    if (m_Controller)
        m_Controller->confirmIncoming(this);
    else
        accept();
}

void CallBasePtr::startRecording()
{
    if (m_Controller)
        m_Controller->changeRecording(this, Recording);
}

void CallBasePtr::pauseRecording()
{
    if (m_Controller)
        m_Controller->changeRecording(this, RecordingPaused);
}

void CallBasePtr::stopRecording()
{
    if (m_Controller)
        m_Controller->changeRecording(this, RecordingStopped);
}

void CallBasePtr::applyState(int state, EndReason reason)
{
    // An ended call stays ended. Delayed steps from the controller may arrive after a hang-up, and
    // this check keeps them from reviving the call.
    if (state == m_State || isEnded())
        return;
    // Read before the state changes, since the visible recording state depends on it.
    const int recordingBefore = getCallRecordingState();
    m_State = state;
    if (isEnded())
        m_EndReason = reason;
    // Recording starts by itself only from the stopped state, so a paused recording stays paused
    // when the call becomes active again.
    if (m_RecordMode == RecordAlways && isActive() && m_RecordingState == RecordingStopped)
        m_RecordingState = Recording;
    updateVideoFeeds();
    emit callStateChanged();
    if (getCallRecordingState() != recordingBefore)
        emit recordingStateChanged();
    // Runs once in a call's life. Coming back from hold neither restarts the duration nor emits
    // opened again.
    if (isActive() && !m_Opened) {
        m_Opened = true;
        m_AnswerTime = QDateTime::currentDateTimeUtc();
        m_DurationTicker = new QTimer(this);
        m_DurationTicker->setInterval(1000);
        // Each tick only tells views to read timerText again; the time itself is computed from the
        // answer time, so a late tick causes no drift.
        connect(m_DurationTicker, &QTimer::timeout, this, &CallBasePtr::timerChanged);
        m_DurationTicker->start();
        emit timerChanged();
        emit opened();
    }
    if (isEnded()) {
        m_EndTime = QDateTime::currentDateTimeUtc();
        if (m_DurationTicker)
            m_DurationTicker->stop();
        // Video is turned off before closed goes out, because the controller takes the call off
        // its list in answer to that signal.
        setVideoState(NoVideo);
        emit closed();
    }
}

void CallBasePtr::setDiversion(const QString& address, bool executive)
{
    m_DiversionUri = remoteUri(address, QString());
    // A call without a diverting address is never marked executive, whatever the caller passes.
    m_Executive = executive && !address.isEmpty();
}

void CallBasePtr::pushToExecutive()
{
    const QString address = m_DiversionUri.get() ? m_DiversionUri->Address().toQString() : QString();
    if (m_Controller && !address.isEmpty())
        m_Controller->transfer(this, address);
}

void CallBasePtr::applyTransfer(const QString& target)
{
    // Only notes the target. The controller ends the call separately, with Transferred as the
    // reason.
    m_TransferredUri = remoteUri(target, QString());
}

void CallBasePtr::applyVideoAnswer(bool withVideo)
{
    if (!isVideoOffered())
        return;
    // Accepting turns Audio into Video, or AudioConference into VideoConference, and starts both
    // directions. Refusing leaves type and direction alone; either way the call then goes back to
    // InACall.
    if (withVideo && !isVideoCall()) {
        m_Type = m_Type == AudioConference ? VideoConference : Video;
        emit callTypeChanged();
        setVideoState(VideoBoth);
    }
    applyState(InACall);
}

void CallBasePtr::applyConference(const QString& conferenceUri, bool hostedByUser)
{
    const bool hostChanged = m_ConferenceHost != hostedByUser;
    m_ConferenceUri = conferenceUri;
    m_ConferenceHost = hostedByUser;
    // Types that are already conferences stay as they are, so applying the same conference twice
    // with the same host sends no second signal.
    const int before = m_Type;
    if (m_Type == Audio)
        m_Type = AudioConference;
    else if (m_Type == Video)
        m_Type = VideoConference;
    else if (m_Type == Qvi)
        m_Type = QviConference;
    // The feeds are worked out from the type, so they are refreshed before listeners hear of the
    // change.
    if (m_Type != before)
        updateVideoFeeds();
    if (m_Type != before || hostChanged)
        emit callTypeChanged();
}

} // namespace MediaEngine
} // namespace Zelcor
