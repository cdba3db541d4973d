#pragma once
// The server's directory, searched from the configured minimum length on.

#include "Utils/Search/search.h"

namespace Utils {
namespace Search {

class SearchQvi : public Search
{
    Q_OBJECT
public:
    SearchQvi(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
        QObject* searchGroups, bool firstTime, QObject* parent = nullptr);

    int searchType() const override { return 1; }
    QString name() const override;
};

} // namespace Search
} // namespace Utils
