#pragma once
// Reading the texts of a window's QML document in tests.

#include "scene.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>

namespace WindowItems {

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

inline QString text(QQuickWindow* window, const QString& objectName)
{
    QQuickItem* found = TestSupport::findItem(window, objectName);
    return found ? found->property("text").toString() : QString();
}

} // namespace WindowItems
