/*
 * Runs one kind of search through the search controller and turns its results into contacts of a
 * private store, shown as a group in the search groups. An answer goes from onPartialResult or
 * onSearchDone to takeResults, waits in m_Waiting, and reaches takeResult one result at a time
 * over several turns of the event loop. The search therefore counts as running until the final
 * answer is both received and taken in; m_EndWhenTaken carries that state between the two. Each
 * new answer, search or cancellation first drops what still waits.
 */
#include "Utils/Search/search.h"

#include "Utils/Search/search_logging.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Search/search_result_properties.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/search/contact_search_result2.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Search {

using Zelcor::Controllers::Search::ContactSearchData;
using Zelcor::Controllers::Search::ContactSearchResult;
using Zelcor::Controllers::Search::ContactSearchResult2;

namespace {
// More results than this show their group closed, so one large answer does not push the others away.
const int MostResultsShownOpen = 10;
// The contacts store's model of search results.
const int SearchResultsModel = 3;
} // namespace

Search::Search(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
    QObject* searchGroups, bool firstTime, QObject* parent)
    : QObject(parent)
    , m_Session(sessionManager)
    , m_SearchController(controller)
    , m_Config(config)
    , m_Contacts(new Zelcor::Contacts::ContactsImpl(config, sessionManager))
    , m_SearchGroups(qobject_cast<Zelcor::Models::SearchGroups*>(searchGroups))
    , m_FirstTime(firstTime)
    , m_Waiting([this](const ContactSearchResult& result) { takeResult(result); })
{
    CHECKED_CONNECT(&m_Waiting, &ResultBatches::drained, this, &Search::onResultsTaken);
    // A stored contact listed among the results that leaves the user's contacts stays listed,
    // as a result of its own.
    m_Contacts->setSharedCopyPreparation([this](Zelcor::Contacts::IContact* copy) {
        // These are the marks createContact gives to a new result. The search text is read when
        // the copy is prepared, not when this function is set.
        copy->setPresenceSubscribed(m_ResultsFollowPresence);
        copy->setSearchResult(true);
        copy->setSearchText(SearchManager::searchText());
    });
}

Search::~Search()
{
    // The store was created without a parent, so it is deleted by hand.
    delete m_Contacts;
}

bool Search::isSupported() const
{
    // Without a controller this and the three checks below answer no.
    return m_SearchController && m_SearchController->isSupported(searchType());
}

bool Search::isEnabled() const
{
    return m_SearchController && m_SearchController->isEnabled(searchType());
}

bool Search::isAllowed() const
{
    return m_SearchController && m_SearchController->isAllowed(searchType());
}

bool Search::isReady() const
{
    return m_SearchController && m_SearchController->isReady(searchType());
}

// The group is built on the first call and kept afterwards; later calls only put it back among the
// search groups if hideGroup took it out.
void Search::showGroup()
{
    if (!m_SearchGroups || !isSupported() || !isAllowed())
        return;
    if (m_Group) {
        if (!m_SearchGroups->hasGroup(m_Group))
            m_SearchGroups->addGroup(m_Group);
        return;
    }
    // The results come sorted, so a list over several groups need not sort the stored contacts'
    // group, which comes in order by itself.
    auto* sorted = new Zelcor::Models::ContactGroupSortProxy(m_Session.data(), this);
    sorted->setSourceModel(m_Contacts->getModel(SearchResultsModel));
    sorted->sort(0, Qt::AscendingOrder);
    m_Group = m_SearchGroups->addSearchModel(sorted);
    updateGroupName();
}

void Search::hideGroup()
{
    if (!isGroupShown())
        return;
    // From here on no answer of the running search can fill the group that is being taken away.
    if (m_Result)
        disconnect(m_Result, nullptr, this, nullptr);
    // A search answered in full was over already for those watching; only its contacts were due.
    const bool answered = m_EndWhenTaken;
    dropWaitingResults();
    if (answered)
        setSearching(false);
    m_SearchGroups->removeGroup(m_Group);
}

