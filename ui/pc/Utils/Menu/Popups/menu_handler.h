#pragma once
// The main window's popup menus. Every popup is a new menu, built from the core library's
// actions of the popup's source and from entries of the program's own, and handed to the window
// through openMenu; the window shows it and deletes it when it closes. Entries that stand for
// requests of the main window (new chat, change photo, ...) come out as this handler's signals.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariant>

class QAction;
class QMenu;

namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers
namespace Zelcor {
namespace Actions {
class ActionData;
class ActiveCommsSourceComposite;
class ContactSourceComposite;
class Provider;
class Source;
class SourceComposite;
} // namespace Actions
namespace Contacts {
class IContact;
class IGroup;
} // namespace Contacts
namespace Configuration {
class Config;
}
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

namespace Actions {
class CommunicationsWindowMenuActions;
}
class ChatRoomActions;
class CommunicationsWindowManager;
class TextFieldActionsHandler;
namespace Menu {
class MenuModel;
}

class MenuHandler : public QObject
{
    Q_OBJECT
public:
    // Every argument may be null; the popups then leave out what needs it.
    MenuHandler(Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* providersFactory,
        Providers::MenuActionProvider* menuActionProvider, const Zelcor::Configuration::Config* config,
        Zelcor::Actions::ActiveCommsSourceComposite* activeCommsSource,
        Zelcor::Actions::ContactSourceComposite* contactsSource, ChatRoomActions* chatRoomActions,
        CommunicationsWindowManager* commsWindowManager, QObject* parent);

    // Makes the application's action of that MenuActionId checkable and checks or unchecks it;
    // nothing for an id the menu actions do not hold.
    void setActionChecked(int actionId, bool checked);

    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> getContacts() const { return m_Contacts; }
    Providers::MenuActionProvider* getActionProvider() const;
    Providers::Factory* getProvidersFactory() const;
    Zelcor::Sessions::SessionManagerBase* getSessionManager() const;
    TextFieldActionsHandler* getTextFieldActionsHandler() const { return m_TextFieldActionsHandler; }
    Zelcor::Actions::ContactSourceComposite* getContactsSource() const;
    Zelcor::Actions::ActiveCommsSourceComposite* getActiveCommsSource() const;
    // The core actions the popups offer; null without a providers factory.
    Zelcor::Actions::Provider* getCoreActionsProvider() const { return m_ActionsProvider; }

    // The core actions that the popups of contacts, or of active communications, may offer.
    static QList<int> acceptedActionIds(bool activeComms);

    // The contact list's popup (the selected contacts' core actions with the group sub-menus),
    // or with `forHistoryEntry` the history list's (menu_handler_history_popups.cpp); the mixed
    // popup instead while active communications are selected too. `newComms`: the selection
    // holds missed or unread entries. `pos` (0, 0) opens at the pointer.
    Q_INVOKABLE void showPopupMenu(bool forHistoryEntry = false, bool newComms = false, QPoint pos = QPoint(0, 0));
    // Selected contacts and active communications together: every core action they share.
    Q_INVOKABLE void showMixedPopupMenu();
    // A busy-lamp line's popup: the contact's core actions. While it is the last popup opened,
    // a triggered action also comes out as menuActionTriggered for the busy-lamp window.
    Q_INVOKABLE void showBlfContactMenu(QObject* contact);

    // ---- menu_handler_contact_popups.cpp
    // A group header's popup: the group's core actions, edit, remove and move entries. `group`
    // holds the group as an object; nothing for a built-in group other than Favorites.
    Q_INVOKABLE void popupGroupMenu(QVariant group);
    // The search field's popup: communication actions, then Cut, Copy, Paste and Select All.
    Q_INVOKABLE void openSearchFieldMenu();
    // Fills "Add to Group" with the groups not every one of `contacts` is in and "Remove from
    // Group" with those all are in; each entry carries the group id and the contact ids
    // ("CONTACT_ID"). A sub-menu without entries is disabled.
    static void populateAddRemoveGroupMenus(const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts,
        Providers::Factory* providersFactory, const QList<Zelcor::Contacts::IContact*>& contactList, QMenu* addMenu,
        QMenu* removeMenu);
    void populateAddRemoveGroupMenus(
        const QList<Zelcor::Contacts::IContact*>& contactList, QMenu* addMenu, QMenu* removeMenu);

    // ---- menu_handler_history_popups.cpp
    // The call-history button's popup: mark calls, voicemails or both as viewed.
    Q_INVOKABLE void showCallHistoryMenu();
    // The chat-history button's popup: mark every chat read.
    Q_INVOKABLE void showChatHistoryMenu();
    // The voicemail and mark-as-viewed entries of the selected history entries, before `before`.
    void addCustomTimeLineActionsToMenu(
        Zelcor::Actions::Provider* provider, QMenu* menu, bool newComms, QAction* before);

