/*
 * Builds the help page's URL from the configured address, the caller's context and the saved
 * language, then hands it to the browser.
 */
#include "libqml/window/help_interface.h"

#include "Utils/app_logging.h"
#include "Utils/browser_page.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/help_page.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace Utils {

void HelpInterface::openHelp(const QString& context)
{
    const QString address = Zelcor::Setting::Settings::KHelpFileUrl.trimmed();
    if (address.isEmpty()) {
        LOG_INFO << "No help address configured";
        return;
    }
    QUrl url = QUrl::fromUserInput(address);
    // Starts from the query the address already has, because setQuery below replaces it as a
    // whole.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("context"), context);
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // With no saved language, "lang" is still sent, with an empty value.
    query.addQueryItem(QStringLiteral("lang"), settings.value(Zelcor::Setting::Keys::Language, QString()).toString());
    url.setQuery(query);
    // A page no browser takes is said to the user, not dropped.
    BrowserPage::open(
        Zelcor::Utils::browsableHelpPage(url), QCoreApplication::translate("Utils::HelpInterface", "Help"));
}

} // namespace Utils
