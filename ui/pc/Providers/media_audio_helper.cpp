/*
 * Passes volume, mute and headset calls on to the media engine's audio handler and turns the
 * handler's change signals into its own. The volume is loaded from the application settings on
 * construction and saved on destruction. The handler is held weakly, so once it is gone setters do
 * nothing.
 */
#include "Providers/media_audio_helper.h"

#include "Utils/app_logging.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/setting/settings.h"

namespace Providers {

MediaAudioHelper::MediaAudioHelper(Zelcor::MediaEngine::IMediaHandlerAudio* audioHandler, QObject* parent)
    : QObject(parent)
    , m_AudioHandler(audioHandler)
{
    ASSERT_RETURN(audioHandler);
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // Falls back to the handler's present volume when none is stored. The signals are connected
    // afterwards, so restoring the volume is not announced from here.
    setSystemVolume(settings.value(Zelcor::Setting::Keys::OutputVolume, audioHandler->outputVolume()).toInt());
    CHECKED_CONNECT(audioHandler, &Zelcor::MediaEngine::IMediaHandlerAudio::outputMuteChanged, this,
        &MediaAudioHelper::outputMuteChanged);
    CHECKED_CONNECT(audioHandler, &Zelcor::MediaEngine::IMediaHandlerAudio::outputVolumeChanged, this,
        &MediaAudioHelper::outputVolumeChanged);
}

MediaAudioHelper::~MediaAudioHelper()
{
    // The next session starts with the volume this one ended with.
    if (m_AudioHandler) {
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        settings.setValue(Zelcor::Setting::Keys::OutputVolume, m_AudioHandler->outputVolume());
    }
}

int MediaAudioHelper::systemVolume() const
{
    return m_AudioHandler ? m_AudioHandler->outputVolume() : 0;
}

bool MediaAudioHelper::systemMute() const
{
    return m_AudioHandler ? m_AudioHandler->isOutputMuted() : false;
}

bool MediaAudioHelper::usingHeadset() const
{
    return m_AudioHandler ? m_AudioHandler->isUsingHeadset() : false;
}

void MediaAudioHelper::setSystemVolume(int volume)
{
    if (m_AudioHandler)
        m_AudioHandler->setOutputVolume(volume);
}

void MediaAudioHelper::setSystemMute(bool mute)
{
    if (m_AudioHandler)
        m_AudioHandler->setOutputMute(mute);
}

void MediaAudioHelper::setIsUsingHeadset(bool isUsingHeadset)
{
    if (!m_AudioHandler)
        return;
    // No handler signal is connected for the headset state, so the change is announced here, even
    // when the value stays the same.
    m_AudioHandler->setUsingHeadset(isUsingHeadset);
    emit usingHeadsetChanged(isUsingHeadset);
}

void MediaAudioHelper::outputMuteChanged()
{
    // Reads the state back from the handler, so listeners get its actual value.
    emit systemMuteChanged(systemMute());
}

void MediaAudioHelper::outputVolumeChanged()
{
    emit systemVolumeChanged(systemVolume());
}

} // namespace Providers
