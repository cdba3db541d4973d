import QtQuick 2.3

// An 80 x 15 on/off button; the owner flips the state it shows.
Rectangle {
    id: switchButton
    property string label: ""
    property bool on: false
    signal toggled()

    width: 80
    height: 15
    color: newKeloStyle.getColor(on ? "SwitchIndicatorOn" : "SwitchIndicatorOff")

    Text {
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: newKeloStyle.fontSizeTiny
        textFormat: Text.PlainText
        text: switchButton.label
    }
    MouseArea {
        anchors.fill: parent
        onClicked: switchButton.toggled()
    }
}
