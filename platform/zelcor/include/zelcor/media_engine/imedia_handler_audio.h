#pragma once
// The audio side of the media engine: system output volume, mute and the headset choice.
// The simulated engine keeps the values; a change is announced only when it changes something.

#include <QObject>

namespace Zelcor {
namespace MediaEngine {

class IMediaHandlerAudio : public QObject
{
    Q_OBJECT
public:
    explicit IMediaHandlerAudio(QObject* parent = nullptr);

    int outputVolume() const { return m_Volume; }
    // Volumes outside 0 to 100 are clamped.
    void setOutputVolume(int volume);
    bool isOutputMuted() const { return m_Muted; }
    void setOutputMute(bool mute);
    bool isUsingHeadset() const { return m_Headset; }
    void setUsingHeadset(bool headset);

signals:
    void outputMuteChanged();
    void outputVolumeChanged();

private:
    int m_Volume = 50;
    bool m_Muted = false;
    bool m_Headset = false;
};

} // namespace MediaEngine
} // namespace Zelcor
