/*
 * Copies a tree of menu entries into a native menu in a single pass when the adapter is
 * constructed, going down into sub-menus by recursion. Texts, states and shortcuts are read once,
 * at that moment. After that the only link is the native action's signal, which triggers the entry
 * as long as it exists.
 */
#include "Utils/Menu/menu_adapter.h"

#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace Menu {

MenuAdapter::MenuAdapter(MenuModel* model, QObject* menuOrMenuBar, int windowContext)
    : QObject(model)
    , m_WindowContext(windowContext)
    , m_MenuObject(menuOrMenuBar)
{
    auto* menu = qobject_cast<QMenu*>(menuOrMenuBar);
    ASSERT_RETURN(model && menu);
    fillMenu(model, menu);
}

void MenuAdapter::fillMenu(MenuModel* model, QMenu* menu)
{
    const QList<MenuItem*> items = model->getMenuItems();
    for (MenuItem* item : items) {
        if (!item)
            continue;
        if (item->isSeparator()) {
            menu->addSeparator()->setVisible(item->isVisible());
            continue;
        }
        QAction* action = nullptr;
        if (MenuModel* subModel = item->menuModel()) {
            QMenu* subMenu = menu->addMenu(item->text());
            fillMenu(subModel, subMenu);
            // A sub-menu is represented in its parent by this action, so the enabled and visible
            // states set at the end of the loop apply to the whole sub-menu.
            action = subMenu->menuAction();
        } else {
            action = menu->addAction(item->text());
            action->setCheckable(item->isCheckable());
            action->setChecked(item->isChecked());
            // The contexts are bit masks: an entry with 6 in a window with 2 keeps its shortcut,
            // as 6 & 2 is 2, while one with 4 gets none.
            if (m_WindowContext == -1 || (item->windowContext() & m_WindowContext))
                action->setShortcut(item->shortcut());
            QPointer<MenuItem> guarded(item);
            CHECKED_CONNECT(action, &QAction::triggered, item, [guarded]() {
                if (guarded)
                    guarded->trigger();
            });
        }
        action->setEnabled(item->isEnabled());
        action->setVisible(item->isVisible());
    }
}

} // namespace Menu
} // namespace Utils
