import QtQuick 2.15

// A small round button that clears a text field. clicked(mouse) carries false when it was
// pressed by key or through accessibility.
Item {
    id: button

    readonly property bool containsMouse: mouseArea.containsMouse

    signal clicked(bool mouse)

    width: 12
    height: 12
    activeFocusOnTab: true
    opacity: enabled ? 1.0 : 0.6

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Clear") + rootWindow.languageChangeProperty
    Accessible.onPressAction: button.clicked(false)

    Keys.onReturnPressed: clicked(false)
    Keys.onEnterPressed: clicked(false)
    Keys.onSpacePressed: clicked(false)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.containsMouse ? newKeloStyle.getColor("PrimaryBackground") : "transparent"
    }

    Text {
        anchors.centerIn: parent
        text: "+"
        rotation: 45
        font.family: "Arial"
        font.pixelSize: newKeloStyle.fontSizeSubtitle
        color: newKeloStyle.getColor(button.containsMouse ? "PrimaryText" : "DimmedText")
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (button.enabled)
                button.clicked(true)
        }
    }
}
