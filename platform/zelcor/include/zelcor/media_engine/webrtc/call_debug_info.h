#pragma once
// The media statistics of one call for the call debug window, as named values QML reads
// (codec, packet loss, jitter, round trip, bitrates, ...). The simulated engine makes them up:
// they move every second while the call is active and stand still otherwise.

#include "zelcor/media_engine/call_base_ptr.h"

#include <QQmlPropertyMap>
#include <QRandomGenerator>

class QTimer;

namespace Zelcor {
namespace MediaEngine {
namespace WebRTC {

class CallDebugInfo : public QQmlPropertyMap
{
    Q_OBJECT
public:
    static constexpr int RefreshIntervalMs = 1000;

    CallDebugInfo(const Call& call, QObject* parent = nullptr);

    // Starts the statistics again from the call's current state (F5 in the window).
    Q_INVOKABLE void init();
    // Switches the video rendering between the engine's two paths.
    Q_INVOKABLE void switchRendering();
    // One step of the statistics (the timer's tick).
    void refresh();
    int refreshCount() const { return m_Refreshes; }

protected:
    // Audio modes typed into the window: whole numbers from 0 to 6 only.
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    void followCallState();
    void setAudioCodec();
    void setVideoCodec();
    void setRtcp(const QString& suffix, double loss, int roundTrip, int jitter);

    Call m_Call;
    QTimer* m_Timer;
    QRandomGenerator m_Random;
    int m_Refreshes = 0;
    quint64 m_SentFrames = 0;
};

} // namespace WebRTC
} // namespace MediaEngine
} // namespace Zelcor
