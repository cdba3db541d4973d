import QtQuick 2.3

// The error and notice banners of a window: one 28-high row per row of its error info model,
// top-down. "More" opens the row's full text; the close mark dismisses a row that may be dismissed.
Rectangle {
    id: errorInfo
    objectName: "errorInfo"

    // The window's Models::ErrorInfoModel.
    property alias model: rows.model

    implicitHeight: visible ? column.height : 0
    height: implicitHeight
    color: newKeloStyle.getColor("ContentBackground")

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right

        Repeater {
            id: rows

            delegate: Item {
                id: row
                objectName: "errorInfoRow" + index
                anchors.left: parent.left
                anchors.right: parent.right
                height: 28

                Rectangle {
                    id: bar
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: divider.top
                    width: 7
                    color: newKeloStyle.getColor("AppNotification")
                }

                Text {
                    id: title
                    objectName: "errorInfoTitle"
                    anchors.left: bar.right
                    anchors.leftMargin: 12
                    anchors.right: more.visible ? more.left : (close.visible ? close.left : parent.right)
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: model.display
                    elide: Text.ElideRight
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeContent
                    color: newKeloStyle.getColor("PrimaryContentText")
                    renderType: Text.NativeRendering
                }

                Text {
                    id: more
                    objectName: "errorInfoMore"
                    anchors.right: close.visible ? close.left : parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.statusTip !== ""
                    activeFocusOnTab: visible
                    textFormat: Text.PlainText
                    text: qsTr("More") + rootWindow.languageChangeProperty
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeContent
                    font.underline: true
                    color: newKeloStyle.getColor("PrimaryContentText")
                    renderType: Text.NativeRendering

                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: errorInfo.model.showExtendedInfo(index)
                    Keys.onReturnPressed: errorInfo.model.showExtendedInfo(index)
                    Keys.onEnterPressed: errorInfo.model.showExtendedInfo(index)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorInfo.model.showExtendedInfo(index)
                    }
                }

                Text {
                    id: close
                    objectName: "errorInfoClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.allowIgnore
                    activeFocusOnTab: visible
                    text: "[X]"
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeContent
                    color: newKeloStyle.getColor("PrimaryContentText")
                    renderType: Text.NativeRendering

                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Click to close this notification") + rootWindow.languageChangeProperty
                    Keys.onReturnPressed: errorInfo.model.infoIgnored(index)
                    Keys.onEnterPressed: errorInfo.model.infoIgnored(index)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorInfo.model.infoIgnored(index)
                    }
                }

                Rectangle {
                    id: divider
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: newKeloStyle.getColor("Separators")
                }
            }
        }
    }
}
