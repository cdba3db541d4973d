#pragma once
// The QML popup menu a window shows (the window control's "popupMenu"), as the user meets it:
// its entries by their shown text, chosen as a click on them chooses.

#include <QObject>
#include <QStringList>

class QQuickItem;

namespace TestSupport {

// The popup menu shown now over the window's root item, or null.
QObject* shownPopupMenu(const QQuickItem* root);
// The visible entries of a QML menu: a separator as "-", a sub-menu as its title and ">".
QStringList popupEntries(const QObject* menu);
// The visible, enabled entry (or sub-menu) at the end of the path of shown texts, or null.
QObject* popupEntry(const QObject* menu, const QStringList& path);
// Chooses the entry at the end of the path in the shown popup, the way a click on it does: the
// menu closes and the entry reports its trigger. False when no such entry is shown and enabled.
bool choosePopupEntry(const QQuickItem* root, const QStringList& path);
// The same in any shown QML menu (a menu of the bar, say).
bool chooseMenuEntry(const QObject* menu, const QStringList& path);
// The root item of the visible QML window whose popup menu is shown now, or null.
QQuickItem* rootWithShownPopup();
// The entry labels the shown popup windows draw ("menuEntryLabel" of the menu style), in the
// order of their rows.
QList<QQuickItem*> shownEntryLabels();
// The paths of the visible, enabled entries of a QML menu that are no sub-menus, sub-menus walked.
QList<QStringList> popupLeafPaths(const QObject* menu);

} // namespace TestSupport
