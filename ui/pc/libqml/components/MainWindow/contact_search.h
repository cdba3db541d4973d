#pragma once
// The main window's contact and directory lists and what they show for a search text: the
// contacts' groups without a text, the matching contacts ("My Contacts") with one, the directory's
// results in the directory view. The lists follow the sort order and the furigana choice.

#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Utils {
namespace Search {
class SearchManager;
}
} // namespace Utils
namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Contacts {
class IGroup;
}
namespace Models {
class ContactGroupSortProxy;
class SearchGroups;
class SelectionHandler;
class SortedContactFilter;
} // namespace Models
namespace Presence {
class PresenceOnDemandHandler;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class ContactSearch : public QObject
{
    Q_OBJECT

public:
    ContactSearch(Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* clientConfig,
        QObject* parent);
    ~ContactSearch() override;
    // The search manager and, when it yields one, the enterprise directory; none without a session.
    // True when the directory exists.
    bool createDirectory();

    // The contact list and the search's list; both share one selection model.
    Zelcor::Models::SelectionHandler* contactModel() const { return m_ContactModel; }
    Zelcor::Models::SelectionHandler* searchContactModel() const { return m_SearchContactModel; }
    Utils::Search::SearchManager* searchManager() const { return m_SearchManager; }

    // Shows what `text` finds in `view`; with `presenceSearch` only the search's list changes.
    // True when the contact list switched to other results.
    bool show(const QString& text, const QString& view, bool presenceSearch);
    // The directory view's list before any text.
    void showDirectory();
    bool isSearchView() const;
    bool isEnterpriseSearching() const;

    // Re-sorts the lists `view` shows (after a change of the sort field).
    void updatePrimarySortField(const QString& view);
    // The sort field changed: the directory's results and the lists `view` shows follow.
    void primarySortFieldChanged(const QString& view);
    void furiganaSelectedChanged();
    // Search results get presence on demand: every source's contacts, the directory's last.
    void addPresenceOnDemand(Zelcor::Presence::PresenceOnDemandHandler* handler);
    void retranslate();
    void clearSearch();
    // The lists go before the proxies they show (the window's teardown).
    void deleteLists();

private:
    // Keeping a sorted copy of ten thousand contacts for searching costs the roster's first frame
    // a good part of its time; the copy is made at the first search typed.
    void followRoster();

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    const Zelcor::Configuration::Config* m_Config = nullptr;
    Zelcor::Models::SortedContactFilter* m_ContactSearchFilter = nullptr;
    Zelcor::Models::SearchGroups* m_ContactSearchGroups = nullptr;
    Zelcor::Models::ContactGroupSortProxy* m_ContactGroupsProxy = nullptr;
    Zelcor::Models::SelectionHandler* m_ContactModel = nullptr;
    Zelcor::Models::SelectionHandler* m_SearchContactModel = nullptr;
    Utils::Search::SearchManager* m_SearchManager = nullptr;
    Zelcor::Models::SortedContactFilter* m_DirectoryProxy = nullptr;
    Zelcor::Models::SearchGroups* m_FullDirSearchGroups = nullptr;
    Zelcor::Models::SearchGroups* m_FullDirSearchGroupsWithoutFilter = nullptr;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> m_MyContactsGroup;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> m_FullDirGroup;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> m_FullDirGroupWithoutFilter;
};

} // namespace QML
