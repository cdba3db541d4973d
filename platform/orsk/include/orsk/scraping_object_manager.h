#pragma once
// Entry point of the screen-capture library: pictures of displays, applications and windows,
// synchronous or as futures, the lists of what can be captured, and the screen scaling factor.
//
// Identifiers: a display is its index in QGuiApplication::screens(); an application is a process
// id; a window is its native id (WId). On an X display the windows and programs of the whole
// display can be captured; elsewhere only this process's own. An identifier that names nothing
// gives no picture (none, or a failed future).
//
// Captures touch the window system and so run on the GUI thread. The synchronous calls must be
// made there and return at once with none elsewhere. The asynchronous calls may be made from any
// thread: the picture is taken on the GUI thread in a later turn of its event loop, and the future
// is completed by one of the library's worker threads; its signal reaches the GUI thread queued.

#include "orsk/future.h"
#include "orsk/option.h"

#include <QImage>
#include <QList>
#include <QSharedPointer>
#include <QWindow>

namespace OrskClient {

class ScrapingObject;
class WindowInformationObject;

class ScrapingObjectManager
{
public:
    ScrapingObjectManager() = delete;

    static Option<QImage> getWindowImage(qint64 windowId);
    static Option<QImage> getApplicationImage(qint64 processId);
    static Option<QImage> getDisplayImage(qint64 displayId);

    static QSharedPointer<Future<QImage>> asyncGetWindowImage(qint64 windowId);
    static QSharedPointer<Future<QImage>> asyncGetApplicationImage(qint64 processId);
    static QSharedPointer<Future<QImage>> asyncGetDisplayImage(qint64 displayId);

    // The device pixel ratio of the screen showing that window of this process; 1.0 for any
    // other handle, off the GUI thread, or without a GUI application.
    static double getScalingFactor(WId window);

    // Lists read on the GUI thread (empty elsewhere); the caller owns the objects (given parent).
    // One scraper per screen, named by the screen.
    static QList<ScrapingObject*> getDisplays(QObject* parent = nullptr);
    // On an X display each program that shows a window; elsewhere this process, when it shows
    // at least one capturable window.
    static QList<ScrapingObject*> getApplications(QObject* parent = nullptr);
    // On an X display its top-level windows; elsewhere this process's own top-level windows
    // and dialogs that have a native window.
    static QList<WindowInformationObject*> getWindows(QObject* parent = nullptr);
};

} // namespace OrskClient
