import QtQuick 2.15

// One two-digit field of the time selection: Up and Down ask to step it.
Rectangle {
    id: timeField

    property alias text: input.text
    property alias validator: input.validator
    property alias readOnly: input.readOnly

    signal step(int by)
    signal edited()

    width: 24
    height: 22
    border.color: input.activeFocus ? newKeloStyle.getColor("FocusRing") : newKeloStyle.getColor("OutlineInputField")
    border.width: 1
    radius: 2
    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()

    TextInput {
        id: input
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 2
        selectByMouse: true
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
        onTextEdited: timeField.edited()
        Keys.onUpPressed: timeField.step(1)
        Keys.onDownPressed: timeField.step(-1)
    }
}
