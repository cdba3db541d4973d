import QtQuick 2.15

// The shade over a list row under the mouse, in the style's hover colour.
Rectangle {
    property bool hovered: false

    anchors.fill: parent
    color: newKeloStyle.getColor("HoverBackground")
    opacity: hovered ? 0.06 : 0
}
