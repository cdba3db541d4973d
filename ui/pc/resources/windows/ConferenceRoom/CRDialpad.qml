import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The number field and twelve keys. In tone mode every key also sends its tone (digits as
// their value, "*" 10, "#" 11) to the call.
Column {
    id: dialpad

    property alias placeholder: field.placeholderText
    property alias field: field
    readonly property string number: field.text
    property bool toneMode: false
    property var call: null
    signal accepted()

    spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

    function toneOf(character) {
        if (character === "*")
            return 10
        if (character === "#")
            return 11
        return parseInt(character, 10)
    }
    function press(character) {
        if (toneMode && call && call.state !== Call.NotInACall && character !== "+" && character !== ",")
            call.sendDTMF(toneOf(character))
        field.remove(field.selectionStart, field.selectionEnd)
        field.insert(field.cursorPosition, character)
    }
    function letterDigit(key) {
        var groups = ["abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"]
        var letter = String.fromCharCode(key).toLowerCase()
        for (var i = 0; i < groups.length; ++i) {
            if (groups[i].indexOf(letter) >= 0)
                return "" + (i + 2)
        }
        return ""
    }

    Row {
        width: parent.width
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        QC1.TextField {
            id: field
            objectName: "crDialpadField"
            width: parent.width - (deleteButton.visible ? deleteButton.width + parent.spacing : 0)
            height: sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight)
            focus: true
            horizontalAlignment: TextInput.AlignRight
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            validator: RegExpValidator { regExp: /[0-9+*#,]*/ }
            onAccepted: dialpad.accepted()
            Keys.onPressed: {
                if (event.isAutoRepeat || event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
                    return
                var character = event.text
                // In a call, Enter is the "#" key: the tone goes, nothing is typed.
                if (dialpad.toneMode && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                    event.accepted = true
                    if (dialpad.call && dialpad.call.state !== Call.NotInACall)
                        dialpad.call.sendDTMF(11)
                } else if (/^[0-9*#]$/.test(character)) {
                    event.accepted = true
                    dialpad.press(character)
                } else if (event.key >= Qt.Key_A && event.key <= Qt.Key_Z) {
                    event.accepted = true
                    dialpad.press(dialpad.letterDigit(event.key))
                }
            }
        }

        // Held, it goes on deleting every 300 ms: four more characters one by one, then the rest.
        Image {
            id: deleteButton
            objectName: "crDialpadDelete"
            property int repeats: 0
            anchors.verticalCenter: parent.verticalCenter
            visible: !dialpad.toneMode
            height: sizeHelper.getSize(SizeHelper.DeleteButtonHeight)
            width: height
            sourceSize.width: width
            sourceSize.height: height
            source: deleteMouse.pressed ? "delete_pressed.svg" : deleteMouse.containsMouse ? "delete_hover.svg" : "delete.svg"
            function deleteOne() {
                if (field.text.length > 0)
                    field.remove(field.text.length - 1, field.text.length)
            }
            Timer {
                id: deleteRepeat
                objectName: "crDialpadDeleteRepeat"
                interval: 300
                repeat: true
                running: deleteMouse.pressed && field.text.length > 0
                onTriggered: {
                    deleteButton.repeats += 1
                    if (deleteButton.repeats >= 5)
                        field.text = ""
                    else
                        deleteButton.deleteOne()
                }
            }
            MouseArea {
                id: deleteMouse
                anchors.fill: parent
                hoverEnabled: true
                onPressed: {
                    deleteButton.repeats = 0
                    deleteButton.deleteOne()
                }
            }
        }
    }

    Grid {
        columns: 3
        width: parent.width
        Repeater {
            model: [["1", ""], ["2", "abc"], ["3", "def"], ["4", "ghi"], ["5", "jkl"], ["6", "mno"],
                    ["7", "pqrs"], ["8", "tuv"], ["9", "wxyz"], ["*", ""], ["0", "+"], ["#", ""]]
            delegate: Rectangle {
                objectName: "crDialpadKey_" + modelData[0]
                width: dialpad.width / 3
                height: width * 0.68
                color: keyMouse.pressed ? newKeloStyle.getColor("conferenceRoomButtonPressed")
                                        : newKeloStyle.getColor("conferenceRoomDialpadButtonNormal")
                border.width: 1
                border.color: newKeloStyle.getColor("conferenceRoomBackground")
                Column {
                    anchors.centerIn: parent
                    TextLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        activeFocusOnTab: false
                        textFormat: Text.PlainText
                        color: newKeloStyle.getColor("conferenceRoomWhiteText")
                        font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
                        text: modelData[0]
                    }
                    TextLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        activeFocusOnTab: false
                        textFormat: Text.PlainText
                        color: newKeloStyle.getColor("conferenceRoomWhiteText")
                        font.pixelSize: sizeHelper.getSize(SizeHelper.TextButtonFontSize)
                        text: modelData[1]
                    }
                }
                MouseArea {
                    id: keyMouse
                    anchors.fill: parent
                    onClicked: dialpad.press(modelData[0])
                    onPressAndHold: {
                        if (modelData[0] === "0")
                            dialpad.press("+")
                        else if (modelData[0] === "*")
                            dialpad.press(",")
                        else
                            dialpad.press(modelData[0])
                    }
                }
            }
        }
    }
}
