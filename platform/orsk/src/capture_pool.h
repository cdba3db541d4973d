#pragma once
// The library's own worker threads, which complete capture futures.

class QThreadPool;

namespace OrskClient {

class CapturePool
{
public:
    CapturePool() = delete;

    // Made on first use on the GUI thread as a child of the application, so it waits for its
    // work and ends with the application; null without an application or off its thread.
    static QThreadPool* instance();
};

} // namespace OrskClient