void Search::firstTimeCheck()
{
    m_FirstTime = false;
}

void Search::updatePrimarySortField()
{
    m_Contacts->updatePrimarySortField();
}

void Search::updateFuriganaSelected()
{
    m_Contacts->updateFuriganaSelected();
}

// Too short a text, a hidden group or a missing controller ends the running search and empties the
// list. Without any search groups, the group's visibility is not asked for.
void Search::search(const QString& text)
{
    // Wildcards do not count towards the minimum: "a*b*" has length 2.
    const int length = text.size() - text.count(QLatin1Char('*'));
    if (length < m_MinimumSearchLength || (m_SearchGroups && !isGroupShown()) || !m_SearchController) {
        stopSearch();
        return;
    }
    m_SearchedText = text;
    QString pattern = text;
    // Makes it a search by beginning: "smi" is sent as "smi*", while "smi*" stays as it is.
    // m_SearchedText keeps the text as typed, for the comparison with display names.
    if (!pattern.endsWith(QLatin1Char('*')))
        pattern.append(QLatin1Char('*'));
    startSearch(ContactSearchData(pattern, ContactSearchData::AllFields));
}

void Search::startSearch(const ContactSearchData& data)
{
    if (!isEnabled())
        return;
    // Only results still waiting are dropped; contacts already listed stay visible until the new
    // search gives its first answer.
    dropWaitingResults();
    m_Result = m_SearchController->startSearch(searchType(), data);
    if (!m_Result)
        return;
    setSearching(true);
    // Connected once the search has been started, so only answers that arrive after this point are
    // heard.
    CHECKED_CONNECT(m_Result.data(), &ContactSearchResult2::partialResult, this, &Search::onPartialResult);
    CHECKED_CONNECT(m_Result.data(), &ContactSearchResult2::searchDone, this, &Search::onSearchDone);
    CHECKED_CONNECT(m_Result.data(), &ContactSearchResult2::searchError, this, &Search::onSearchError);
}

// Unlike cancelSearch, which leaves the contacts taken in so far, this empties the list too.
void Search::stopSearch()
{
    cancelSearch();
    m_Contacts->reset();
}

void Search::cancelSearch()
{
    if (m_SearchController && m_Result)
        m_SearchController->cancel(m_Result);
    dropWaitingResults();
    setSearching(false);
}

void Search::setSearching(bool on)
{
    // The group is told every time, even when the flag is unchanged, as it may have been created
    // after the last change; the signal goes out only on a change.
    if (m_Group)
        m_Group->setSearching(on);
    if (on == m_Searching)
        return;
    m_Searching = on;
    emit searching(on);
}

bool Search::isGroupShown() const
{
    return m_SearchGroups && m_Group && m_SearchGroups->hasGroup(m_Group);
}

void Search::updateGroupName()
{
    if (m_Group)
        m_Group->setName(name());
}

// A direct call has no sender and counts as current.
bool Search::isCurrentAnswer() const
{
    // A search replaced without being cancelled may still answer; only the current one counts.
    return !sender() || sender() == m_Result;
}

void Search::onPartialResult(const ResultList& results)
{
    if (isCurrentAnswer())
        takeResults(results);
}

void Search::onSearchDone(const ResultList& results)
{
    if (!isCurrentAnswer())
        return;
    takeResults(results);
    endWhenTaken();
}

// Contacts from earlier partial answers are removed as well, so a failed search leaves an empty
// list.
void Search::onSearchError(int code, const QString& error)
{
    if (!isCurrentAnswer())
        return;
    SEARCH_LOG_INFO << "Search of type " << searchType() << " failed: " << code << " " << error;
    setSearching(false);
    resetResults();
}

