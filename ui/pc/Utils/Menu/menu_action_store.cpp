/*
 * Turns layout entries into live menu items and keeps their text, state and trigger in step with
 * what they act on. createMenuItem is the way in: it builds the item, records it by id, writes its
 * text and then picks a connect method by the entry's type. Enabled and visible states are cast as
 * votes on the item's aggregator, each under a sender. The text field handler may arrive before or
 * after the items, so both createMenuItem and setTextFieldActionsHandler lead to
 * connectTextFieldAction. Items may be destroyed before the store, so it holds them by QPointer.
 */
#include "Utils/Menu/menu_action_store.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_item_adapter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "libqml/components/loginwindow.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/login_handler.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Utils {
namespace {

using MenuBar::ActionId;
using MenuBar::ItemType;

} // namespace

MenuActionStore::MenuActionStore(Providers::MenuActionProvider* menuActionProvider, QObject* window, QObject* parent)
    : QObject(parent)
    , m_MenuActionProvider(menuActionProvider)
    , m_Window(window)
{
    LOG_INFO << "store: " << static_cast<const void*>(this);
    // A QWidget passes LanguageChange on to its child objects, so a store under one gets the event
    // anyway; under another parent it must subscribe itself.
    if (!qobject_cast<QWidget*>(parent))
        QObjectLanguageChange::Subscribe(this);
}

MenuActionStore::~MenuActionStore()
{
    LOG_INFO << "store: " << static_cast<const void*>(this);
}

QObject* MenuActionStore::getVoterObject(int id, QObject* context)
{
    Menu::MenuItem* item = menuItem(id);
    if (!item)
        return nullptr;
    return item->getCreateVoter(context);
}

QObject* MenuActionStore::getMenuItem(int id)
{
    return menuItem(id);
}

Menu::MenuItem* MenuActionStore::menuItem(int id) const
{
    // An unknown id gives a null QPointer, and a recorded one reads null once its item is
    // destroyed, so callers must check the result.
    return m_MenuItems.value(id).data();
}

AggregationEnabler* MenuActionStore::getAggregator(Menu::MenuItem* item)
{
    return item ? item->getAggregator() : nullptr;
}

Menu::MenuItem* MenuActionStore::createMenuItem(const MenuBarLayoutItem& layoutItem, Menu::MenuModel* menu)
{
    ASSERT_RETURN_VALUE(menu, nullptr);
    const ItemType::Value type = layoutItem.getType();
    Menu::MenuItem* item = Menu::MenuItem::fromLayoutItem(layoutItem, menu);
    if (!item)
        return nullptr;

    // A later item with the same id replaces the earlier one, so a lookup by id reaches the one
    // created last. Provider and communications window entries are not recorded, and menuItem(id)
    // does not find them.
    if (type == ItemType::EMenuBarAction || type == ItemType::EMenu || type == ItemType::EText
        || type == ItemType::EZelcorAction)
        m_MenuItems.insert(layoutItem.getId(), item);
    // An id may stand in several menus: each entry is translated again, not only the recorded one.
    if (type == ItemType::EMenuBarAction || type == ItemType::EMenu || type == ItemType::EZelcorAction)
        m_TextItems.append(item);
    // The text comes before the wiring, because a provider action then replaces it with its own.
    setText(item);
    if (type == ItemType::EMenuBarAction)
        connectMenuItem(item, layoutItem.getId());
    else if (type == ItemType::EProviderAction)
        connectProviderAction(item, layoutItem.getId());
    else if (type == ItemType::ECommsWindowAction)
        connectCommsWindowAction(item, layoutItem.getId());
    return item;
}

QML::LoginWindow* MenuActionStore::getLoginWindow() const
{
    // The sign-in entries can be wired only in a store whose parent is the login window; any other
    // parent gives null here.
    return qobject_cast<QML::LoginWindow*>(parent());
}

