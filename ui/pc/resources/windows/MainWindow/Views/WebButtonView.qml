import QtQuick 2.15
import ".."

// The links of one web button: each opens through the button's helper, which knows whether
// the link belongs in a browser or in the program.
FocusScope {
    id: webButtonView
    objectName: "webButtonViewContent"

    property int buttonIndex: 0

    readonly property var handler: rootWindow.getWebButtonHandler(buttonIndex)
    readonly property var uiHelper: rootWindow.getWebButtonUiHelper(buttonIndex)

    ListView {
        id: links
        objectName: "webButtonLinks"
        anchors.fill: parent
        clip: true
        model: webButtonView.handler ? webButtonView.handler.links : []

        delegate: Rectangle {
            width: ListView.view.width
            height: 40
            color: "transparent"

            HoverShade {
                hovered: area.containsMouse
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: Text.AlignVCenter
                text: modelData.title !== "" ? modelData.title : modelData.url
                elide: Text.ElideRight
                maximumLineCount: 1
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: 14
                font.underline: area.containsMouse
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (webButtonView.uiHelper)
                        webButtonView.uiHelper.handleLink(modelData)
                }
            }
        }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: links.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: webButtonView.handler && webButtonView.handler.tooltip !== "" ? webButtonView.handler.tooltip
                                                                           : qsTr("No links") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 13
    }
}
