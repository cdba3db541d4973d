#include "zelcor/media_engine/synthetic_video_feed.h"

#include "zelcor/media_engine/video_renderer_simulated.h"

#include <QSize>

namespace Zelcor {
namespace MediaEngine {

namespace {
const QSize farEndPatternSize(320, 180);
const QSize cameraPatternSize(160, 120);
// The camera's picture runs half the colour wheel away from the far end's.
const int cameraHue = 180;
const int frameIntervalMs = 66;
} // namespace

SyntheticVideoFeed::~SyntheticVideoFeed()
{
    stop();
}

void SyntheticVideoFeed::follow(QObject* renderer, bool flowing)
{
    auto* target = flowing ? qobject_cast<SimulatedVideoRenderer*>(renderer) : nullptr;
    if (target == m_Renderer && (!target || target->isGeneratingFrames()))
        return;
    stop();
    m_Renderer = target;
    if (target)
        target->startSyntheticFrames(m_Source == Camera ? cameraPatternSize : farEndPatternSize, frameIntervalMs,
            m_Source == Camera ? cameraHue : 0);
}

bool SyntheticVideoFeed::isFeeding() const
{
    return m_Renderer && m_Renderer->isGeneratingFrames();
}

void SyntheticVideoFeed::stop()
{
    // A renderer already gone took its worker with it.
    if (m_Renderer)
        m_Renderer->stopSyntheticFrames();
    m_Renderer = nullptr;
}

} // namespace MediaEngine
} // namespace Zelcor
