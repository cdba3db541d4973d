#pragma once
// The window calls of the Windows API that foreground forcing, stay-on-top and placement make,
// done on the Qt windows of this process (QWindow, or the window of a top-level QWidget).
//
// A window handle (HWND) is the native id of one of this process's windows (QWindow::winId(),
// QWidget::winId()); other programs' windows are not reachable here. Every call must be made on
// the GUI thread.

#include "winapi/last_error.h"

#include <QWindow>

class QWidget;

namespace WinApi {

using HWND = WId;

// ---- Qt forms, used by the Windows forms below ----

// The window of this process whose native id is hwnd, or null. Creates no native window.
QWindow* windowFromHandle(HWND hwnd);

// Shows the window (restoring it when minimised), raises it and asks the window system to
// activate it. Whether the window system lets it come in front of another program's window is the
// window system's choice. False for a null window or a widget that is not a top-level window.
bool bringToForeground(QWindow* window);
bool bringToForeground(QWidget* widget);

// Switches Qt::WindowStaysOnTopHint; the window keeps its visibility, position and size.
// False for a null window or a widget that is not a top-level window.
bool setStaysOnTop(QWindow* window, bool onTop);
bool setStaysOnTop(QWidget* widget, bool onTop);

// ---- Windows forms ----

using BOOL = bool;

constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = HWND(-1);
constexpr HWND HWND_NOTOPMOST = HWND(-2);

constexpr unsigned int SWP_NOSIZE = 0x0001;
constexpr unsigned int SWP_NOMOVE = 0x0002;
constexpr unsigned int SWP_NOZORDER = 0x0004;
constexpr unsigned int SWP_NOACTIVATE = 0x0010;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

constexpr unsigned int SPI_GETFOREGROUNDLOCKTIMEOUT = 0x2000;
constexpr unsigned int SPI_SETFOREGROUNDLOCKTIMEOUT = 0x2001;
constexpr unsigned int SPIF_UPDATEINIFILE = 0x01;
constexpr unsigned int SPIF_SENDCHANGE = 0x02;

constexpr DWORD ASFW_ANY = DWORD(-1);

// True when hwnd is one of this process's windows.
BOOL IsWindow(HWND hwnd);

// The active window of this process; 0 when none of its windows is active (another program's
// window may then be in front, which cannot be seen from here).
HWND GetForegroundWindow();

DWORD GetCurrentThreadId();
// The id of the GUI thread, which owns every window; processId (when given) receives this
// process's id. 0 with ERROR_INVALID_WINDOW_HANDLE for a handle that is no window.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);

// There is no input queue of another thread to share here: always false with
// ERROR_INVALID_PARAMETER.
BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL attach);

// SPI_GETFOREGROUNDLOCKTIMEOUT writes the time-out in ms (Windows' default, 200000) to *pvParam.
// SPI_SETFOREGROUNDLOCKTIMEOUT is refused (false, ERROR_ACCESS_DENIED): it would change a
// persisted user-profile setting for every program. Other actions: false, ERROR_INVALID_PARAMETER.
BOOL SystemParametersInfoW(unsigned int action, unsigned int uiParam, void* pvParam, unsigned int winIni);

// No process can be granted the right to take the foreground here: always false with
// ERROR_ACCESS_DENIED.
BOOL AllowSetForegroundWindow(DWORD processId);

// bringToForeground without showing: raises and asks for activation of a visible window.
// False for a hidden window, and with ERROR_INVALID_WINDOW_HANDLE for a handle that is no window.
BOOL SetForegroundWindow(HWND hwnd);

// SW_SHOWNORMAL and SW_RESTORE show the window in its normal state, SW_SHOW shows it,
// SW_HIDE hides it, SW_SHOWMINIMIZED and SW_MINIMIZE minimise it, SW_SHOWMAXIMIZED maximises it.
// Returns whether the window was visible before (Windows' meaning); an unknown command changes
// nothing and sets ERROR_INVALID_PARAMETER.
BOOL ShowWindow(HWND hwnd, int command);

// Only the stay-on-top switch: insertAfter HWND_TOPMOST or HWND_NOTOPMOST (or SWP_NOZORDER),
// with SWP_NOMOVE and SWP_NOSIZE; without SWP_NOACTIVATE the window is also brought to the
// foreground. Anything else: false with ERROR_INVALID_PARAMETER, nothing changed.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, unsigned int flags);

} // namespace WinApi
