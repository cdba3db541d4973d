import QtQuick 2.15
import ".."

// The settings entry of the main window: the settings pages, one row each; a click makes the
// page the active one, which the settings window then shows.
FocusScope {
    id: settingsView
    objectName: "settingsViewContent"

    ListView {
        id: pages
        objectName: "settingsPages"
        anchors.fill: parent
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: rootWindow.settingsModel

        delegate: Rectangle {
            objectName: "settingsPage" + model.type
            width: ListView.view.width
            height: 40
            color: model.active ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"

            HoverShade {
                hovered: area.containsMouse
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: Text.AlignVCenter
                text: model.title || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: 14
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: rootWindow.settingsModel.activatePage(model.type)
            }
        }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: pages.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Options") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 13
    }
}
