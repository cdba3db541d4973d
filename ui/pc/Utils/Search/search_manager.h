#pragma once
// Runs one search text against every directory source of one view (the server's directory,
// Outlook, the corporate directory), each shown as a group of the view's search-groups model.
// The main window also keeps the enterprise directory, loaded once, here. The last search text
// is one for the whole program: every contact a search makes carries it.

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Controllers {
namespace Search {
class SearchController;
}
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Search {

class Search;

class SearchManager : public QObject
{
    Q_OBJECT
public:
    SearchManager(Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* searchGroups,
        Zelcor::Controllers::Search::SearchController* controller, QObject* parent = nullptr);
    ~SearchManager() override;

    // A new source of `type` (1, 2, 6 or 7); null for any other type.
    static Search* createSearch(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Controllers::Search::SearchController* controller, int type,
        const Zelcor::Configuration::Config* config, QObject* searchGroups, QObject* parent = nullptr);
    // The text most recently set on any manager; empty after an empty text or clearSearch.
    static QString searchText();

    // Starts the enterprise directory's one load and returns the model of its results.
    QAbstractItemModel* createEnterpriseSearch();
    void setSearchText(const QString& text);
    void clearSearch();
    // In ascending type order; the enterprise source is not among them.
    QList<Search*> getSearches() const { return m_Searches.values(); }
    Search* getEnterpriseSearch() const { return m_QviEnterprise; }
    bool isSearching(int type) const;
    // Takes every group out of the model; their searches are no longer listened to.
    void cancelAllSearches();
    // Group names follow the current language.
    void refreshActiveSearches();
    // The view lists the user's contacts beside the results: the sources leave them out.
    void setStoredContactsListed(bool listed);

signals:
    void enterpriseSearching(bool searching);

public slots:
    void firstTimeCheck(int searchType);

private:
    Search* makeSearch(int type) const;

    QMap<int, Search*> m_Searches;
    Search* m_QviEnterprise = nullptr;
    bool m_StoredContactsListed = false;
    QObject* m_SearchGroups;
    Zelcor::Controllers::Search::SearchController* m_SearchController;
    Zelcor::Sessions::SessionManagerBase* m_SessionManager;
};

} // namespace Search
} // namespace Utils
