// Utils::SessionContactSearch: the contact search of a session's view.

#include "Utils/CommsSession/session_contact_search.h"

#include "Utils/Search/search_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/contact_search_models.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

// Sends typed text down two paths: the filter over stored contacts takes it at once, the search
// manager for the directories gets it through a single-shot timer. initialize() builds the models
// behind both paths and has to run before text is typed. Search results are also handed to the
// presence-on-demand handler, either straight after building or when that feature is reported as
// enabled.
SessionContactSearch::SessionContactSearch(Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
{
    m_Delay.setInterval(SearchDelayMs);
    m_Delay.setSingleShot(true);
    CHECKED_CONNECT(&m_Delay, &QTimer::timeout, this, &SessionContactSearch::searchTextChangedDelayed);
}

void SessionContactSearch::initialize()
{
    // Without a configuration nothing is built, and a later call can still do it.
    const Zelcor::Configuration::Config* config = m_SessionManager ? m_SessionManager->config() : nullptr;
    // Built once: a second build would drop the results and the selection the view shows.
    if (!config || m_Models.contactModel)
        return;
    // Whether directories are searched is read here only, so a later change of the setting does
    // not reach models already built.
    m_Models = ContactSearchModels::build(
        m_SessionManager, config->value(Zelcor::Configuration::Ids::DirectorySearchEnabled).toBool(), this);
    emit contactModelChanged(m_Models.contactModel);
    emit selectionHandlerChanged();
    if (!m_Models.searchManager)
        return;
    // The handler may not exist yet; the signal then makes up for the call.
    if (m_SessionManager->getPresenceOnDemandHandler())
        addSearchModelsToPodHandler();
    else
        CHECKED_CONNECT(m_SessionManager.data(), &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled,
            this, &SessionContactSearch::addSearchModelsToPodHandler);
}

bool SessionContactSearch::isInitialized() const
{
    return m_Models.filter && m_Models.groups && m_Models.sortProxy && m_Models.searchManager && m_Models.contactModel
        && m_Models.myContacts;
}

void SessionContactSearch::searchTextChanged(const QString& text)
{
    // Stored first because the delayed slot takes no argument and reads the text from here.
    m_SearchText = text;
    ASSERT_RETURN(m_Models.selectionHandler);
    m_Models.selectionHandler->clearSelection();
    ASSERT_RETURN(m_Models.filter);
    m_Models.filter->setFilterRegExp(ContactSearchModels::typedTextPattern(text));
    if (!text.isEmpty()) {
        // Starting a running timer restarts it: keys at 0, 400 and 800 ms give one search, at 1800
        // ms.
        m_Delay.start();
        return;
    }
    // An empty field stops the directory searches at once.
    m_Delay.stop();
    // The timer is stopped before this, or a pending timeout would send the empty text a second
    // time.
    searchTextChangedDelayed();
}

void SessionContactSearch::searchTextChangedDelayed()
{
    if (m_Models.searchManager)
        m_Models.searchManager->setSearchText(m_SearchText);
}

void SessionContactSearch::addSearchModelsToPodHandler()
{
    ASSERT_RETURN(m_Models.searchManager);
    ContactSearchModels::addResultsToPresenceOnDemand(m_SessionManager, m_Models.searchManager);
}

void SessionContactSearch::retranslate()
{
    // Both parts are checked because the language can change before the search is initialised.
    if (m_Models.myContacts)
        m_Models.myContacts->setName(ContactSearchModels::myContactsTitle());
    if (m_Models.searchManager)
        m_Models.searchManager->refreshActiveSearches();
}

QAbstractItemModel* SessionContactSearch::contactModel() const
{
    return m_Models.contactModel;
}

QObject* SessionContactSearch::selectionHandler() const
{
    return m_Models.selectionHandler;
}

} // namespace Utils
