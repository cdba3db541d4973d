import QtQuick 2.15

// The menu of the sign-in window's settings button, opening above it. Only the entries whose
// condition holds are shown; each closes the menu. Arrow keys move between the shown entries,
// Return, Enter and Space choose one, Escape closes.
FocusScope {
    id: menu

    property bool showPreferences: false
    property bool showLogin: false
    property bool showEditLoginInfo: false
    property bool showHelp: false
    // Where the pointer below the menu points, from the menu's left edge.
    property alias pointerX: bubble.pointerX
    property int highlightedIndex: -1

    readonly property var entries: [
        { "name": "preferences", "shown": showPreferences,
          "text": (Qt.platform.os === "osx" ? qsTr("Preferences") : qsTr("Options")) + rootWindow.languageChangeProperty },
        { "name": "login", "shown": showLogin, "text": qsTr("Login") + rootWindow.languageChangeProperty },
        { "name": "editLoginInfo", "shown": showEditLoginInfo,
          "text": qsTr("Edit Login Info") + rootWindow.languageChangeProperty },
        { "name": "help", "shown": showHelp, "text": qsTr("Help") + rootWindow.languageChangeProperty }
    ]
    readonly property var shownEntries: entries.filter(function(entry) { return entry.shown })

    signal preferencesChosen()
    signal loginChosen()
    signal editLoginInfoChosen()
    signal helpChosen()
    signal closeRequested()

    function choose(name) {
        closeRequested()
        if (name === "preferences")
            preferencesChosen()
        else if (name === "login")
            loginChosen()
        else if (name === "editLoginInfo")
            editLoginInfoChosen()
        else if (name === "help")
            helpChosen()
    }

    function move(step) {
        var count = shownEntries.length
        if (count === 0)
            return
        highlightedIndex = highlightedIndex < 0 ? (step > 0 ? 0 : count - 1)
                                                : (highlightedIndex + step + count) % count
    }

    function chooseHighlighted() {
        if (highlightedIndex >= 0 && highlightedIndex < shownEntries.length)
            choose(shownEntries[highlightedIndex].name)
    }

    readonly property int itemHeight: 36

    width: 220
    height: shownEntries.length * itemHeight + 8 + bubble.pointerSize
    // The entries are placed at once when the menu shows, not at the next frame: the menu is made
    // when first opened, and a click may follow at once.
    onVisibleChanged: {
        highlightedIndex = -1
        if (visible)
            column.forceLayout()
    }
    Component.onCompleted: column.forceLayout()

    Keys.onUpPressed: move(-1)
    Keys.onDownPressed: move(1)
    Keys.onReturnPressed: chooseHighlighted()
    Keys.onEnterPressed: chooseHighlighted()
    Keys.onSpacePressed: chooseHighlighted()
    Keys.onEscapePressed: closeRequested()

    Accessible.role: Accessible.PopupMenu

    MenuBarBubble {
        id: bubble
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: menu.shownEntries.length * menu.itemHeight + 8

        Column {
            id: column
            width: parent.width

            Repeater {
                model: menu.shownEntries

                SettingsMenuItem {
                    objectName: "settingsMenu_" + modelData.name
                    width: column.width
                    height: menu.itemHeight
                    text: modelData.text
                    highlighted: menu.highlightedIndex === index
                    onHovered: menu.highlightedIndex = index
                    onClicked: menu.choose(modelData.name)
                }
            }
        }
    }
}
