import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// How the room behaves in its sessions.
Item {
    id: view
    objectName: "crSetupSessionBehaviorView"

    readonly property int fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
    readonly property color textColor: newKeloStyle.getColor("conferenceRoomWhiteText")

    Column {
        anchors.fill: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: view.textColor
            font.pixelSize: view.fontSize
            text: qsTr("Set up how the system behaves in various situations.") + rootWindow.languageChangeProperty
        }
        Repeater {
            // Built again with the language, so the names follow it.
            model: rootWindow.languageChangeProperty, [
                { name: "showMeetingTitle", text: qsTr("Always show meeting title") },
                { name: "callWithVideo", text: qsTr("Calls default to video") },
                { name: "showLastNameFirst", text: qsTr("Display last name first") }
            ]
            delegate: Row {
                spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
                QC1.Switch {
                    objectName: "crSetupSwitch_" + modelData.name
                    Accessible.name: modelData.text
                    width: sizeHelper.getSize(SizeHelper.SetupSwitchWidth)
                    height: sizeHelper.getSize(SizeHelper.SetupSwitchHeight)
                    // Read once: the switch writes the helper, which must not write it back.
                    Component.onCompleted: checked = confRoomHelper[modelData.name]
                    onCheckedChanged: confRoomHelper[modelData.name] = checked
                }
                TextLabel {
                    textFormat: Text.PlainText
                    color: view.textColor
                    font.pixelSize: view.fontSize
                    text: modelData.text + rootWindow.languageChangeProperty
                }
            }
        }
    }
}
