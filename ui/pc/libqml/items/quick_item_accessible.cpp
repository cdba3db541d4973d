#include "libqml/items/quick_item_accessible.h"

#include "libqml/items/shown_accessible_children.h"

#include <QQuickItem>

namespace QML {

namespace {

const char* const roleProperty = "accessibleTemplateRole";

} // namespace

// Read when asked: the interface may be made while the document is still being built.
QAccessible::Role QuickItemAccessible::role() const
{
    const int role = item()->property(roleProperty).toInt();
    return role != QAccessible::NoRole ? static_cast<QAccessible::Role>(role) : QAccessibleQuickItem::role();
}

// Qt Quick Controls 1 name a text field by its text, which a password field must not tell: it is
// named by its placeholder instead (the name its document gives is lost under that binding).
QString QuickItemAccessible::text(QAccessible::Text type) const
{
    const QString text = QAccessibleQuickItem::text(type);
    if (type != QAccessible::Name || !text.isEmpty() || !state().passwordEdit)
        return text;
    return item()->property("placeholderText").toString();
}

int QuickItemAccessible::childCount() const
{
    return shownAccessibleChildren(item()).size();
}

QAccessibleInterface* QuickItemAccessible::child(int index) const
{
    const QList<QQuickItem*> children = shownAccessibleChildren(item());
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int QuickItemAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    auto* childItem = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
    return childItem ? shownAccessibleChildren(item()).indexOf(childItem) : -1;
}

} // namespace QML
