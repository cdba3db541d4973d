/*
 * Creates the audio and video handlers for the sides asked for, leaving the other null, and makes
 * the newest object the current one in m_This.
 */
#include "zelcor/media_engine/media_handler_base.h"

#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/imedia_handler_video.h"

namespace Zelcor {
namespace MediaEngine {

MediaHandlerBase* MediaHandlerBase::m_This = nullptr;

MediaHandlerBase::MediaHandlerBase(Simulation::Server* server, QObject* parent)
    : MediaHandlerBase(AudioAndVideo, server, parent)
{ }

MediaHandlerBase::MediaHandlerBase(Sides sides, Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_Audio((sides & AudioSide) ? new IMediaHandlerAudio(server, this) : nullptr)
    , m_Video((sides & VideoSide) ? new IMediaHandlerVideo(this) : nullptr)
    , m_Previous(m_This)
{
    m_This = this;
}

MediaHandlerBase::~MediaHandlerBase()
{
    // With A created before B, deleting B makes A current again, while deleting A first leaves B
    // in place.
    if (m_This == this)
        m_This = m_Previous.data();
}

} // namespace MediaEngine
} // namespace Zelcor
