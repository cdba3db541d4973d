/*
 * Resolves a web address template, publishes the result together with a load state, and brings
 * back pages the view could not load. reload() enters ELoading and calls doLoad(), which publishes
 * at once or waits for the token fetcher to call onTokenFetched(). A failure reported by the view
 * starts a timer; when it ends, requestReloadRights goes out and the reload manager's
 * doForceReloadView is passed on as reloadView. doLoad() and resolveUrl() are virtual, so a
 * subclass can change how the address is obtained.
 */
#include "Utils/url_loader.h"

#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/qvi/token_fetcher.h"
#include "zelcor/qvi/token_retriever.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_data.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/hashed_hex.h"
#include "zelcor/utils/url_reload_manager.h"
#include "zelcor/utils/web_button_helper.h"

#include "Utils/web_address.h"

#include <QPointer>
#include <QTimer>

namespace Utils {

namespace {

const QLatin1String PasswordPlaceholder("%(Password)");
const int FirstRetryDelayMs = 1000;
const int LongestRetryDelayMs = 60 * 1000;

bool isEncrypted(const QString& address)
{
    return address.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
}

QString hashed(const QUrl& url)
{
    // A resolved address can contain the password and the token, so log records use this form.
    return Zelcor::Utils::toHashedHex(url.toString());
}

} // namespace

struct UrlLoader::Private
{
    // Keeps its placeholders; each load resolves a fresh copy.
    QString urlTemplate;
    // The address published last; empty before the first load and after a refused or failed one.
    QUrl url;
    QString password;
    State state = ENone;
    // Null when the address is resolved without fetching a token.
    Zelcor::Qvi::TokenFetcher* tokenFetcher = nullptr;
    QPointer<Zelcor::Configuration::Config> config;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts;
    // Becomes null when the manager is destroyed, hence the checks before its use.
    QPointer<Zelcor::Utils::UrlReloadManager> reloadMgr;
    QTimer retry;
    int failures = 0; // of the view in a row
    bool refusedLogged = false;
};

UrlLoader::UrlLoader(const QString& url, bool fillPassword, const Zelcor::Configuration::Config* config,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Zelcor::Qvi::TokenRetriever* tokenRetriever,
    Zelcor::Utils::Credentials::CredentialsManager* credentials, Zelcor::Utils::UrlReloadManager* reloadManager,
    QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    qRegisterMetaType<Utils::UrlLoader::State>("Utils::UrlLoader::State");
    d->urlTemplate = url;
    d->config = const_cast<Zelcor::Configuration::Config*>(config);
    d->contacts = contacts;
    d->reloadMgr = reloadManager;
    d->retry.setSingleShot(true);
    CHECKED_CONNECT(&d->retry, &QTimer::timeout, this, &UrlLoader::retryFailedView);

    Zelcor::Utils::Credentials::CredentialsData data;
    // Kept only if wanted, present in the template and available; otherwise the placeholder is
    // later replaced with nothing. The form is Base64 of the Latin-1 bytes: "abc" is kept as
    // "YWJj".
    if (fillPassword && url.contains(PasswordPlaceholder, Qt::CaseInsensitive) && credentials
        && credentials->getCurrentCredentials(Zelcor::Utils::Credentials::ServiceId, data))
        d->password = QString::fromLatin1(data.getPassword().toLatin1().toBase64());

    if (Zelcor::Utils::WebButtonHelper::containsHVToken(url) && tokenRetriever && tokenRetriever->isAvailable()) {
        d->tokenFetcher = new Zelcor::Qvi::TokenFetcher(tokenRetriever, config, this);
        CHECKED_CONNECT(d->tokenFetcher, &Zelcor::Qvi::TokenFetcher::tokenFetched, this, &UrlLoader::onTokenFetched);
    }

    if (d->reloadMgr)
        CHECKED_CONNECT(d->reloadMgr, &Zelcor::Utils::UrlReloadManager::indicateNetworkDown, this,
            &Utils::UrlLoader::cannotLoadNetworkDown);
}

UrlLoader::UrlLoader(const QString& url, bool fillPassword, Zelcor::Sessions::SessionManagerBase* base, QObject* parent)
    : UrlLoader(url, fillPassword, base->config(), base->contactsManager(), base->tokenRetriever(),
        base->getCredentialsManager(), base->getUrlReloadManager(), parent)
{
    // The delegated constructor has finished, so the private data exists. The session must not be
    // null, since the initialiser above already dereferences it.
    connectToSession(base);
}

// Defined here because QScopedPointer needs the complete Private type to delete it.
UrlLoader::~UrlLoader() = default;

// A loader built without a session gets neither of these connections from its constructor; its
// owner or subclass has to make them.
void UrlLoader::connectToSession(Zelcor::Sessions::SessionManagerBase* base)
{
    if (base->getUrlReloadManager())
        CHECKED_CONNECT(
            base->getUrlReloadManager(), &Zelcor::Utils::UrlReloadManager::doReloadIfNeeded, this, &UrlLoader::reload);
    CHECKED_CONNECT(this, &UrlLoader::requestReloadRights, base->getUrlReloadManager(),
        &Zelcor::Utils::UrlReloadManager::onUrlLoadFailed);
}

QUrl UrlLoader::url() const
{
    return d->url;
}

UrlLoader::State UrlLoader::state() const
{
    return d->state;
}

QString UrlLoader::urlTemplate() const
{
    return d->urlTemplate;
}

const Zelcor::Configuration::Config* UrlLoader::config() const
{
    return d->config;
}

Zelcor::Utils::UrlReloadManager* UrlLoader::reloadManager() const
{
    return d->reloadMgr;
}

QString UrlLoader::languageCode()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    return settings.value(Zelcor::Setting::Keys::Language).toString();
}

