#include "Utils/Search/search_qvi_enterprise.h"

#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/utils/freed_memory.h"

#include <QThreadPool>

namespace Utils {
namespace Search {

namespace {
// Above this many users, a directory is too large to watch every user's presence.
const int LargeDirectory = 100;
const int FreedMemoryReturnDelayMs = 500;
} // namespace

SearchQviEnterprise::SearchQviEnterprise(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
    QObject* searchGroups, QObject* parent)
    : SearchQvi(sessionManager, controller, config, searchGroups, true, parent)
    , m_ConfiguredLimit(configValue(Zelcor::Configuration::Ids::DirectorySearchLimit))
{
    setMinimumSearchLength(0);
    // Loading thousands of users frees as much as it keeps (the answers, the batches, the chat
    // roster's parse that came meanwhile): once the load is in, that goes back to the system. A
    // moment later, as the answer's senders and the deferred deletes free theirs after the end.
    m_FreedMemoryReturn.setSingleShot(true);
    m_FreedMemoryReturn.setInterval(FreedMemoryReturnDelayMs);
    connect(&m_FreedMemoryReturn, &QTimer::timeout, this,
        [] { QThreadPool::globalInstance()->start(&Zelcor::Utils::returnFreedMemory); });
    connect(this, &Search::searching, this, [this](bool on) {
        if (on)
            m_FreedMemoryReturn.stop();
        else if (m_Received > 0)
            m_FreedMemoryReturn.start();
    });
}

void SearchQviEnterprise::firstTimeCheck()
{
    if (isFirstTime())
        startSearch(Zelcor::Controllers::Search::ContactSearchData());
    Search::firstTimeCheck();
}

void SearchQviEnterprise::onPartialResult(const ResultList& results)
{
    refreshReportedCount();
    if (!isCurrentAnswer())
        return;
    m_Received += results.size();
    takeResults(results);
}

void SearchQviEnterprise::onSearchDone(const ResultList& results)
{
    refreshReportedCount();
    if (!isCurrentAnswer())
        return;
    // The final answer repeats every result; the chunks before it were kept already.
    takeResults(results.mid(m_Received));
    m_Received = results.size();
    endWhenTaken();
}

Zelcor::Contacts::IContact* SearchQviEnterprise::createContact(
    const Zelcor::Controllers::Search::ContactSearchResult& result)
{
    const bool large
        = m_ReportedCount > LargeDirectory && (m_ConfiguredLimit > LargeDirectory || m_ConfiguredLimit == 0);
    setResultsFollowPresence(!large);
    // Most of the directory's users are the user's contacts already: those are listed as they are.
    if (Zelcor::Contacts::IContact* stored = shareStoredContact(result))
        return stored;
    Zelcor::Contacts::IContact* contact = SearchQvi::createContact(result);
    if (contact && large)
        contact->setPresenceSubscribed(false);
    return contact;
}

void SearchQviEnterprise::refreshReportedCount()
{
    if (controller())
        m_ReportedCount = controller()->count(searchType());
}

} // namespace Search
} // namespace Utils
