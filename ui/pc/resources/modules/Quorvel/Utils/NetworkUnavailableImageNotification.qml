import QtQuick 2.3
import Quorvel 2.0

// A picture with a text below it, shown while the network is unavailable.
Rectangle {
    id: notification

    visible: !AppInfo.networkAvailable
    color: newKeloStyle.getColor("ContentBackground")
    implicitWidth: label.width
    implicitHeight: picture.height + 20 + label.height

    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        source: "qrc:/modules/Quorvel/Utils/network_unavailable.png"
        width: sourceSize.width / 2
        height: sourceSize.height / 2
    }

    Text {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: 20
        width: picture.width + 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTr("Network Unavailable") + rootWindow.languageChangeProperty
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeEmphasis
        color: newKeloStyle.getColor("DimmedText")
        renderType: Text.NativeRendering
    }
}
