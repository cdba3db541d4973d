import QtQuick 2.15
import QtGraphicalEffects 1.0

// The drop shadow of a menu bubble, in a document of its own: the effects module is loaded only
// where a shadow is drawn (not with the 2D renderer, which draws no shader effects).
DropShadow {
    horizontalOffset: 0
    verticalOffset: 2
    radius: 8
    samples: 17
    color: "#40000000"
}
