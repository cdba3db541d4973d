#pragma once
// The accessible interface of the program's Qt Quick windows, as Qt Quick's own (which cannot be
// built on: it is not exported) but listing only the items that show (shown_accessible_children.h).

#include <QAccessibleObject>

class QQuickWindow;

namespace QML {

class QuickWindowAccessible : public QAccessibleObject
{
public:
    explicit QuickWindowAccessible(QQuickWindow* window);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QString text(QAccessible::Text type) const override;
    QWindow* window() const override;

private:
    QQuickWindow* quickWindow() const;
};

} // namespace QML
