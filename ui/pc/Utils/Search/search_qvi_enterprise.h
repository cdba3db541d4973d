#pragma once
// The whole enterprise directory, loaded once without a text; views filter it themselves, so
// its results are kept across batches and errors and only stopSearch empties them.

#include "Utils/Search/search_qvi.h"

#include <QTimer>

namespace Utils {
namespace Search {

class SearchQviEnterprise : public SearchQvi
{
    Q_OBJECT
public:
    SearchQviEnterprise(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
        QObject* searchGroups, QObject* parent = nullptr);

    int searchType() const override { return 2; }
    void firstTimeCheck() override;

public slots:
    void onPartialResult(const QList<Zelcor::Controllers::Search::ContactSearchResult>& results) override;
    void onSearchDone(const QList<Zelcor::Controllers::Search::ContactSearchResult>& results) override;

protected:
    void resetResults() override { }
    Zelcor::Contacts::IContact* createContact(const Zelcor::Controllers::Search::ContactSearchResult& result) override;

private:
    void refreshReportedCount();

    int m_ReportedCount = 0;
    int m_ConfiguredLimit = 0;
    int m_Received = 0; // results of the load taken so far
    QTimer m_FreedMemoryReturn;
};

} // namespace Search
} // namespace Utils
