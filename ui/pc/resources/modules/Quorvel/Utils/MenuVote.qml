import QtQuick 2.15
import QtQml 2.15

// One helper's vote on one menu item: the values it sets (votedEnabled, votedVisible, votedText)
// go to the item through the menu action store; a value left null is not voted on.
// triggered follows the item's own signal when forwardsTrigger is set. Without a store or an
// item id it does nothing; it waits while the store's items are not built yet. An invisible
// item, so that any document may hold it.
Item {
    id: vote

    visible: false

    // The window's or session's menu action store (menuBarHandler).
    property var store: null
    // A MenuBarActionId, MenuBarMenuId, MenuBarTextId or Action id.
    property var itemId: null
    property var votedEnabled: null
    property var votedVisible: null
    property var votedText: null
    property bool forwardsTrigger: false

    signal triggered()

    readonly property bool hasItemId: itemId !== null
    // A communication's store builds its items on first need: the votes wait for them rather
    // than build them.
    readonly property bool storeBuilt: !!store && !!store.itemsBuilt
    readonly property var voter: storeBuilt && hasItemId && (votedEnabled !== null || votedVisible !== null)
        ? store.getVoterObject(itemId, vote) : null
    readonly property var menuItem: storeBuilt && hasItemId && (votedText !== null || forwardsTrigger)
        ? store.getMenuItem(itemId) : null

    property Binding enabledVote: Binding {
        target: vote.voter
        property: "enabled"
        value: !!vote.votedEnabled
        when: !!vote.voter && vote.votedEnabled !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    property Binding visibleVote: Binding {
        target: vote.voter
        property: "visible"
        value: !!vote.votedVisible
        when: !!vote.voter && vote.votedVisible !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    property Binding textVote: Binding {
        target: vote.menuItem
        property: "text"
        value: vote.votedText !== null ? String(vote.votedText) : ""
        when: !!vote.menuItem && vote.votedText !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    property Connections triggerForward: Connections {
        target: vote.forwardsTrigger ? vote.menuItem : null
        ignoreUnknownSignals: true
        function onTriggered() {
            vote.triggered();
        }
    }
}
