import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as Controls

// One field of a contact card: its label over its value, or over a text field while the card is
// added or edited and the field may be changed.
Column {
    id: field

    property string fieldName
    property int fieldType: FieldData.UndefinedField
    property bool fieldEditable: false
    property bool editing: false
    property string value

    // The user changed the text; leaving the field reports it as finished.
    signal edited(string text)
    signal editingFinished()

    readonly property bool editable: editing && fieldEditable

    visible: editable || value !== ""
    spacing: 2

    Text {
        width: parent.width
        textFormat: Text.PlainText
        text: field.fieldName
        color: newKeloStyle.getColor("SecondaryContentText")
        elide: Text.ElideRight
    }

    Text {
        objectName: "fieldValue"
        width: parent.width
        visible: !field.editable
        text: field.value
        color: newKeloStyle.getColor("PrimaryContentText")
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    Controls.TextField {
        id: input

        objectName: "fieldInput"
        width: parent.width
        visible: field.editable
        text: field.value
        actionsHandler: rootWindow.textFieldActionsHandler
        onTextChanged: {
            if (activeFocus && text !== field.value)
                field.edited(text)
        }
        onActiveFocusChanged: {
            if (!activeFocus && visible)
                field.editingFinished()
        }
    }
}
