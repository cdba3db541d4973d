#include "libqml/items/quick_accessibility_factory.h"

#include "libqml/items/quick_item_accessible.h"
#include "libqml/items/quick_window_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

namespace QML {

namespace {

// Asked for each class of an object from the most derived one up, before Qt Quick's factory
// (which the first document that imports QtQuick installs, after this one perhaps) would be asked
// for the base class. A web view's items are left to the web engine's own factory.
QAccessibleInterface* quickFactory(const QString&, QObject* object)
{
    if (!object || QByteArray(object->metaObject()->className()).contains("WebEngine"))
        return nullptr;
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return new QuickWindowAccessible(window);
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && QQuickItemPrivate::get(item)->isAccessible ? new QuickItemAccessible(item) : nullptr;
}

} // namespace

void installQuickAccessibility()
{
    QAccessible::removeFactory(&quickFactory);
    QAccessible::installFactory(&quickFactory);
}

} // namespace QML
