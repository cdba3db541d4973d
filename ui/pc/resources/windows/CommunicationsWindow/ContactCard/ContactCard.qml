import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as Controls
import Quorvel.Utils 2.0 as QUtils

// A contact's card (Utils::ContactCardData): the contact's fields in display order, viewed,
// added or edited. Typed values reach the contact only when the user saves them.
Item {
    id: card

    // Set by the session's UI or the "New..." tab; the card shows nothing without it.
    property QtObject contactCardData: null
    // False where the card fills a page of its own (the "New..." tab) instead of a session's pane.
    property bool shownInInfoPane: true
    // The menu action store (menuBarHandler) of the session that shows the card, or null.
    property QtObject menuStore: null
    readonly property QtObject contact: contactCardData !== null ? contactCardData.contact : null
    readonly property int mode: contactCardData !== null ? contactCardData.mode : ContactCardModes.None
    readonly property bool editing: contactCardData !== null && contactCardData.addOrEditMode
    // Values typed and not saved yet, by field type.
    property var editedValues: ({})
    // Counts the contact's changes, so that the shown values follow them.
    property int contactRevision: 0
    // The fields a new contact is looked up in the directory by, as the user leaves them.
    readonly property var directoryMatchFields: [FieldData.JidField, FieldData.WorkPhoneField, FieldData.ExtensionField,
        FieldData.MobilePhoneField, FieldData.PersonalPhoneField, FieldData.EmailField]

    // Whether the card holds a name, an IM Address or a number: without one there is nothing to
    // add a contact by.
    readonly property bool hasSomethingToAdd: {
        var fields = [FieldData.DisplayNameField, FieldData.JidField, FieldData.WorkPhoneField,
                      FieldData.MobilePhoneField, FieldData.PersonalPhoneField, FieldData.ExtensionField]
        for (var i = 0; i < fields.length; ++i) {
            if (String(card.valueOf(fields[i]) || "").trim() !== "")
                return true
        }
        return false
    }

    function valueOf(fieldType) {
        var revision = contactRevision
        if (fieldType in editedValues)
            return editedValues[fieldType]
        return contactCardData !== null ? contactCardData.fieldValue(fieldType) : ""
    }

    function setEdited(fieldType, text) {
        var values = editedValues
        values[fieldType] = text
        editedValues = values
    }

    function writeEdits() {
        var values = editedValues
        editedValues = {}
        for (var fieldType in values)
            contactCardData.setFieldValue(parseInt(fieldType), values[fieldType])
    }

    function save() {
        if (contactCardData === null || !editing)
            return
        writeEdits()
        if (mode === ContactCardModes.AddMode)
            contactCardData.addContact()
        else
            contactCardData.mode = ContactCardModes.ViewMode
    }

    function cancel() {
        editedValues = {}
        if (contactCardData === null)
            return
        if (mode === ContactCardModes.AddMode)
            contactCardData.close()
        else
            contactCardData.mode = ContactCardModes.ViewMode
    }

    visible: mode !== ContactCardModes.None
    implicitWidth: 320
    implicitHeight: 480

    onContactChanged: editedValues = {}

    Connections {
        target: card.contactCardData
        function onSaveDetails() { card.save() }
        function onCancelEdit() { card.cancel() }
    }

    Connections {
        target: card.contact
        function onModified() { card.contactRevision++ }
        function onNameChanged() { card.contactRevision++ }
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    // "Add to Contacts" of the menu bar: shown while the card adds a contact, enabled while it
    // has something to name the contact by.
    QUtils.MenuVote {
        objectName: "addContactVote"
        store: card.menuStore
        itemId: MenuBarActionId.EAddContact
        votedVisible: card.mode === ContactCardModes.AddMode
        votedEnabled: card.mode === ContactCardModes.AddMode && card.hasSomethingToAdd
    }

    Column {
        id: header

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 8

        Text {
            objectName: "contactName"
            width: parent.width
            text: card.contact !== null ? card.contact.displayName : ""
            font.pixelSize: newKeloStyle.fontSizeLarge
            color: newKeloStyle.getColor("PrimaryContentText")
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Row {
            spacing: 8

            Controls.TextButton {
                objectName: "editButton"
                visible: card.mode === ContactCardModes.ViewMode
                text: qsTr("Edit") + rootWindow.languageChangeProperty
                onClicked: card.contactCardData.mode = ContactCardModes.EditMode
            }
            Controls.TextButton {
                objectName: "importButton"
                visible: card.contactCardData !== null && card.contactCardData.importFromDirectoryPossible
                    && !card.editing
                text: qsTr("Import") + rootWindow.languageChangeProperty
                onClicked: card.contactCardData.importFromDirectory()
            }
            Controls.TextButton {
                objectName: "deleteButton"
                visible: card.mode === ContactCardModes.ViewMode
                text: qsTr("Delete") + rootWindow.languageChangeProperty
                onClicked: card.contactCardData.deleteContact()
            }
            Controls.TextButton {
                objectName: "saveButton"
                visible: card.editing
                text: qsTr("Save") + rootWindow.languageChangeProperty
                onClicked: card.save()
            }
            Controls.TextButton {
                objectName: "cancelButton"
                visible: card.editing
                text: qsTr("Cancel") + rootWindow.languageChangeProperty
                onClicked: card.cancel()
            }
        }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 12 }
        contentHeight: fields.height
        clip: true

        Column {
            id: fields

            width: parent.width
            spacing: 10

            Repeater {
                model: card.contactCardData !== null ? card.contactCardData.fieldsModel : null

                ContactCardField {
                    width: fields.width
                    fieldName: model.fieldName
                    fieldType: model.fieldType
                    fieldEditable: model.fieldEditable
                    editing: card.editing
                    value: card.valueOf(model.fieldType)
                    onEdited: card.setEdited(fieldType, text)
                    onEditingFinished: {
                        // A new contact is looked up in the directory by what the user typed.
                        if (card.mode !== ContactCardModes.AddMode || !card.contactCardData.syncingPossible
                                || card.directoryMatchFields.indexOf(fieldType) < 0)
                            return
                        card.contactCardData.setFieldValue(fieldType, card.valueOf(fieldType))
                        card.contactCardData.trySyncing(fieldType)
                    }
                }
            }
        }
    }
}
