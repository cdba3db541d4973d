#pragma once
// Finding and reading items of a window's QML document in tests.

#include <QQuickItem>
#include <QQuickView>
#include <QStringList>
#include <QVariant>

namespace WindowItems {

// Searches the visual item tree, where the delegates of repeaters and views live.
inline QQuickItem* findInTree(QQuickItem* from, const QString& objectName)
{
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findInTree(child, objectName))
            return found;
    }
    return nullptr;
}

inline QQuickItem* item(QQuickView* window, const QString& objectName)
{
    QQuickItem* root = window->rootObject();
    return root ? findInTree(root, objectName) : nullptr;
}

// The texts of every item below from, in tree order.
inline QStringList texts(QQuickItem* from)
{
    QStringList found;
    const QVariant value = from->property("text");
    if (value.isValid())
        found.append(value.toString());
    for (QQuickItem* child : from->childItems())
        found += texts(child);
    return found;
}

inline QString text(QQuickView* window, const QString& objectName)
{
    QQuickItem* found = item(window, objectName);
    return found ? found->property("text").toString() : QString();
}

// The centre of an item in window coordinates.
inline QPoint centre(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace WindowItems
