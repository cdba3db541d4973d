import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// Adds a number to transfer unanswered calls to: a directory contact's number found by search,
// or a number typed by hand (digits, "+", "*", "#" and ",", at most 30).
Item {
    id: screen
    objectName: "transferCallsScreen"

    property var numbers: null
    // The contact picked from the results, its chosen number and that number's kind.
    property var pickedContact: null
    property string pickedNumber: ""
    property int pickedKind: 0
    property bool resultsOpen: false
    // Set while the screen itself writes the search bar.
    property bool writingSearchBar: false

    signal back()
    // The number now in the list, to be chosen there.
    signal numberAdded(string number)

    readonly property bool canAdd: customNumber.text.length > 1 || (searchBar.text !== "" && !resultsOpen)
    // A contact's numbers in the order offered, with the kinds the model names them by.
    readonly property var numberKinds: [
        { kind: 20, text: qsTr("Work Phone") }, { kind: 23, text: qsTr("Work Extension") },
        { kind: 21, text: qsTr("Mobile Phone") }, { kind: 22, text: qsTr("Personal Phone") }
    ]

    // Only what a dial string may hold; blanks go.
    function cleanNumber(text) {
        return text.replace(/[^0-9+*#,]/g, "").substring(0, 30)
    }

    function reset() {
        writingSearchBar = true
        searchBar.text = ""
        writingSearchBar = false
        customNumber.text = ""
        pickedContact = null
        pickedNumber = ""
        pickedKind = 0
        resultsOpen = false
    }

    function goBack() {
        reset()
        back()
    }

    function numbersOf(contact) {
        var found = []
        if (!contact)
            return found
        for (var i = 0; i < numberKinds.length; ++i) {
            var number = contact.phoneNumber(numberKinds[i].kind)
            if (number && number !== "")
                found.push({ kind: numberKinds[i].kind, number: number, text: numberKinds[i].text })
        }
        return found
    }

    function pickNumber(entry) {
        pickedNumber = entry.number
        pickedKind = entry.kind
        var kindText = numbers ? numbers.contactPropertyToString(entry.kind) : entry.text
        writingSearchBar = true
        searchBar.text = qsTr("%1, %2: %3").arg(pickedContact.displayName).arg(kindText).arg(entry.number)
        writingSearchBar = false
        resultsOpen = false
    }

    function add() {
        if (!canAdd || !numbers)
            return
        var custom = customNumber.text
        var number = custom !== "" ? custom : pickedNumber
        if (custom !== "")
            numbers.addNumber("", custom, 0)
        else
            numbers.addNumber(pickedContact ? pickedContact.displayName : "", pickedNumber, pickedKind)
        reset()
        // The list shows the new row once the model has told it.
        Qt.callLater(function() { screen.numberAdded(number) })
    }

    Column {
        anchors.fill: parent
        spacing: 6

        PanelLabel {
            objectName: "backToSettings"
            text: "\u2039 " + qsTr("Back to Availability Settings") + rootWindow.languageChangeProperty
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: screen.goBack()

            MouseArea {
                anchors.fill: parent
                onClicked: screen.goBack()
            }
            Keys.onReturnPressed: screen.goBack()
            Keys.onEnterPressed: screen.goBack()
            Keys.onSpacePressed: screen.goBack()
        }

        PanelLabel { text: qsTr("Add a Transfer Number") + rootWindow.languageChangeProperty; font.bold: true }
        PanelLabel { text: qsTr("Search Directory") + rootWindow.languageChangeProperty }

        QControls.TextField {
            id: searchBar
            objectName: "transferSearch"
            width: parent.width
            enabled: customNumber.text === ""
            placeholderText: qsTr("Enter name or number") + rootWindow.languageChangeProperty
            onTextChanged: {
                if (screen.writingSearchBar)
                    return
                screen.pickedContact = null
                screen.resultsOpen = text !== ""
                rootWindow.searchTextChanged(text)
            }
        }

        ListView {
            id: results
            objectName: "transferSearchResults"
            width: parent.width
            height: 120
            clip: true
            visible: screen.resultsOpen
            model: screen.resultsOpen && !screen.pickedContact ? searchContactModel : null

            delegate: Row {
                objectName: "transferResult" + index
                width: ListView.view.width
                height: 22
                spacing: 4
                readonly property var rowContact: model.contact

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    sourceSize.width: 12
                    sourceSize.height: 12
                    source: rowContact && rowContact.presence
                        ? qmlHelper.getPresenceIcon(rowContact.presence.internalPresence) : ""
                }

                PanelLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.display + (rowContact && rowContact.presence && presenceHelper
                        ? "  " + presenceHelper.availabilityText(rowContact.presence.internalPresence, false, false, false) : "")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.pickedContact = rowContact
                    }
                }
            }
        }

        Column {
            objectName: "selectNumber"
            visible: screen.resultsOpen && !!screen.pickedContact
            spacing: 2

            PanelLabel { text: qsTr("Select Number") + rootWindow.languageChangeProperty }

            Repeater {
                model: screen.numbersOf(screen.pickedContact)

                PanelLabel {
                    objectName: "pickNumber" + index
                    text: modelData.text + ": " + modelData.number
                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.pickNumber(modelData)
                    }
                }
            }
        }

        PanelLabel { text: qsTr("OR") + rootWindow.languageChangeProperty }
        PanelLabel { text: qsTr("Enter a Custom Number") + rootWindow.languageChangeProperty }

        QControls.TextField {
            id: customNumber
            objectName: "customNumber"
            width: parent.width
            enabled: searchBar.text === ""
            maximumLength: 30
            placeholderText: qsTr("Enter Number") + rootWindow.languageChangeProperty
            onTextChanged: {
                var clean = screen.cleanNumber(text)
                if (clean !== text)
                    text = clean
            }
        }

        QControls.TextButton {
            objectName: "addNumber"
            anchors.right: parent.right
            enabled: screen.canAdd
            text: qsTr("Add Number") + rootWindow.languageChangeProperty
            onClicked: screen.add()
        }
    }
}
