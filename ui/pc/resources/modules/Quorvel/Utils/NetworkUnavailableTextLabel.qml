import QtQuick 2.7
import Quorvel 2.0

// A wrapped text shown while the network is unavailable; no height while hidden.
Item {
    id: textLabel

    // Pads a one-line text below (and above, with topTextPadding).
    property bool padding: false
    property bool topTextPadding: false
    property alias text: label.text

    visible: !AppInfo.networkAvailable
    height: visible ? Math.max(28, label.implicitHeight) : 0
    implicitWidth: label.implicitWidth

    Text {
        id: label
        objectName: "networkUnavailableLabel"
        readonly property bool oneLine: lineCount === 1
        width: parent.width
        wrapMode: Text.WordWrap
        leftPadding: 8
        rightPadding: 3
        topPadding: oneLine && textLabel.padding && textLabel.topTextPadding ? 8 : 0
        bottomPadding: oneLine && textLabel.padding ? 8 : 0
        textFormat: Text.PlainText
        text: qsTr("Network Unavailable") + rootWindow.languageChangeProperty
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
        color: newKeloStyle.getColor("DimmedText")
        renderType: Text.NativeRendering
    }
}
