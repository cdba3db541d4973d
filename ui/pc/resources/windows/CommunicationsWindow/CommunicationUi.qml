import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0
import Quorvel.Utils 2.0
import "Chat"
import "Call"
import "ContactCard"
import "Session"

// The page of a session: the line of its call, when it has one, over its chat; beside it the
// people of a group, and on the right the call's side pane while one is open, else the info pane
// with the contact card or the session's Ostrel page. A guest of a moderated room sees the
// approval dialog until let in. Whoever shows it publishes the session's UI data as
// commsSessionUiData.
FocusScope {
    id: page
    objectName: "communicationUi"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: commsSessionUiData
    readonly property QtObject session: uiData !== null ? uiData.session : null
    readonly property QtObject call: session !== null ? session.call : null
    // A guest of a moderated room sees the approval dialog, not the session, until let in.
    readonly property bool approved: uiData === null || uiData.roomApprovalState === RoomApprovalState.Connected
    readonly property bool showsParticipants: session !== null && session.isGroup
    // A chat, in a tab as in a window, offers to send a file.
    readonly property bool canSendFile: session !== null && session.chat !== null
    readonly property QtObject contactCardData: uiData !== null ? uiData.contactCardData : null
    // A card opened on a session with nothing else going on (no chat, call or share) is all the
    // session shows, without the info pane being opened for it.
    readonly property bool contactCardShown: uiData !== null && (uiData.infoPaneVisible || (session !== null && session.state === 0))
                                             && contactCardData !== null
                                             && contactCardData.mode !== ContactCardModes.None
    // The Ostrel page is kept loaded while the session has one and shown in the info pane's place.
    readonly property bool ostrelAvailable: uiData !== null && uiData.ostrelEnabled && uiData.ostrelUrlLoader !== null
    readonly property bool ostrelShown: ostrelAvailable && uiData.ostrelVisible && !uiData.infoPaneVisible
                                        && !rootWindow.isFullscreen
    // Set for a moment to load the Ostrel page anew.
    property bool reloadingOstrel: false

    function setDefaultFocus() {
        chatView.forceActiveFocus()
    }

    implicitWidth: 603
    implicitHeight: 400

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Item {
        id: content
        objectName: "sessionContent"
        anchors.fill: parent
        visible: page.approved

        CallBar {
            id: callBar
            anchors { left: parent.left; right: participantsPane.left; top: parent.top }
            visible: page.call !== null
            height: visible ? implicitHeight : 0
            uiData: page.uiData
            call: page.call
        }

        // The call's video: the far end's picture while the call brings one, and the user's own
        // (the camera's) in its corner while the call sends video. Each is handed to the call
        // only while it shows, so the call renders nowhere else.
        Item {
            id: videoArea
            objectName: "callVideoArea"
            readonly property bool isVideoCall: page.call !== null && (page.call.type === Call.Video
                                                                      || page.call.type === Call.VideoConference)
            anchors { left: parent.left; right: callBar.right; top: callBar.bottom }
            visible: remoteVideo.shown || localVideo.shown
            height: visible ? Math.min(240, Math.round(width * 9 / 16)) : 0

            Rectangle {
                anchors.fill: parent
                color: newKeloStyle.getColor("CallBackground")
            }

            CallVideo {
                id: remoteVideo
                objectName: "remoteVideo"
                call: page.call
                helper: page.uiData !== null ? page.uiData.commsSessionUiHelper : null
                local: false
                shown: videoArea.isVideoCall && (page.call.videoState & Call.VideoReceiving) !== 0
                anchors.fill: parent
                Accessible.name: qsTr("Video of the other party")
            }

            // Framed, so that it stands apart from the far end's picture behind it.
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                width: Math.round(parent.width / 4) + 4
                height: Math.round((width - 4) * 3 / 4) + 4
                visible: localVideo.shown
                color: newKeloStyle.getColor("CallBackground")
                border.width: 2
                border.color: newKeloStyle.getColor("CallBackgroundText")

                CallVideo {
                    id: localVideo
                    objectName: "localVideo"
                    anchors { fill: parent; margins: 2 }
                    call: page.call
                    helper: page.uiData !== null ? page.uiData.commsSessionUiHelper : null
                    local: true
                    // While the call sends video and the user keeps the own picture shown.
                    shown: videoArea.isVideoCall && (page.call.videoState & Call.VideoSending) !== 0
                           && page.uiData !== null && page.uiData.showOwnVideo
                    Accessible.name: qsTr("Your own video")
                }
            }
        }

        // A conference control request that failed; it stays until the next one.
        Text {
            id: conferenceControlError
            objectName: "conferenceControlError"
            anchors { left: parent.left; right: callBar.right; top: videoArea.bottom; leftMargin: 10; rightMargin: 10 }
            visible: text !== ""
            height: visible ? implicitHeight + 6 : 0
            text: page.uiData !== null ? page.uiData.sovraMeError : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
            color: newKeloStyle.getColor("ErrorText")
        }

        // Why the share failed or is about to close; it stays until the share runs again.
        Item {
            id: shareErrorLine
            anchors { left: parent.left; right: callBar.right; top: conferenceControlError.bottom; leftMargin: 10; rightMargin: 10 }
            height: shareError.visible ? shareError.implicitHeight + 6 : 0

            Text {
                id: shareError
                objectName: "shareError"
                anchors { left: parent.left; right: parent.right }
                visible: text !== ""
                text: page.uiData !== null ? page.uiData.orskError : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeNormal
                color: newKeloStyle.getColor("ErrorText")
            }
        }

        // Who shares in the session's share, while someone does.
        Item {
            id: sharerLine
            anchors { left: parent.left; right: callBar.right; top: shareErrorLine.bottom; leftMargin: 10; rightMargin: 10 }
            height: sharerText.visible ? sharerText.implicitHeight + 6 : 0

            Text {
                id: sharerText
                objectName: "sharerText"
                property string sharerName: ""
                property bool sharerIsUser: false
                readonly property QtObject webcollab: page.session !== null ? page.session.webcollab : null
                anchors { left: parent.left; right: parent.right }
                visible: sharerName !== "" && webcollab !== null && webcollab.currentSharer !== ""
                text: sharerIsUser ? qsTr("You are sharing") : qsTr("%1 is sharing").arg(sharerName)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeNormal
                color: newKeloStyle.getColor("SecondaryContentText")

                Connections {
                    target: page.uiData
                    function onCurrentSharerChanged(sharerName, sharerIsUser) {
                        sharerText.sharerName = sharerName
                        sharerText.sharerIsUser = sharerIsUser
                    }
                }
            }
        }

        Row {
            id: sessionButtons
            anchors { right: callBar.right; top: sharerLine.bottom; margins: 6 }
            spacing: 12
            // From the buttons' own conditions: a child of a hidden row reads as hidden itself.
            visible: page.call !== null || page.canSendFile
            height: visible ? implicitHeight : 0

            // Shares the user's screen or an application with the party of the call.
            Text {
                id: shareButton
                objectName: "shareScreenButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.call !== null
                text: qsTr("Share Screen...")
                textFormat: Text.PlainText
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeContent
                font.underline: shareArea.containsMouse
                color: newKeloStyle.getColor("SecondaryContentText")
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: page.uiData.openOrskTargetSelector()
                MouseArea {
                    id: shareArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.uiData.openOrskTargetSelector()
                }
            }

            TextButton {
                id: sendFileButton
                objectName: "sendFileButton"
                visible: page.canSendFile
                text: qsTr("Send File")
                onClicked: page.uiData.sendFile()
            }
        }

        // The call's key pad, while the user has it open.
        InCallDialpad {
            id: inCallDialpad
            anchors { left: parent.left; right: callBar.right; top: sessionButtons.bottom }
            visible: page.call !== null && page.uiData !== null && page.uiData.dialpadVisible
            height: visible ? implicitHeight : 0
            call: page.call
        }

        // An ended call takes its key pad with it, also while the session still names the call.
        Connections {
            target: page.call
            function onCallStateChanged() {
                var state = page.call.state
                if ((state === Call.Disconnected || state === Call.Failed) && page.uiData !== null)
                    page.uiData.dialpadVisible = false
            }
        }

        // Contacts and communications dropped on the session join it or are transferred to it.
        CommunicationDropArea {
            objectName: "communicationDropArea"
            anchors.fill: parent
            uiData: page.uiData
            dropHandler: commsDragDropHandler
        }

        ChatView {
            id: chatView
            anchors { left: parent.left; right: callBar.right; bottom: parent.bottom; top: inCallDialpad.bottom }
            anchors.topMargin: sessionButtons.visible || inCallDialpad.visible ? 6 : 0
            focus: true
            messageModel: page.uiData !== null ? page.uiData.messageModel : null
            chat: page.session !== null ? page.session.chat : null
            // A call's chat starts with the first message written to its far end.
            uiData: page.call !== null && page.session !== null && !page.session.isGroup ? page.uiData : null
            historyLinksModel: page.uiData !== null ? page.uiData.historyLinksModel : null
            spellCheckerHighlighter: page.uiData !== null ? page.uiData.spellCheckerHighlighter : null
            textSelectionHelper: page.uiData !== null ? page.uiData.textSelectionHelper : null
        }

        FileDropArea {
            anchors.fill: chatView
            uiData: page.uiData
        }

        ParticipantsPane {
            id: participantsPane
            anchors { right: rightPane.visible ? rightPane.left : parent.right; top: parent.top; bottom: parent.bottom }
            width: page.showsParticipants ? implicitWidth : 0
            visible: page.showsParticipants
            uiData: page.uiData
        }

        Item {
            id: rightPane
            objectName: "rightPane"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: page.uiData !== null ? page.uiData.rightPaneWidth : 0
            // Read from the panes' own state: a child of a hidden item reads as hidden too.
            visible: sidePane.kind !== 0 || page.contactCardShown || page.ostrelShown

            CallSidePane {
                id: sidePane
                anchors.fill: parent
                uiData: page.uiData
            }

            ContactCard {
                objectName: "sessionContactCard"
                anchors.fill: parent
                visible: page.contactCardShown && sidePane.kind === 0
                contactCardData: page.contactCardData
                menuStore: page.uiData !== null ? page.uiData.menuBarHandler : null
            }

            // A call's side pane opens over the page without unloading it.
            Loader {
                id: ostrelPane
                objectName: "ostrelPaneLoader"
                anchors.fill: parent
                active: page.ostrelAvailable && !page.reloadingOstrel
                visible: page.ostrelShown && sidePane.kind === 0
                sourceComponent: Component {
                    OstrelPane {
                        uiData: page.uiData
                    }
                }
            }
        }
    }

    Connections {
        target: page.uiData
        function onReloadComponent() {
            page.reloadingOstrel = true
            page.reloadingOstrel = false
        }
    }

    RoomRequestApprovalDialog {
        anchors.centerIn: parent
        visible: !page.approved
        uiData: page.uiData
    }
}
