#pragma once
// Finding and clicking items of a QML scene as a user sees it. The search walks the visual item
// tree, so it also finds the delegates that repeaters and views make and the popups open in the
// window's overlay, which a search of QObject children can miss.

#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>

class QQuickItem;
class QQuickWindow;

namespace TestSupport {

// The item with that objectName: `from` itself or the first one below it, depth first; null when
// there is none or `from` is null.
QQuickItem* findItem(QQuickItem* from, const QString& objectName);
// The same anywhere in the window's scene: its document and its popups.
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);

// Every item with that objectName that a user sees below `from` (hidden branches are skipped), in
// scene order: the rows a list shows now, say.
QList<QQuickItem*> findVisibleItems(QQuickItem* from, const QString& objectName);

// The centre of the item in its window's coordinates.
QPoint centre(QQuickItem* item);
// A left click at the item's centre once its window is exposed; false when the item is missing,
// hidden or in no window.
bool click(QQuickItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace TestSupport
