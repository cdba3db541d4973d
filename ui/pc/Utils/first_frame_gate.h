#pragma once
// Holds start-up steps the first window does not need until that window has drawn its first
// frame, so they do not delay it.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QQuickWindow;

namespace Utils {

class FirstFrameGate : public QObject
{
    Q_OBJECT
public:
    // How long a window that draws nothing (hidden, minimised, not mapped) holds the steps back.
    static constexpr int fallbackMs = 1500;

    explicit FirstFrameGate(QObject* parent = nullptr);

    // Opens after the first frame of window. Without a visible window it opens on the next turn
    // of the event loop. Only the first call counts.
    void watch(QQuickWindow* window);
    // Runs step once the gate is open: at once when it is, else in the order given.
    void whenOpen(std::function<void()> step);
    bool isOpen() const { return m_Open; }

signals:
    void opened();

private:
    void open();

    QPointer<QQuickWindow> m_Window;
    QTimer m_Fallback;
    QList<std::function<void()>> m_Steps;
    bool m_Watching = false;
    bool m_Open = false;
};

} // namespace Utils
