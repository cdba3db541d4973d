/*
 * Reads, clicks and closes message boxes for tests that are held up in a box's own event loop. A
 * test calls whenReady() before the blocking call; the timer then fires inside that loop and hands
 * the widget it finds to the action, which can use messageText() and clickButton() on it.
 */
#include "top_level.h"

#include "Dialogs/message_window.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace Fixture {

QString messageText(Dialogs::MessageWindow* window)
{
    return window && window->messageLabel() ? window->messageLabel()->text() : QString();
}

bool clickButton(Dialogs::MessageWindow* window, int standardButton)
{
    auto* box = window ? window->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    QPushButton* button = box ? box->button(QDialogButtonBox::StandardButton(standardButton)) : nullptr;
    if (!button)
        return false;
    // A disabled button ignores the click, yet the result is still true: it only tells that the
    // button exists.
    button->click();
    return true;
}

void whenReady(std::function<QWidget*()> ready, std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    // Timer and clock have no parent, so this callback frees both, after the action or after the
    // timeout. On a timeout the action is not called and the caller is not told.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, ready, action, timeoutMs]() {
        QWidget* widget = ready();
        if (!widget && clock->elapsed() < timeoutMs)
            return;
        // Stopped before the action runs; otherwise a nested event loop would fire the timer again
        // and start the action a second time.
        timer->stop();
        // The action may spin the event loop: the timer (which holds it) goes only afterwards.
        if (widget)
            action(widget);
        delete clock;
        timer->deleteLater();
    });
    timer->start();
}

void closeAllMessageWindows()
{
    for (Dialogs::MessageWindow* window : visibleTopLevels<Dialogs::MessageWindow>())
        window->close();
    // Windows that delete themselves on closing only post the deletion; this carries it out
    // without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Fixture
