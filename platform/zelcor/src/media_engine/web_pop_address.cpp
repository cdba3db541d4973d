/*
 * Works out the page address that goes with a call. webPopAddress looks the far end up in the
 * server's directory, then either hands back that user's own page or passes the stored address and
 * a number to webPopAddressWithNumber, which puts the number in. Neither function keeps state; the
 * setting is read afresh on each call.
 */
#include "web_pop_address.h"

#include "zelcor/configuration/config_ids.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor/simulation/server/server_configuration.h"

#include <QUrl>
#include <QUrlQuery>

namespace Zelcor {
namespace MediaEngine {

QString webPopAddressWithNumber(const QString& address, const QString& number)
{
    if (address.contains(QLatin1String("%1")))
        return QString(address).replace(QLatin1String("%1"), QString::fromLatin1(QUrl::toPercentEncoding(number)));
    // Query items already in the address are kept: "a=1" with +49 becomes "a=1&number=%2B49".
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("number"), QString::fromLatin1(QUrl::toPercentEncoding(number)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString webPopAddress(const Simulation::Server& server, bool incoming, const QString& remoteAddress)
{
    const Simulation::DirectoryUser user = server.directory().find(remoteAddress);
    const QString stored = Setting::Settings(Setting::SettingKey::User).value(Setting::Keys::WebpopUrl).toString();
    if (!incoming || stored.trimmed().isEmpty()
        || !server.configuration().value(Configuration::Ids::WebPopEnabled).toBool())
        return user.web.trimmed();
    // A caller the directory knows is looked up by its work number, any other by its address.
    const QString number = user.workPhone.isEmpty() ? remoteAddress : user.workPhone;
    return webPopAddressWithNumber(stored.trimmed(), number);
}

} // namespace MediaEngine
} // namespace Zelcor
