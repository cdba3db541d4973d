/*
 * Builds the two Windows pop-up menus from the actions the base class holds. Both start with the
 * pull and park entries and the contact sorting, and both end with one shared block of settings,
 * about and session entries, so a change to that block shows in both.
 */
#include "Providers/menu_action_provider_win.h"

#include "Utils/app_logging.h"

#include <QMenu>

namespace Providers {

MenuActionProviderWin::MenuActionProviderWin(QObject* parent)
    : MenuActionProvider(parent)
{ }

void MenuActionProviderWin::addSettingsAndSessionEntries(QMenu* menu) const
{
    for (MenuActionId id : { MenuActionId::ActionSettingsIncomingCalls, MenuActionId::ActionSettingsOutgoingCalls,
             MenuActionId::ActionPreferences, MenuActionId::ActionCallCenterQueues,
             MenuActionId::ActionUpdateEmergencyAddress })
        addActionIfPresent(menu, id);
    // Tested first so that no separator is added for an action that was never registered.
    if (getAction(MenuActionId::ActionAlwaysOnTop)) {
        menu->addSeparator();
        addActionIfPresent(menu, MenuActionId::ActionAlwaysOnTop);
    }
    menu->addSeparator();
    addActionIfPresent(menu, MenuActionId::ActionAbout);
    addActionIfPresent(menu, MenuActionId::ActionHelp);
    menu->addSeparator();
    addActionIfPresent(menu, MenuActionId::ActionSignOut);
    addActionIfPresent(menu, MenuActionId::ActionQuit);
}

QMenu* MenuActionProviderWin::getActionsMenu()
{
    auto* menu = new QMenu;
    // Both sub-menus are children of the menu, so one that is never inserted is still deleted with
    // it.
    auto* retrieveMenu = new QMenu(tr("Retrieve Parked Call"), menu);
    auto* sortMenu = new QMenu(tr("Sort Contacts"), menu);
    getCallPullAndParkMenuItems(menu, retrieveMenu);
    getSortContactsMenuItems(sortMenu, menu);
    if (!sortMenu->actions().isEmpty())
        menu->addMenu(sortMenu);
    addSettingsAndSessionEntries(menu);
    // Shown once by the caller.
    CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return menu;
}

QMenu* MenuActionProviderWin::getSettingsMenu()
{
    auto* menu = new QMenu;
    getCallPullAndParkMenuItems(menu, nullptr);
    // Passing the menu as parent keeps the sorting menu from deleting itself when hidden, as the
    // settings menu may be shown again.
    QMenu* sortMenu = getSortContactsMenuItems(nullptr, menu);
    if (!sortMenu->actions().isEmpty()) {
        menu->addMenu(sortMenu);
        menu->addSeparator();
    }
    addActionIfPresent(menu, MenuActionId::ActionTestCall);
    addSettingsAndSessionEntries(menu);
    return menu;
}

} // namespace Providers
