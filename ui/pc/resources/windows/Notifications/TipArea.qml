import QtQuick 2.15
import Quorvel 2.0

// A clickable area that shows a tooltip while the pointer rests on it.
MouseArea {
    id: area

    property string tip: ""

    hoverEnabled: true
    onContainsMouseChanged: containsMouse && tip !== "" ? toolTip.showToolTip(tip) : toolTip.hideToolTip()

    ToolTip {
        id: toolTip
    }
}
