import QtQuick 2.15
import ".."

// The links of one web button: each opens through the button's helper, which knows whether
// the link belongs in a browser or in the program. A button without links of its own offers its
// configured address.
FocusScope {
    id: webButtonView
    objectName: "webButtonViewContent"

    property int buttonIndex: 0

    readonly property var handler: rootWindow.getWebButtonHandler(buttonIndex)
    readonly property var uiHelper: rootWindow.getWebButtonUiHelper(buttonIndex)
    readonly property bool direct: !!handler && handler.direct
    readonly property var entries: !handler ? []
        : direct ? (handler.configUrl !== "" ? [{ "title": "", "url": handler.configUrl }] : [])
        : handler.links

    function open(entry) {
        if (!uiHelper)
            return
        if (direct)
            uiHelper.handleLink()
        else
            uiHelper.handleLink(entry)
    }

    ListView {
        id: links
        objectName: "webButtonLinks"
        anchors.fill: parent
        clip: true
        model: webButtonView.entries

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
                textFormat: Text.PlainText
                text: modelData.title ? modelData.title : modelData.url
                elide: Text.ElideRight
                maximumLineCount: 1
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeEmphasis
                font.underline: area.containsMouse
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: webButtonView.open(modelData)
            }
        }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: links.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: webButtonView.handler && webButtonView.handler.tooltip !== "" ? webButtonView.handler.tooltip
                                                                           : qsTr("No links") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }
}
