#include "zelcor/media_engine/media_handler_base.h"

#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/imedia_handler_video.h"

namespace Zelcor {
namespace MediaEngine {

MediaHandlerBase* MediaHandlerBase::m_This = nullptr;

MediaHandlerBase::MediaHandlerBase(Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_Audio(new IMediaHandlerAudio(server, this))
    , m_Video(new IMediaHandlerVideo(this))
    , m_Previous(m_This)
{
    m_This = this;
}

MediaHandlerBase::~MediaHandlerBase()
{
    if (m_This == this)
        m_This = m_Previous.data();
}

} // namespace MediaEngine
} // namespace Zelcor
