#include "Utils/first_frame_gate.h"

#include "Utils/app_logging.h"

#include <QQuickWindow>

namespace Utils {

FirstFrameGate::FirstFrameGate(QObject* parent)
    : QObject(parent)
{
    m_Fallback.setSingleShot(true);
    CHECKED_CONNECT(&m_Fallback, &QTimer::timeout, this, [this] {
        if (!m_Open)
            LOG_WARNING << "The first window drew no frame in " << fallbackMs << " ms; start-up goes on";
        open();
    });
}

void FirstFrameGate::watch(QQuickWindow* window)
{
    if (m_Watching || m_Open)
        return;
    m_Watching = true;
    m_Window = window;
    if (!window || !window->isVisible()) {
        m_Fallback.start(0);
        return;
    }
    // Queued: the steps run after the frame is on the screen, not inside the render pass. The
    // software scene graph swaps on the GUI thread, the threaded one on its render thread.
    CHECKED_CONNECT(window, &QQuickWindow::frameSwapped, this, &FirstFrameGate::open, Qt::QueuedConnection);
    // A window going before it drew must not hold the steps back for the whole wait.
    CHECKED_CONNECT(window, &QObject::destroyed, this, &FirstFrameGate::open, Qt::QueuedConnection);
    m_Fallback.start(fallbackMs);
}

void FirstFrameGate::whenOpen(std::function<void()> step)
{
    if (m_Open) {
        step();
        return;
    }
    m_Steps.append(std::move(step));
}

void FirstFrameGate::open()
{
    if (m_Open)
        return;
    m_Open = true;
    m_Fallback.stop();
    if (m_Window)
        disconnect(m_Window, nullptr, this, nullptr);
    // The gate is open now, so a step that adds a further step runs that one at once.
    const QList<std::function<void()>> steps = std::move(m_Steps);
    m_Steps.clear();
    for (const std::function<void()>& step : steps)
        step();
    emit opened();
}

} // namespace Utils
