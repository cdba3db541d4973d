#include "libqml/items/shown_accessible_children.h"

#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>

namespace QML {

namespace {

void collect(QQuickItem* parent, QList<QQuickItem*>* found)
{
    for (QQuickItem* child : parent->childItems()) {
        // Fully transparent is hidden too (a menu bar's spare menus, a faded-out part).
        if (!child->isVisible() || qFuzzyIsNull(child->opacity()))
            continue;
        if (QQuickItemPrivate::get(child)->isAccessible)
            found->append(child);
        else
            collect(child, found);
    }
}

} // namespace

QList<QQuickItem*> shownAccessibleChildren(QQuickItem* parent)
{
    QList<QQuickItem*> found;
    if (parent)
        collect(parent, &found);
    return found;
}

} // namespace QML
