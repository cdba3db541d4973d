import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// The add-in connectors waiting for the user's decision, one row each with Enable and Disable.
Item {
    id: connectorListRoot
    objectName: "connectorListRoot"
    width: 640
    height: 160

    ListView {
        id: connectorList
        objectName: "connectorList"
        anchors.fill: parent
        anchors.margins: 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: rootWindow.addinsModel

        delegate: Rectangle {
            id: row
            objectName: "connectorRow" + index

            property bool expanded: true

            width: ListView.view.width
            height: content.height
            color: index % 2 === 1 ? newKeloStyle.getColor("ContentBackground") : "transparent"

            Column {
                id: content
                width: parent.width

                Row {
                    id: header
                    width: parent.width
                    height: 24
                    spacing: 6

                    Item {
                        width: header.height
                        height: header.height

                        TextButton {
                            id: toggle
                            objectName: "connectorToggle"
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            text: row.expanded ? "-" : "+"
                            onClicked: row.expanded = !row.expanded
                        }
                    }

                    Text {
                        objectName: "connectorName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: header.width - header.height - decision.width - 3 * header.spacing
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.modelData.name || qsTr("Unnamed add-in") + rootWindow.languageChangeProperty
                        font.pixelSize: newKeloStyle.fontSizeSmall
                        font.family: newKeloStyle.fontFamily
                    }

                    Item {
                        id: decision
                        width: 140
                        height: 24

                        TextButton {
                            objectName: "enableConnector"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.width / 2 - 2
                            anchors.margins: 2
                            anchors.rightMargin: 4
                            text: qsTr("Enable") + rootWindow.languageChangeProperty
                            onClicked: model.connector.state = ConnectorData.Accepted
                        }

                        TextButton {
                            objectName: "disableConnector"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.width / 2 - 2
                            anchors.margins: 2
                            anchors.leftMargin: 4
                            text: qsTr("Disable") + rootWindow.languageChangeProperty
                            onClicked: model.connector.state = ConnectorData.Rejected
                        }
                    }
                }

                Column {
                    objectName: "connectorDetails"
                    x: toggle.parent.x + toggle.x
                    visible: row.expanded

                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("Vendor Name: %1").arg(model.modelData.vendor) + rootWindow.languageChangeProperty
                        font.pixelSize: newKeloStyle.fontSizeSmall
                        font.family: newKeloStyle.fontFamily
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("Description: %1").arg(model.modelData.description) + rootWindow.languageChangeProperty
                        font.pixelSize: newKeloStyle.fontSizeSmall
                        font.family: newKeloStyle.fontFamily
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("Version: %1").arg(model.modelData.version) + rootWindow.languageChangeProperty
                        font.pixelSize: newKeloStyle.fontSizeSmall
                        font.family: newKeloStyle.fontFamily
                    }
                }
            }
        }
    }

    ScrollBar {
        flickableArea: connectorList
        anchors.top: connectorList.top
        anchors.bottom: connectorList.bottom
        anchors.right: connectorList.right
    }
}
