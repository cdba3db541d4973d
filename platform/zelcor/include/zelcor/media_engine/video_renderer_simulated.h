#pragma once
// The simulated media engine's renderer: frames handed in by any thread, or synthetic frames made
// on a worker thread of its own.

#include "zelcor/media_engine/video_renderer.h"

#include <QMutex>
#include <QSize>

#include <atomic>

class QThread;

namespace Zelcor {
namespace MediaEngine {

class SimulatedVideoRenderer : public IVideoRenderer
{
    Q_OBJECT
public:
    explicit SimulatedVideoRenderer(QObject* parent = nullptr);
    ~SimulatedVideoRenderer() override;

    float getVideoAspectRatio() const override;
    QImage getCurrentFrame() const override;
    bool isPreviewing() const override { return m_Previewing; }
    void setPreviewing(bool previewing) override;
    bool isFirstFrameRendered() const override { return m_FirstFrameRendered; }

    // Stores a frame as the current one; callable from any thread. A null frame is ignored.
    void deliverFrame(const QImage& frame);

    // Synthetic frames of that size every intervalMs, made on a worker thread until stopped; the
    // pattern's hue starts at `hue` (0-359), so that two pictures tell apart.
    void startSyntheticFrames(const QSize& size, int intervalMs, int hue = 0);
    void stopSyntheticFrames();
    bool isGeneratingFrames() const { return m_Worker != nullptr; }

private:
    mutable QMutex m_FrameMutex;
    QImage m_Frame;
    float m_AspectRatio = 0.0f;
    std::atomic<bool> m_FirstFrameRendered { false };
    bool m_Previewing = false;
    QThread* m_Worker = nullptr;
};

} // namespace MediaEngine
} // namespace Zelcor
