#include "Providers/menu_action_provider_win.h"

#include "Utils/app_logging.h"

#include <QMenu>

namespace Providers {

MenuActionProviderWin::MenuActionProviderWin(QObject* parent)
    : MenuActionProvider(parent)
{ }

void MenuActionProviderWin::addCommonTail(QMenu* menu) const
{
    for (MenuActionId id : { MenuActionId::ActionSettingsIncomingCalls, MenuActionId::ActionSettingsOutgoingCalls,
             MenuActionId::ActionPreferences, MenuActionId::ActionCallCenterQueues,
             MenuActionId::ActionUpdateEmergencyAddress })
        addActionIfPresent(menu, id);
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
    addCommonTail(menu);
    CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return menu;
}

QMenu* MenuActionProviderWin::getSettingsMenu()
{
    auto* menu = new QMenu;
    addActionIfPresent(menu, MenuActionId::ActionTestCall);
    addCommonTail(menu);
    return menu;
}

} // namespace Providers
