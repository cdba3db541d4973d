import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// A grouped contact list: the rows of a flat list model of groups and contacts (role itemType 5
// for a group, 1 for a contact). Only the rows in sight are made, so long rosters stay quick.
// While the list is empty it shows emptyText.
FocusScope {
    id: contactList
    objectName: "contactList"

    property var model: null
    // The list's Utils::SelectionHandlerBase, or null.
    property var selectionHandler: null
    property string emptyText: ""

    readonly property int groupItemType: 5
    readonly property alias count: list.count
    readonly property alias listView: list

    signal contactActivated(int row)

    function toggleGroup(row) {
        if (model && model.setExpanded)
            model.setExpanded(row, !model.isExpanded(row))
    }

    // The main window's popup-menu handler; null where the list is shown without one.
    function popupHandler() {
        return menuHandler
    }

    // The popup of a contact row: a row outside the selection is selected first. Opened by
    // keyboard it opens at the row's centre, else at the pointer.
    function openContactMenu(row, contact, item, atItem) {
        var handler = popupHandler()
        if (!handler)
            return
        var selection = selectionHandler ? selectionHandler.selection : []
        if (!contact || selection.indexOf(contact) < 0)
            selectRow(row, 0)
        handler.showPopupMenu(false, false, atItem ? item.mapToItem(null, item.width / 2, item.height / 2)
                                                   : Qt.point(0, 0))
    }

    function openGroupMenu(group) {
        var handler = popupHandler()
        if (handler && group)
            handler.popupGroupMenu(group)
    }

    // A press on a row outside the selection selects it at once, so that a drag started from
    // it carries it; the click that may follow then selects nothing more.
    property bool pressSelected: false
    function pressRow(row, contact, item, button, modifiers) {
        var selection = selectionHandler ? selectionHandler.selection : []
        pressSelected = button === Qt.LeftButton && !!contact && selection.indexOf(contact) < 0
        if (pressSelected)
            selectRow(row, modifiers)
        item.dragContacts = selectionHandler ? selectionHandler.selection : []
        item.dragIds = dragPayload()
    }
    function clickRow(row, modifiers) {
        if (!pressSelected)
            selectRow(row, modifiers)
        pressSelected = false
    }

    // The dragged contact ids: the selected active communications' contacts, then the selected
    // contacts, as the drop handlers of the sessions and busy lamps read them.
    function dragPayload() {
        var contacts = selectionHandler ? selectionHandler.selectionAsString() : ""
        var actives = activeSelectionHandler ? activeSelectionHandler.selectionAsString() : ""
        // Without the window's drop handler nothing can take the active communications.
        if (!commsDragDropHandler)
            return contacts
        return commsDragDropHandler.mergeSelections(actives, contacts)
    }

    function selectRow(row, modifiers) {
        // The keys (Enter, Delete) act on the list the user clicked in.
        list.forceActiveFocus()
        // The handler first: the list's current row then agrees with it and does not reset a
        // Ctrl-click's selection to the one row.
        if (selectionHandler)
            selectionHandler.select(row, modifiers)
        list.currentIndex = row
    }

    ListView {
        id: list
        objectName: "contactListView"
        anchors.fill: parent
        clip: true
        focus: true
        model: contactList.model
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        keyNavigationEnabled: true

        delegate: Loader {
            id: rowLoader
            width: ListView.view.width
            readonly property bool isGroup: model.itemType === contactList.groupItemType
            sourceComponent: isGroup ? groupComponent : contactComponent

            Component {
                id: groupComponent
                GroupHeader {
                    // The built-in groups go by their names in the language on screen.
                    name: (model.group ? qmlHelper.getGroupName(model.group) || model.name || "" : model.name || "")
                          + rootWindow.languageChangeProperty
                    group: model.group || null
                    onContextMenuRequested: contactList.openGroupMenu(group)
                    memberCount: model.childCount || 0
                    expanded: model.expanded !== false
                    onToggled: contactList.toggleGroup(index)
                }
            }

            Component {
                id: contactComponent
                ContactRow {
                    id: contactRow
                    name: model.name || ""
                    presenceState: model.presenceState || 0
                    contact: model.contact || null
                    selected: list.currentIndex === index
                    onPressed: contactList.pressRow(index, contact, contactRow, button, modifiers)
                    onClicked: contactList.clickRow(index, modifiers)
                    onDoubleClicked: contactList.contactActivated(index)
                    onContextMenuRequested: contactList.openContactMenu(index, contact, contactRow, false)
                }
            }
        }

        onCurrentIndexChanged: {
            if (contactList.selectionHandler && currentIndex >= 0
                    && contactList.selectionHandler.currentIndex !== currentIndex)
                contactList.selectionHandler.currentIndex = currentIndex
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_Menu && currentItem && currentItem.item) {
                var shown = currentItem.item
                if (currentItem.isGroup)
                    contactList.openGroupMenu(shown.group)
                else
                    contactList.openContactMenu(currentIndex, shown.contact, shown, true)
                event.accepted = true
                return
            }
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !(event.modifiers & Qt.AltModifier)) {
                rootWindow.triggerDefaultAction()
                event.accepted = true
            }
        }
        Keys.onReleased: {
            if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
                rootWindow.triggerDeleteAction(event.key)
                event.accepted = true
            }
        }
    }

    QControls.ScrollBar {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        flickableArea: list
    }

    Text {
        id: empty
        objectName: "contactListEmptyText"
        anchors.fill: parent
        anchors.margins: 24
        visible: list.count === 0 && text !== ""
        textFormat: Text.PlainText
        text: contactList.emptyText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }
}
