/*
 * Holds the figures a call's statistics window binds to, as named values of a QML property map,
 * and makes the measured ones up from random numbers. The constructor seeds the generator from the
 * call and runs init(), which creates the keys and describes the codecs. followCallState(), run
 * there and on callStateChanged, keeps the timer going while the call is active; each tick runs
 * refresh(), which draws loss, jitter and delay and derives the linked figures from them. Writes
 * from QML pass through updateValue(), which lets just the audio modes change.
 */
#include "zelcor/media_engine/webrtc/call_debug_info.h"

#include <QSize>
#include <QTimer>
#include <QVariantList>

namespace Zelcor {
namespace MediaEngine {
namespace WebRTC {

namespace {
// The constructor sets these to 0 and updateValue() accepts new values for them, so a key added
// here becomes writable from QML.
const char* const AudioModeKeys[] = { "NsModes", "AgcStatusMode", "EcModes", "TransientSuppression" };
// The values refresh() moves. They exist from the start (empty), so the window's bindings follow
// them from the first change on.
const char* const LiveKeys[] = { "SendArate", "RecvArate", "SpeakerVolume", "DelayMedian", "DelayStd", "ERL", "ERLE",
    "RERL", "ANLP", "outFrameRate", "outBitRate", "vidCodecTargetBitrate", "sendVidCodecTargetBitrate",
    "sentVidDeltaFrames", "sentVidKeyFrames", "vidSendDelayAvg", "vidSendDelayMax", "recvBitRate", "recvFrameRate",
    "recvVidKeyFrames", "recvVidDeltaFrames", "receiveSideDelayMs", "decodeMs", "decodeMaxMs", "decodeCurDelay",
    "decodeTarDelay", "decodeJitBufMs", "decodeMinPlayDelay", "decodeRenderDelay", "recvVidLastCumulativeLost" };
// Base names: init() creates each one twice, as "getGminLocal" and "getGminRemote" for example,
// and setRtcp() fills them by the same spelling. A name added here stays empty until setRtcp()
// inserts it too.
const char* const RtcpKeys[]
    = { "getMOSLQ", "getMOSCQ", "getLossRate", "getDiscardRate", "getBurstDensity", "getGapDensity", "getBurstDuration",
          "getGapDuration", "getRoundTripDelay", "getEndSystemDelay", "getSignalLevel", "getNoiseLevel", "getRERL",
          "getGmin", "getRFactor", "getExtRFactor", "getRXConfig", "getJBNominal", "getJBMax", "getJBAbsMax" };
// The received video stream's frames at 30 per second, one key frame in every 90.
constexpr int FramesPerRefresh = 30;
constexpr int FramesPerKeyFrame = 90;
} // namespace

// Passing this to the base constructor makes the map use the derived class's meta-object, so its
// own properties and methods stay visible to QML. The call may be null: the seed is then 0 and no
// state signal is connected.
CallDebugInfo::CallDebugInfo(const Call& call, QObject* parent)
    : QQmlPropertyMap(this, parent)
    , m_Call(call)
    , m_Timer(new QTimer(this))
    , m_Random(call ? quint32(call->getCallId()) : 0u)
{
    m_Timer->setInterval(RefreshIntervalMs);
    connect(m_Timer, &QTimer::timeout, this, &CallDebugInfo::refresh);
    if (m_Call)
        connect(m_Call.get(), &CallBasePtr::callStateChanged, this, &CallDebugInfo::followCallState);
    // The renderer and the audio modes are set here and not in init(), so running init() again
    // keeps what was chosen for them.
    insert(QStringLiteral("renderer"), QStringLiteral("scene graph"));
    for (const char* key : AudioModeKeys)
        insert(QLatin1String(key), 0);
    init();
}

void CallDebugInfo::init()
{
    m_SentFrames = 0;
    for (const char* key : LiveKeys)
        insert(QLatin1String(key), QVariant());
    for (const char* key : RtcpKeys) {
        insert(QLatin1String(key) + QStringLiteral("Local"), QVariant());
        insert(QLatin1String(key) + QStringLiteral("Remote"), QVariant());
    }
    // This must follow the loop over LiveKeys, which blanks SendArate and RecvArate;
    // setAudioCodec() then starts them at 0.
    setAudioCodec();
    setVideoCodec();
    insert(QStringLiteral("NsStatus"), true);
    insert(QStringLiteral("AgcStatus"), true);
    insert(QStringLiteral("AgcConfigTargetLevel"), 3); // dBov below full scale
    insert(QStringLiteral("AgcConfigDigitalComprGainDB"), 9);
    insert(QStringLiteral("AgcConfigLimiterEnable"), true);
    insert(QStringLiteral("EcStatus"), true);
    insert(QStringLiteral("EcMetric"), true);
    followCallState();
    // A call already active gets its first figures at once; otherwise they would stay empty until
    // the timer's first tick.
    if (m_Call && m_Call->isActive())
        refresh();
}

void CallDebugInfo::switchRendering()
{
    const bool sceneGraph = value(QStringLiteral("renderer")).toString() == QLatin1String("scene graph");
    insert(QStringLiteral("renderer"), sceneGraph ? QStringLiteral("software") : QStringLiteral("scene graph"));
}

void CallDebugInfo::followCallState()
{
    const bool active = m_Call && m_Call->isActive();
    insert(QStringLiteral("lastError"),
        !m_Call ? QStringLiteral("No call.") : (active ? QString() : QStringLiteral("The call is not active.")));
    // Starting a running timer would begin its interval anew, so a burst of state changes could
    // hold back the next refresh. Stopping leaves the last figures in the map.
    if (active && !m_Timer->isActive())
        m_Timer->start();
    else if (!active)
        m_Timer->stop();
}

void CallDebugInfo::setAudioCodec()
{
    // Both ends speak the wide-band codec; a call through the desk phone the narrow-band one.
    const bool phone = m_Call && m_Call->getCallKind() != CallBasePtr::SipKind;
    for (const QString& side : { QStringLiteral("Send"), QStringLiteral("Recv") }) {
        insert(side + QStringLiteral("Apltype"), phone ? 0 : 111);
        insert(side + QStringLiteral("Aplname"), phone ? QStringLiteral("PCMU") : QStringLiteral("opus"));
        insert(side + QStringLiteral("Aplfreq"), phone ? 8000 : 48000);
        // Both packet sizes are in samples and last 20 ms: 160 / 8000 s and 960 / 48000 s. Without
        // a call the wide-band values are used.
        insert(side + QStringLiteral("Apacsize"), phone ? 160 : 960);
        insert(side + QStringLiteral("Achannels"), phone ? 1 : 2);
        insert(side + QStringLiteral("Arate"), 0);
    }
}

void CallDebugInfo::setVideoCodec()
{
    const bool video = m_Call && m_Call->isVideoCall();
    insert(QStringLiteral("sendVidCodecName"), video ? QStringLiteral("VP8") : QString());
    insert(QStringLiteral("sendVidCodecSize"), video ? QSize(1280, 720) : QSize());
    insert(QStringLiteral("sendVidCodecType"), video ? 96 : 0);
    insert(QStringLiteral("sendVidCodecMaxFramerate"), video ? 30 : 0);
    insert(QStringLiteral("sendVidCodecMinBitrate"), video ? 50 : 0);
    insert(QStringLiteral("sendVidCodecStartBitrate"), video ? 300 : 0);
    insert(QStringLiteral("sendVidCodecMaxBitrate"), video ? 2000 : 0);
    const QVariantList none;
    // The far end sends one stream, named by the call like a real sender would name it.
    const quint32 ssrc = m_Call ? 0x5a000000u + quint32(m_Call->getCallId()) : 0u;
    insert(QStringLiteral("recvVidCodecName"), video ? QVariantList { QStringLiteral("VP8") } : none);
    insert(QStringLiteral("recvVidCodecSize"), video ? QVariantList { QStringLiteral("1280x720") } : none);
    insert(QStringLiteral("recvVidCodecType"), video ? QVariantList { 96 } : none);
    insert(QStringLiteral("recvVidSsrc"), video ? QVariantList { ssrc } : none);
    // Eight hex digits, padded with zeros: call id 18 gives ssrc 0x5a000012 and the name
    // "stream-5a000012".
    insert(QStringLiteral("recvVidCname"),
        video ? QVariantList { QStringLiteral("stream-%1").arg(ssrc, 8, 16, QLatin1Char('0')) } : none);
    insert(QStringLiteral("recvVidId"), video ? QVariantList { 0 } : none);
    insert(QStringLiteral("recvVidTalkerStatus"), video ? QVariantList { true } : none);
}

// Writes one side's set of figures, with "Local" or "Remote" as the suffix. Signal, noise and gap
// length are drawn anew on each call, so the two sides can differ in them even with equal loss.
void CallDebugInfo::setRtcp(const QString& suffix, double loss, int roundTrip, int jitter)
{
    // The listening-quality score falls with loss and delay, as the E-model has it.
    const double rFactor = qBound(0.0, 93.2 - loss * 2.5 - roundTrip / 40.0, 100.0);
    // With loss 2 and a round trip of 80, rFactor is 93.2 - 5 - 2 = 86.2 and the score 1 + 3.017 +
    // 0.218, shown as "4.2". The bounds hold the two values within 0 to 100 and 1 to 4.5.
    const double mos = qBound(1.0, 1.0 + 0.035 * rFactor + 7e-6 * rFactor * (rFactor - 60) * (100 - rFactor), 4.5);
    // Losses come in short bursts; between them the gaps hold a small part of the loss.
    const double burstDensity = qMin(100.0, loss * 8);
    insert(QStringLiteral("getMOSLQ") + suffix, QString::number(mos, 'f', 1));
    insert(QStringLiteral("getMOSCQ") + suffix, QString::number(qMax(1.0, mos - 0.1), 'f', 1));
    insert(QStringLiteral("getLossRate") + suffix, QString::number(loss, 'f', 2));
    insert(QStringLiteral("getDiscardRate") + suffix, QString::number(loss / 4, 'f', 2));
    insert(QStringLiteral("getBurstDensity") + suffix, QString::number(burstDensity, 'f', 1));
    insert(QStringLiteral("getGapDensity") + suffix, QString::number(loss / 5, 'f', 2));
    insert(QStringLiteral("getBurstDuration") + suffix, loss > 0 ? 40 + jitter : 0);
    insert(QStringLiteral("getGapDuration") + suffix, 5000 + int(m_Random.bounded(5000)));
    insert(QStringLiteral("getRoundTripDelay") + suffix, roundTrip);
    insert(QStringLiteral("getEndSystemDelay") + suffix, 40 + jitter * 2);
    insert(QStringLiteral("getSignalLevel") + suffix, -20 - int(m_Random.bounded(6))); // dBm0
    insert(QStringLiteral("getNoiseLevel") + suffix, -70 + int(m_Random.bounded(6)));
    insert(QStringLiteral("getRERL") + suffix, 40 + int(m_Random.bounded(10))); // dB
    insert(QStringLiteral("getGmin") + suffix, 16);
    insert(QStringLiteral("getRFactor") + suffix, qRound(rFactor));
    insert(QStringLiteral("getExtRFactor") + suffix, qRound(rFactor));
    insert(QStringLiteral("getRXConfig") + suffix, QStringLiteral("adaptive"));
    insert(QStringLiteral("getJBNominal") + suffix, jitter * 2);
    insert(QStringLiteral("getJBMax") + suffix, jitter * 4);
    insert(QStringLiteral("getJBAbsMax") + suffix, 200);
}

// The order of the draws matters: the seed fixes the sequence, so a draw added or moved shifts the
// figures drawn after it for the same call id.
void CallDebugInfo::refresh()
{
    ++m_Refreshes;
    const bool video = m_Call && m_Call->isVideoCall();
    // The upper limit of bounded() is excluded: loss runs from 0 to 2.99, jitter from 5 to 29, the
    // round trip from 40 to 159 and the audio rate from 24000 to 39999.
    const double loss = m_Random.bounded(300) / 100.0; // percent
    const int jitter = 5 + int(m_Random.bounded(25)); // ms
    const int roundTrip = 40 + int(m_Random.bounded(120)); // ms
    const int audioRate = 24000 + int(m_Random.bounded(16000)); // bit/s
    insert(QStringLiteral("SendArate"), audioRate);
    insert(QStringLiteral("RecvArate"), audioRate - int(m_Random.bounded(4000)));
    insert(QStringLiteral("SpeakerVolume"), int(m_Random.bounded(32768)));
    insert(QStringLiteral("DelayMedian"), roundTrip / 2);
    insert(QStringLiteral("DelayStd"), jitter);
    // Echo return loss and its enhancement in dB, as a headset-free laptop gives them.
    const int erl = 10 + int(m_Random.bounded(10));
    insert(QStringLiteral("ERL"), erl);
    insert(QStringLiteral("ERLE"), 20 + int(m_Random.bounded(15)));
    insert(QStringLiteral("RERL"), erl + 25);
    insert(QStringLiteral("ANLP"), 30 + int(m_Random.bounded(10)));
    setRtcp(QStringLiteral("Local"), loss, roundTrip, jitter);
    setRtcp(QStringLiteral("Remote"), loss / 2, roundTrip, jitter + 3);
    // Without video the video keys keep the values they had, and the frame count stands still.
    if (!video)
        return;
    m_SentFrames += FramesPerRefresh;
    const int videoRate = 900 + int(m_Random.bounded(600)); // kbit/s
    insert(QStringLiteral("outFrameRate"), 28 + int(m_Random.bounded(3)));
    insert(QStringLiteral("outBitRate"), videoRate);
    insert(QStringLiteral("vidCodecTargetBitrate"), videoRate + 100);
    insert(QStringLiteral("sendVidCodecTargetBitrate"), videoRate + 100);
    // Whole-number division: after four refreshes with video 120 frames have been sent, 120 / 90 =
    // 1 of them a key frame and 119 delta frames. The first two refreshes show no key frame.
    insert(QStringLiteral("sentVidDeltaFrames"), m_SentFrames - m_SentFrames / FramesPerKeyFrame);
    insert(QStringLiteral("sentVidKeyFrames"), m_SentFrames / FramesPerKeyFrame);
    const int sendDelay = 5 + int(m_Random.bounded(10));
    insert(QStringLiteral("vidSendDelayAvg"), sendDelay);
    insert(QStringLiteral("vidSendDelayMax"), sendDelay * 3);
    // The received stream runs as long as the sent one; its delays are the decoder's view.
    const int decode = 3 + int(m_Random.bounded(6));
    // The sum of the jitter buffer, the decoding time and the 10 ms render delay inserted below.
    // Jitter 20 and decode 5 give 55, and with a round trip of 100 the receive side shows 50 + 55
    // = 105.
    const int targetDelay = jitter * 2 + decode + 10;
    insert(QStringLiteral("recvBitRate"), QVariantList { videoRate - int(m_Random.bounded(200)) });
    insert(QStringLiteral("recvFrameRate"), QVariantList { 27 + int(m_Random.bounded(4)) });
    insert(QStringLiteral("recvVidKeyFrames"), QVariantList { m_SentFrames / FramesPerKeyFrame });
    insert(QStringLiteral("recvVidDeltaFrames"), QVariantList { m_SentFrames - m_SentFrames / FramesPerKeyFrame });
    insert(QStringLiteral("receiveSideDelayMs"), QVariantList { roundTrip / 2 + targetDelay });
    insert(QStringLiteral("decodeMs"), QVariantList { decode });
    insert(QStringLiteral("decodeMaxMs"), QVariantList { decode * 2 + 4 });
    insert(QStringLiteral("decodeCurDelay"), QVariantList { targetDelay + int(m_Random.bounded(5)) });
    insert(QStringLiteral("decodeTarDelay"), QVariantList { targetDelay });
    insert(QStringLiteral("decodeJitBufMs"), QVariantList { jitter * 2 });
    insert(QStringLiteral("decodeMinPlayDelay"), QVariantList { 0 });
    insert(QStringLiteral("decodeRenderDelay"), QVariantList { 10 });
    insert(QStringLiteral("recvVidLastCumulativeLost"), QVariantList { int(loss * m_Refreshes) });
}

// Called by the property map when QML writes a key; the value returned is what gets stored.
// Returning value(key) therefore undoes the write.
QVariant CallDebugInfo::updateValue(const QString& key, const QVariant& input)
{
    bool isNumber = false;
    // Numbers may come as text with spaces: " 4 " is taken as 4, while 7, -1, 2.5 and "high" leave
    // the old mode in place.
    const int mode = input.toString().trimmed().toInt(&isNumber);
    for (const char* modeKey : AudioModeKeys) {
        if (key == QLatin1String(modeKey))
            return isNumber && mode >= 0 && mode <= 6 ? QVariant(mode) : value(key);
    }
    // Statistics are the engine's; the window cannot change them.
    return value(key);
}

} // namespace WebRTC
} // namespace MediaEngine
} // namespace Zelcor
