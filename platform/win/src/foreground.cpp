/*
 * Shows, hides, raises and activates this process's windows through Qt, and answers the Windows
 * calls that have no counterpart here with a fixed error. The handle forms first turn the handle
 * into a QWindow, then act on the widget that widgetOf finds for it, or on the window itself when
 * there is none. Refusals set the thread's last error, while a success leaves the older value in
 * place.
 */
#include "winapi/window.h"

#include "widget_of.h"
#include "winapi_log.h"

#include <QWidget>

namespace WinApi {
namespace {

constexpr DWORD defaultForegroundLockTimeout = 200000;

} // namespace

bool bringToForeground(QWindow* window)
{
    if (!window)
        return false;
    // A widget's window is driven through the widget, so that the widget's own state follows. The
    // widget overload does not call back here, so the two cannot loop.
    if (QWidget* widget = widgetOf(window))
        return bringToForeground(widget);
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    else if (!window->isVisible())
        window->show();
    window->raise();
    window->requestActivate();
    return true;
}

bool bringToForeground(QWidget* widget)
{
    if (!widget || !widget->isWindow())
        return false;
    // Raising alone would leave a minimised or hidden window out of sight, so it is shown first; a
    // window already on screen keeps its state.
    if (widget->isMinimized())
        widget->showNormal();
    else if (!widget->isVisible())
        widget->show();
    widget->raise();
    widget->activateWindow();
    return true;
}

BOOL AttachThreadInput(DWORD, DWORD, BOOL)
{
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

BOOL SystemParametersInfoW(unsigned int action, unsigned int, void* pvParam, unsigned int)
{
    // A null pvParam falls through to ERROR_INVALID_PARAMETER below instead of being written to.
    if (action == SPI_GETFOREGROUNDLOCKTIMEOUT && pvParam) {
        *static_cast<DWORD*>(pvParam) = defaultForegroundLockTimeout;
        return true;
    }
    if (action == SPI_SETFOREGROUNDLOCKTIMEOUT) {
        WINAPI_LOG_WARNING
            << "Not changing the foreground lock time-out: it is a user-profile setting of every program";
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

BOOL AllowSetForegroundWindow(DWORD)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    QWindow* window = windowFromHandle(hwnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // This refusal sets no last error. A minimised window still counts as visible in Qt, so it
    // passes and is restored.
    if (!window->isVisible())
        return false;
    return bringToForeground(window);
}

// False has two meanings: the window was hidden before, or the handle is no window, which also
// sets ERROR_INVALID_WINDOW_HANDLE.
BOOL ShowWindow(HWND hwnd, int command)
{
    QWindow* window = windowFromHandle(hwnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // Read before the switch, because the commands below change it.
    const bool wasVisible = window->isVisible();
    QWidget* widget = widgetOf(window);
    switch (command) {
    case SW_HIDE:
        widget ? widget->hide() : window->hide();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        widget ? widget->showNormal() : window->showNormal();
        break;
    case SW_SHOW:
        widget ? widget->show() : window->show();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        widget ? widget->showMinimized() : window->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        widget ? widget->showMaximized() : window->showMaximized();
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        break;
    }
    return wasVisible;
}

} // namespace WinApi
