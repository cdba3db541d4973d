// QML::Window: activation in front of other programs, always on top, full screen and size limits.

#include "libqml/window/qml_window.h"

#include "Utils/app_logging.h"
#include "application.h"
#include "winapi/window.h"
#include "zelcor/utils/native_event_observer.h"

namespace QML {
namespace {

// The code and a short text of the calling thread's last Windows error.
QString lastErrorText()
{
    // Read first, because a later Windows call on this thread may replace the code.
    const WinApi::DWORD code = WinApi::GetLastError();
    QString text;
    switch (code) {
    case WinApi::ERROR_ACCESS_DENIED:
        text = QStringLiteral("Access is denied.");
        break;
    case WinApi::ERROR_INVALID_PARAMETER:
        text = QStringLiteral("The parameter is incorrect.");
        break;
    case WinApi::ERROR_INVALID_WINDOW_HANDLE:
        text = QStringLiteral("Invalid window handle.");
        break;
    default:
        text = QStringLiteral("Error %1").arg(code);
        break;
    }
    return QStringLiteral("%1 (%2)").arg(code).arg(text);
}

} // namespace

void Window::doShowAndActivate(bool force)
{
    LOG_DEBUG << "Going to force the window on top: " << (force ? "yes" : "no");
    if (!isVisible())
        show();
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    raise();
    requestActivate();
    const WinApi::HWND foregroundWindow = WinApi::GetForegroundWindow();
    LOG_DEBUG << "foreground window: " << qulonglong(foregroundWindow) << ", own window: " << qulonglong(winId());
    // Windows may refuse a plain activation request while another program has the focus, so the
    // result is checked before the heavier steps of foreground() are taken.
    if (force && foregroundWindow != winId()) {
        LOG_DEBUG << "Forcefully trying to set window on top";
        foreground();
        raise();
        requestActivate();
    }
}

// Windows limits which thread may change the foreground window. This attaches the calling thread's
// input to that of the foreground window's thread, sets the foreground lock timeout to zero, makes
// the switch and then undoes both.
void Window::foreground()
{
    const WinApi::HWND foregroundWindow = WinApi::GetForegroundWindow();
    const WinApi::DWORD threadId = WinApi::GetCurrentThreadId();
    const WinApi::DWORD foregroundThreadId = WinApi::GetWindowThreadProcessId(foregroundWindow, nullptr);
    LOG_INFO << "curThrID: " << qulonglong(threadId) << ", curFrgHwndThrID: " << qulonglong(foregroundThreadId);
    // Windows does not attach a thread to itself, so the same thread goes straight to the switch.
    if (threadId == foregroundThreadId) {
        setForeground();
        return;
    }
    if (!WinApi::AttachThreadInput(threadId, foregroundThreadId, true)) {
        LOG_ERROR << "AttachThreadInput failed. Error " << lastErrorText();
        return;
    }
    WinApi::DWORD lockTimeout = 0;
    // The old timeout must be known before it is changed: if it cannot be read, the setting stays
    // untouched and no switch is tried.
    if (!WinApi::SystemParametersInfoW(WinApi::SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &lockTimeout, 0)) {
        LOG_ERROR << "SystemParametersInfo failed. Error " << lastErrorText();
    } else if (!WinApi::SystemParametersInfoW(WinApi::SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr,
                   WinApi::SPIF_UPDATEINIFILE | WinApi::SPIF_SENDCHANGE)) {
        LOG_ERROR << "SystemParametersInfo failed. Error " << lastErrorText();
    } else {
        if (WinApi::AllowSetForegroundWindow(WinApi::ASFW_ANY))
            setForeground();
        else
            LOG_ERROR << "AllowSetForegroundWindow failed. Error " << lastErrorText();
        // The value travels in the pointer argument itself, not behind it: a saved 200000 is
        // passed as address 200000, just as nullptr above means zero. This runs even when the
        // switch was refused, because the setting is system-wide.
        if (!WinApi::SystemParametersInfoW(WinApi::SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                reinterpret_cast<void*>(quintptr(lockTimeout)), WinApi::SPIF_UPDATEINIFILE | WinApi::SPIF_SENDCHANGE))
            LOG_ERROR << "SystemParametersInfo failed. Error " << lastErrorText();
    }
    // Reached after a failed timeout step too; the early returns above all leave before the
    // threads are attached.
    if (!WinApi::AttachThreadInput(threadId, foregroundThreadId, false))
        LOG_ERROR << "AttachThreadInput failed. Error " << lastErrorText();
}

void Window::setForeground()
{
    if (!WinApi::SetForegroundWindow(winId()))
        LOG_ERROR << "SetForegroundWindow returned zero";
}

bool Window::setWindowTopMost(WId hwnd, bool onTop)
{
    return WinApi::SetWindowPos(hwnd, onTop ? WinApi::HWND_TOPMOST : WinApi::HWND_NOTOPMOST, 0, 0, 0, 0,
        WinApi::SWP_NOSIZE | WinApi::SWP_NOMOVE | WinApi::SWP_NOACTIVATE);
}

bool Window::setAlwaysOnTop(bool onTop)
{
    const bool result = setWindowTopMost(winId(), onTop);
    // The flag follows what Windows accepted: a refused call keeps the old value, and repeating
    // the current value returns true without a signal.
    if (result && onTop != m_AlwaysOnTop) {
        m_AlwaysOnTop = onTop;
        emit alwaysOnTopChanged(onTop);
    }
    return result;
}

void Window::setFullscreen(bool set)
{
    const Qt::WindowState state = windowState();
    if (set)
        m_StateBeforeFullscreen = state;
    LOG_INFO << "Current window state: " << int(state)
             << QStringLiteral(", %1 fullscreen").arg(set ? QStringLiteral("set") : QStringLiteral("unset"));
    const bool isFullScreenState = state == Qt::WindowFullScreen;
    // The timer starts only if the state has to change; asking a maximized window to leave full
    // screen does nothing.
    if ((isFullScreenState && !set) || (!isFullScreenState && set))
        m_FullScreenTimer.start();
}

void Window::changeFullScreenState()
{
    // The direction comes from m_IsFullscreen, which onWindowStateChanged keeps, not from the
    // request. A window that was maximized before returns to maximized, any other to normal.
    if (!m_IsFullscreen)
        showFullScreen();
    else if (m_StateBeforeFullscreen == Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
}

void Window::onWindowStateChanged(Qt::WindowState windowState)
{
    const bool fullscreen = windowState & Qt::WindowFullScreen;
    // A change from normal to maximized leaves both values false, so no signal is sent.
    if (fullscreen == m_IsFullscreen)
        return;
    m_IsFullscreen = fullscreen;
    emit isFullscreenChanged(fullscreen);
}

void Window::setMinMaxSizes()
{
    const QSize minimum = minimumWindowSize();
    const QSize maximum = maximumWindowSize();
    setMinimumSize(minimum);
    setMaximumSize(maximum);
    // The maximum is applied last and wins a conflict. With limits 400x300 and 800x600, a size of
    // 300x900 becomes 400x900 and then 400x600.
    const QSize current = size().expandedTo(minimum).boundedTo(maximum);
    // At (0, 0), where a window not yet placed also is, only the size is set, so no explicit
    // position is forced on it.
    if (position() != QPoint(0, 0))
        setGeometry(QRect(position(), current));
    else
        resize(current);
}

bool Window::onDesktopVisibleChanged(bool desktopVisible)
{
    if (!desktopVisible)
        return false;
    LOG_OTHER << "Desktop has become back visible";
    if (!isVisible())
        return false;
    LOG_OTHER << "Updating window";
    // Taken before hiding and set again before showing, so that a maximized window comes back
    // maximized.
    const Qt::WindowState state = windowState();
    hide();
    setWindowState(state);
    setVisible(true);
    return true;
}

void Window::onActiveChanged()
{
    if (!isActive())
        return;
    auto* app = Application::current();
    if (!app) {
        LOG_OTHER << "GETAPP() is NULL";
        return;
    }
    Zelcor::Utils::NativeEventObserver* observer = app->getNativeEventObserver();
    if (!observer)
        return;
    // This slot runs on each activation; without the disconnect the connections would add up, and
    // one desktop change would hide and show the window several times.
    disconnect(
        observer, &Zelcor::Utils::NativeEventObserver::desktopVisibleChanged, this, &Window::onDesktopVisibleChanged);
    CHECKED_CONNECT(
        observer, &Zelcor::Utils::NativeEventObserver::desktopVisibleChanged, this, &Window::onDesktopVisibleChanged);
}

} // namespace QML
