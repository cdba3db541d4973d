import QtQuick 2.3
import QtQuick.Controls 1.3

// A named number field with an Apply button shown while the field has the focus.
Item {
    id: input
    height: 22
    width: 240

    property string fieldName: ""
    property alias fieldValue: field.text
    signal apply()

    function applyValue() {
        field.focus = false
        input.apply()
    }

    Text {
        id: nameText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 90
        textFormat: Text.PlainText
        text: input.fieldName
        font.pixelSize: newKeloStyle.fontSizeSmall
        color: newKeloStyle.getColor("PrimaryContentText")
    }

    Rectangle {
        id: box
        anchors.left: nameText.right
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        height: 20
        color: newKeloStyle.getColor("ContentBackground")
        border.width: 1
        border.color: newKeloStyle.getColor("Separators")

        TextInput {
            id: field
            objectName: "numberField"
            anchors.fill: parent
            anchors.margins: 3
            clip: true
            font.pixelSize: newKeloStyle.fontSizeSmall
            validator: IntValidator {}
            Keys.onReturnPressed: input.applyValue()
            Keys.onEnterPressed: input.applyValue()
        }
    }

    Button {
        anchors.left: box.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: 20
        text: "Apply"
        visible: field.activeFocus
        onClicked: input.applyValue()
    }
}
