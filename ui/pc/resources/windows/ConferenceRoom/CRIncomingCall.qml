import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The incoming call: who calls, ANSWER and DECLINE; unanswered, the call is closed after 60 s.
// In upgrade mode it is the question whether to take the video the far end offers in a running
// call: ADD VIDEO or DECLINE (which keeps the call as a voice call), without box or time limit.
Item {
    id: incoming
    objectName: upgradeMode ? "crVideoUpgrade" : "crIncomingCall"

    property bool upgradeMode: false
    readonly property var controller: rootWindow.commsSessionController
    readonly property var session: controller ? controller.currentCommsSession : null
    readonly property var call: session ? session.call : null
    readonly property int unansweredTimeoutMs: 60000
    readonly property var videoCallAction: session && session.actionsProvider
                                           ? session.actionsProvider.getActionById(Action.VideoCall) : null
    // The far end's offer can always be taken: the session offers no call actions while its call
    // runs.
    readonly property bool videoCallEnabled: upgradeMode || (!!videoCallAction && videoCallAction.enabled)
    readonly property bool withVideo: videoCallEnabled && (upgradeMode || (!!controller && controller.callWithVideo))

    implicitHeight: column.implicitHeight + (upgradeMode ? 0 : 2 * sizeHelper.getSize(SizeHelper.MediumMargin))
    height: implicitHeight

    function answer() {
        if (!call)
            return
        if (withVideo)
            call.accept()
        else
            call.acceptAudioOnly()
    }
    function decline() {
        if (!call)
            return
        if (upgradeMode)
            call.acceptAudioOnly()
        else
            call.close()
    }

    Timer {
        objectName: "crIncomingCallTimeout"
        interval: incoming.unansweredTimeoutMs
        running: !!incoming.call && !incoming.upgradeMode
        onTriggered: incoming.decline()
    }

    CRBox {
        anchors.fill: parent
        visible: !incoming.upgradeMode
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: incoming.upgradeMode ? 0 : sizeHelper.getSize(SizeHelper.MediumMargin)
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !incoming.upgradeMode
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
            text: qsTr("INCOMING CALL") + rootWindow.languageChangeProperty
        }
        TextLabel {
            objectName: "crIncomingCaller"
            width: parent.width
            visible: !incoming.upgradeMode
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: qsTr("%1 %2").arg(incoming.session && incoming.session.contact ? incoming.session.contact.name : "")
                               .arg(incoming.call ? incoming.call.phoneNumber : "") + rootWindow.languageChangeProperty
        }
        Row {
            readonly property real buttonWidth: Math.max(answerButton.implicitWidth, declineButton.implicitWidth)
                                                + sizeHelper.getSize(SizeHelper.CallAnswerButtonExtraWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)
            CRTextButton {
                id: answerButton
                objectName: "crAnswerButton"
                width: parent.buttonWidth
                focus: true
                iconSource: incoming.withVideo && !!incoming.call && incoming.call.type === Call.Video ? "video.svg" : ""
                text: (incoming.upgradeMode ? qsTr("ADD VIDEO") : qsTr("ANSWER")) + rootWindow.languageChangeProperty
                onClicked: incoming.answer()
                Component.onCompleted: forceActiveFocus()
            }
            CRTextButton {
                id: declineButton
                objectName: "crDeclineButton"
                width: parent.buttonWidth
                text: qsTr("DECLINE") + rootWindow.languageChangeProperty
                onClicked: incoming.decline()
                Keys.onEscapePressed: incoming.decline()
            }
        }
    }
}
