/*
 * Sets the corporate directory's displayed name and replaces the base class's minimum search
 * length of 1 with the configured one.
 */
#include "Utils/Search/search_ldap.h"

#include "zelcor/configuration/config_ids.h"

namespace Utils {
namespace Search {

SearchLdap::SearchLdap(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
    QObject* searchGroups, QObject* parent)
    : Search(sessionManager, controller, config, searchGroups, true, parent)
{
    // configValue gives 0 without a configuration, and the minimum is then 0.
    setMinimumSearchLength(configValue(Zelcor::Configuration::Ids::MinimumSearchLength));
}

QString SearchLdap::name() const
{
    return tr("Corporate Directory");
}

} // namespace Search
} // namespace Utils
