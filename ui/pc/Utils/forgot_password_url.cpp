/*
 * Builds the help address from the configured one and adds the chosen language to its query.
 */
#include "Utils/forgot_password_url.h"

#include "zelcor/setting/settings.h"

#include <QUrlQuery>

namespace Utils {

QUrl forgotPasswordUrl()
{
    QUrl url = QUrl::fromUserInput(Zelcor::Setting::Settings::KForgotPasswordUrl.trimmed());
    if (url.isEmpty())
        return url;
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    const QString lang = settings.value(Zelcor::Setting::Keys::Language).toString();
    if (!lang.isEmpty()) {
        // Starting from the address's own query keeps its items, since setQuery() replaces the
        // whole query.
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("lang"), lang);
        url.setQuery(query);
    }
    return url;
}

} // namespace Utils
