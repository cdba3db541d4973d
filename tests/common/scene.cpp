/*
 * Searches the visual item tree by object name and sends mouse clicks to window positions, in the
 * way a user's pointer would.
 */
#include "scene.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace TestSupport {

QQuickItem* findItem(QQuickItem* from, const QString& objectName)
{
    if (!from)
        return nullptr;
    // Visibility plays no part here, so a hidden item can be found; click() then refuses it.
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem* findItem(QQuickWindow* window, const QString& objectName)
{
    return window ? findItem(window->contentItem(), objectName) : nullptr;
}

QList<QQuickItem*> findVisibleItems(QQuickItem* from, const QString& objectName)
{
    QList<QQuickItem*> found;
    // A hidden item ends its whole branch, as its children are not shown either.
    if (!from || !from->isVisible())
        return found;
    if (from->objectName() == objectName)
        found << from;
    for (QQuickItem* child : from->childItems())
        found << findVisibleItems(child, objectName);
    return found;
}

QPoint centre(QQuickItem* item)
{
    // Rounded to whole pixels: an item 5 wide at the scene's left edge gives x = 3, from 2.5.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool click(QQuickItem* item, Qt::KeyboardModifiers modifiers)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window || !item->isVisible() || !QTest::qWaitForWindowExposed(window))
        return false;
    // The event goes to a position, not to the item, so something lying over the centre may take
    // the click though the result is true.
    QTest::mouseClick(window, Qt::LeftButton, modifiers, centre(item));
    return true;
}

} // namespace TestSupport