    // ---- menu_handler_own_popups.cpp
    // My Room's popup; `forLeftPaneIcon` from the my-room button (adds "Add Room").
    Q_INVOKABLE void showMyRoomMenu(bool forLeftPaneIcon = false);
    // "Add Room", or null when the configuration offers no rooms.
    QAction* createAddRoomAction(QObject* parent);
    // The new-tab button's right-click popup.
    Q_INVOKABLE void showNewTabButtonMenu();
    // The own avatar's popup: change or clear the photo, after the availability menu when asked.
    Q_INVOKABLE void showOwnContactMenu(bool showAvailabilityMenu);
    // The contacts button's popup: the sort and list-style entries.
    Q_INVOKABLE void showContactsMenu();
    // A chat room's popup: configuration, password, deletion and the other room entries.
    Q_INVOKABLE void showChatRoomMenu(QString roomJid, QString roomName);
    // A click on a room of the rooms list opens it.
    Q_INVOKABLE void openChatRoom(QString roomJid);

    // ---- menu_handler_active_comms_popups.cpp
    // The selected active communications' popup: their core actions, and for one communication the
    // communication window's entries around them. `moreButtonClicked`: from the call controls'
    // advanced-features button, which leaves out what the controls show as buttons.
    Q_INVOKABLE void showActiveCommsPopupMenu(bool moreButtonClicked = false, QPoint pos = QPoint(0, 0));
    // The transfer, conference, recording and park entries of one communication, after a separator.
    QList<QAction*> getCommsWindowActions(
        Zelcor::Controllers::CommunicationSession* session, QMenu* menu, bool moreButtonClicked);
    // Drops every separator that follows another one.
    static void removeDuplicateSeparators(QMenu* menu);
    // The call controls' transfer button during an executive call: the transfer entries.
    Q_INVOKABLE void showExecutiveCallTransferMenu(QObject* session);
    // Whether the call controls show the button of a communication-window action type (transfer,
    // add participants, park).
    Q_INVOKABLE bool getButtonEnabled(int actionType) const;
    // The communication's window action of that type; null without one.
    Q_INVOKABLE QObject* getCommsWindowAction(QObject* session, int actionType) const;

public slots:
    // The entries of several contacts' group sub-menus: the sender's data is the group id.
    void addContactsToGroupTriggered();
    void removeContactsFromGroupTriggered();

signals:
    void aboutToOpenMenu();
    void openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel);
    void commActionTriggered(Zelcor::Actions::ActionData& data);
    void menuActionTriggered(Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source);
    void startMyRoom();
    void changeAvatarTriggered();
    void clearAvatarTriggered();
    void newChatTriggered();
    void newContactTriggered();
    void addGroupTriggered();
    void addContactsToGroup(int groupId);
    void removeContactsFromGroup(int groupId);
    void removeContactsTriggered();
    void clearMissedCallsAndVoiceMails();
    void clearMissedChats();
    void clearMissedCalls();
    void clearUnreadVoiceMails();
    void deleteVoiceMails();

private:
    // The accepted set of the popup kind; forwards the provider's triggered actions once. Ends
    // the busy-lamp forwarding of an earlier popup.
    void setAcceptedActions(bool activeComms);
    // menu_handler_contact_popups.cpp
    void addContactCustomActionsToMenu(
        Zelcor::Actions::Provider* provider, QMenu* menu, QAction* anchor, int popupKind);
    void addSingleContactCustomActionsToMenu(Zelcor::Contacts::IContact* contact, QMenu* menu, QAction* anchor);
    void addMultipleContactCustomActionsToMenu(const QList<Zelcor::Actions::Source*>& sources,
        const QList<Zelcor::Contacts::IGroup*>& groups, QMenu* menu, QAction* anchor, int popupKind);
    void emitGroupOfSender(void (MenuHandler::*signal)(int));
    // An open popup goes when a source it was built for is destroyed.
    void closeWithSourceOf(QMenu* menu, Zelcor::Actions::SourceComposite* composite);
    // The provider offers the source's actions, enabled while new communications may start.
    void setCoreActionSource(Zelcor::Actions::Source* source);
    void open(QMenu* menu, const QPoint& pos = QPoint(0, 0));
    bool configFlag(int id) const;
    Actions::CommunicationsWindowMenuActions* commsWindowActionsOf(
        const Zelcor::Controllers::CommunicationSession* session) const;
    void addOneSessionEntries(
        QMenu* menu, Zelcor::Controllers::CommunicationSession* session, bool moreButtonClicked, int sectionStart);

    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    Zelcor::Actions::Provider* m_ActionsProvider = nullptr;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsController;
    QPointer<const Zelcor::Configuration::Config> m_Config;
    QPointer<Zelcor::Actions::ContactSourceComposite> m_ContactsSource;
    QPointer<Zelcor::Actions::ActiveCommsSourceComposite> m_ActiveCommsSource;
    TextFieldActionsHandler* m_TextFieldActionsHandler = nullptr;
    QPointer<ChatRoomActions> m_ChatRoomActions;
    QPointer<Providers::MenuActionProvider> m_MenuActionProvider;
    QPointer<CommunicationsWindowManager> m_CommsWindowManager;
    bool m_CommActionsForwarded = false;
    // The busy-lamp window hears of triggered actions only from its own popup.
    QMetaObject::Connection m_BlfForwarding;
};

} // namespace Utils
