#include "menu_entries.h"

#include <QAction>
#include <QMenu>

QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            entries << QStringLiteral("menu:") + action->menu()->title();
        else if (action->isSeparator())
            entries << QStringLiteral("-");
        else
            entries << action->text();
    }
    return entries;
}
