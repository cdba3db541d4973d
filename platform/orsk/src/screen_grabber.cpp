/*
 * Turns a source type and id into one picture. grab() checks the thread and picks the method for
 * the type; windows and applications are first looked for in this process and then on the X
 * display. An application is pieced together from separate grabs of its windows on a transparent
 * canvas. Failures are logged where they are noticed and come back as a null image, so callers
 * have a single case to test.
 */
#include "screen_grabber.h"

#include "display_windows.h"
#include "orsk_log.h"
#include "own_windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace OrskClient {

bool ScreenGrabber::onGuiThread()
{
    // A plain core application (a test, a tool) has no screens to grab.
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The cast gives null both without an application and for a plain core application, so either
    // answers false.
    return application && QThread::currentThread() == application->thread();
}

QImage ScreenGrabber::grab(ScrapingObject::SourceType type, qint64 id)
{
    if (!onGuiThread()) {
        ORSK_LOG_ERROR << "capture refused off the GUI thread";
        return QImage();
    }
    switch (type) {
    case ScrapingObject::Display:
        return grabDisplay(id);
    case ScrapingObject::Application:
        return grabApplication(id);
    case ScrapingObject::Window:
        return grabWindow(id);
    }
    // Reached only for a value outside the enumerators.
    return QImage();
}

QImage ScreenGrabber::grabDisplay(qint64 displayId)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Two screens accept the ids 0 and 1. The range is tested in 64 bits, before the cast to int
    // could cut a large id down to a valid index.
    if (displayId < 0 || displayId >= screens.size()) {
        ORSK_LOG_WARNING << "no display " << displayId;
        return QImage();
    }
    // Window id 0 makes QScreen::grabWindow take the whole screen.
    const QImage picture = screens.at(static_cast<int>(displayId))->grabWindow(0).toImage();
    if (picture.isNull())
        ORSK_LOG_INFO << "display " << displayId << " gave no picture";
    return picture;
}

QImage ScreenGrabber::grabWindow(qint64 windowId)
{
    // Own windows come first because Qt knows their state and screen directly. An id not found
    // among them may still belong to another program.
    QWindow* window = OwnWindows::find(windowId);
    if (!window)
        return grabDisplayWindow(windowId);
    if (!OwnWindows::isShowing(window) || !window->screen()) {
        ORSK_LOG_INFO << "window " << windowId << " is not showing";
        return QImage();
    }
    return window->screen()->grabWindow(window->winId()).toImage();
}

QImage ScreenGrabber::grabApplication(qint64 processId)
{
    if (processId != QCoreApplication::applicationPid())
        return grabDisplayApplication(processId);
    // The application is the union of its showing windows, each drawn where it stands.
    QList<QWindow*> windows;
    QRect bounds;
    for (QWindow* window : OwnWindows::capturable()) {
        if (!OwnWindows::isShowing(window) || !window->screen())
            continue;
        windows.append(window);
        // A null rectangle united with another gives the other, so the first window sets the
        // bounds.
        bounds |= window->geometry();
    }
    if (windows.isEmpty() || bounds.isEmpty()) {
        ORSK_LOG_INFO << "application " << processId << " shows no window";
        return QImage();
    }
    // Areas no window covers stay transparent, which needs a format with alpha.
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    bool drewAny = false;
    QPainter painter(&picture);
    for (QWindow* window : windows) {
        const QImage part = window->screen()->grabWindow(window->winId()).toImage();
        if (part.isNull())
            continue;
        // Bounds start at the leftmost and topmost window edge, so subtracting that corner gives
        // canvas positions. Windows at (100,100) sized 200x100 and at (250,150) sized 100x100 need
        // a 250x150 canvas, with the second drawn at (150,50). The target size scales a grab that
        // has more pixels than the window's logical size.
        painter.drawImage(QRect(window->geometry().topLeft() - bounds.topLeft(), window->geometry().size()), part);
        drewAny = true;
    }
    painter.end();
    // If all grabs failed the canvas is merely transparent; a null image reports that as a
    // failure.
    return drewAny ? picture : QImage();
}

QImage ScreenGrabber::grabDisplayWindow(qint64 windowId)
{
    DisplayWindow window;
    // The lookup reads the display afresh, so a window closed since it was listed is refused here
    // and not grabbed by a stale id.
    if (!DisplayWindows::find(windowId, &window)) {
        ORSK_LOG_WARNING << "no capturable window " << windowId;
        return QImage();
    }
    if (window.minimized || !QGuiApplication::primaryScreen()) {
        ORSK_LOG_INFO << "window " << windowId << " is not showing";
        return QImage();
    }
    return QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(windowId)).toImage();
}

QImage ScreenGrabber::grabDisplayApplication(qint64 processId)
{
    QList<DisplayWindow> windows;
    QRect bounds;
    // Process id 0 marks windows whose program is unknown; matching it would join unrelated
    // programs into one picture.
    if (processId > 0) {
        for (const DisplayWindow& window : DisplayWindows::list()) {
            if (window.processId != processId || window.minimized)
                continue;
            windows.append(window);
            bounds |= window.geometry;
        }
    }
    if (windows.isEmpty() || bounds.isEmpty() || !QGuiApplication::primaryScreen()) {
        ORSK_LOG_WARNING << "no capturable application " << processId;
        return QImage();
    }
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    bool drewAny = false;
    QPainter painter(&picture);
    for (const DisplayWindow& window : qAsConst(windows)) {
        const QImage part = QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(window.windowId)).toImage();
        if (part.isNull())
            continue;
        // Same placement as in grabApplication(), with root coordinates taken from the window
        // list.
        painter.drawImage(QRect(window.geometry.topLeft() - bounds.topLeft(), window.geometry.size()), part);
        drewAny = true;
    }
    painter.end();
    return drewAny ? picture : QImage();
}

} // namespace OrskClient
