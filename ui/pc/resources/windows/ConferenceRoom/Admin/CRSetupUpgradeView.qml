import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// How the room installs updates: whether, with or without asking, and when.
Item {
    id: view
    objectName: "crSetupUpgradeView"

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
            text: qsTr("Set up how the upgrade behaves.") + rootWindow.languageChangeProperty
        }
        Repeater {
            // Built again with the language, so the names follow it.
            model: rootWindow.languageChangeProperty, [
                { name: "updateEnabled", text: qsTr("Update") },
                { name: "askPermissionForUpdate", text: qsTr("Ask user's permission before installing.") }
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
        Row {
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
            enabled: confRoomHelper.updateEnabled
            QC1.TextField {
                objectName: "crSetupUpdateTime"
                width: sizeHelper.getSize(SizeHelper.WideButtonWidth)
                height: sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight)
                inputMask: "99:99"
                validator: RegExpValidator { regExp: /([01][0-9]|2[0-3]):[0-5][0-9]/ }
                Component.onCompleted: text = confRoomHelper.updateTime
                onEditingFinished: confRoomHelper.updateTime = text
            }
            QC1.ComboBox {
                objectName: "crSetupUpdateDay"
                width: sizeHelper.getSize(SizeHelper.WideButtonWidth)
                model: rootWindow.days
                currentIndex: confRoomHelper.updateDay
                onActivated: confRoomHelper.updateDay = index
            }
        }
    }
}
