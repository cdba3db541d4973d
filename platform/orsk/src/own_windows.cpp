#include "own_windows.h"

#include <QGuiApplication>
#include <QWindow>

namespace OrskClient {

QList<QWindow*> OwnWindows::capturable()
{
    QList<QWindow*> windows;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return windows;
    const QList<QWindow*> topLevels = QGuiApplication::topLevelWindows();
    for (QWindow* window : topLevels) {
        // handle() first: winId() on a window without one would create it.
        if (!window->handle() || !window->isVisible())
            continue;
        const Qt::WindowType type = window->type();
        if (type != Qt::Window && type != Qt::Dialog)
            continue; // tooltips, popups, tool palettes and the desktop are no share source
        windows.append(window);
    }
    return windows;
}

QWindow* OwnWindows::find(qint64 windowId)
{
    if (windowId <= 0)
        return nullptr;
    const QList<QWindow*> windows = capturable();
    for (QWindow* window : windows) {
        if (static_cast<qint64>(window->winId()) == windowId)
            return window;
    }
    return nullptr;
}

bool OwnWindows::isMinimized(const QWindow* window)
{
    return window->windowStates().testFlag(Qt::WindowMinimized);
}

bool OwnWindows::isShowing(const QWindow* window)
{
    return window->isVisible() && !isMinimized(window);
}

} // namespace OrskClient
