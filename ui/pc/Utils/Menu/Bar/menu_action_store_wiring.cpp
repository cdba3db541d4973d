// MenuActionStore: what an action item does, by the type of its layout item. Application and
// communication-window entries mirror their action; menu-bar entries get the wiring of their row
// (Entries/).
// An id whose receiver this window lacks stays visible and does nothing.

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/communication_session.h"

#include <QAction>

namespace Utils {
namespace {

using MenuBar::ActionId;
using MenuBar::ItemType;

} // namespace

void MenuActionStore::connectMenuItem(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(menuItem);
    const int id = menuItem->getItemId();
    switch (menuItem->getLayoutItemType()) {
    case ItemType::EZelcorAction:
        // Core actions are bound by the handler of the action context they stand in.
        break;
    case ItemType::EProviderAction:
        connectMenuItem(Providers::MenuActionId(id), menuItem);
        break;
    case ItemType::EMenuBarAction:
        connectMenuItem(ActionId::Value(id), menuItem);
        break;
    case ItemType::ECommsWindowAction:
        connectMenuItem(Actions::CommunicationsWindowMenuActions::ActionType(id), menuItem);
        break;
    default:
        LOG_ERROR << "invalid type: " << MenuBar::enumToString(menuItem->getLayoutItemType());
        LOG_ERROR << "false failed";
        break;
    }
}

void MenuActionStore::connectMenuItem(Providers::MenuActionId id, Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(m_MenuActionProvider);
    QAction* action = m_MenuActionProvider->getAction(id);
    if (!action)
        return;
    new Menu::MenuItemAdapter(menuItem, action);
    switch (id) {
    case Providers::MenuActionId::ActionNewMyRoomInvitation:
    case Providers::MenuActionId::ActionCopyGuestLink:
    case Providers::MenuActionId::ActionEmailGuestLink:
    case Providers::MenuActionId::ActionResetGuestLink:
        // The guest links need the chat sub-session.
        connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, menuItem);
        break;
    default:
        break;
    }
}

void MenuActionStore::connectMenuItem(
    Actions::CommunicationsWindowMenuActions::ActionType type, Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(m_CommsWindowMenuActions);
    QAction* action = m_CommsWindowMenuActions->getAction(type);
    AggregationEnabler* aggregator = getAggregator(menuItem);
    if (!action) { // the session has no such action (a broadcast chat has no hold, ...)
        aggregator->setVisibleBySender(false, this);
        return;
    }
    new Menu::MenuItemAdapter(menuItem, action);
    // An action without text (ending a chat-only session) has no entry to show.
    auto voteText = [this, action, aggregator]() { aggregator->setVisibleBySender(!action->text().isEmpty(), this); };
    voteText();
    CHECKED_CONNECT(action, &QAction::changed, aggregator, voteText);
}

void MenuActionStore::connectMenuItem(Menu::MenuItem* menuItem, Providers::MenuActionId id, Qt::ConnectionType connType)
{
    ASSERT_RETURN(m_MenuActionProvider);
    QAction* pa = m_MenuActionProvider->getAction(id);
    // The item keeps its own text and state: only its trigger reaches the action.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, pa, &QAction::triggered, connType);
}

void MenuActionStore::connectMenuItem(MenuBar::ActionId::Value id, Menu::MenuItem* menuItem)
{
    const MenuEntries::MenuEntry* entry = MenuEntries::find(id);
    if (!entry) {
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
        LOG_ERROR << "false failed";
        return;
    }
    // An entry without wiring is completed by the QML documents or handlers its row names.
    if (entry->wire)
        entry->wire({ *this, menuItem, id });
}

} // namespace Utils
