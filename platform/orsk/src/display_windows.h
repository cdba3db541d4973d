#pragma once
// The top-level windows of every program on the X display the application shows on, read over
// a connection of our own: what a user may share besides whole screens. Off the X display
// (offscreen, Wayland) there are none. GUI thread only.

#include <QList>
#include <QRect>
#include <QString>

namespace OrskClient {

struct DisplayWindow
{
    qint64 windowId = 0;
    qint64 processId = 0; // 0 when the program does not say
    QString title;
    QString applicationName;
    QRect geometry;
    bool minimized = false;
};

class DisplayWindows
{
public:
    DisplayWindows() = delete;

    // False unless the application runs on an X display.
    static bool available();
    // The windows, with the window manager's client list when there is one, else the shown
    // named children of the root window.
    static QList<DisplayWindow> list();
    // The listed window with that id, if any.
    static bool find(qint64 windowId, DisplayWindow* found);
};

} // namespace OrskClient
