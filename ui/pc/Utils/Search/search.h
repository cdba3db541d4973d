#pragma once
// One directory search source: starts and cancels searches of one type through the session's
// search controller, turns each result into a contact of its own store and shows that store as
// one group of a shared search-groups model. Subclasses add their type, name and small
// differences. A large answer becomes contacts over several turns of the event loop; the source
// stays searching until the last of them is in, and a new search drops what the old one left.

#include "Utils/Search/result_batches.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/search/contact_search_data.h"
#include "zelcor/controllers/search/contact_search_result.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Contacts {
class ContactsImpl;
class IContact;
} // namespace Contacts
namespace Controllers {
namespace Search {
class ContactSearchResult2;
class SearchController;
} // namespace Search
} // namespace Controllers
namespace Models {
class SearchGroups;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Search {

class Search : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ isSearching NOTIFY searching)
    Q_PROPERTY(int minimumSearchLength READ minimumSearchLength CONSTANT)
public:
    using ResultList = QList<Zelcor::Controllers::Search::ContactSearchResult>;

    Search(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
        QObject* searchGroups, bool firstTime, QObject* parent = nullptr);
    ~Search() override;

    // The controller's four tests of this source's type.
    virtual bool isSupported() const;
    virtual bool isEnabled() const;
    virtual bool isAllowed() const;
    virtual bool isReady() const;
    virtual void showGroup();
    // The running search goes on, but nothing of it reaches this source any more.
    virtual void hideGroup();
    virtual void firstTimeCheck();
    virtual void updatePrimarySortField();
    virtual void updateFuriganaSelected();
    virtual int searchType() const = 0;
    virtual QString name() const = 0;

    // Starts a search for `text` when it is long enough (a '*' does not count) and the group is
    // shown; else stops the current one.
    void search(const QString& text);
    void startSearch(const Zelcor::Controllers::Search::ContactSearchData& data);
    void stopSearch();
    void cancelSearch();
    void setSearching(bool on);
    bool isSearching() const { return m_Searching; }
    int minimumSearchLength() const { return m_MinimumSearchLength; }
    void setMinimumSearchLength(int length) { m_MinimumSearchLength = length; }
    Zelcor::Contacts::ContactsImpl* getContactsModel() const { return m_Contacts; }
    // Where the user's contacts are listed beside the results, a person they list already for the
    // searched text is left out of the results, so nobody shows twice.
    void setSkipStoredContacts(bool skip) { m_SkipStoredContacts = skip; }
    bool isGroupShown() const;
    bool isFirstTime() const { return m_FirstTime; }
    void updateGroupName();

signals:
    void searching(bool on);

public slots:
    virtual void onPartialResult(const QList<Zelcor::Controllers::Search::ContactSearchResult>& results);
    virtual void onSearchDone(const QList<Zelcor::Controllers::Search::ContactSearchResult>& results);
    virtual void onSearchError(int code, const QString& error);

protected:
    virtual void resetResults();
    virtual Zelcor::Contacts::IContact* createContact(const Zelcor::Controllers::Search::ContactSearchResult& result);
    // Queues `results` to become contacts (after resetResults); the first of them at once.
    void takeResults(const ResultList& results);
    // The search answered in full: searching ends once every result taken is a contact.
    void endWhenTaken();
    // Whether the result is a person the user's contacts hold already (by chat address) and list
    // for the searched text, that is whose name holds it. A stored contact found by another field
    // (a number, an address) is not listed there, so it stays among the results.
    bool isListedContact(const Zelcor::Controllers::Search::ContactSearchResult& result) const;
    bool isCurrentAnswer() const;
    // Whether the contacts made from now on want their presence followed (too many people to
    // watch: not).
    void setResultsFollowPresence(bool follow) { m_ResultsFollowPresence = follow; }
    // A setting read as a number; 0 without a configuration.
    int configValue(int id) const;
    Zelcor::Controllers::Search::SearchController* controller() const { return m_SearchController; }
    // The user's stored contact of the result's directory user, listed among the results as it
    // is instead of a second contact of its own; null when the user has none.
    Zelcor::Contacts::IContact* shareStoredContact(const Zelcor::Controllers::Search::ContactSearchResult& result);

private:
    void takeResult(const Zelcor::Controllers::Search::ContactSearchResult& result);
    void dropWaitingResults();
    void onResultsTaken();

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Zelcor::Controllers::Search::SearchController* m_SearchController;
    const Zelcor::Configuration::Config* m_Config;
    QPointer<Zelcor::Controllers::Search::ContactSearchResult2> m_Result;
    Zelcor::Contacts::ContactsImpl* m_Contacts;
    QPointer<Zelcor::Models::SearchGroups> m_SearchGroups;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> m_Group;
    int m_MinimumSearchLength = 1;
    bool m_FirstTime;
    bool m_Searching = false;
    bool m_SkipStoredContacts = false;
    bool m_ResultsFollowPresence = true;
    // The text of the last search started by `search`, as the user typed it.
    QString m_SearchedText;
    ResultBatches m_Waiting; // results not yet contacts
    bool m_EndWhenTaken = false;
};

} // namespace Search
} // namespace Utils
