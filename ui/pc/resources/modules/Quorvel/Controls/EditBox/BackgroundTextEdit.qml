import QtQuick 2.15
import QtQml 2.15
import "../Text" as Inputs
import "../Shared/siblingModules.js" as SiblingModules

// Multi-line plain-text input with a placeholder text and an optional length limit.
Inputs.TextArea {
    id: edit

    property string emptyText
    property bool emptyTextItalic: true
    property color emptyTextColor: newKeloStyle.getColor("DimmedText")
    // The placeholder also shows while the control has the focus when this is false.
    property bool hideEmptyTextOnFocus: true
    // Above 0: the longest text kept.
    property int maxMessageLength: 0

    readonly property var __controlStyles: SiblingModules.createControlStyles(edit)

    font.family: newKeloStyle.fontFamily
    font.pixelSize: newKeloStyle.fontSizeNormal
    textFormat: TextEdit.PlainText
    Accessible.name: emptyText
    wrapMode: TextEdit.Wrap

    // Cut after the edit that made the text too long has finished: cutting within it would
    // leave the edit a cursor position past the new end.
    onTextChanged: {
        if (maxMessageLength > 0 && length > maxMessageLength)
            Qt.callLater(__applyLengthLimit)
    }

    function __applyLengthLimit() {
        if (maxMessageLength <= 0 || length <= maxMessageLength)
            return
        var position = cursorPosition
        remove(maxMessageLength, length)
        cursorPosition = position > maxMessageLength ? maxMessageLength : Math.max(0, position - 1)
    }

    Binding {
        target: edit
        property: "style"
        value: SiblingModules.controlStyle(edit.__controlStyles, "textAreaStyle")
        when: SiblingModules.controlStyle(edit.__controlStyles, "textAreaStyle") !== null
        restoreMode: Binding.RestoreBindingOrValue
    }

    Text {
        objectName: "emptyText"
        x: edit.viewport.x + edit.textMargin
        y: edit.viewport.y + edit.textMargin
        width: edit.viewport.width - 2 * edit.textMargin
        visible: edit.length === 0 && !(edit.hideEmptyTextOnFocus && edit.activeFocus)
        textFormat: Text.PlainText
        text: edit.emptyText
        elide: Text.ElideRight
        color: edit.emptyTextColor
        font.family: edit.font.family
        font.pixelSize: edit.font.pixelSize
        font.italic: edit.emptyTextItalic
    }
}
