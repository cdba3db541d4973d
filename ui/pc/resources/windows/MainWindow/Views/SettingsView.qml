import QtQuick 2.15

// The settings entry of the main window: the pages open in the settings window, which this
// view offers to open.
FocusScope {
    id: settingsView
    objectName: "settingsViewContent"

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Options") + rootWindow.languageChangeProperty
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 16
            font.bold: true
        }

        Rectangle {
            objectName: "openSettings"
            anchors.horizontalCenter: parent.horizontalCenter
            width: openText.implicitWidth + 32
            height: 36
            radius: 4
            color: newKeloStyle.getColor("PrimaryButton")

            Text {
                id: openText
                anchors.centerIn: parent
                text: qsTr("Open settings") + rootWindow.languageChangeProperty
                color: "white"
                font.family: newKeloStyle.fontFamily
                font.pixelSize: 13
            }

            MouseArea {
                anchors.fill: parent
                // -1 leaves page, section and item to the settings window.
                onClicked: rootWindow.openSettingsPage(-1, -1, -1)
            }
        }
    }
}
