#include "zelcor/media_engine/call_controller_base.h"

namespace Zelcor {
namespace MediaEngine {

CallControllerBase::CallControllerBase(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Call>();
    qRegisterMetaType<Call>("Zelcor::MediaEngine::Call");
    qRegisterMetaType<IMediaHandlerAudio::AvailableAudioDevices>();
}

} // namespace MediaEngine
} // namespace Zelcor
