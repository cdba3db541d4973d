#pragma once
// A picture of a simulated video call, the far end's or the own camera's: while the call runs with
// that video and a view has handed it a renderer, a moving test pattern flows into that renderer
// from a worker thread, the way a real media engine delivers frames. Anything else stops the flow.

#include <QPointer>

namespace Zelcor {
namespace MediaEngine {

class SimulatedVideoRenderer;

class RemoteVideoFeed
{
public:
    RemoteVideoFeed() = default;
    ~RemoteVideoFeed();
    RemoteVideoFeed(const RemoteVideoFeed&) = delete;
    RemoteVideoFeed& operator=(const RemoteVideoFeed&) = delete;

    // Feeds `renderer` (a view's sink, or null) while `flowing`; a renderer that is not the
    // simulated one gets nothing.
    void follow(QObject* renderer, bool flowing);
    bool isFeeding() const;

private:
    void stop();

    QPointer<SimulatedVideoRenderer> m_Renderer;
};

} // namespace MediaEngine
} // namespace Zelcor