void MenuActionStore::connectMenuItem(Menu::MenuItem* item, int id)
{
    switch (id) {
    case ActionId::EQuit: {
        QAction* action
            = m_MenuActionProvider ? m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit) : nullptr;
        CHECKED_CONNECT(item, &Menu::MenuItem::triggered, action, &QAction::trigger, Qt::QueuedConnection);
        break;
    }
    case ActionId::ESignIn:
    case ActionId::ECancelSignIn: {
        QML::LoginWindow* window = getLoginWindow();
        if (!window) {
            LOG_ERROR << "getLoginWindow() failed. break with failed assertion";
            break;
        }
        Zelcor::LoginHandler* handler = window->getLoginHandler();
        if (id == ActionId::ESignIn)
            CHECKED_CONNECT(item, &Menu::MenuItem::triggered, handler, &Zelcor::LoginHandler::beginSignin);
        else
            CHECKED_CONNECT(item, &Menu::MenuItem::triggered, handler, &Zelcor::LoginHandler::signout);
        break;
    }
    case ActionId::EEditServerAddress:
        // The sign-in document connects to the item's triggered signal itself.
        break;
    case ActionId::EClose:
        // The window of the moment, which may change while the menu lives.
        CHECKED_CONNECT(
            item, &Menu::MenuItem::triggered, this,
            [this]() {
                // m_Window is read at the click; if it is destroyed or is not a QWindow, the click
                // does nothing.
                if (auto* window = qobject_cast<QWindow*>(m_Window.data()))
                    window->close();
            },
            Qt::QueuedConnection);
        break;
    case ActionId::ECut:
    case ActionId::ECopy:
    case ActionId::EPaste:
    case ActionId::ESelectAll:
        // Disabled until a text field becomes the handler's context.
        getAggregator(item)->setEnabledBySender(false, this);
        connectTextFieldAction(item, id);
        break;
    default:
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(ActionId::Value(id));
        break;
    }
}

void MenuActionStore::connectProviderAction(Menu::MenuItem* item, int id)
{
    // For this entry type the layout id is itself a MenuActionId, so the two sets of values must
    // agree.
    QAction* action = m_MenuActionProvider ? m_MenuActionProvider->getAction(Providers::MenuActionId(id)) : nullptr;
    if (!action) {
        LOG_ERROR << "No application action " << MenuBar::layoutItemIdToString(ItemType::EProviderAction, id)
                  << " for the menu";
        getAggregator(item)->setVisibleBySender(false, this);
        return;
    }
    // The entry mirrors the action: its text, its state and its trigger.
    AggregationEnabler* aggregator = getAggregator(item);
    auto mirror = [item, action, aggregator]() {
        item->setText(action->text());
        item->setCheckable(action->isCheckable());
        item->setChecked(action->isChecked());
        aggregator->setEnabledBySender(action->isEnabled(), action);
        aggregator->setVisibleBySender(action->isVisible(), action);
    };
    // The changed signal reports only later changes, so the first state is copied by hand. With
    // the item as context, the connection ends when the item is destroyed.
    mirror();
    CHECKED_CONNECT(action, &QAction::changed, item, mirror);
    CHECKED_CONNECT(item, &Menu::MenuItem::triggered, action, &QAction::trigger, Qt::QueuedConnection);
}

void MenuActionStore::connectCommsWindowAction(Menu::MenuItem* item, int type)
{
    if (!m_CommsWindowMenuActions) {
        LOG_ERROR << "m_CommsWindowMenuActions failed. Returning from failed assertion";
        return;
    }
    QAction* action = m_CommsWindowMenuActions->getAction(Actions::CommunicationsWindowMenuActions::ActionType(type));
    if (!action) { // the session has no such action (a broadcast chat has no hold, ...)
        getAggregator(item)->setVisibleBySender(false, this);
        return;
    }
    new Menu::MenuItemAdapter(item, action);
    // An action without text (ending a chat-only session) has no entry to show.
    AggregationEnabler* aggregator = getAggregator(item);
    // The text can come and go while the menu lives, so the vote is cast now and again at each
    // change of the action.
    auto voteText = [this, action, aggregator]() { aggregator->setVisibleBySender(!action->text().isEmpty(), this); };
    voteText();
    CHECKED_CONNECT(action, &QAction::changed, aggregator, voteText);
}

