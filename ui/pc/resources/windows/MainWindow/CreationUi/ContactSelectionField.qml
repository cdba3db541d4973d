import QtQuick 2.15
import QtQuick.Window 2.15
import Quorvel 2.0
import "../Contacts"

// The "To" field of the "New..." tab: the chosen recipients, each followed by ", ", then an input.
// Typing searches; a comma makes the typed text a recipient by name; the search results open
// under the field. Recipients are marked and removed with the keyboard; one that matches no
// contact is drawn as an error and can be edited with a double click. With a limit, a capsule
// counts the recipients and the field shows an error once there are too many.
FocusScope {
    id: field
    objectName: "contactSelectionField"

    // Most recipients allowed; 0 for no limit.
    property int limit: 0
    // Height of the page under which the result list must stay.
    property real availableHeight: 0

    readonly property QtObject selection: creationUiData ? creationUiData.contactSelectionModel : null
    readonly property int count: selection ? selection.count : 0
    readonly property bool limitReached: limit > 0 && count >= limit
    readonly property bool limitExceeded: limit > 0 && count > limit
    readonly property bool hasError: limitExceeded || (selection !== null && selection.hasInvalidNames)
    readonly property string capsuleToolTip: limitExceeded || results.visible
        ? "" : qsTr("You can add %n more recipients", "", limit - count) + rootWindow.languageChangeProperty

    // The recipient marked for the keyboard, or -1.
    property int markedRow: -1
    // The unresolved recipient whose name is being edited, or -1, and the name as typed.
    property int editingRow: -1
    property string editedName: ""
    // The user closed the results; typing opens them again.
    property bool resultsDismissed: false
    readonly property string typedText: editingRow >= 0 ? editedName : input.text

    readonly property color errorColor: newKeloStyle.getColor("ErrorText")
    readonly property color textColor: newKeloStyle.getColor("PrimaryContentText")
    readonly property QtObject actionsHandler: rootWindow.textFieldActionsHandler

    function clear() {
        stopEditing()
        markedRow = -1
        if (selection)
            selection.clear()
        input.text = ""
    }

    function setDefaultFocus() {
        input.forceActiveFocus()
    }

    // Typing shows the results again, for the text now typed.
    function search(text) {
        resultsDismissed = false
        resultList.currentIndex = -1
        if (creationUiData)
            creationUiData.searchText = text
    }

    function closeResults() {
        resultsDismissed = true
    }

    function chooseContact(contact) {
        if (!selection || !contact)
            return
        if (editingRow >= 0)
            selection.replaceContact(editingRow, contact)
        else
            selection.appendContact(contact)
        afterChoice()
    }

    function chooseGroupChat(groupMessaging) {
        if (!groupMessaging)
            return
        // One of the account's rooms: the user goes into it.
        if (groupMessaging.roomJid) {
            creationUiData.joinRoomAndCloseUi(groupMessaging.roomJid)
            return
        }
        if (!selection)
            return
        selection.initFromMessagingEntry(groupMessaging.participantJids)
        afterChoice()
    }

    function afterChoice() {
        stopEditing()
        input.text = ""
        input.forceActiveFocus()
    }

    function markRow(row) {
        stopEditing()
        markedRow = row
        markKeys.forceActiveFocus()
    }

    function backToInput() {
        markedRow = -1
        input.forceActiveFocus()
    }

    function startEditing(row, name) {
        markedRow = -1
        editedName = name
        editingRow = row
        search(name)
    }

    function stopEditing() {
        if (editingRow < 0)
            return
        editingRow = -1
        editedName = ""
        if (creationUiData)
            creationUiData.searchText = input.text
    }

    function storeEditedName(row, name) {
        if (selection)
            selection.updateNameForContact(row, name)
        afterChoice()
    }

    implicitWidth: 400
    implicitHeight: underline.y + 1 + (capsule.visible ? capsule.height + 8 : 0)
    z: 1

    ToolTip {
        id: hint
    }

    Text {
        id: label
        objectName: "toLabel"
        anchors { left: parent.left; top: parent.top; topMargin: 4 }
        textFormat: Text.PlainText
        text: qsTr("To:") + rootWindow.languageChangeProperty
        color: field.hasError ? field.errorColor : newKeloStyle.getColor("SecondaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeEmphasis
    }

    Flow {
        id: recipients
        anchors { left: label.right; leftMargin: 8; right: parent.right; top: parent.top; topMargin: 4 }
        spacing: 4

        Repeater {
            model: field.selection

            Item {
                id: recipient
                objectName: "recipient"

                readonly property bool unresolved: model.unresolved
                readonly property string listingName: model.listingName
                readonly property bool editing: field.editingRow === index
                readonly property bool marked: field.markedRow === index
                readonly property bool inError: unresolved || (field.limit > 0 && index >= field.limit)

                width: editing ? Math.max(60, editor.implicitWidth + 4) : name.implicitWidth
                height: input.height

                Rectangle {
                    anchors.fill: parent
                    visible: recipient.marked
                    color: newKeloStyle.getColor("HighlightBackground")
                }

                Text {
                    id: name
                    objectName: "recipientName"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !recipient.editing
                    text: recipient.listingName + ", "
                    textFormat: Text.PlainText
                    color: recipient.inError ? field.errorColor
                        : (recipient.marked ? newKeloStyle.getColor("HighlightText") : field.textColor)
                    font: input.font
                }

                TextInput {
                    id: editor
                    objectName: "recipientEditor"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    visible: recipient.editing
                    color: field.textColor
                    font: input.font
                    selectByMouse: true
                    onVisibleChanged: {
                        if (!visible)
                            return
                        text = recipient.listingName
                        selectAll()
                        forceActiveFocus()
                    }
                    onTextChanged: {
                        if (recipient.editing) {
                            field.editedName = text
                            field.search(text)
                        }
                    }
                    onActiveFocusChanged: {
                        // Leaving the name restores the recipient; a move into the results does not.
                        if (!activeFocus && recipient.editing && !resultList.activeFocus)
                            field.stopEditing()
                    }
                    Keys.onReturnPressed: field.storeEditedName(index, text)
                    Keys.onEnterPressed: field.storeEditedName(index, text)
                    Keys.onEscapePressed: field.backToInput()
                    Keys.onDownPressed: field.enterResults()
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: !recipient.editing
                    hoverEnabled: true
                    onClicked: field.markRow(index)
                    onDoubleClicked: {
                        if (recipient.unresolved)
                            field.startEditing(index, recipient.listingName)
                    }
                    onContainsMouseChanged: {
                        if (containsMouse && recipient.unresolved)
                            hint.showToolTip(qsTr("Double-click to edit invalid recipient."))
                        else
                            hint.hideToolTip()
                    }
                }
            }
        }

        TextInput {
            id: input
            objectName: "recipientInput"
            width: Math.max(80, recipients.width / 3)
            height: Math.max(20, contentHeight + 4)
            focus: true
            selectByMouse: true
            verticalAlignment: TextInput.AlignVCenter
            color: field.limitReached ? field.errorColor : field.textColor
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis

            Accessible.role: Accessible.EditableText
            Accessible.name: label.text

            onTextChanged: {
                if (text.endsWith(",")) {
                    var typed = text.slice(0, -1).trim()
                    if (typed !== "" && field.selection)
                        field.selection.appendContactWithName(typed)
                    text = ""
                    return
                }
                field.search(text)
            }

            // Cut, Copy, Paste and Select All of the window act on this input while it has the focus.
            onActiveFocusChanged: {
                if (field.actionsHandler)
                    field.actionsHandler.setEnabled(activeFocus, input)
            }
            onVisibleChanged: {
                if (field.actionsHandler)
                    field.actionsHandler.setEnabled(visible && activeFocus, input)
            }
            onSelectedTextChanged: {
                if (field.actionsHandler && field.actionsHandler.checkContext(input))
                    field.actionsHandler.selectedText = selectedText
            }

            Keys.onPressed: {
                var empty = text === ""
                if (empty && field.count > 0 && (event.key === Qt.Key_Backspace || event.key === Qt.Key_Left)) {
                    field.markRow(field.count - 1)
                    event.accepted = true
                } else if (event.key === Qt.Key_Down && results.visible && resultList.currentIndex < 0) {
                    field.enterResults()
                    event.accepted = true
                } else if (event.key === Qt.Key_Escape && results.visible) {
                    field.closeResults()
                    event.accepted = true
                }
            }
        }
    }

    // Takes the keys while a recipient is marked.
    Item {
        id: markKeys
        objectName: "recipientKeys"
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Delete:
            case Qt.Key_Backspace:
                field.selection.removeContact(field.markedRow)
                field.backToInput()
                break
            case Qt.Key_Left:
                field.markedRow = Math.max(0, field.markedRow - 1)
                break
            case Qt.Key_Right:
                if (field.markedRow + 1 < field.count)
                    field.markedRow++
                else
                    field.backToInput()
                break
            case Qt.Key_Escape:
                field.backToInput()
                break
            default:
                return
            }
            event.accepted = true
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                field.markedRow = -1
        }
    }

    Rectangle {
        id: underline
        objectName: "underline"
        anchors { left: parent.left; right: parent.right; top: recipients.bottom; topMargin: 4 }
        height: 1
        color: field.hasError ? field.errorColor
            : (field.activeFocus ? newKeloStyle.getColor("FocusRing") : newKeloStyle.getColor("Separators"))
    }

    Rectangle {
        id: capsule
        objectName: "recipientCapsule"
        anchors { left: parent.left; top: underline.bottom; topMargin: 8 }
        visible: field.limit > 0
        width: capsuleText.implicitWidth + 16
        height: 20
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: field.limitExceeded ? field.errorColor : newKeloStyle.getColor("OutlineInputField")

        Text {
            id: capsuleText
            objectName: "recipientCount"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: field.count + qsTr("/%1").arg(field.limit)
            color: field.limitExceeded ? field.errorColor : newKeloStyle.getColor("SecondaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: {
                if (containsMouse && field.capsuleToolTip !== "")
                    hint.showToolTip(field.capsuleToolTip)
                else
                    hint.hideToolTip()
            }
        }
    }

    Text {
        objectName: "recipientLimitError"
        anchors { left: capsule.right; leftMargin: 8; verticalCenter: capsule.verticalCenter }
        visible: field.limitExceeded
        textFormat: Text.PlainText
        text: qsTr("You've exceeded the recipient limit.") + rootWindow.languageChangeProperty
        color: field.errorColor
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
    }

    DropArea {
        anchors.fill: parent
        keys: ["application/kelo.contact"]
        onDropped: {
            if (!field.selection)
                return
            field.selection.appendContactsByIds(drop.getDataAsString("application/kelo.contact"))
            drop.accept()
        }
    }

    function enterResults() {
        if (!results.visible || resultList.count === 0)
            return
        // The rows of a new search are made on the next layout; the first contact is wanted now.
        resultList.forceLayout()
        var row = 0
        while (row < resultList.count - 1 && resultList.itemAtIndex(row) && resultList.itemAtIndex(row).isGroup)
            row++
        resultList.currentIndex = row
        resultList.forceActiveFocus()
    }

    // The search results, over the page below the field.
    Rectangle {
        id: results
        objectName: "searchResults"
        x: recipients.x
        y: underline.y + 1
        width: 202
        height: Math.max(0, Math.min(resultsTitle.height + resultList.contentHeight,
            field.availableHeight - field.y - 60)) + 2
        visible: field.typedText !== "" && !field.resultsDismissed && creationUiData !== null
        color: newKeloStyle.getColor("ContentBackground")
        border.width: 1
        border.color: newKeloStyle.getColor("OutlineInputField")

        Item {
            id: resultsTitle
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
            height: 28

            Text {
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                textFormat: Text.PlainText
                text: qsTr("Search Results") + rootWindow.languageChangeProperty
                color: newKeloStyle.getColor("SecondaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeNormal
                font.bold: true
            }

            Image {
                objectName: "searchResultsClose"
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                readonly property string picture: brandedImgs.pathPrefix() + "windows/MainWindow/search_close.png"
                width: 12
                height: 12
                source: qmlHelper.checkResource(picture) ? picture : ""
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")
                Accessible.onPressAction: field.closeResults()

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    onClicked: field.closeResults()
                }
            }
        }

        ListView {
            id: resultList
            objectName: "searchResultList"
            anchors { left: parent.left; right: parent.right; top: resultsTitle.bottom; bottom: parent.bottom; margins: 1 }
            clip: true
            // No rows are made while the results are closed.
            model: results.visible ? creationUiData.contactModel : null
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true

            readonly property int groupItemType: 5
            readonly property int groupMessagingItemType: 6

            delegate: Loader {
                id: resultRow
                readonly property int itemType: model.itemType
                readonly property bool isGroup: itemType === resultList.groupItemType
                width: ListView.view.width
                sourceComponent: isGroup ? groupComponent
                    : (itemType === resultList.groupMessagingItemType ? groupChatComponent : contactComponent)

                function choose() {
                    if (itemType === resultList.groupMessagingItemType)
                        field.chooseGroupChat(model.contact)
                    else if (!isGroup)
                        field.chooseContact(model.contact)
                }

                Component {
                    id: groupComponent
                    GroupHeader {
                        name: model.name || ""
                        memberCount: model.childCount || 0
                        expanded: model.expanded !== false
                        onToggled: resultList.model.setExpanded(index, !expanded)
                    }
                }
                Component {
                    id: contactComponent
                    ContactRow {
                        name: model.name || ""
                        presenceState: model.presenceState || 0
                        contact: model.contact || null
                        selected: resultList.currentIndex === index
                        onClicked: resultRow.choose()
                    }
                }
                Component {
                    id: groupChatComponent
                    GroupMessagingDelegate {
                        participantNames: model.contact ? model.contact.participantNames : []
                        searchText: field.typedText
                        selected: resultList.currentIndex === index
                        showPicture: creationUiData.profilePictureHelper !== null
                            && creationUiData.profilePictureHelper.showProfilePictures === 1
                        onChosen: resultRow.choose()
                    }
                }
            }

            onCurrentIndexChanged: {
                var handler = creationUiData ? creationUiData.selectionHandler : null
                if (handler && currentIndex >= 0 && handler.currentIndex !== currentIndex)
                    handler.currentIndex = currentIndex
            }

            Keys.onPressed: {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (currentItem)
                        currentItem.choose()
                } else if (event.key === Qt.Key_Escape) {
                    field.closeResults()
                    field.stopEditing()
                    input.forceActiveFocus()
                } else {
                    return
                }
                event.accepted = true
            }
        }
    }

    // A press beside the results or the window losing activation closes them.
    OutsideItemPressArea {
        parent: field.Window.contentItem
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: results.visible
        item: results
        onPressOutsideItem: field.closeResults()
        onWindowDeactivated: field.closeResults()
    }
}
