#pragma once
// Opens a page in the desktop's browser and says so when no browser takes it, instead of
// leaving the user's click without any answer.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace Utils {

class BrowserPage
{
    Q_DECLARE_TR_FUNCTIONS(Utils::BrowserPage)
public:
    // Opens `page`; when that fails, a message box titled `title` names the address. Whether the
    // page was handed to a browser.
    static bool open(const QUrl& page, const QString& title);
};

} // namespace Utils