void MenuActionStore::setTextFieldActionsHandler(TextFieldActionsHandler* handler, bool disconnectOld)
{
    if (m_TextFieldActionsHandler && disconnectOld)
        disconnect(m_TextFieldActionsHandler, nullptr, this, nullptr);
    m_TextFieldActionsHandler = handler;
    if (!handler)
        return;
    UNIQUE_CONNECT(handler, &QObject::destroyed, this, &MenuActionStore::onTextFieldActionsHandlerDestroyed);
    // Wires the entries that were created before this handler came; an id without a live item is
    // skipped.
    for (int id : { ActionId::ECut, ActionId::ECopy, ActionId::EPaste, ActionId::ESelectAll }) {
        if (Menu::MenuItem* item = menuItem(id))
            connectTextFieldAction(item, id);
    }
}

void MenuActionStore::connectTextFieldAction(Menu::MenuItem* item, int id)
{
    TextFieldActionsHandler* handler = m_TextFieldActionsHandler.data();
    if (!handler)
        return;
    // Each id picks a pair, the handler's slot for the click and its signal for the enabled state:
    // ECopy takes copy and copyEnabled. Other ids return with nothing connected.
    void (TextFieldActionsHandler::*slot)() = nullptr;
    void (TextFieldActionsHandler::*enabled)(bool) = nullptr;
    switch (id) {
    case ActionId::ECut:
        slot = &TextFieldActionsHandler::cut;
        enabled = &TextFieldActionsHandler::cutEnabled;
        break;
    case ActionId::ECopy:
        slot = &TextFieldActionsHandler::copy;
        enabled = &TextFieldActionsHandler::copyEnabled;
        break;
    case ActionId::EPaste:
        slot = &TextFieldActionsHandler::paste;
        enabled = &TextFieldActionsHandler::pasteEnabled;
        break;
    case ActionId::ESelectAll:
        slot = &TextFieldActionsHandler::selectAll;
        enabled = &TextFieldActionsHandler::selectAllEnabled;
        break;
    default:
        return;
    }
    AggregationEnabler* aggregator = getAggregator(item);
    UNIQUE_CONNECT(item, &Menu::MenuItem::triggered, handler, slot);
    // Qt's unique connections do not work with lambdas, so the earlier connection is removed
    // first; otherwise a second call with the same handler would add a duplicate. The vote has the
    // store as sender, like the disabled vote cast in connectMenuItem, so it takes the place of
    // that one.
    disconnect(handler, enabled, aggregator, nullptr);
    connect(handler, enabled, aggregator, [aggregator, this](bool on) { aggregator->setEnabledBySender(on, this); });
}

void MenuActionStore::onTextFieldActionsHandlerDestroyed(QObject* handler)
{
    if (!handler)
        handler = sender();
    // Qt clears a QPointer before it emits destroyed, so the dying handler shows up here as a null
    // pointer. If a new handler has been set meanwhile, neither test holds and the new one stays.
    if (handler == m_TextFieldActionsHandler.data() || m_TextFieldActionsHandler.isNull())
        setTextFieldActionsHandler(nullptr, false);
}

bool MenuActionStore::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Destroyed items leave null pointers in the list; removing these first keeps null away
        // from setText.
        m_TextItems.removeAll(QPointer<Menu::MenuItem>());
        for (const QPointer<Menu::MenuItem>& item : qAsConst(m_TextItems))
            setText(item);
    }
    return QObject::event(event);
}

} // namespace Utils
