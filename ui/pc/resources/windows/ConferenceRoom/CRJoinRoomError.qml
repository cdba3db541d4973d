import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// A contact picked in the search has no room to join: with a number to call, the room may call
// it instead (CALL, CANCEL); without one the box only says so.
Item {
    id: joinError
    objectName: "crJoinRoomError"

    property var contact: null
    readonly property bool canCall: !!contact && contact.callUri !== ""
    signal closeRequested()

    visible: !!contact
    implicitHeight: visible ? column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin) : 0
    height: implicitHeight

    onCanCallChanged: if (canCall) callButton.forceActiveFocus()
    Component.onCompleted: if (canCall) callButton.forceActiveFocus()

    CRBox { anchors.fill: parent }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: sizeHelper.getSize(SizeHelper.SmallMargin)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            objectName: "crJoinRoomErrorText"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: {
                var language = rootWindow.languageChangeProperty
                if (!joinError.contact)
                    return ""
                return (joinError.canCall ? qsTr("%1 - Room unavailable. Make a voice call?")
                                          : qsTr("%1 - Contact information unavailable.")).arg(joinError.contact.name)
                       + language
            }
        }
        Row {
            visible: joinError.canCall
            width: parent.width
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
            CRTextButton {
                id: callButton
                objectName: "crJoinRoomCallButton"
                width: (parent.width - parent.spacing) / 2
                text: qsTr("CALL") + rootWindow.languageChangeProperty
                onClicked: {
                    var contact = joinError.contact
                    joinError.closeRequested()
                    if (rootWindow.commsSessionController)
                        rootWindow.commsSessionController.joinRoom(contact, true)
                }
            }
            CRTextButton {
                objectName: "crJoinRoomCancelButton"
                width: (parent.width - parent.spacing) / 2
                text: qsTr("CANCEL") + rootWindow.languageChangeProperty
                onClicked: joinError.closeRequested()
                QC1.Action {
                    shortcut: StandardKey.Cancel
                    enabled: joinError.visible
                    onTriggered: joinError.closeRequested()
                }
            }
        }
    }
}
