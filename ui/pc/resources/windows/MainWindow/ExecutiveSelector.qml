import QtQuick 2.15

// The executives the user assists: a click on one makes it the contact that the user's calls
// are placed for; the first entry is the user's own.
Rectangle {
    id: selector
    objectName: "executiveSelector"

    property var model: null
    readonly property alias count: list.count

    color: "#EEF1F4"

    ListView {
        id: list
        anchors.fill: parent
        anchors.leftMargin: 8
        orientation: ListView.Horizontal
        spacing: 12
        clip: true
        model: selector.model

        delegate: Text {
            height: ListView.view.height
            verticalAlignment: Text.AlignVCenter
            text: model.name || ""
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 160)
            color: model.contact && model.contact === rootWindow.executiveCallContact
                   ? newKeloStyle.getColor("PrimaryButton") : newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal

            MouseArea {
                anchors.fill: parent
                onClicked: rootWindow.executiveCallContact = model.contact || null
            }
        }
    }
}
