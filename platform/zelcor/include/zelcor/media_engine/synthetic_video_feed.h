#pragma once
// A picture of a simulated video call, the far end's or the user's own camera: while the call runs
// with video in that direction and a view has handed it a renderer, a moving test pattern flows
// into that renderer from a worker thread, the way a real media engine delivers frames. Anything
// else stops the flow.

#include <QPointer>

namespace Zelcor {
namespace MediaEngine {

class SimulatedVideoRenderer;

class SyntheticVideoFeed
{
public:
    // The far end's picture, or the camera's (a smaller 4:3 one).
    enum Source { FarEnd, Camera };

    explicit SyntheticVideoFeed(Source source = FarEnd)
        : m_Source(source)
    { }
    ~SyntheticVideoFeed();
    SyntheticVideoFeed(const SyntheticVideoFeed&) = delete;
    SyntheticVideoFeed& operator=(const SyntheticVideoFeed&) = delete;

    // Feeds `renderer` (a view's sink, or null) while `flowing`; a renderer that is not the
    // simulated one gets nothing.
    void follow(QObject* renderer, bool flowing);
    bool isFeeding() const;

private:
    void stop();

    Source m_Source = FarEnd;
    QPointer<SimulatedVideoRenderer> m_Renderer;
};

} // namespace MediaEngine
} // namespace Zelcor
