/*
 * Builds the address of the Ostrel page from the configured URL, the login's token and a set of
 * query items. A load runs from doLoad() to handleToken(), which fetches the token, has
 * resolveUrl() build the address and publishes the result. resolveUrl() lets the base class
 * resolve the URL first and then passes it to addQueries(). The login is held by a guarded pointer
 * and may be missing at any time; the page then loads without a token.
 */
#include "Utils/ostrel_url_loader.h"

#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/web_message_origin.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/url_reload_manager.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace Utils {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// What a configured address may carry that only the login should say.
const char* const CredentialKeys[] = { "vrt", "id", "password" };
const QLatin1String TokenKey("ostrelLoginToken");

// QUrlQuery writes a null value without "="; every item here has one, also when empty.
QString itemValue(const QString& value)
{
    // With a null value the item would read "lang", with an empty one "lang=".
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

// `base` must not be null: the base class arguments and the login are read from it before the body
// runs.
OstrelUrlLoader::OstrelUrlLoader(
    const QString& url, bool fillPassword, Zelcor::Sessions::SessionManagerBase* base, QObject* parent)
    : UrlLoader(url, fillPassword, base->config(), base->contactsManager(), nullptr, base->getCredentialsManager(),
        base->getUrlReloadManager(), parent)
    , m_OstrelLogin(base->getOstrelLogin())
{
    connectToSession(base);
    CHECKED_CONNECT(base, &Zelcor::Sessions::SessionManagerBase::reloadOstrel, this, &UrlLoader::reload);
}

void OstrelUrlLoader::doLoad()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    // The second argument tells the manager whether there is a login. Without a manager, or when
    // it refuses, nothing is published and the state goes to ENone.
    if (reloadManager() && reloadManager()->canReload(false, !m_OstrelLogin.isNull()))
        handleToken();
    else
        setState(ENone);
}

void OstrelUrlLoader::handleToken()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    const QString token = encodedToken();
    // No login at all is no error: the page then loads without a token.
    const bool error = m_OstrelLogin && token.isEmpty();
    publish(resolveUrl(token, error), error);
}

QString OstrelUrlLoader::encodedToken() const
{
    // A token such as "a+b=" becomes "a%2Bb%3D", so its characters cannot be taken for query
    // syntax. This encoded form is used both for resolving the URL and for the query item.
    return m_OstrelLogin ? QString::fromLatin1(QUrl::toPercentEncoding(m_OstrelLogin->getOstrelToken())) : QString();
}

QUrl OstrelUrlLoader::resolveUrl(const QString& token, bool error)
{
    // With a login but no token an empty URL is published together with the error flag.
    if (error) {
        LOG_WARNING << "Error no token.";
        return QUrl();
    }
    return addQueries(UrlLoader::resolveUrl(token, false).toString(QUrl::PrettyDecoded));
}

bool OstrelUrlLoader::analyticsEnabled() const
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // Both the configuration and the user's setting must agree; a setting that was never stored
    // counts as agreement.
    return config() && config()->value(Ids::OstrelAnalyticsEnabled).toBool()
        && settings.value(Zelcor::Setting::Keys::OstrelAnalyticsAllowed, true).toBool();
}

QUrl OstrelUrlLoader::addQueries(const QString& url)
{
    QUrl address(url, QUrl::TolerantMode);
    // Items are appended after the configured ones; none replaces an item of the same key.
    QUrlQuery query(address.query(QUrl::PrettyDecoded));
    const auto text = [this](int id) { return itemValue(config() ? config()->value(id).toString() : QString()); };
    if (analyticsEnabled()) {
        LOG_DEBUG << "Analytics enabled.";
        query.addQueryItem(QStringLiteral("serviceProviderId"), text(Ids::AnalyticsServiceProviderId));
        query.addQueryItem(QStringLiteral("resellerId"), text(Ids::AnalyticsResellerId));
        query.addQueryItem(QStringLiteral("companyId"), text(Ids::AnalyticsCompanyId));
    } else {
        LOG_DEBUG << "Analytics disabled.";
        // The three ids are still sent, but empty, so the page finds the same keys in both cases.
        query.addQueryItem(QStringLiteral("serviceProviderId"), QStringLiteral(""));
        query.addQueryItem(QStringLiteral("resellerId"), QStringLiteral(""));
        query.addQueryItem(QStringLiteral("companyId"), QStringLiteral(""));
        query.addQueryItem(QStringLiteral("noostrelmetrics"), QStringLiteral("yes"));
    }
    query.addQueryItem(QStringLiteral("app_name"), itemValue(QCoreApplication::applicationName()));
    query.addQueryItem(QStringLiteral("lang"), itemValue(languageCode()));
    // Without a login the configured items stay in the query as they are.
    if (m_OstrelLogin) {
        for (const char* key : CredentialKeys)
            query.removeQueryItem(QLatin1String(key));
        if (m_OstrelLogin->useTokenInQuery()) {
            // Removed before the new one is added: the other way round, an address without a
            // configured token would lose the item just appended.
            query.removeQueryItem(TokenKey);
            query.addQueryItem(TokenKey, encodedToken());
        }
    }
    address.setQuery(query.toString(QUrl::PrettyDecoded), QUrl::TolerantMode);
    return address;
}

QString OstrelUrlLoader::messageTargetOrigin(const QUrl& shownUrl) const
{
    return webMessageTargetOrigin(url(), shownUrl);
}

} // namespace Utils
