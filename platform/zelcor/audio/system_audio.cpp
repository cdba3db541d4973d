// The system's audio through Qt Multimedia, built as a module the media engine loads on first
// use (AudioBackend::system).

#include "zelcor/media_engine/audio_backend.h"

#include <QAudioDeviceInfo>
#include <QSoundEffect>

namespace {

using Zelcor::MediaEngine::AudioBackend;
using Zelcor::MediaEngine::SoundPlayer;

class EffectPlayer : public SoundPlayer
{
public:
    explicit EffectPlayer(const QUrl& source) { m_Effect.setSource(source); }

    State state() const override
    {
        switch (m_Effect.status()) {
        case QSoundEffect::Error:
            return State::Error;
        case QSoundEffect::Ready:
            return State::Ready;
        default:
            return State::Loading;
        }
    }
    bool isPlaying() const override { return m_Effect.isPlaying(); }
    void play(bool repeat) override
    {
        m_Effect.setLoopCount(repeat ? QSoundEffect::Infinite : 1);
        m_Effect.play();
    }
    void stop() override { m_Effect.stop(); }

private:
    QSoundEffect m_Effect;
};

class SystemAudio : public AudioBackend
{
public:
    QStringList deviceNames(bool output) const override
    {
        QStringList names;
        for (const QAudioDeviceInfo& device :
            QAudioDeviceInfo::availableDevices(output ? QAudio::AudioOutput : QAudio::AudioInput))
            names.append(device.deviceName());
        return names;
    }
    bool hasOutputDevice() const override { return !QAudioDeviceInfo::defaultOutputDevice().isNull(); }
    std::unique_ptr<SoundPlayer> createPlayer(const QUrl& source) const override
    {
        return std::make_unique<EffectPlayer>(source);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const AudioBackend* zelcorAudioBackend()
{
    static const SystemAudio audio;
    return &audio;
}
