import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The incoming call: who calls, ANSWER and DECLINE. Unanswered, the call is closed after 60 s.
Item {
    id: incoming
    objectName: "crIncomingCall"

    readonly property var controller: rootWindow.commsSessionController
    readonly property var session: controller ? controller.currentCommsSession : null
    readonly property var call: session ? session.call : null
    readonly property int unansweredTimeoutMs: 60000

    implicitHeight: column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.MediumMargin)
    height: implicitHeight

    function answer() {
        if (!call)
            return
        var actions = session ? session.actionsProvider : null
        var videoCall = actions ? actions.getActionById(Action.VideoCall) : null
        if (controller && controller.callWithVideo && videoCall && videoCall.enabled)
            call.accept()
        else
            call.acceptAudioOnly()
    }
    function decline() {
        if (call)
            call.close()
    }

    Timer {
        objectName: "crIncomingCallTimeout"
        interval: incoming.unansweredTimeoutMs
        running: !!incoming.call
        onTriggered: incoming.decline()
    }

    CRBox { anchors.fill: parent }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
            text: qsTr("INCOMING CALL") + rootWindow.languageChangeProperty
        }
        TextLabel {
            objectName: "crIncomingCaller"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: qsTr("%1 %2").arg(incoming.session && incoming.session.contact ? incoming.session.contact.name : "")
                               .arg(incoming.call ? incoming.call.phoneNumber : "") + rootWindow.languageChangeProperty
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)
            CRTextButton {
                id: answerButton
                objectName: "crAnswerButton"
                focus: true
                text: qsTr("ANSWER") + rootWindow.languageChangeProperty
                onClicked: incoming.answer()
                Component.onCompleted: forceActiveFocus()
            }
            CRTextButton {
                objectName: "crDeclineButton"
                width: answerButton.width
                text: qsTr("DECLINE") + rootWindow.languageChangeProperty
                onClicked: incoming.decline()
                Keys.onEscapePressed: incoming.decline()
            }
        }
    }
}
