import QtQuick 2.3
import Quorvel 2.0

// A 35 x 35 button of the share control panel: a drawn symbol, its tooltip as accessible name.
Rectangle {
    id: button
    width: 35
    height: 35
    radius: 4

    property string symbol: ""
    property string toolTip: ""
    signal clicked()

    color: area.pressed ? "#c9d6e3" : (area.containsMouse && enabled ? "#e3eaf1" : "transparent")
    opacity: enabled ? 1.0 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: toolTip
    Accessible.onPressAction: button.clicked()

    Text {
        anchors.centerIn: parent
        font.pixelSize: newKeloStyle.fontSizeKeypad
        color: "#20303f"
        textFormat: Text.PlainText
        text: button.symbol
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked()
        onContainsMouseChanged: {
            if (containsMouse)
                tip.showToolTip(button.toolTip, 700)
            else
                tip.hideToolTip()
        }
    }

    ToolTip {
        id: tip
    }
}
