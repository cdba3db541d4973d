// CommunicationsWindowManager: the web tabs that add-in connectors open, change and close in the
// main window's communications area.

#include "Utils/communications_window_manager.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/web_tab_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

WebTabData* CommunicationsWindowManager::openTabWebView(const QString& url)
{
    auto* tab = new WebTabData(url, this);
    m_TabbedCommsModel->addTab(tab, 0);
    // The tab leaves the model before it is destroyed, so the model is not left with a pointer to
    // a deleted object; deleteLater() waits for the event loop because the tab is still emitting
    // closeTab here.
    CHECKED_CONNECT(tab, &TabData::closeTab, this, [this, tab] {
        m_TabbedCommsModel->removeTab(tab);
        tab->deleteLater();
    });
    return tab;
}

void CommunicationsWindowManager::onOpenWebTab(int clientId, const QString& url, const QString& name)
{
    LOG_DEBUG << "Open a new web tab with url: " << url << ", name: " << name;
    WebTabData* tab = openTabWebView(url);
    tab->setTitle(name);
    // Sent after the title is set; the id it carries is what onUpdateWebTab() and onCloseWebTab()
    // later look the tab up by.
    emit webTabOpened(clientId, tab->getId(), url);
}

void CommunicationsWindowManager::onUpdateWebTab(const QUuid& tabId, const QString& url, const QString& name)
{
    LOG_DEBUG << "Update the web tab with id " << tabId.toString() << " to have url: " << url << ", and name: " << name;
    // The cast also gives null for a tab of another type, so the id of such a tab changes nothing.
    auto* tab = qobject_cast<WebTabData*>(m_TabbedCommsModel->findTab(tabId));
    if (!tab) {
        LOG_INFO << "No web tab found with id " << tabId.toString();
        return;
    }
    tab->setUrl(url);
    tab->setTitle(name);
}

void CommunicationsWindowManager::onCloseWebTab(const QUuid& tabId)
{
    LOG_DEBUG << "Close the web tab with id " << tabId.toString();
    TabData* tab = m_TabbedCommsModel->findTab(tabId);
    // An id that matches no tab, for example one whose tab was closed already, ends here with a
    // log entry.
    if (!tab) {
        LOG_INFO << "No web tab found with id " << tabId.toString();
        return;
    }
    m_TabbedCommsModel->removeTab(tab);
}

} // namespace Utils
