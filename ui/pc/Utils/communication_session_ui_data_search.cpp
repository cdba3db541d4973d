// CommunicationSessionUiData: the contact search of the session's view, to pick people to add.
// Typing filters the stored contacts at once; the directories get the text after a pause.

#include "Utils/communication_session_ui_data.h"

#include "Utils/Search/search_manager.h"
#include "Utils/app_logging.h"
#include "Utils/contact_search_models.h"
#include "Utils/contact_selection_handler.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QEvent>

namespace Utils {

// Needs a session manager with a configuration; without one it returns with nothing built, so a
// later call can still do the work.
void CommunicationSessionUiData::initializeContactSearch()
{
    const Zelcor::Configuration::Config* config = m_SessionManager ? m_SessionManager->config() : nullptr;
    // Built once: a second build would drop the results and the selection the view shows.
    if (!config || m_ContactModel)
        return;
    const ContactSearchModels models = ContactSearchModels::build(
        m_SessionManager, config->value(Zelcor::Configuration::Ids::DirectorySearchEnabled).toBool(), this);
    m_SearchFilter = models.filter;
    m_SearchGroups = models.groups;
    m_SearchGroup = models.myContacts;
    m_ContactGroupSortProxy = models.sortProxy;
    m_SearchManager = models.searchManager;
    m_ContactModel = models.contactModel;
    m_ContactSelectionHandler = models.selectionHandler;
    // Both signals wait until all the pointers are stored, so a slot that reads contactModel() or
    // selectionHandlerObject() gets the new objects.
    emit contactModelChanged(m_ContactModel);
    emit selectionHandlerChanged();
    if (!m_SearchManager)
        return;
    // Presence on demand may be enabled only after the search is built: if its handler exists, the
    // result models are added now, otherwise the signal triggers the same call later.
    if (m_SessionManager->getPresenceOnDemandHandler())
        addSearchModelsToPodHandler();
    else
        CHECKED_CONNECT(m_SessionManager.data(), &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled,
            this, &CommunicationSessionUiData::addSearchModelsToPodHandler);
}

// Stays false while directory search is switched off, because build() then creates no search
// manager, although the stored contacts can still be filtered.
bool CommunicationSessionUiData::isContactSearchInitialized() const
{
    return m_SearchFilter && m_SearchGroups && m_ContactGroupSortProxy && m_SearchManager && m_ContactModel
        && m_SearchGroup;
}

void CommunicationSessionUiData::searchTextChanged(const QString& text)
{
    // searchTextChangedDelayed() takes no argument and reads this member, so after quick typing it
    // passes on the latest text, not each step.
    m_SearchText = text;
    ASSERT_RETURN(m_ContactSelectionHandler);
    m_ContactSelectionHandler->clearSelection();
    ASSERT_RETURN(m_SearchFilter);
    m_SearchFilter->setFilterRegExp(ContactSearchModels::typedTextPattern(text));
    if (!text.isEmpty()) {
        m_SearchTextChangedDelay.start();
        return;
    }
    // An empty field stops the directory searches at once.
    m_SearchTextChangedDelay.stop();
    // Stopping the delay first keeps the empty text from being sent a second time when the pause
    // ends.
    searchTextChangedDelayed();
}

void CommunicationSessionUiData::searchTextChangedDelayed()
{
    if (m_SearchManager)
        m_SearchManager->setSearchText(m_SearchText);
}

void CommunicationSessionUiData::addSearchModelsToPodHandler()
{
    ASSERT_RETURN(m_SearchManager);
    ContactSearchModels::addResultsToPresenceOnDemand(m_SessionManager, m_SearchManager);
}

bool CommunicationSessionUiData::event(QEvent* event)
{
    // The group name was set as an already translated string, so it must be set again in the new
    // language; both pointers are still null if the search was not built.
    if (event->type() == QEvent::LanguageChange) {
        if (m_SearchGroup)
            m_SearchGroup->setName(QML::MainWindow::tr("My Contacts"));
        if (m_SearchManager)
            m_SearchManager->refreshActiveSearches();
    }
    return TabData::event(event);
}

QAbstractItemModel* CommunicationSessionUiData::contactModel() const
{
    return m_ContactModel;
}

QObject* CommunicationSessionUiData::selectionHandlerObject() const
{
    return m_ContactSelectionHandler;
}

} // namespace Utils