void UrlLoader::reload()
{
    LOG_DEBUG << "Reload for " << hashed(d->url);
    ASSERT_RETURN(d->reloadMgr);
    const bool ostrelToken = isOstrel() && d->reloadMgr->ostrelTokenRequired();
    if (!d->reloadMgr->canReload(Zelcor::Utils::WebButtonHelper::containsContactToken(d->urlTemplate), ostrelToken))
        return;
    LOG_DEBUG << "In state: " << static_cast<int>(d->state);
    // A token may still be on its way; a second request must not start another fetch.
    if (d->state == ELoading)
        return;
    // Set before doLoad(), which may publish within the call: publish() relies on ELoading to
    // announce even an unchanged address.
    setState(ELoading);
    doLoad();
}

void UrlLoader::doLoad()
{
    if (!d->reloadMgr
        || !d->reloadMgr->canReload(Zelcor::Utils::WebButtonHelper::containsContactToken(d->urlTemplate), false)) {
        LOG_DEBUG << "Could not load.";
        // Leaves ELoading, or every later reload() would be turned away as already under way.
        setState(ENone);
        return;
    }
    if (d->tokenFetcher) {
        d->tokenFetcher->fetchToken();
        return;
    }
    publish(resolveUrl(QString(), false), false);
}

void UrlLoader::onTokenFetched(const QString& token, bool error)
{
    publish(resolveUrl(token, error), error);
}

QUrl UrlLoader::resolveUrl(const QString& token, bool error)
{
    if (error)
        return QUrl();
    QString address = d->urlTemplate;
    // Rewrites the address in place, so it runs before the https check, which must judge the
    // resolved address.
    Zelcor::Utils::WebButtonHelper::resolveUrl(d->contacts, d->config, address, languageCode(), token);
    // The password never travels unencrypted: over anything but https the placeholder stays empty.
    const bool withPassword = isEncrypted(address);
    if (!withPassword && !d->password.isEmpty())
        LOG_WARNING << "Password not filled in an address that is not https: " << Zelcor::Utils::toHashedHex(address);
    // Matched without regard to case, as in the constructor's test for the placeholder.
    address.replace(PasswordPlaceholder, withPassword ? d->password : QString(), Qt::CaseInsensitive);
    return QUrl(address, QUrl::TolerantMode);
}

