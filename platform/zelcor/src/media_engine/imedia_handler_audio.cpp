#include "zelcor/media_engine/imedia_handler_audio.h"

#include <QtGlobal>

namespace Zelcor {
namespace MediaEngine {

IMediaHandlerAudio::IMediaHandlerAudio(QObject* parent)
    : QObject(parent)
{ }

void IMediaHandlerAudio::setOutputVolume(int volume)
{
    volume = qBound(0, volume, 100);
    if (volume == m_Volume)
        return;
    m_Volume = volume;
    emit outputVolumeChanged();
}

void IMediaHandlerAudio::setOutputMute(bool mute)
{
    if (mute == m_Muted)
        return;
    m_Muted = mute;
    emit outputMuteChanged();
}

void IMediaHandlerAudio::setUsingHeadset(bool headset)
{
    m_Headset = headset;
}

} // namespace MediaEngine
} // namespace Zelcor
