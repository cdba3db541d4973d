#pragma once
// A picture of a simulated video call: while the call runs with video in that direction and a
// view has handed it a renderer, a moving test pattern flows into that renderer from a worker
// thread, the way a real media engine delivers decoded frames (the far end's) or the camera's
// (the user's own, a smaller 4:3 picture). Anything else stops the flow.

#include <QPointer>

namespace Zelcor {
namespace MediaEngine {

class SimulatedVideoRenderer;

class RemoteVideoFeed
{
public:
    enum Source { FarEnd, Camera };

    explicit RemoteVideoFeed(Source source = FarEnd)
        : m_Source(source)
    { }
    ~RemoteVideoFeed();
    RemoteVideoFeed(const RemoteVideoFeed&) = delete;
    RemoteVideoFeed& operator=(const RemoteVideoFeed&) = delete;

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
