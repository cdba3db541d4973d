#pragma once
// Turns the core library's actions into native menu entries: one QAction per core action with
// the program's own text, a sub-menu for an action that offers a choice (one entry per number),
// whole popup menus with the filtering and grouping rules of each popup kind, and the edit,
// remove and move entries of a contact group. A text may depend on the one communication
// session behind the provider: "Hang Up" while its call is active, "Add Video" while its call
// has none, and so on.
//
// The helper keeps no state between calls: the popup code makes one per menu and drops it once
// the menu is built; the entries keep working through the core actions they are linked to.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Actions {
class Action;
class ActionData;
class Provider;
class Source;
} // namespace Actions
namespace Contacts {
class IContact;
class IGroup;
} // namespace Contacts
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

class ActionsHelper : public QObject
{
    Q_OBJECT
public:
    // Bit flags; the callers pass single values or EActiveCommsPopup | EContactPopup.
    enum PopupKind {
        ENoPopup = 0,
        EContactPopup = 2, // selected contacts
        ETimelinePopup = 4, // selected history entries
        EBlfPopup = 8, // a busy-lamp contact
        EActiveCommsPopup = 16, // active communications; texts in their add forms
        ECommsOnlyPopup = 32 // communication actions only
    };

    // The built-in groups the menus treat apart.
    static const int MyContactsGroupId = 16777203;
    static const int FavoritesGroupId = 16777204;

    // Without a communications controller the "already on a call" test is off.
    ActionsHelper(const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts,
        Zelcor::Controllers::CommsSessionController* commsController, Providers::Factory* providersFactory,
        QObject* parent = nullptr);
    ActionsHelper(const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts,
        Providers::Factory* providersFactory, QObject* parent = nullptr);

    // ---- entries (actions_helper_menus.cpp)
    // The entry of one core action, parented to `parent`; null when the action is left out.
    QAction* createAction(
        Zelcor::Actions::Action* action, Zelcor::Actions::Provider* provider, QObject* parent, int popupKind);
    // Gives `parentAction` a sub-menu of the action's choices (one per number) when it has any.
    static void createSubActions(
        QAction* parentAction, Zelcor::Actions::Action* action, Zelcor::Actions::Provider* provider);
    // The edit, remove and move entries of a group's menu, in display order.
    QList<QAction*> createGroupActions(Zelcor::Contacts::IGroup* group, QObject* parent, bool withName);

    // ---- whole menus, parentless and owned by the caller
    // The provider's actions filtered for the kind. `extraEntry` goes just before View Profile
    // (or at the end after a separator); `sectionStart` receives where the first section begins.
    QMenu* popupMenu(
        Zelcor::Actions::Provider* provider, QAction* extraEntry, int popupKind, int* sectionStart = nullptr);
    // Every enabled action of the provider, unfiltered.
    QMenu* popupMixedMenu(Zelcor::Actions::Provider* provider, int popupKind);
    // Every enabled action, then the group entries when the source is a contact group.
    QMenu* getProviderMenu(Zelcor::Actions::Provider* provider);

    // ---- texts (actions_helper.cpp)
    // `add`: the forms that add a medium to a running communication ("Add Call", ...).
    static QString getActionText(int actionId, Zelcor::Actions::Provider* provider, bool add);
    // The label of one choice: "Mobile: +1 555 ..."; `withHotkey` puts the mnemonic marker in.
    static QString getPhoneTypeText(
        const Zelcor::Actions::ActionData& subAction, const Zelcor::Contacts::IContact* contact, bool withHotkey);
    // A text from outside (a name, a number) as a native menu shows it literally: "&" stays "&".
    static QString literalMenuText(const QString& text);

    // ---- tests
    // The medium of the id (3 chat, 4 call, 5 video, 6 call from phone, 7 sharing) is active in
    // the provider's session.
    static bool isActionActive(int actionId, Zelcor::Actions::Provider* provider);
    // The one session the provider's actions apply to; null for contacts and wider selections.
    static Zelcor::Controllers::CommunicationSession* getCommunicationSession(Zelcor::Actions::Provider* provider);
    static bool isMediaActive(int actionId, const Zelcor::Controllers::CommunicationSession* session);
    static bool isCallWithoutVideo(Zelcor::Actions::Provider* provider);
    static bool isMyRoomLiveMeeting(Zelcor::Actions::Provider* provider);
    // `first` when the provider offers it, else `second`.
    static int getFirstAvailableAction(Zelcor::Actions::Provider* provider, int first, int second);
    // A contact selection holding a favourite.
    static bool hasFavoriteContact(Zelcor::Actions::Source* source);
    // A call action (4, 5, 6) for a contact, or a selection, that is on a call already.
    bool hasActiveCall(int actionId, QObject* source) const;

private:
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsController;
    QPointer<Providers::Factory> m_ProvidersFactory;
};

} // namespace Utils
