// CommunicationSessionUiData: the contact search of the session's view, to pick people to add.
// Typing filters the stored contacts at once; the directories get the text after a pause.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/Search/search_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/contact_search_models.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QEvent>

namespace Utils {

// Can be called repeatedly: until a configuration is there it does nothing and can be tried again,
// and once the contact model exists it returns early.
void CommunicationSessionUiData::initializeContactSearch()
{
    const Zelcor::Configuration::Config* config = m_SessionManager ? m_SessionManager->config() : nullptr;
    // Built once: a second build would drop the results and the selection the view shows.
    if (!config || m_ContactSearch.contactModel)
        return;
    m_ContactSearch = ContactSearchModels::build(
        m_SessionManager, config->value(Zelcor::Configuration::Ids::DirectorySearchEnabled).toBool(), this);
    // The signals come after the whole set is assigned, so a listener that reads contactModel() or
    // the selection handler in response gets the new objects.
    emit contactModelChanged(m_ContactSearch.contactModel);
    emit selectionHandlerChanged();
    if (!m_ContactSearch.searchManager)
        return;
    // The presence-on-demand handler may exist already or come later with the feature. In the
    // second case the results are added when the session manager reports it.
    if (m_SessionManager->getPresenceOnDemandHandler())
        addSearchModelsToPodHandler();
    else
        CHECKED_CONNECT(m_SessionManager.data(), &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled,
            this, &CommunicationSessionUiData::addSearchModelsToPodHandler);
}

// Asks for the search manager as well, so the answer stays false when the build made none, even
// though a contact model exists. The selection handler is not part of the test.
bool CommunicationSessionUiData::isContactSearchInitialized() const
{
    return m_ContactSearch.filter && m_ContactSearch.groups && m_ContactSearch.sortProxy
        && m_ContactSearch.searchManager && m_ContactSearch.contactModel && m_ContactSearch.myContacts;
}

void CommunicationSessionUiData::searchTextChanged(const QString& text)
{
    // Stored before anything else because searchTextChangedDelayed reads this member and not a
    // parameter. If "an" follows "a" within the pause, the directories are asked for "an".
    m_SearchText = text;
    ASSERT_RETURN(m_ContactSearch.selectionHandler);
    // The selection is dropped before the filter changes, so no contact stays selected that the
    // new text hides.
    m_ContactSearch.selectionHandler->clearSelection();
    ASSERT_RETURN(m_ContactSearch.filter);
    m_ContactSearch.filter->setFilterRegExp(ContactSearchModels::typedTextPattern(text));
    if (!text.isEmpty()) {
        m_SearchTextChangedDelay.start();
        return;
    }
    // An empty field stops the directory searches at once.
    m_SearchTextChangedDelay.stop();
    // Called directly, since the stopped timer will not do it; the stored text is already empty.
    searchTextChangedDelayed();
}

void CommunicationSessionUiData::searchTextChangedDelayed()
{
    if (m_ContactSearch.searchManager)
        m_ContactSearch.searchManager->setSearchText(m_SearchText);
}

// Runs directly from initializeContactSearch or later as a slot, and in both cases needs the
// search manager to have been built.
void CommunicationSessionUiData::addSearchModelsToPodHandler()
{
    ASSERT_RETURN(m_ContactSearch.searchManager);
    ContactSearchModels::addResultsToPresenceOnDemand(m_SessionManager, m_ContactSearch.searchManager);
}

// A name set from a translated string does not follow a language change by itself, so the group is
// named again here. The text is looked up in the main window's translation context, and the event
// still goes on to the base class.
bool CommunicationSessionUiData::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (m_ContactSearch.myContacts)
            m_ContactSearch.myContacts->setName(QML::MainWindow::tr("My Contacts"));
        if (m_ContactSearch.searchManager)
            m_ContactSearch.searchManager->refreshActiveSearches();
    }
    return TabData::event(event);
}

// Null until initializeContactSearch has built the models; contactModelChanged tells when that has
// happened.
QAbstractItemModel* CommunicationSessionUiData::contactModel() const
{
    return m_ContactSearch.contactModel;
}

QObject* CommunicationSessionUiData::selectionHandlerObject() const
{
    return m_ContactSearch.selectionHandler;
}

} // namespace Utils
