#pragma once
// The user's Outlook contacts. Its failures are only logged: nothing is shown to the user.

#include "Utils/Search/search.h"

namespace Utils {
namespace Search {

class SearchOutlook : public Search
{
    Q_OBJECT
public:
    SearchOutlook(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
        QObject* searchGroups, QObject* parent = nullptr);

    int searchType() const override { return 6; }
    QString name() const override;

public slots:
    void onSearchError(int code, const QString& error) override;
};

} // namespace Search
} // namespace Utils
