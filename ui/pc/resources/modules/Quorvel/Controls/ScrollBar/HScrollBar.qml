import QtQuick 2.15

// Horizontal overlay scroll bar of flickableArea; it always moves the view by content position.
ScrollBarBase {
    id: bar
    vertical: false
    usedWithListView: false
    height: 11
}
