#include "libqml/items/menu_bar_menus.h"

#include <QQmlEngine>
#include <QQmlListReference>

namespace QML {

bool MenuBarMenus::append(QObject* menuBar, QObject* menu) const
{
    if (!menuBar || !menu)
        return false;
    QQmlListReference menus(menuBar, "menus", qmlEngine(menuBar));
    return menus.canAppend() && menus.append(menu);
}

} // namespace QML
