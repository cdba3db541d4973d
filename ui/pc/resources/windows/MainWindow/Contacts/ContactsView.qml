import QtQuick 2.15

// The contacts view and the directory view: the window's contact list, whose source the window
// swaps for the search results or the directory. The window's state decides what the list says
// while it is empty.
FocusScope {
    id: contactsView
    objectName: "contactsViewContent"

    // True for the directory view: the list then shows the directory search.
    property bool directory: false

    readonly property alias list: contactList

    function emptyText() {
        if (directory)
            return rootWindow.enterpriseSearching ? qsTr("Searching...") : ""
        if (rootWindow.xmppError)
            return qsTr("Contacts are not able to be shown due to a connection error. Please try again later.")
        if (!rootWindow.rosterReceived)
            return qsTr("Retrieving...")
        if (!rootWindow.showOfflineContacts)
            return qsTr("None of your contacts are online. Check \"Show Offline Contacts\" in the contact menu to see all of your contacts.")
        return qsTr("Your contacts list is empty. To add contacts, search or add from the menu.")
    }

    ContactList {
        id: contactList
        anchors.fill: parent
        focus: true
        model: mainWindowContactModel
        selectionHandler: mainWindowSelectionHandler
        emptyText: contactsView.emptyText() + rootWindow.languageChangeProperty
        onContactActivated: rootWindow.triggerDefaultAction()
    }
}
