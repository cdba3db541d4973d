#include "winapi/window.h"

#include "widget_of.h"

#include <QWidget>

namespace WinApi {

bool setStaysOnTop(QWindow* window, bool onTop)
{
    if (!window)
        return false;
    if (QWidget* widget = widgetOf(window))
        return setStaysOnTop(widget, onTop);
    // A flag change of an existing native window is applied in place: no hide, no move.
    window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    return window->flags().testFlag(Qt::WindowStaysOnTopHint) == onTop;
}

bool setStaysOnTop(QWidget* widget, bool onTop)
{
    if (!widget || !widget->isWindow())
        return false;
    Qt::WindowFlags flags = widget->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == widget->windowFlags())
        return true;
    if (QWindow* window = widget->windowHandle()) {
        // QWidget::setWindowFlags would re-create the native window and hide the widget; change the
        // widget's flags and its window's in place instead.
        widget->overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        widget->setWindowFlags(flags); // no native window yet: nothing to hide or move
    }
    return widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int, int, int, int, unsigned int flags)
{
    QWindow* window = windowFromHandle(hwnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    const bool zOrder = !(flags & SWP_NOZORDER);
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)
        || (zOrder && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (zOrder && !setStaysOnTop(window, insertAfter == HWND_TOPMOST))
        return false;
    if (!(flags & SWP_NOACTIVATE) && window->isVisible())
        bringToForeground(window);
    return true;
}

} // namespace WinApi
