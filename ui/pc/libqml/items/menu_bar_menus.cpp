/*
 * Reaches the bar's list and its change signal by name through Qt's meta-object system, so no C++
 * type of the bar is needed.
 */
#include "libqml/items/menu_bar_menus.h"

#include <QQmlEngine>
#include <QQmlListReference>

namespace QML {

int MenuBarMenus::append(QObject* menuBar, const QVariantList& menus) const
{
    if (!menuBar)
        return 0;
    QQmlListReference list(menuBar, "menus", qmlEngine(menuBar));
    if (!list.canAppend())
        return 0;
    int appended = 0;
    const bool wasBlocked = menuBar->blockSignals(true);
    for (const QVariant& value : menus) {
        QObject* menu = value.value<QObject*>();
        if (menu && list.append(menu))
            ++appended;
    }
    // Restores the earlier state instead of unblocking, so a caller's own block holds, and in that
    // case menusChanged is not sent.
    menuBar->blockSignals(wasBlocked);
    if (appended > 0 && !wasBlocked)
        QMetaObject::invokeMethod(menuBar, "menusChanged");
    return appended;
}

void MenuBarMenus::refresh(QObject* menuBar) const
{
    if (menuBar && !menuBar->signalsBlocked())
        QMetaObject::invokeMethod(menuBar, "menusChanged");
}

} // namespace QML
