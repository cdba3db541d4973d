/*
 * Makes the page loader and reads the stored view switch in the constructor, then turns the page's
 * links into a browser call or the viewAsked signal. A null loader marks a view that was not
 * offered, as nothing creates one later. setEnabled changes only the state in memory and signals
 * it; it does not write the setting.
 */
#include "libqml/components/MainWindow/ostrel_section.h"

#include "Utils/app_logging.h"
#include "Utils/ostrel_url_loader.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/hashed_hex.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// A link from a web page may name any address: only web pages go to the browser, never local
// files or other programs' link schemes.
void openInBrowser(const QString& address)
{
    const QUrl target(address);
    // An address without a scheme, such as "page.html", gives an empty string here and is refused
    // like any other non-web address.
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        LOG_WARNING << "Ostrel link not opened: not a web address (" << Zelcor::Utils::toHashedHex(address) << ")";
        return;
    }
    QDesktopServices::openUrl(target);
}

} // namespace

OstrelSection::OstrelSection(
    Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* config, QObject* parent)
    : QObject(parent)
{
    const bool offered = config && config->value(Ids::OstrelEnabled).toBool();
    if (!offered || !session)
        return;
    m_UrlLoader = new Utils::OstrelUrlLoader(config->value(Ids::OstrelUrl).toString(), true, session, this);
    m_UrlLoader->reload();
    using Zelcor::Setting::Settings;
    // `offered` is true at this point, so a user with no stored choice starts with the view on.
    m_Enabled = Settings(Zelcor::Setting::SettingKey::Application)
                    .value(Zelcor::Setting::Keys::OstrelViewEnabled, offered)
                    .toBool();
}

void OstrelSection::setEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    emit enabledChanged();
}

void OstrelSection::followCommandLink(const QString& link)
{
    const QUrl url(link);
    // The command is the host part of the link. QUrl lowercases hosts, so the lower-case names
    // below match however the page spells them.
    const QString command = url.host(QUrl::FullyDecoded);
    if (command == QLatin1String("openurl"))
        openInBrowser(QUrlQuery(url).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded));
    else if (command == QLatin1String("showostrellinks"))
        emit viewAsked();
    else
        LOG_WARNING << "Unknown ostrel command " << link;
}

} // namespace QML
