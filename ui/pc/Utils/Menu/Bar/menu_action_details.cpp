/*
 * Gives a native action the menu role, shortcut and checkable flag that belong to the layout item
 * it was made from. The item's layout type chooses the source: ids of provider actions are matched
 * in a switch here, while ids of menu-bar actions read the native fields of their menu entry. The
 * role is reset first, so an id that neither source names ends up with no role.
 */
#include "Utils/Menu/Bar/menu_action_details.h"

#include "Providers/menu_action_id.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"

#include <QAction>

namespace Utils {
namespace Menu {
namespace {

void setProviderActionDetails(int id, QAction* act)
{
    using Providers::MenuActionId;
    switch (MenuActionId(id)) {
    case MenuActionId::ActionAbout:
    case MenuActionId::ActionUpdateEmergencyAddress:
        act->setMenuRole(QAction::ApplicationSpecificRole);
        break;
    case MenuActionId::ActionPreferences:
        act->setMenuRole(QAction::PreferencesRole);
        act->setShortcut(QKeySequence::Preferences);
        // The keys work whichever window of the application is active, unlike those of Help below,
        // which need the focus on a widget that holds the action.
        act->setShortcutContext(Qt::ApplicationShortcut);
        break;
    case MenuActionId::ActionContactSortByFirstName:
    case MenuActionId::ActionContactSortByLastName:
    case MenuActionId::ActionContactShowOfflineContacts:
    case MenuActionId::ActionContactShowProfilePhotos:
        act->setCheckable(true);
        break;
    case MenuActionId::ActionHelp:
        act->setShortcut(QKeySequence::HelpContents);
        act->setShortcutContext(Qt::WidgetShortcut);
        break;
    default:
        break;
    }
}

void setMenuBarActionDetails(int id, QAction* act)
{
    const MenuEntries::MenuEntry* entry = MenuEntries::find(MenuBar::ActionId::Value(id));
    // An id without an entry keeps the NoRole already set by setActionDetails().
    if (!entry)
        return;
    act->setMenuRole(entry->native.menuRole);
    if (entry->native.widgetShortcut)
        act->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

void setActionDetails(const MenuItem* item, QAction* act)
{
    ASSERT_RETURN(act);
    // Qt's default is TextHeuristicRole, which on macOS may move an action to the application menu
    // because of its text. The reset has to stand before the switch, whose cases overwrite it.
    act->setMenuRole(QAction::NoRole);
    const int type = item->getLayoutItemType();
    switch (type) {
    case MenuBar::ItemType::EProviderAction:
        setProviderActionDetails(item->getItemId(), act);
        break;
    case MenuBar::ItemType::EMenuBarAction:
        setMenuBarActionDetails(item->getItemId(), act);
        break;
    case MenuBar::ItemType::EActionGroup:
    case MenuBar::ItemType::ELayout:
        LOG_ERROR << "invalid type: " << MenuBar::enumToString(MenuBar::ItemType::Value(type));
        LOG_ERROR << "false failed";
        break;
    default:
        break;
    }
}

} // namespace Menu
} // namespace Utils
