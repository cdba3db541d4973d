// CommunicationsWindowManager: the web tabs that add-in connectors open, change and close in the
// main window's communications area.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Models/tabbed_communications_model.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "Utils/app_logging.h"
#include "Utils/web_address.h"
#include "zelcor/utils/hashed_hex.h"

#include <QUrl>

namespace Utils {

namespace {

// Web addresses may carry personal data: the log gets a fingerprint only.
QString loggedAddress(const QString& address)
{
    return Zelcor::Utils::toHashedHex(address);
}

} // namespace

WebTabData* CommunicationsWindowManager::openTabWebView(const QString& url)
{
    auto* tab = new WebTabData(url, this);
    m_TabbedCommsModel->addTab(tab, 0);
    CHECKED_CONNECT(tab, &TabData::closeTab, this, [this, tab] {
        m_TabbedCommsModel->removeTab(tab);
        tab->deleteLater();
    });
    return tab;
}

void CommunicationsWindowManager::onOpenWebTab(int clientId, const QString& url, const QString& name)
{
    LOG_DEBUG << "Open a new web tab with url: " << loggedAddress(url) << ", name: " << name;
    if (!isWebAddress(url)) {
        LOG_WARNING << "Web tab not opened: not a web address";
        return;
    }
    WebTabData* tab = openTabWebView(url);
    // The connector's name stays over whatever title the page gives itself.
    tab->setCustomTitle(name);
    emit webTabOpened(clientId, tab->getId(), url);
}

void CommunicationsWindowManager::onUpdateWebTab(const QUuid& tabId, const QString& url, const QString& name)
{
    LOG_DEBUG << "Update the web tab with id " << tabId.toString() << " to have url: " << loggedAddress(url)
              << ", and name: " << name;
    auto* tab = qobject_cast<WebTabData*>(m_TabbedCommsModel->findTab(tabId));
    if (!tab) {
        LOG_INFO << "No web tab found with id " << tabId.toString();
        return;
    }
    if (!isWebAddress(url)) {
        LOG_WARNING << "Web tab " << tabId.toString() << " not changed: not a web address";
        return;
    }
    tab->setUrl(url);
    tab->setCustomTitle(name);
}

void CommunicationsWindowManager::onCloseWebTab(const QUuid& tabId)
{
    LOG_DEBUG << "Close the web tab with id " << tabId.toString();
    // Only web tabs: a session's tab never closes through a connector.
    auto* tab = qobject_cast<WebTabData*>(m_TabbedCommsModel->findTab(tabId));
    if (!tab) {
        LOG_INFO << "No web tab found with id " << tabId.toString();
        return;
    }
    m_TabbedCommsModel->removeTab(tab);
    // Nothing else holds a tab its connector closed.
    tab->deleteLater();
}

} // namespace Utils
