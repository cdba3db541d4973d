#include "libqml/items/template_control_accessible.h"

#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace QML {

namespace {

const char* const roleProperty = "accessibleTemplateRole";

// Qt Quick's accessible item with the role the document names, read when asked: the interface
// may be made while the document is still being built.
class TemplateControlAccessible : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override
    {
        const int role = item()->property(roleProperty).toInt();
        return role != QAccessible::NoRole ? static_cast<QAccessible::Role>(role) : QAccessibleQuickItem::role();
    }
};

QAccessibleInterface* templateControlFactory(const QString&, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !item->property(roleProperty).isValid())
        return nullptr;
    return new TemplateControlAccessible(item);
}

} // namespace

void installTemplateControlAccessibility()
{
    QAccessible::installFactory(&templateControlFactory);
}

} // namespace QML
