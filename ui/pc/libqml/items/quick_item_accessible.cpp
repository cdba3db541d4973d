#include "libqml/items/quick_item_accessible.h"

#include "libqml/items/accessible_click.h"
#include "libqml/items/shown_accessible_children.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace QML {

namespace {

const char* const roleProperty = "accessibleTemplateRole";

QString scrollBarName(const QQuickItem* bar)
{
    const QVariant orientation = bar->property("orientation");
    const bool vertical = orientation.isValid() ? orientation.toInt() == Qt::Vertical : bar->height() >= bar->width();
    return vertical ? QCoreApplication::translate("QML::QuickItemAccessible", "Vertical scroll bar")
                    : QCoreApplication::translate("QML::QuickItemAccessible", "Horizontal scroll bar");
}

// The roles of what a user presses or picks: a click on one is its press. (A click on a text
// field, a slider or a pane is no press.)
bool pressedByClick(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

} // namespace

// Read when asked: the interface may be made while the document is still being built.
QAccessible::Role QuickItemAccessible::role() const
{
    const int role = item()->property(roleProperty).toInt();
    return role != QAccessible::NoRole ? static_cast<QAccessible::Role>(role) : QAccessibleQuickItem::role();
}

// Qt Quick Controls 1 name a text field by its text, which a password field must not tell: it is
// named by its placeholder instead (the name its document gives is lost under that binding).
// A scroll bar without a name (Qt Quick Controls' own, or the program's where its document
// gives none) is named by its direction.
QString QuickItemAccessible::text(QAccessible::Text type) const
{
    const QString text = QAccessibleQuickItem::text(type);
    if (type != QAccessible::Name || !text.isEmpty())
        return text;
    if (state().passwordEdit)
        return item()->property("placeholderText").toString();
    if (role() == QAccessible::ScrollBar)
        return scrollBarName(item());
    return text;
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

// The press its document answers (Accessible.onPressAction), or an accessiblePressAction().
bool QuickItemAccessible::documentHandlesPress() const
{
    QStringList handled;
    if (QQuickAccessibleAttached* attached = QQuickAccessibleAttached::attachedProperties(item()))
        attached->availableActions(&handled);
    return handled.contains(pressAction()) || item()->metaObject()->indexOfMethod("accessiblePressAction()") != -1;
}

// Qt lists the focus before a list item's press, and a reader's default action is the first:
// the focus goes last. A list of Qt's may name an action twice.
QStringList QuickItemAccessible::actionNames() const
{
    QStringList actions = QAccessibleQuickItem::actionNames();
    actions.removeDuplicates();
    if (!actions.contains(pressAction()) && pressedByClick(role()) && accessibleClickArea(item()))
        actions.prepend(pressAction());
    if (actions.removeOne(setFocusAction()))
        actions.append(setFocusAction());
    return actions;
}

void QuickItemAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && pressedByClick(role()) && !documentHandlesPress()
        && clickForAccessibility(item()))
        return;
    QAccessibleQuickItem::doAction(actionName);
}

} // namespace QML
