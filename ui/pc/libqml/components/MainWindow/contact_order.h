#pragma once
// The contact lists' order (first or last name first, and the phonetic names) and whether they
// show offline contacts. Each choice is the user's setting; the contact and directory lists, the
// executives selector, the team telephony window and the menu's check marks follow it.

#include <QObject>
#include <QPointer>

namespace Utils {
class MenuHandler;
class SelectionHandlerBase;
} // namespace Utils
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class BlfWindowHolder;
class ContactSearch;
class ExecutiveCalls;

class ContactOrder : public QObject
{
    Q_OBJECT

public:
    // The lists that follow the order; any of them may be null (and is then skipped).
    struct Followers
    {
        ContactSearch* search = nullptr;
        ExecutiveCalls* executives = nullptr;
        BlfWindowHolder* blf = nullptr;
        // Cleared when the offline filter changes: its rows come and go.
        Utils::SelectionHandlerBase* contactSelection = nullptr;
    };

    ContactOrder(Zelcor::Sessions::SessionManagerBase* session, const Followers& followers, QObject* parent);

    // The menu's two sort entries are checked by the order; made after this object.
    void setMenuHandler(Utils::MenuHandler* menus);

    // Stores the order and sorts the lists again, those `activeView` shows included. Without a
    // session nothing changes.
    void setPrimarySortField(bool lastName, const QString& activeView);
    // The phonetic names were switched on or off: the lists sort their names anew.
    void furiganaSelectedChanged();

    bool showsOfflineContacts() const { return m_ShowOfflineContacts; }
    // Stores the choice and filters the session's contact groups by it.
    void setShowOfflineContacts(bool show);

signals:
    void primarySortFieldChanged();
    void showOfflineContactsChanged();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Followers m_Followers;
    QPointer<Utils::MenuHandler> m_Menus;
    bool m_ShowOfflineContacts = false;
};

} // namespace QML
