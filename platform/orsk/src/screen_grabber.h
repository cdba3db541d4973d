#pragma once
// Takes one picture of a display, an application or a window through QScreen::grabWindow.
// GUI thread only; a source that names nothing or gives no picture yields a null image.

#include "orsk/scraping_object.h"

#include <QImage>

namespace OrskClient {

class ScreenGrabber
{
public:
    ScreenGrabber() = delete;

    // True on the thread of a running QGuiApplication, the only place a capture may run.
    static bool onGuiThread();
    static QImage grab(ScrapingObject::SourceType type, qint64 id);

private:
    static QImage grabDisplay(qint64 displayId);
    static QImage grabWindow(qint64 windowId);
    static QImage grabApplication(qint64 processId);
    // Windows and programs of the X display other than this process.
    static QImage grabDisplayWindow(qint64 windowId);
    static QImage grabDisplayApplication(qint64 processId);
};

} // namespace OrskClient
