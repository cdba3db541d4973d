#pragma once
// The main window's popup menus. Every popup is a new menu, built from the core library's
// actions of the popup's source and from entries of the program's own, and handed to the window
// through openMenu; the window shows it and deletes it when it closes. Entries that stand for
// requests of the main window (new chat, change photo, ...) come out as this handler's signals.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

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
} // namespace Actions
namespace Configuration {
class Config;
}
namespace Controllers {
class CommsSessionController;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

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

    // A busy-lamp line's popup: the contact's core actions. Once it was shown every triggered
    // action also comes out as menuActionTriggered.
    Q_INVOKABLE void showBlfContactMenu(QObject* contact);
    // The new-tab button's right-click popup (menu_handler_own_popups.cpp).
    Q_INVOKABLE void showNewTabButtonMenu();
    // The own avatar's popup: change or clear the photo, after the availability menu when asked.
    Q_INVOKABLE void showOwnContactMenu(bool showAvailabilityMenu);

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
    // The accepted set of the popup kind; forwards the provider's triggered actions once.
    void setAcceptedActions(bool activeComms);
    // The provider offers the source's actions, enabled while new communications may start.
    void setCoreActionSource(Zelcor::Actions::Source* source);
    // One entry per action the provider lists, enabled and run with it.
    void addCoreActions(QMenu* menu) const;
    // Forwards the provider's triggered actions to `signal`, once: a refused duplicate is no
    // failure once `connected` says the connection was made.
    template <typename Signal> void forwardTriggeredActions(Signal signal, bool& connected);
    void open(QMenu* menu, const QPoint& pos = QPoint(0, 0));
    bool configFlag(int id) const;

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
    bool m_MenuActionsForwarded = false;
};

} // namespace Utils
