import QtQuick 2.3
import QtQuick.Controls 1.3
import Quorvel.Controls 2.0 as Controls

// Read-only rich text that the mouse can select; links open through onLinkActivated.
TextEdit {
    id: selectable
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    font.family: newKeloStyle.fontFamily
    font.pixelSize: newKeloStyle.fontSizeNormal
    color: newKeloStyle.getColor("PrimaryContentText")
    selectionColor: newKeloStyle.getColor("HighlightBackground")
    selectedTextColor: newKeloStyle.getColor("HighlightText")

    onActiveFocusChanged: if (!activeFocus) deselect()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        cursorShape: selectable.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
        onClicked: contextMenu.popup()
    }

    Controls.TextFieldMenu {
        id: contextMenu
        control: selectable
    }
}