// Each answer replaces the one before it: a partial answer of 5 followed by a final one of 30
// leaves 30 results, not 35.
void Search::takeResults(const ResultList& results)
{
    resetResults();
    // Ten results open the group, eleven close it. The size of the whole answer decides, before
    // stored contacts are skipped.
    if (m_Group)
        m_Group->setOpen(results.size() <= MostResultsShownOpen);
    m_Waiting.add(results);
}

// Has to follow takeResults. A short answer may be taken in completely inside m_Waiting.add, and
// its drained signal then came while m_EndWhenTaken was still false, so the search ends here.
// Otherwise the flag leaves the ending to onResultsTaken.
void Search::endWhenTaken()
{
    if (m_Waiting.isEmpty())
        setSearching(false);
    else
        m_EndWhenTaken = true;
}

void Search::takeResult(const ContactSearchResult& result)
{
    // With m_SkipStoredContacts set, a person already shown among the stored contacts is not
    // listed a second time.
    if (!m_SkipStoredContacts || !isListedContact(result))
        createContact(result);
}

void Search::dropWaitingResults()
{
    m_Waiting.clear();
    m_EndWhenTaken = false;
}

void Search::onResultsTaken()
{
    // The queue also drains after a partial answer, when more is still to come and the search goes
    // on.
    if (!m_EndWhenTaken)
        return;
    // Cleared before the signal goes out, so a receiver that starts a new search does not have its
    // state overwritten.
    m_EndWhenTaken = false;
    setSearching(false);
}

// With "ann" searched, a stored "Joanna" counts as listed. A stored contact whose display name
// lacks the text does not, so its result still gets a contact. Results without a jid cannot be
// matched and are never taken as listed.
bool Search::isListedContact(const ContactSearchResult& result) const
{
    const auto stored
        = m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    if (!result || !stored || result->jid().isEmpty())
        return false;
    const Zelcor::Contacts::ContactPtr contact = stored->getContactByJid(result->jid().toLower());
    // The contacts beside the results are those whose name holds the text (as the views filter).
    return contact && !contact->isTemporary() && !contact->isSearchResult()
        && contact->displayName().contains(m_SearchedText, Qt::CaseInsensitive);
}

// The queue goes first, so no result of the old answer can be added to the emptied store in a
// later turn.
void Search::resetResults()
{
    dropWaitingResults();
    m_Contacts->reset();
}

// Gives null when the store makes no contact, or when the fields or the contact itself are
// refused; takeResult ignores this and goes on with the next result.
Zelcor::Contacts::IContact* Search::createContact(const ContactSearchResult& result)
{
    Zelcor::Contacts::ContactPtr contact = m_Contacts->createContact(-1);
    if (!contact)
        return nullptr;
    // Set before the contact is stored, so the store's presence model takes it in at once.
    contact->setPresenceSubscribed(m_ResultsFollowPresence);
    // The fields are filled before the store gets the contact, and a contact whose fields are
    // refused is not offered to it.
    if (contact->setFields(propertiesOfResult(result, searchType()))
        && m_Contacts->addContact(contact.data(), false, true)) {
        contact->setSearchResult(true);
        contact->setSearchText(SearchManager::searchText());
        return contact.data();
    }
    SEARCH_LOG_ERROR << "A search result was refused by the contacts store";
    delete contact.data();
    return nullptr;
}

// Lists the contact the user already has instead of making a new one from the result. It is looked
// up by the result's halvaneuid, and without a result or a session there is none.
Zelcor::Contacts::IContact* Search::shareStoredContact(const ContactSearchResult& result)
{
    if (!result || !m_Session)
        return nullptr;
    return m_Contacts->shareStoredContact(m_Session->contactsManager().data(), result->halvaneuid());
}

int Search::configValue(int id) const
{
    // A missing configuration and a value that is not a number both read as 0, so callers cannot
    // tell them from a stored 0.
    return m_Config ? m_Config->value(id).toInt() : 0;
}

} // namespace Search
} // namespace Utils
