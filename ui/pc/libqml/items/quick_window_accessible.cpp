/*
 * Presents a Qt Quick window to assistive tools as a node below the application. Its children are
 * the shown accessible children of the content item, worked out afresh on every call, so count,
 * index and child agree only while the scene stays unchanged. Focus and hit tests go on into the
 * children's own interfaces to find the innermost one.
 */
#include "libqml/items/quick_window_accessible.h"

#include "libqml/items/shown_accessible_children.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace QML {

QuickWindowAccessible::QuickWindowAccessible(QQuickWindow* window)
    : QAccessibleObject(window)
{ }

QQuickWindow* QuickWindowAccessible::quickWindow() const
{
    // The cast holds because the constructor accepts nothing but a QQuickWindow.
    return static_cast<QQuickWindow*>(object());
}

QWindow* QuickWindowAccessible::window() const
{
    return quickWindow();
}

QAccessibleInterface* QuickWindowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(qApp);
}

int QuickWindowAccessible::childCount() const
{
    return shownAccessibleChildren(quickWindow()->contentItem()).size();
}

QAccessibleInterface* QuickWindowAccessible::child(int index) const
{
    const QList<QQuickItem*> children = shownAccessibleChildren(quickWindow()->contentItem());
    // An index out of range gives null, which may happen when items vanish after childCount was
    // asked.
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int QuickWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    auto* childItem = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
    // -1 stands for null, for an object that is no item, and for an item not among the shown
    // children.
    return childItem ? shownAccessibleChildren(quickWindow()->contentItem()).indexOf(childItem) : -1;
}

QAccessibleInterface* QuickWindowAccessible::focusChild() const
{
    QObject* focusObject = quickWindow()->focusObject();
    if (!focusObject)
        return nullptr;
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(focusObject);
    // Without a focused item, Qt Quick names the window itself as focus object; asking it for its
    // focusChild would then call this method endlessly.
    if (!focused || focused == this || !focused->focusChild())
        return focused;
    return focused->focusChild();
}

// The topmost child under the point, in screen coordinates.
QAccessibleInterface* QuickWindowAccessible::childAt(int x, int y) const
{
    const QList<QQuickItem*> children = shownAccessibleChildren(quickWindow()->contentItem());
    // Runs from the last child to the first, so the later of two overlapping children wins.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        QAccessibleInterface* childInterface = QAccessible::queryAccessibleInterface(*child);
        if (childInterface && childInterface->rect().contains(x, y)) {
            QAccessibleInterface* deeper = childInterface->childAt(x, y);
            return deeper ? deeper : childInterface;
        }
    }
    return nullptr;
}

QAccessible::Role QuickWindowAccessible::role() const
{
    return QAccessible::Window;
}

QAccessible::State QuickWindowAccessible::state() const
{
    QAccessible::State state;
    if (quickWindow()->isActive())
        state.active = true;
    if (!quickWindow()->isVisible())
        state.invisible = true;
    return state;
}

QRect QuickWindowAccessible::rect() const
{
    // QWindow's position and size leave out the window frame.
    return QRect(quickWindow()->x(), quickWindow()->y(), quickWindow()->width(), quickWindow()->height());
}

QString QuickWindowAccessible::text(QAccessible::Text type) const
{
    // Descriptions, values and other kinds of text are answered with an empty string.
    return type == QAccessible::Name ? quickWindow()->title() : QString();
}

} // namespace QML
