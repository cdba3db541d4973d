import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// Laid over a moderated room's session while its guest waits to be let in: what the request
// came to, and the guest's answers (cancel, ask again). The room's chat drives the state.
Rectangle {
    id: dialog
    objectName: "roomRequestApprovalDialog"

    // Utils::CommunicationSessionUiData of the session.
    property QtObject uiData: null
    readonly property int state: uiData !== null ? uiData.roomApprovalState : RoomApprovalState.Connected
    readonly property bool waiting: state === RoomApprovalState.Unknown || state === RoomApprovalState.WaitingForApproval
    readonly property string __iconName: {
        switch (state) {
        case RoomApprovalState.AskForApproval: return "maps-and-flags.png"
        case RoomApprovalState.Rejected: return "cancel.png"
        case RoomApprovalState.TimedOut: return "clock.png"
        default: return ""
        }
    }

    function __text() {
        switch (state) {
        case RoomApprovalState.AskForApproval: return qsTr("Access to this room requires approval.")
        case RoomApprovalState.Rejected: return qsTr("Your request has been declined.")
        case RoomApprovalState.TimedOut: return qsTr("Your request has timed out.")
        default: return qsTr("Your join request is pending.")
        }
    }

    width: 288
    height: column.implicitHeight + 2 * 20
    radius: 4
    color: newKeloStyle.getColor("ContentBackground")
    border.color: newKeloStyle.getColor("DimmedText")

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: newKeloStyle.marginLarge }
        spacing: newKeloStyle.spacingLarge

        Text {
            objectName: "approvalHeading"
            width: parent.width
            text: qsTr("%1's room.").arg(dialog.uiData !== null ? dialog.uiData.title : "")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeHeading
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        Item {
            width: parent.width
            height: 60
            Image {
                objectName: "approvalIcon"
                anchors.centerIn: parent
                width: 60
                height: 60
                visible: dialog.__iconName !== ""
                source: visible ? brandedImgs.pathPrefix() + "windows/CommunicationsWindow/RoomApprovalDialog/"
                                  + dialog.__iconName : ""
                fillMode: Image.PreserveAspectFit
            }
            AnimatedImage {
                objectName: "approvalSpinner"
                anchors.centerIn: parent
                width: 60
                height: 60
                visible: dialog.__iconName === ""
                playing: visible
                source: "qrc:/windows/CommunicationsWindow/RoomApprovalDialog/app_loading.gif"
                fillMode: Image.PreserveAspectFit
            }
        }

        Text {
            objectName: "approvalText"
            width: parent.width
            text: dialog.__text()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis
            color: newKeloStyle.getColor("SecondaryContentText")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: newKeloStyle.spacingNormal
            visible: !dialog.waiting

            TextButton {
                objectName: "approvalCancelButton"
                width: 120
                height: 36
                text: qsTr("Cancel")
                onClicked: {
                    dialog.uiData.handleChangeRoomApprovalState(false)
                    dialog.uiData.closeUi()
                }
            }
            TextButton {
                objectName: "approvalRequestButton"
                width: 120
                height: 36
                text: dialog.state === RoomApprovalState.AskForApproval ? qsTr("Request Access") : qsTr("Try Again")
                onClicked: dialog.uiData.handleChangeRoomApprovalState(true)
            }
        }
    }
}
