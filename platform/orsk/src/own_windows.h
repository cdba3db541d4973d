#pragma once
// The windows this library may capture: the process's own visible top-level windows and dialogs
// that already have a native window. Windows of other processes are never listed or captured.
// GUI thread only.

#include <QList>
#include <QtGlobal>

class QWindow;

namespace OrskClient {

class OwnWindows
{
public:
    OwnWindows() = delete;

    static QList<QWindow*> capturable();
    // The capturable window with that native id, or null.
    static QWindow* find(qint64 windowId);
    // Visible and not minimized: something to take a picture of.
    static bool isShowing(const QWindow* window);
    static bool isMinimized(const QWindow* window);
};

} // namespace OrskClient
