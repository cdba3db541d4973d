import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as Controls

// The row of modes at the top of the "New..." tab: one picture button per mode the account
// offers; a click selects the mode, a small diamond marks the selected one.
Item {
    id: selection
    objectName: "creationUiViewSelection"

    // Models::CreationUiModes of the tab, or null.
    readonly property QtObject modes: creationUiData ? creationUiData.creationUiModes : null

    implicitHeight: 48

    ToolTip {
        id: hint
    }

    Row {
        anchors { left: parent.left; leftMargin: 8; top: parent.top; topMargin: 6 }
        spacing: 4

        Repeater {
            model: selection.modes

            Item {
                objectName: "modeButton" + model.display
                readonly property bool selected: selection.modes.selectedMode === model.display
                width: 32
                height: 40

                Controls.Button {
                    id: button
                    width: 32
                    height: 32
                    image_base: brandedImgs.pathPrefix() + model.decoration
                    active: parent.selected
                    Accessible.name: model.toolTip
                    onClicked: selection.modes.selectedMode = model.display
                    onContainsMouseChanged: {
                        if (containsMouse)
                            hint.showToolTip(model.toolTip)
                        else
                            hint.hideToolTip()
                    }
                }

                Rectangle {
                    objectName: "selectedMarker"
                    anchors { horizontalCenter: button.horizontalCenter; top: button.bottom; topMargin: 2 }
                    width: 6
                    height: 6
                    rotation: 45
                    visible: parent.selected
                    // The colour of a selected icon: red reads as a fault here.
                    color: newKeloStyle.getColor("SelectedIcon")
                }
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: newKeloStyle.getColor("Separators")
    }
}
