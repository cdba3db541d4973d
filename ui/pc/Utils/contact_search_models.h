#pragma once
// The models of a view's contact search: the stored contacts filtered by the typed text as the
// group "My Contacts", the directory sources' groups beside it, all sorted and selectable. The
// "New..." tab and every session build theirs the same way.

#include "zelcor/contacts/igroup.h"
#include "zelcor/utils/shared_pointer.h"

#include <QRegExp>
#include <QString>

class QObject;

namespace Zelcor {
namespace Models {
class ContactGroupSortProxy;
class SearchFilter;
class SearchGroups;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class ContactSelectionHandler;
namespace Search {
class SearchManager;
}

struct ContactSearchModels
{
    Zelcor::Models::SearchFilter* filter = nullptr;
    Zelcor::Models::SearchGroups* groups = nullptr;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> myContacts;
    Zelcor::Models::ContactGroupSortProxy* sortProxy = nullptr;
    // Null unless the directories are searched.
    Search::SearchManager* searchManager = nullptr;
    Zelcor::Models::SelectionHandler* contactModel = nullptr;
    ContactSelectionHandler* selectionHandler = nullptr;

    // Builds them as children of `owner`; the directory sources only `withDirectories`.
    static ContactSearchModels build(
        Zelcor::Sessions::SessionManagerBase* sessionManager, bool withDirectories, QObject* owner);
    // The title of the group of the user's own contacts, translated as the main window's text.
    static QString myContactsTitle();
    // What the user types is a name or a number, never a pattern: "+49" or "(" match themselves.
    static QRegExp typedTextPattern(const QString& text);
    // The directory results get presence on demand, when the session offers it.
    static void addResultsToPresenceOnDemand(
        const Zelcor::Sessions::SessionManagerBase* sessionManager, const Search::SearchManager* searchManager);
};

} // namespace Utils
