import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The call menu of a session: its entries are the session's call menu actions, each with the
// sub-menu the session's UI data gives for it (other communications to transfer to or conference
// with, the recording entries). Made anew each time it opens, so it shows the call as it is.
QControls.ControlsMenu {
    id: menu
    objectName: "callMenu"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: null
    // Utils::Actions::CommunicationsWindowMenuActions::ActionType, in menu order: hold, mute,
    // transfer, add participants, park, the recording sub-menu, record, information page.
    readonly property var entryTypes: [3, 2, 4, 6, 8, 9, 10, 24]

    // The entries that exist for the call: { action, subActions }.
    function entries() {
        var result = []
        if (uiData === null)
            return result
        for (var i = 0; i < entryTypes.length; ++i) {
            var action = uiData.getCallMenuAction(entryTypes[i])
            if (action === null)
                continue
            var subActions = uiData.getCallSubMenu(entryTypes[i])
            // The conference entry does nothing itself: with no other communication to join,
            // its menu still offers a new one.
            if (entryTypes[i] === 6 && subActions.length === 0) {
                var newConference = uiData.getCallMenuAction(7)
                if (newConference !== null)
                    subActions = [newConference]
            }
            result.push({ "action": action, "subActions": subActions })
        }
        return result
    }

    function addEntry(target, action) {
        var item = target.addItem(action.text)
        item.objectName = "callMenuEntry"
        item.enabled = action.enabled
        item.visible = action.visible
        item.iconSource = uiData.getCallActionIcon(action)
        item.triggered.connect(function() { action.trigger() })
    }

    function build() {
        var list = entries()
        for (var i = 0; i < list.length; ++i) {
            var entry = list[i]
            if (entry.subActions.length === 0) {
                addEntry(menu, entry.action)
                continue
            }
            var subMenu = menu.addMenu(entry.action.text)
            subMenu.enabled = entry.action.enabled
            subMenu.visible = entry.action.visible
            for (var j = 0; j < entry.subActions.length; ++j)
                addEntry(subMenu, entry.subActions[j])
        }
    }

    Component.onCompleted: build()
    // Its entries' triggers run after the menu hides: it goes a moment later.
    onAboutToHide: menu.destroy(1000)
}
