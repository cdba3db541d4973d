#include "top_level.h"

#include <QElapsedTimer>
#include <QTimer>

namespace TestSupport {

void whenReady(std::function<QWidget*()> ready, std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, ready, action, timeoutMs]() {
        QWidget* widget = ready();
        if (!widget && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        // The action may spin the event loop: the timer (which holds it) goes only afterwards.
        if (widget)
            action(widget);
        delete clock;
        timer->deleteLater();
    });
    timer->start();
}

} // namespace TestSupport
