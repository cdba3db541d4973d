import QtQuick 2.15
import Quorvel 2.0

// The error text of an item and, when the item asks for it, a "Reset" link below it. The link
// only resets: it never fires the item's own button action.
Item {
    id: errorLabel

    property SettingsItem modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property string errorText: modelData ? modelData.errorText : ""
    readonly property bool showResetLink: errorText !== "" && modelData && modelData.useErrorResetLink

    implicitHeight: errorText === "" ? 0 : message.height + (resetLink.visible ? resetLink.height + 2 : 0)
    height: implicitHeight
    visible: errorText !== ""

    Text {
        id: message
        objectName: "settingsErrorText"
        width: parent.width
        text: errorLabel.errorText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: newKeloStyle.getColor("ErrorText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
    }

    Text {
        id: resetLink
        objectName: "settingsErrorResetLink"
        anchors.top: message.bottom
        anchors.topMargin: 2
        visible: errorLabel.showResetLink
        textFormat: Text.PlainText
        text: qsTr("Reset") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("AccentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
        font.underline: resetArea.containsMouse || resetLink.activeFocus
        activeFocusOnTab: visible
        Accessible.role: Accessible.Link
        Accessible.name: text
        Accessible.onPressAction: errorLabel.reset()
        Keys.onReturnPressed: errorLabel.reset()
        Keys.onEnterPressed: errorLabel.reset()
        Keys.onSpacePressed: errorLabel.reset()

        MouseArea {
            id: resetArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: errorLabel.reset()
        }
    }

    function reset() {
        if (modelData && modelData.errorResetLinkClicked)
            modelData.errorResetLinkClicked()
    }
}
