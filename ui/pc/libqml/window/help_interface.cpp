#include "libqml/window/help_interface.h"

#include "Utils/app_logging.h"
#include "zelcor/setting/settings.h"

#include <QDesktopServices>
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
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("context"), context);
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    query.addQueryItem(QStringLiteral("lang"), settings.value(Zelcor::Setting::Keys::Language, QString()).toString());
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

} // namespace Utils
