import QtQuick 2.3

// The main window's view contract in its smallest form: the view switcher and one left-pane
// button per row of the sorted buttons, clicked as the real left pane does.
Rectangle {
    id: root
    width: 300
    height: 400

    function viewOf(type) {
        return ["contactsView", "roomsView", "callHistoryView", "chatHistoryView", "dialpadView",
                "directoryView", "webButtonView", "ostrelView", "settingsView"][type]
    }
    function clearSearchField() { }
    function windowResized() { }
    function moveFocusToHistoryContainerItem() { }

    Item {
        id: activeView
        objectName: "activeView"
        property int buttonIndex: 0
        state: "contactsView"
        states: [
            State { name: "contactsView" },
            State { name: "roomsView" },
            State { name: "callHistoryView" },
            State { name: "chatHistoryView" },
            State { name: "dialpadView" },
            State { name: "directoryView" },
            State { name: "webButtonView" },
            State { name: "ostrelView" },
            State { name: "settingsView" }
        ]
    }

    Column {
        Repeater {
            model: leftpaneButtonsSorted
            Rectangle {
                objectName: "leftPane_" + model.buttonType + "_" + model.buttonIndex
                width: 40
                height: 40
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        activeView.buttonIndex = model.buttonIndex
                        activeView.state = root.viewOf(model.buttonType)
                        leftpaneButtonsModel.setLastActiveView(model.buttonType, model.buttonIndex)
                    }
                }
            }
        }
    }
}
