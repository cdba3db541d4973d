import QtQuick 2.3
import Quorvel 2.0

// A bar shown while the network is unavailable.
Rectangle {
    id: notification

    visible: !AppInfo.networkAvailable
    height: 28
    color: newKeloStyle.getColor("CellSelectedBackground")

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: qsTr("Network Unavailable") + rootWindow.languageChangeProperty
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeEmphasis
        font.weight: Font.Medium
        color: newKeloStyle.getColor("AppNotificationText")
        renderType: Text.NativeRendering
    }
}
