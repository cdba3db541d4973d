/*
 * Offers a page to the desktop and, when the address is invalid or not accepted, logs it and tells
 * the user.
 */
#include "Utils/browser_page.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"

#include <QDesktopServices>

namespace Utils {

bool BrowserPage::open(const QUrl& page, const QString& title)
{
    if (page.isValid() && QDesktopServices::openUrl(page))
        return true;
    LOG_ERROR << "No browser opened " << page.toString();
    // A file URL is shown as a local path.
    Dialogs::MessageWindow::showMessage(title,
        tr("Failed to launch default web browser with the following address: %1")
            .arg(page.toString(QUrl::PreferLocalFile)),
        false, QDialogButtonBox::Ok);
    return false;
}

} // namespace Utils
