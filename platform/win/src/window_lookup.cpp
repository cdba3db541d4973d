/*
 * Finds Qt windows and widgets by native handle and answers a few window and thread queries from
 * them. The lookups go through Qt's own lists, so a window of another process is not found and
 * counts as no window.
 */
#include "winapi/window.h"

#include "widget_of.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <atomic>

#include <sys/syscall.h>
#include <unistd.h>

namespace WinApi {

QWindow* windowFromHandle(HWND hwnd)
{
    // QGuiApplication's window list needs a GUI application; with none, or a plain core one, no
    // handle matches.
    if (!hwnd || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    const auto windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        // Only windows that already have a native window: asking others for winId() would create one.
        if (window->handle() && window->winId() == hwnd)
            return window;
    }
    return nullptr;
}

QWidget* widgetOf(QWindow* window)
{
    // Top-level widgets exist only under a QApplication, so a pure QGuiApplication gets null here.
    if (!window || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

BOOL IsWindow(HWND hwnd)
{
    return windowFromHandle(hwnd) != nullptr;
}

HWND GetForegroundWindow()
{
    QWindow* active = QGuiApplication::focusWindow();
    return active && active->handle() ? active->winId() : 0;
}

DWORD GetCurrentThreadId()
{
    // The kernel's thread id, which on Linux equals getpid() in the main thread.
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId)
{
    // Windows live on the GUI thread; its id is learnt the first time it calls here.
    static std::atomic<DWORD> guiThreadId { 0 };
    QCoreApplication* application = QCoreApplication::instance();
    // Only a call from the application's own thread may set the id; the atomic lets other threads
    // read it.
    if (application && QThread::currentThread() == application->thread())
        guiThreadId = GetCurrentThreadId();

    if (!windowFromHandle(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (processId)
        *processId = static_cast<DWORD>(::getpid());
    return guiThreadId;
}

} // namespace WinApi
