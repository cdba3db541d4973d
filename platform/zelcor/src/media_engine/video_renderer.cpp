/*
 * Decides in one place which renderer class callers get behind the interface: a new
 * SimulatedVideoRenderer.
 */
#include "zelcor/media_engine/video_renderer.h"
#include "zelcor/media_engine/video_renderer_simulated.h"

namespace Zelcor {
namespace MediaEngine {

IVideoRenderer* IVideoRenderer::CreateVideoRenderer(QObject* parent)
{
    return new SimulatedVideoRenderer(parent);
}

} // namespace MediaEngine
} // namespace Zelcor
