/*
 * Entry point for listing share sources and capturing them. Synchronous captures run directly on
 * the GUI thread and return an Option; asynchronous ones return a future at once, grab in a queued
 * call on the GUI thread and convert the picture on a worker of CapturePool. The listings use the
 * X display's windows when there is one and this process's own windows otherwise, and return an
 * empty list off the GUI thread. The ids they hand out are the ones the capture methods take.
 */
#include "orsk/scraping_object_manager.h"

#include "capture_pool.h"
#include "display_windows.h"
#include "orsk/scraping_object.h"
#include "orsk/window_information_object.h"
#include "orsk_log.h"
#include "own_windows.h"
#include "screen_grabber.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QThreadPool>
#include <QWeakPointer>

namespace OrskClient {

namespace {

using ImageFuture = Future<QImage>;

// Worker side: hands out a picture in one fixed format, detached from the GUI's buffer.
void completeCapture(const QSharedPointer<ImageFuture>& future, const QImage& picture)
{
    // A null picture has to fail the future, or its holder would wait without an answer.
    if (picture.isNull()) {
        future->setFailed();
        return;
    }
    // The conversion is the work kept off the GUI thread. A synchronous capture skips it and
    // returns the picture in the format the grab gave.
    future->setResult(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// Shared path of the three synchronous getters. The thread is tested here, ahead of the same test
// in ScreenGrabber::grab(), so that the log record carries the getter's name. A null picture
// becomes an empty Option, so callers need not test for null images.
Option<QImage> captureNow(ScrapingObject::SourceType type, qint64 id, const char* function)
{
    if (!ScreenGrabber::onGuiThread()) {
        // Logged as the caller's record: the caller is what asked off the GUI thread.
        Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, function, Qor::Core::Logging::LevelError, "OrskLogger")
                .stream()
            << "synchronous capture is only possible on the GUI thread";
        return Option<QImage>::none();
    }
    const QImage picture = ScreenGrabber::grab(type, id);
    return picture.isNull() ? Option<QImage>::none() : Option<QImage>::some(picture);
}

// Shared path of the three asynchronous getters, callable from a thread other than the GUI's. The
// future goes through three stages: created here, grabbed for on the GUI thread, completed on a
// worker. Without an application it is returned already failed.
QSharedPointer<ImageFuture> captureLater(ScrapingObject::SourceType type, qint64 id)
{
    // deleteLater: the last holder may well be a worker thread.
    QSharedPointer<ImageFuture> future(new ImageFuture(), &QObject::deleteLater);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        ORSK_LOG_ERROR << "no application to capture in";
        future->setFailed();
        return future;
    }
    // Its signals are meant for the GUI thread, whoever asked.
    if (future->thread() != app->thread())
        future->moveToThread(app->thread());

    // The queued call holds a weak reference, so dropping the future before its turn cancels the
    // capture. A strong one would keep it alive and grab for nobody.
    const QWeakPointer<ImageFuture> weak = future;
    // Queued even when called on the GUI thread, so the caller has the future in hand and can
    // connect to its signals before the grab starts.
    QMetaObject::invokeMethod(
        app,
        [weak, type, id]() {
            const QSharedPointer<ImageFuture> pending = weak.toStrongRef();
            if (!pending)
                return; // nobody waits for it any more
            const QImage picture = ScreenGrabber::grab(type, id);
            QThreadPool* pool = CapturePool::instance();
            if (!pool) {
                // Without a pool the future is failed right here instead of being left pending.
                completeCapture(pending, QImage());
                return;
            }
            // The job's own strong reference keeps the future alive until it is completed, even if
            // the caller lets go meanwhile.
            pool->start([pending, picture]() { completeCapture(pending, picture); });
        },
        Qt::QueuedConnection);
    return future;
}

} // namespace

Option<QImage> ScrapingObjectManager::getWindowImage(qint64 windowId)
{
    return captureNow(ScrapingObject::Window, windowId, "ScrapingObjectManager::getWindowImage");
}

Option<QImage> ScrapingObjectManager::getApplicationImage(qint64 processId)
{
    return captureNow(ScrapingObject::Application, processId, "ScrapingObjectManager::getApplicationImage");
}

Option<QImage> ScrapingObjectManager::getDisplayImage(qint64 displayId)
{
    return captureNow(ScrapingObject::Display, displayId, "ScrapingObjectManager::getDisplayImage");
}

QSharedPointer<Future<QImage>> ScrapingObjectManager::asyncGetWindowImage(qint64 windowId)
{
    return captureLater(ScrapingObject::Window, windowId);
}

QSharedPointer<Future<QImage>> ScrapingObjectManager::asyncGetApplicationImage(qint64 processId)
{
    return captureLater(ScrapingObject::Application, processId);
}

QSharedPointer<Future<QImage>> ScrapingObjectManager::asyncGetDisplayImage(qint64 displayId)
{
    return captureLater(ScrapingObject::Display, displayId);
}

// Device pixel ratio of one of this process's windows: 2.0 means two device pixels per logical
// pixel in both directions. A zero id, an unknown window or a call off the GUI thread gives the
// neutral 1.0.
double ScrapingObjectManager::getScalingFactor(WId window)
{
    if (window == 0 || !ScreenGrabber::onGuiThread())
        return 1.0;
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    for (QWindow* candidate : windows) {
        // handle() is tested first because winId() would create a native window for a QWindow that
        // has none.
        if (candidate->handle() && candidate->winId() == window)
            return candidate->devicePixelRatio();
    }
    return 1.0;
}

QList<ScrapingObject*> ScrapingObjectManager::getDisplays(QObject* parent)
{
    QList<ScrapingObject*> displays;
    if (!ScreenGrabber::onGuiThread())
        return displays;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A display's id is its index in screens(), the same index ScreenGrabber::grabDisplay() looks
    // up. It is valid for the current set of screens; plugging one in or out can shift it.
    for (int index = 0; index < screens.size(); ++index)
        displays.append(new ScrapingObject(ScrapingObject::Display, index, screens.at(index)->name(), parent));
    return displays;
}

// The new objects belong to parent; with a null parent the caller has to delete them. The same
// holds for getDisplays() and getWindows().
QList<ScrapingObject*> ScrapingObjectManager::getApplications(QObject* parent)
{
    QList<ScrapingObject*> applications;
    if (!ScreenGrabber::onGuiThread())
        return applications;
    if (DisplayWindows::available()) {
        // One per program that shows a window and says which process it is.
        QList<qint64> seen;
        for (const DisplayWindow& window : DisplayWindows::list()) {
            // Process 0 means the program did not say, so it could not be found again by id. Of
            // several windows of one process the first not minimized gives the name: processes 70,
            // 70, 0, 81 yield two entries, 70 and 81.
            if (window.processId <= 0 || window.minimized || seen.contains(window.processId))
                continue;
            seen.append(window.processId);
            applications.append(
                new ScrapingObject(ScrapingObject::Application, window.processId, window.applicationName, parent));
        }
        return applications;
    }
    const QList<QWindow*> windows = OwnWindows::capturable();
    for (QWindow* window : windows) {
        if (OwnWindows::isShowing(window)) {
            applications.append(new ScrapingObject(ScrapingObject::Application, QCoreApplication::applicationPid(),
                QGuiApplication::applicationDisplayName(), parent));
            // All these windows belong to this one process, so a single showing window is enough
            // for its single entry.
            break;
        }
    }
    return applications;
}

// Unlike getApplications(), this keeps minimized windows and marks them, leaving it to the caller
// to show or skip them.
QList<WindowInformationObject*> ScrapingObjectManager::getWindows(QObject* parent)
{
    QList<WindowInformationObject*> infos;
    if (!ScreenGrabber::onGuiThread())
        return infos;
    if (DisplayWindows::available()) {
        for (const DisplayWindow& window : DisplayWindows::list()) {
            infos.append(new WindowInformationObject(window.windowId, window.processId, window.title,
                window.applicationName, window.geometry, window.minimized, parent));
        }
        return infos;
    }
    const QList<QWindow*> windows = OwnWindows::capturable();
    for (QWindow* window : windows) {
        infos.append(new WindowInformationObject(static_cast<qint64>(window->winId()),
            QCoreApplication::applicationPid(), window->title(), QGuiApplication::applicationDisplayName(),
            window->geometry(), OwnWindows::isMinimized(window), parent));
    }
    return infos;
}

} // namespace OrskClient
