#pragma once
// Turns layout items into menu items, records them by id and wires each to what it does. QML
// reaches the store as "menuBarHandler": getMenuItem(id) and getVoterObject(id, context), whose
// enabled and visible properties a document binds to vote on the item.

// The communication session first: the window actions' header reads it inline.
#include "zelcor/controllers/communication_session.h"

#include "Providers/menu_action_id.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <Qt>

namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Utils {
class PropertyNotifier;
}
namespace Data {
class CommsSessionParticipant;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor
namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers
namespace QML {
class LoginWindow;
class MainWindow;
} // namespace QML

namespace Utils {

namespace Actions {
class ParticipantMenuActions;
}
class AggregationEnabler;
class CommunicationSessionUiData;
class ContactCardData;
class MenuBarLayout;
class MenuBarLayoutItem;
class MenuHandler;
class TextFieldActionsHandler;
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class MenuActionStore : public QObject
{
    Q_OBJECT
    // False while the items wait to be built on first need; QML votes wait for them.
    Q_PROPERTY(bool itemsBuilt READ itemsBuilt NOTIFY itemsBuiltChanged)
public:
    // Subscribes to language changes unless the parent is a widget.
    MenuActionStore(Zelcor::Actions::Provider* actionsProvider, Actions::ParticipantMenuActions* participantMenuActions,
        Zelcor::Controllers::CommunicationSession* session, QObject* window, QObject* parent);
    ~MenuActionStore() override;

    // The voter of the item recorded under id for one context object (one per context); null
    // for an id without a live item.
    Q_INVOKABLE QObject* getVoterObject(int id, QObject* context);
    Q_INVOKABLE QObject* getMenuItem(int id);
    // The live item recorded under id, whatever id family it belongs to; items waiting to be
    // built are built first.
    Menu::MenuItem* menuItem(int id) const;
    bool itemsBuilt() const { return !m_ItemsDeferred; }
    // Builds the items now when they wait for their first use.
    void buildDeferredItems();
    // The item's aggregator of enabled and visible votes.
    static AggregationEnabler* getAggregator(Menu::MenuItem* item);
    // The notifier votes on the item, as itself: its reading now and on every change.
    static void voteEnabled(Menu::MenuItem* item, Zelcor::Utils::PropertyNotifier* notifier);
    static void voteVisible(Menu::MenuItem* item, Zelcor::Utils::PropertyNotifier* notifier);

    // Creates the item in the model (not yet added to its rows) and gives it its text; items the
    // texts or QML look up are recorded under their id.
    Menu::MenuItem* createMenuItem(const MenuBarLayoutItem& layoutItem, Menu::MenuModel* menu);
    // Appends what the layout item stands for to the menu: wired entries, a filled sub-menu, an
    // action group's entries or an action context's entries.
    void populateMenu(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem);
    // Fills the sub-menu of an EMenu item with the layout item's sub-items.
    void populateMenu(Menu::MenuItem* menuItem, const MenuBarLayoutItem& layoutItem);

    // Wires an item made from an action layout item to what it does, by the item's type.
    void connectMenuItem(Menu::MenuItem* menuItem);
    void connectMenuItem(Providers::MenuActionId id, Menu::MenuItem* menuItem);
    void connectMenuItem(MenuBar::ActionId::Value id, Menu::MenuItem* menuItem);
    void connectMenuItem(Actions::CommunicationsWindowMenuActions::ActionType type, Menu::MenuItem* menuItem);
    // The item fires the application action of the id.
    void connectMenuItem(Menu::MenuItem* menuItem, Providers::MenuActionId id, Qt::ConnectionType connType);

    // The window items (EMinimize to EAlwaysOnTop) act on the store's current window.
    void connectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    void disconnectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    // Cut, copy, paste and select all follow the text-field actions handler.
    void connectTextFieldAction(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    // Volume up or down on the calls' audio handler; false without one.
    bool handleVolumeLevelMenuItem(Menu::MenuItem* menuItem, bool up);

    // Check for Updates: shown to a user who may update where the configuration offers it, and
    // held back by every call and share.
    void connectCheckForUpdates(Menu::MenuItem* menuItem);

    virtual void setTextFieldActionsHandler(TextFieldActionsHandler* handler, bool disconnectOld);

    // The text of a core action's entry: the communication forms ("Add Ca&ll", "End C&all")
    // follow this store's session and the entry's context.
    QString getText(int coreActionId, MenuBar::Context::Value context) const;
    static QString getText(MenuBar::ActionId::Value id);
    static QString getText(MenuBar::MenuId::Value id);

    // What the wiring reads; each is null where the store's window has none.
    QML::MainWindow* getMainWindow() const;
    CommunicationSessionUiData* getCommsUiData() const;
    ContactCardData* getContactCardData() const;
    QML::LoginWindow* getLoginWindow() const;
    Zelcor::Data::CommsSessionParticipant* getParticipant() const;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> getContactsManager() const;
    Providers::Factory* getProvidersFactory() const;
    Zelcor::Actions::Provider* getActionsProvider() const;
    MenuHandler* getMenuHandler() const;
    QObject* getWindow() const { return m_Window; }
    Zelcor::Sessions::SessionManagerBase* getSessionManager() const;
    Zelcor::Controllers::CommunicationSession* getSession() const;
    Actions::ParticipantMenuActions* getParticipantMenuActions() const;
    // The session's web collaboration; null without one (logged without a session).
    Zelcor::Webcollab::WebcollabNew* getWebCollab() const;

signals:
    void changeVisibilityOfCheckForUpdatesMenu(bool visible);
    void enableCheckForUpdatesMenu(bool enable);
    void windowChanged(const QObject* window);
    void itemsBuiltChanged();

public slots:
    // The item is enabled while the sub-session of the type is up; one watcher per type.
    void connectSessionStateWatcher(SessionStateWatcherEnabler::Type type, Menu::MenuItem* menuItem);
    void onConfigUpdated();
    void onActiveCallsChanged(bool hasActiveCall);
    void onShareStateChanged(bool isActive);
    void onTextFieldActionsHandlerDestroyed(QObject* handler);
    void menuItemAboutToBeDestroyed();

protected:
    bool event(QEvent* event) override;
    // The items are made by buildItems() at their first look-up, not before.
    void deferItems() { m_ItemsDeferred = true; }
    virtual void buildItems() { }
    // The live item recorded under id, without building anything.
    Menu::MenuItem* builtMenuItem(int id) const;
    // The entries of an action context for this menu bar, cut to the application's configuration.
    virtual MenuBarLayout contextLayout(unsigned windowContext, MenuBar::Context::Value context) const;
    // Whether this user may start an update at all; a configuration update never shows Check for
    // Updates to a user who may not.
    void setUserMayUpdate(bool mayUpdate) { m_UserMayUpdate = mayUpdate; }

    QPointer<MenuHandler> m_MenuHandler;
    QPointer<Providers::MenuActionProvider> m_MenuActionProvider;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionMgr;
    QPointer<TextFieldActionsHandler> m_TextFieldActionsHandler;
    QPointer<Actions::CommunicationsWindowMenuActions> m_CommsWindowMenuActions;
    QPointer<Actions::ParticipantMenuActions> m_ParticipantMenuActions;
    QPointer<Zelcor::Actions::Provider> m_ActionsProvider;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<QObject> m_Window;
    // The action contexts whose handler this store has made: one per context.
    QList<MenuBar::Context::Value> m_PopulatedContexts;
    QHash<int, QPointer<Menu::MenuItem>> m_MenuItems;
    QHash<SessionStateWatcherEnabler::Type, SessionStateWatcherEnabler*> m_SessionStateWatchers;

private:
    void setText(Menu::MenuItem* item);
    // The store belongs to a communication's UI data.
    bool isInCommunication() const;
    // Population by kind (menu_action_store_population.cpp).
    void populateActionGroup(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem);
    void populateSubMenu(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem);
    void populateContext(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem);
    void populateCallPullAndPark(Menu::MenuModel* menu);
    void populateContactListStyle(Menu::MenuModel* menu);
    void populateVoiceMailActions(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem);
    void populateTransferOrConference(Menu::MenuModel* menu, bool transfer);
    // The call-as list of Calls, or the executives of a communication's Transfer To.
    void populateExecutives(Menu::MenuModel* menu, bool transfer);
    void populateCurrentCommunications(Menu::MenuModel* menu);
    void populateCallSecurity(Menu::MenuModel* menu);
    void createContextHandler(
        Menu::MenuModel* menu, MenuBar::Context::Value context, const MenuBarLayout& contextLayout);
    void voteCommsContactEntries(Menu::MenuModel* menu, const MenuBarLayout& contextLayout);
    void emitCheckForUpdatesEnabled();
    // The server's configuration offers the update check in the menu.
    bool isUpdateCheckConfigured() const;

    // Every entry that takes its text from the tables (an id may stand in several menus), read
    // again on a language change.
    QList<QPointer<Menu::MenuItem>> m_TextItems;
    // The action contexts being expanded: a context met again inside itself is not expanded again.
    QList<MenuBar::Context::Value> m_ExpandingContexts;
    // Check for Updates is held back by an active call and by an active share, each on its own.
    bool m_HasActiveCall = false;
    bool m_IsSharing = false;
    bool m_UserMayUpdate = true;
    bool m_ItemsDeferred = false;
};

} // namespace Utils
