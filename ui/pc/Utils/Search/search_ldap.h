#pragma once
// The corporate (LDAP) directory: searched from the configured minimum length on.

#include "Utils/Search/search.h"

namespace Utils {
namespace Search {

class SearchLdap : public Search
{
    Q_OBJECT
public:
    SearchLdap(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
        QObject* searchGroups, QObject* parent = nullptr);

    int searchType() const override { return 7; }
    QString name() const override;
};

} // namespace Search
} // namespace Utils
