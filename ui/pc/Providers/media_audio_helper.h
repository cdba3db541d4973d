#pragma once
// The media engine's system output volume, mute and headset state for QML ("mediaAudioHelper").
// The output volume is kept between sessions.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace MediaEngine {
class IMediaHandlerAudio;
}
} // namespace Zelcor

namespace Providers {

class MediaAudioHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int systemVolume READ systemVolume NOTIFY systemVolumeChanged)
    Q_PROPERTY(bool systemMute READ systemMute NOTIFY systemMuteChanged)
    Q_PROPERTY(bool usingHeadset READ usingHeadset NOTIFY usingHeadsetChanged)
public:
    MediaAudioHelper(Zelcor::MediaEngine::IMediaHandlerAudio* audioHandler, QObject* parent = nullptr);
    ~MediaAudioHelper() override;

    // 0 or false while the handler is gone.
    int systemVolume() const;
    bool systemMute() const;
    bool usingHeadset() const;

public slots:
    void setSystemVolume(int volume);
    void setSystemMute(bool mute);
    void setIsUsingHeadset(bool isUsingHeadset);
    void outputMuteChanged();
    void outputVolumeChanged();

signals:
    void systemVolumeChanged(int volume);
    void systemMuteChanged(bool mute);
    void usingHeadsetChanged(bool isUsingHeadset);

private:
    QPointer<Zelcor::MediaEngine::IMediaHandlerAudio> m_AudioHandler;
};

} // namespace Providers
