#include "libqml/items/accessible_click.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>

namespace QML {

namespace {

// A mouse area has an "enabled" of its own, which leaves the item's as it is.
bool takesLeftClick(QQuickItem* item)
{
    return item->isVisible() && item->isEnabled() && item->property("enabled").toBool()
        && (item->acceptedMouseButtons() & Qt::LeftButton);
}

// The hover state the area had before the click comes back after it: a reader's press must not
// leave a row drawn as under the pointer.
void leaveHover(QQuickItem* area, const QPointF& local)
{
    QHoverEvent leave(QEvent::HoverLeave, local, local);
    QCoreApplication::sendEvent(area, &leave);
}

} // namespace

QQuickItem* accessibleClickArea(QQuickItem* item)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    if (takesLeftClick(item))
        return item;
    const QPointF centre(item->width() / 2, item->height() / 2);
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        // An accessible child is a control of its own, with its own press.
        if (QQuickItemPrivate::get(*child)->isAccessible || !takesLeftClick(*child))
            continue;
        if ((*child)->contains((*child)->mapFromItem(item, centre)))
            return *child;
    }
    return nullptr;
}

bool clickForAccessibility(QQuickItem* item)
{
    QQuickItem* area = accessibleClickArea(item);
    if (!area)
        return false;
    const QPointF local = area->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
    const QPointF scene = area->mapToScene(local);
    const QPointF global = area->mapToGlobal(local);
    const bool hovered = area->property("containsMouse").toBool();
    QMouseEvent press(QEvent::MouseButtonPress, local, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QPointer<QQuickItem> guard(area);
    QCoreApplication::sendEvent(area, &press);
    // What the press did may have taken the area away (a list rebuilt, a popup closed).
    if (!guard)
        return true;
    QMouseEvent release(QEvent::MouseButtonRelease, local, scene, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &release);
    if (guard && !hovered && area->property("containsMouse").toBool())
        leaveHover(area, local);
    return true;
}

} // namespace QML
