/*
 * Turns a click on a web button into an opened address. The handleLink overloads choose a target
 * and meet in handleLinkAt, which either resolves and opens the address at once or parks it with
 * its target until the handler delivers a token. Both paths end in open, the one place that acts
 * on the target. The request id is the sole tie between a token and its click, so several links
 * may wait at the same time.
 */
#include "Utils/web_button_ui_helper.h"

#include "Utils/app_logging.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/services/web_button_link.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace Utils {

namespace {

const QLatin1String KeloPrefix("kelo:");

const QStringList& locallyDelegatedSchemes()
{
    static const QStringList schemes { QStringLiteral("kelo"), QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("file") };
    return schemes;
}

} // namespace

WebButtonUiHelper::WebButtonUiHelper(Zelcor::Services::WebButtonHandler* handler, QObject* parent)
    : QObject(parent)
    , m_Handler(handler)
{
    CHECKED_CONNECT(m_Handler, &Zelcor::Services::WebButtonHandler::loginTokenReceived, this,
        &WebButtonUiHelper::onLoginTokenReceived);
}

bool WebButtonUiHelper::isKelo(const QString& url) const
{
    return url.startsWith(KeloPrefix, Qt::CaseSensitive);
}

bool WebButtonUiHelper::delegatesLocallyAllowed(const QString& url) const
{
    // An address without a colon, or with one at the very start, yields an empty scheme, which is
    // not in the list and so is refused.
    const int colon = url.indexOf(QLatin1Char(':'));
    const QString scheme = colon > 0 ? url.left(colon) : QString();
    return locallyDelegatedSchemes().contains(scheme, Qt::CaseSensitive);
}

bool WebButtonUiHelper::isLoginTokenRequired(const QString& url) const
{
    return m_Handler->isLoginTokenRequired(url);
}

void WebButtonUiHelper::handleLink(const QString& url, bool targetMain)
{
    handleLinkAt(url, targetMain ? MainWindow : SystemBrowser);
}

void WebButtonUiHelper::handleLink(Zelcor::Services::WebButtonLink* link)
{
    ASSERT_RETURN(link);
    int target = link->getTarget();
    // A scheme outside the list, such as mailto, cannot be shown in the main window, so the system
    // browser call takes it instead.
    if (target == MainWindow && !delegatesLocallyAllowed(link->getUrl()))
        target = SystemBrowser;
    handleLinkAt(link->getUrl(), target);
}

void WebButtonUiHelper::handleLink()
{
    const QString url = m_Handler->getConfigUrl();
    int target = SystemBrowser;
    // The tab wins when the handler asks for both places, and the scheme is checked just for the
    // main window.
    if (m_Handler->getTargetTab())
        target = CommunicationsTab;
    else if (m_Handler->getTargetMain() && delegatesLocallyAllowed(url))
        target = MainWindow;
    handleLinkAt(url, target);
}

void WebButtonUiHelper::handleLinkAt(const QString& url, int target)
{
    if (!m_Handler->getReady())
        return;
    // Published before the token request, so that observers see the clicked address even while its
    // token is awaited.
    setUnresolvedUrl(url);
    if (m_Handler->isLoginTokenRequired(url)) {
        // The entry is stored after requestToken has returned the id, so the answer must come
        // later than that call: onLoginTokenReceived drops an id it does not find.
        m_PendingLinks.insert(m_Handler->requestToken(), qMakePair(url, target));
        return;
    }
    QString resolved = url;
    m_Handler->resolveUrl(resolved, QString());
    open(resolved, target);
}

void WebButtonUiHelper::onLoginTokenReceived(int actionId, const QString& token)
{
    if (!m_PendingLinks.contains(actionId))
        return;
    // take removes the entry, so a second signal with the same id opens nothing.
    const QPair<QString, int> link = m_PendingLinks.take(actionId);
    QString resolved = link.first;
    m_Handler->resolveUrl(resolved, token);
    open(resolved, link.second);
}

void WebButtonUiHelper::open(const QString& resolvedUrl, int target)
{
    switch (target) {
    case SystemBrowser:
        QDesktopServices::openUrl(QUrl(resolvedUrl, QUrl::TolerantMode));
        break;
    case MainWindow:
        // A kelo address is signalled on every click and leaves m_Url alone. A web address is a
        // property value, so repeating the current one emits nothing.
        if (isKelo(resolvedUrl)) {
            emit keloLinkClicked(resolvedUrl);
        } else if (resolvedUrl != m_Url) {
            m_Url = resolvedUrl;
            emit urlChanged();
        }
        break;
    case CommunicationsTab:
        emit openLinkInTab(resolvedUrl);
        break;
    default:
        LOG_WARNING << "No place to open a web-button link with target " << target;
        break;
    }
}

void WebButtonUiHelper::setUnresolvedUrl(const QString& url)
{
    if (url == m_UnresolvedUrl)
        return;
    m_UnresolvedUrl = url;
    emit unresolvedUrlChanged();
}

QString WebButtonUiHelper::getTooltip(int error) const
{
    switch (error) {
    case Zelcor::Services::WebButtonHandler::ConfigurationError:
        return tr("Configuration error", "ERROR");
    case Zelcor::Services::WebButtonHandler::LoadError:
        return tr("Unable to load content", "ERROR");
    default:
        return tr("Web Link");
    }
}

} // namespace Utils
