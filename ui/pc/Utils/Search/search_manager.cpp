/*
 * Builds the directory sources of one view, hands each search text to those that can run it, and
 * stops or hides them together. The sources sit in a map keyed by type, while the enterprise
 * source has a pointer of its own and is made on first demand. A new text passes through three
 * rounds: groups are shown or hidden, running searches are stopped, and then the usable sources
 * start. The text itself is one string shared by all managers.
 */
#include "Utils/Search/search_manager.h"

#include "Utils/Search/search_ldap.h"
#include "Utils/Search/search_logging.h"
#include "Utils/Search/search_outlook.h"
#include "Utils/Search/search_qvi_enterprise.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Search {

using Zelcor::Controllers::Search::SearchController;

namespace {

// The string is built on first use and returned by reference, so every manager reads and writes
// the same one.
QString& sharedSearchText()
{
    static QString text;
    return text;
}

// The store model a view shows search results from.
const int SearchResultsModel = 3;

} // namespace

SearchManager::SearchManager(Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* searchGroups,
    SearchController* controller, QObject* parent)
    : QObject(parent)
    , m_SearchGroups(searchGroups)
    , m_SearchController(controller)
    , m_SessionManager(sessionManager)
{
    ASSERT_RETURN(m_SearchController);
    // The enterprise source is left out here, because createEnterpriseSearch makes it when a view
    // asks for it.
    for (int type : { SearchController::Qvi, SearchController::Outlook, SearchController::Ldap }) {
        Search* search = makeSearch(type);
        ASSERT_CONTINUE(search);
        m_Searches.insert(search->searchType(), search);
        search->showGroup();
    }
}

SearchManager::~SearchManager()
{
    // makeSearch gives the sources no parent, so Qt would not delete them and this destructor
    // must. Each is stopped before its delete, while its overrides can still be called.
    for (Search* search : qAsConst(m_Searches)) {
        if (search)
            search->stopSearch();
        delete search;
    }
    if (m_QviEnterprise)
        m_QviEnterprise->stopSearch();
    delete m_QviEnterprise;
}

Search* SearchManager::createSearch(Zelcor::Sessions::SessionManagerBase* sessionManager, SearchController* controller,
    int type, const Zelcor::Configuration::Config* config, QObject* searchGroups, QObject* parent)
{
    switch (type) {
    case SearchController::Qvi:
        // This source takes its first-time flag from the caller and gets false; the other three
        // pass true from their own constructors.
        return new SearchQvi(sessionManager, controller, config, searchGroups, false, parent);
    case SearchController::QviEnterprise:
        return new SearchQviEnterprise(sessionManager, controller, config, searchGroups, parent);
    case SearchController::Outlook:
        return new SearchOutlook(sessionManager, controller, config, searchGroups, parent);
    case SearchController::Ldap:
        return new SearchLdap(sessionManager, controller, config, searchGroups, parent);
    default:
        return nullptr;
    }
}

QString SearchManager::searchText()
{
    return sharedSearchText();
}

Search* SearchManager::makeSearch(int type) const
{
    if (!m_SearchController)
        return nullptr;
    return createSearch(m_SessionManager, m_SearchController, type, m_SearchController->config(), m_SearchGroups);
}

QAbstractItemModel* SearchManager::createEnterpriseSearch()
{
    // The source is kept after the first call, so later calls return the model of the same
    // results.
    if (!m_QviEnterprise)
        m_QviEnterprise = makeSearch(SearchController::QviEnterprise);
    if (!m_QviEnterprise)
        return nullptr;
    CHECKED_CONNECT(m_QviEnterprise, &Search::searching, this, &SearchManager::enterpriseSearching);
    m_QviEnterprise->firstTimeCheck();
    return m_QviEnterprise->getContactsModel()->getModel(SearchResultsModel);
}

void SearchManager::setSearchText(const QString& text)
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    if (text.isEmpty()) {
        clearSearch();
        return;
    }
    // Stored before any source starts, since the contacts a search makes carry this text.
    sharedSearchText() = text;
    // Groups come first because a source starts a search only while its group is shown.
    for (Search* search : qAsConst(m_Searches)) {
        ASSERT_CONTINUE(search);
        if (search->isEnabled())
            search->showGroup();
        else
            search->hideGroup();
    }
    // Every source is stopped, even one now disabled, so no search for the old text runs on beside
    // the new one.
    for (Search* search : qAsConst(m_Searches)) {
        if (search)
            search->stopSearch();
    }
    // Enabled alone is not enough to search: a source that is enabled but not ready keeps its
    // group shown and stays idle.
    for (Search* search : qAsConst(m_Searches)) {
        if (search && search->isEnabled() && search->isSupported() && search->isAllowed() && search->isReady())
            search->search(sharedSearchText());
    }
}

void SearchManager::clearSearch()
{
    sharedSearchText().clear();
    for (Search* search : qAsConst(m_Searches)) {
        if (search)
            search->stopSearch();
    }
}

bool SearchManager::isSearching(int type) const
{
    if (Search* search = m_Searches.value(type))
        return search->isSearching();
    // Reached when the map has no source of this type, as for type 2, which the separate
    // enterprise source answers.
    return m_QviEnterprise && m_QviEnterprise->searchType() == type && m_QviEnterprise->isSearching();
}

void SearchManager::cancelAllSearches()
{
    // The shared text stays as it is, unlike in clearSearch, and the next non-empty text shows the
    // enabled groups again.
    for (Search* search : qAsConst(m_Searches)) {
        if (search)
            search->hideGroup();
    }
}

void SearchManager::refreshActiveSearches()
{
    for (Search* search : qAsConst(m_Searches)) {
        if (search && search->isEnabled())
            search->updateGroupName();
    }
}

void SearchManager::setStoredContactsListed(bool listed)
{
    // Kept as well as passed on, so that a source made later by firstTimeCheck gets the same
    // setting.
    m_StoredContactsListed = listed;
    for (Search* search : qAsConst(m_Searches)) {
        if (search)
            search->setSkipStoredContacts(listed);
    }
}

void SearchManager::firstTimeCheck(int searchType)
{
    // value() gives null for an absent type without adding an entry, so an unknown type leaves the
    // map unchanged.
    if (!m_Searches.value(searchType)) {
        Search* search = makeSearch(searchType);
        if (!search)
            return;
        search->setSkipStoredContacts(m_StoredContactsListed);
        m_Searches.insert(searchType, search);
    }
    m_Searches.value(searchType)->firstTimeCheck();
}

} // namespace Search
} // namespace Utils
