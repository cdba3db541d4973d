import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The team telephony window (QML::BlfWindow): the watched lines, one row each, at most ten and a
// half rows high before the list scrolls.
Rectangle {
    id: container
    objectName: "blfContainer"

    readonly property int rowHeight: 26
    property int minimumHeight: rowHeight

    // The window takes the list's height again when lines come or go.
    function itemCountChanged() {
        minimumHeight = Math.round(rowHeight * Math.min(list.count, 10.5))
        rootWindow.resizeWindow()
    }

    width: 250
    height: minimumHeight
    color: newKeloStyle.getColor("ContentBackground")

    Accessible.role: Accessible.List
    Accessible.name: rootWindow.ringingAccessibleText !== "" ? rootWindow.ringingAccessibleText
        : qsTr("Team Telephony Window") + rootWindow.languageChangeProperty

    Component.onCompleted: {
        itemCountChanged()
        if (list.count > 0)
            list.currentIndex = 0
    }

    Rectangle {
        objectName: "blfSeparator"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: newKeloStyle.getColor("PrimarySeparator")
    }

    ListView {
        id: list
        objectName: "blfList"
        anchors.fill: parent
        anchors.leftMargin: 1
        clip: true
        focus: true
        model: blfSelectionModel
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds

        delegate: BlfDelegate {
            width: ListView.view.width
            contact: model.contact || null
            name: model.name || ""
            blfState: model.blfState || 0
            row: index
            selected: ListView.isCurrentItem
            onPressed: {
                list.currentIndex = index
                if (!blfSelectionHandler)
                    return
                blfSelectionHandler.select(index, modifiers)
                if (button === Qt.RightButton && menuHandler && blfSelectionHandler.selection.length === 1)
                    menuHandler.showBlfContactMenu(contact)
            }
        }

        onCurrentIndexChanged: {
            if (blfSelectionHandler && currentIndex >= 0 && blfSelectionHandler.currentIndex !== currentIndex)
                blfSelectionHandler.currentIndex = currentIndex
        }

        Keys.onUpPressed: rootWindow.moveSelection(true)
        Keys.onDownPressed: rootWindow.moveSelection(false)
    }

    Connections {
        target: blfSelectionHandler
        function onCurrentIndexChanged() {
            if (blfSelectionHandler.currentIndex !== list.currentIndex)
                list.currentIndex = blfSelectionHandler.currentIndex
        }
    }

    QControls.ScrollBar {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        flickableArea: list
    }
}
