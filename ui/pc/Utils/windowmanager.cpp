/*
 * Lets one emission reach all registered widgets. Deletion goes through deleteLater, so it waits
 * for the event loop, and Qt drops a destroyed widget's connections, so nothing has to be
 * unregistered.
 */
#include "Utils/windowmanager.h"

#include "Utils/app_logging.h"

#include <QWidget>

namespace Utils {

void WindowManager::registerWindow(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    CHECKED_CONNECT(this, &WindowManager::hideWindows, window, &QWidget::hide);
    CHECKED_CONNECT(this, &WindowManager::deleteWindows, window, &QObject::deleteLater);
    CHECKED_CONNECT(this, &WindowManager::closeWindows, window, &QWidget::close);
}

void WindowManager::cbSessionClosed()
{
    emit hideWindows();
    emit deleteWindows();
}

void WindowManager::cbSigningOut()
{
    emit closeWindows();
}

} // namespace Utils
