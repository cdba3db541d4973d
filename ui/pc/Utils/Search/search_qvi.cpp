/*
 * Sets the server directory's displayed name and replaces the base class's minimum search length
 * of 1 with the configured one.
 */
#include "Utils/Search/search_qvi.h"

#include "zelcor/configuration/config_ids.h"

namespace Utils {
namespace Search {

SearchQvi::SearchQvi(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
    QObject* searchGroups, bool firstTime, QObject* parent)
    : Search(sessionManager, controller, config, searchGroups, firstTime, parent)
{
    // A subclass may set its own minimum afterwards, as SearchQviEnterprise does with 0.
    setMinimumSearchLength(configValue(Zelcor::Configuration::Ids::MinimumSearchLength));
}

QString SearchQvi::name() const
{
    return tr("Directory");
}

} // namespace Search
} // namespace Utils
