import QtQuick 2.15

// The search field above the contact, room and directory lists. Every change of its text goes
// to the window's search; Escape empties it, Enter runs the default action on the text.
Rectangle {
    id: searchBar
    objectName: "searchBar"

    property string placeholder: ""
    property bool rooms: false
    property alias text: input.text
    readonly property alias input: input

    function clear() { input.text = "" }
    function focusInput() { input.forceActiveFocus() }

    height: 48
    color: newKeloStyle.getColor("ContentBackground")

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 4
        color: "white"
        border.width: 1
        border.color: input.activeFocus ? newKeloStyle.getColor("FocusRing") : newKeloStyle.getColor("OutlineInputField")

        TextInput {
            id: input
            objectName: "searchInput"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: clearMark.visible ? clearMark.width + 8 : 8
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: 100
            clip: true
            enabled: searchBar.enabled
            selectByMouse: true
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis

            Accessible.role: Accessible.EditableText
            Accessible.name: searchBar.placeholder

            onTextChanged: {
                rootWindow.isPresenceSearch = false
                rootWindow.searchTextChanged(text)
            }
            Keys.onEscapePressed: input.text = ""
            Keys.onMenuPressed: searchBar.openMenu()
            Keys.onReturnPressed: searchBar.runDefaultAction()
            Keys.onEnterPressed: searchBar.runDefaultAction()
            Keys.onReleased: {
                if (event.key === Qt.Key_Down)
                    rootWindow.selectFirst()
                else if (event.key === Qt.Key_Up)
                    rootWindow.moveSelection(true)
            }

            Text {
                objectName: "searchPlaceholder"
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: input.text === ""
                textFormat: Text.PlainText
                text: searchBar.placeholder
                elide: Text.ElideRight
                color: newKeloStyle.getColor("DimmedText")
                font: input.font
            }
        }

        Text {
            id: clearMark
            objectName: "searchClear"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text !== ""
            text: "\u2715"
            color: newKeloStyle.getColor("SecondaryContentText")
            font.pixelSize: newKeloStyle.fontSizeNormal

            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                onClicked: input.text = ""
            }
        }
    }

    // The field's popup: the actions for what it finds, then Cut, Copy, Paste and Select All.
    function openMenu() {
        if (menuHandler)
            menuHandler.openSearchFieldMenu()
    }

    // A right-click anywhere on the field; a left press still reaches the text.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: searchBar.openMenu()
    }

    function runDefaultAction() {
        if (!rooms)
            rootWindow.triggerDefaultAction(input.text, true)
    }
}
