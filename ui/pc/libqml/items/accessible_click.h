#pragma once
// A reader's press on an item whose document gives it no press action: what a click on its
// centre does. The click goes to the area under the centre that takes the left button (a mouse
// area or the like, itself no accessible control of its own), straight to it, so that nothing
// over the item (a popup, a window) takes it instead.

class QQuickItem;

namespace QML {

// The item itself when it takes the left button, else its topmost child that does and lies
// under its centre; null when there is none.
QQuickItem* accessibleClickArea(QQuickItem* item);

// A left click at the centre of the item, on that area; false when there is none.
bool clickForAccessibility(QQuickItem* item);

} // namespace QML