void UrlLoader::publish(const QUrl& url, bool error)
{
    if (!error && !url.isEmpty() && !isServerPageAddress(url)) {
        if (!d->refusedLogged)
            LOG_WARNING << "Not loaded: " << hashed(url) << " is neither https nor a page of this machine";
        // One warning covers a run of refusals; a later publish that is not refused arms it again.
        d->refusedLogged = true;
        // Withdraws the previous address. As it is now empty, viewFailedToLoad() will not schedule
        // a retry for it.
        setUrl(QUrl(), d->state == ELoading);
        setState(EFailed);
        return;
    }
    d->refusedLogged = false;
    // Runs before setState() ends the load, so that the force flag still sees ELoading. A finished
    // load thus emits urlChanged even when the address is the same.
    setUrl(url, d->state == ELoading);
    setState(error ? EFailed : ESuccess);
}

void UrlLoader::setUrl(const QUrl& url, bool force)
{
    if (url == d->url && !force)
        return;
    LOG_DEBUG << "Url changed: [" << hashed(url) << "] != "
              << "[" << hashed(d->url) << "] by force: " << force;
    d->url = url;
    emit urlChanged(url);
}

void UrlLoader::setState(State state)
{
    if (state == d->state)
        return;
    d->state = state;
    emit stateChanged(state);
}

void UrlLoader::viewFailedToLoad()
{
    // Set before the early returns, so the failure shows even when no retry is started.
    setState(EFailed);
    if (d->url.isEmpty())
        return;
    ASSERT_RETURN(d->reloadMgr);
    // One retry per wait, however often the view failed meanwhile.
    if (d->retry.isActive())
        return;
    // The waits are 1000, 2000, 4000, 8000, 16000 and 32000 ms, then 60000: the seventh would be
    // 1000 << 6 = 64000 and is cut. Limiting the shift to 6 also keeps a long run of failures from
    // overflowing.
    const int delay = qMin(LongestRetryDelayMs, FirstRetryDelayMs << qMin(d->failures, 6));
    ++d->failures;
    if (d->failures == 1)
        LOG_WARNING << "View for " << hashed(d->url) << " failed to load; tried again after growing waits";
    else
        LOG_DEBUG << "View for " << hashed(d->url) << " failed again; next try in " << delay << " ms";
    d->retry.start(delay);
}

void UrlLoader::viewLoaded()
{
    // A loaded page needs no pending retry, and the cleared count brings the next wait back to
    // 1000 ms.
    d->retry.stop();
    if (d->failures > 0)
        LOG_INFO << "View for " << hashed(d->url) << " loaded after " << d->failures << " failure(s)";
    d->failures = 0;
}

int UrlLoader::retryDelayMs() const
{
    // The full wait the timer was started with, not the time left.
    return d->retry.isActive() ? d->retry.interval() : 0;
}

void UrlLoader::retryFailedView()
{
    d->retry.stop();
    ASSERT_RETURN(d->reloadMgr);
    // An earlier request may still be unanswered; dropping its connection first keeps one reload
    // signal from being handled twice. The new connection precedes the request because the answer
    // may come during the emit.
    disconnect(d->reloadMgr, &Zelcor::Utils::UrlReloadManager::doForceReloadView, this, &UrlLoader::handleReloadView);
    CHECKED_CONNECT(
        d->reloadMgr, &Zelcor::Utils::UrlReloadManager::doForceReloadView, this, &UrlLoader::handleReloadView);
    emit requestReloadRights();
}

void UrlLoader::handleReloadView()
{
    // The connection serves one answer; left in place, a later signal of the manager would reload
    // a page that has not failed.
    if (d->reloadMgr)
        disconnect(
            d->reloadMgr, &Zelcor::Utils::UrlReloadManager::doForceReloadView, this, &UrlLoader::handleReloadView);
    emit reloadView();
}

} // namespace Utils
