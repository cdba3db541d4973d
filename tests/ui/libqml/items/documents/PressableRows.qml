import QtQuick 2.12
import Quorvel 2.0
import Quorvel.Controls 2.0

// Rows a reader presses: each counts what reached it.
Column {
    id: root
    objectName: "root"
    width: 200

    property int areaClicks: 0
    property int pressActions: 0
    property int dragClicks: 0
    property int disabledClicks: 0
    property bool takenAway: false

    Rectangle {
        objectName: "areaRow"
        width: 200
        height: 30
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: "Only a mouse area"
        MouseArea {
            objectName: "areaRowArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: ++root.areaClicks
        }
    }

    Rectangle {
        objectName: "handledRow"
        width: 200
        height: 30
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: "Its own press"
        Accessible.onPressAction: ++root.pressActions
        MouseArea {
            anchors.fill: parent
            onClicked: ++root.areaClicks
        }
    }

    Rectangle {
        objectName: "dragRow"
        width: 200
        height: 30
        Accessible.role: Accessible.ListItem
        Accessible.name: "A drag area"
        DragArea {
            anchors.fill: parent
            acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
            mimeType: "application/kelo.contact"
            onClicked: {
                if (button === Qt.LeftButton)
                    ++root.dragClicks
            }
        }
    }

    Rectangle {
        objectName: "disabledRow"
        width: 200
        height: 30
        Accessible.role: Accessible.ListItem
        Accessible.name: "A disabled mouse area"
        MouseArea {
            anchors.fill: parent
            enabled: false
            onClicked: ++root.disabledClicks
        }
    }

    // A small area at one end: a click on the row's centre does not reach it.
    Rectangle {
        objectName: "edgeRow"
        width: 200
        height: 30
        Accessible.role: Accessible.ListItem
        Accessible.name: "An area at the edge"
        MouseArea {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 20
            onClicked: ++root.disabledClicks
        }
    }

    // The press takes the row's area away before the button comes up.
    Loader {
        objectName: "vanishingRow"
        width: 200
        height: 30
        Accessible.role: Accessible.ListItem
        Accessible.name: "Gone on press"
        sourceComponent: MouseArea {
            onPressed: root.takenAway = true
        }
        active: !root.takenAway
    }

    TextInput {
        objectName: "field"
        width: 200
        height: 30
        Accessible.role: Accessible.EditableText
        Accessible.name: "A text field"
    }

    // Twenty rows in a view of three.
    ListView {
        id: longList
        objectName: "longList"
        width: 200
        height: 60
        model: 20
        delegate: Text { text: "row " + index; height: 20 }
        ScrollBar {
            objectName: "bar"
            flickableArea: longList
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        }
        ScrollBar {
            objectName: "namedBar"
            flickableArea: longList
            accessibleName: "Rows"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        }
    }

    // A scroll bar of another make, with no name: as wide as a view, a few pixels high.
    Rectangle {
        objectName: "plainBar"
        width: 200
        height: 8
        Accessible.role: Accessible.ScrollBar
    }
}
