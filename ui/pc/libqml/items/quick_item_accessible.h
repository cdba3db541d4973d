#pragma once
// The accessible interface of the program's Qt Quick items: Qt Quick's own, with two changes.
// Its children are those that show (shown_accessible_children.h). And Qt's template controls
// (QtQuick.Templates' Control) give the bridge a role of their own (a filler) over the one their
// document sets, as soon as the bridge is on: a document based on a plain template control that
// means a button names its role in the property "accessibleTemplateRole" (Accessible.Button say),
// and the bridge is told that role. A password field without a name is named by its placeholder.
// A reader's first action is the press, where the item has one, before the focus; and an item
// whose document gives it no press but whose mouse area does the work is pressed by a click.

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace QML {

class QuickItemAccessible : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    bool documentHandlesPress() const;
};

} // namespace QML
