import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The running communication: who it is with, the in-call dial pad and the session controls.
// Digit keys, "*" and "#" send their tones to the call.
FocusScope {
    id: communicationView
    objectName: "crCommunicationView"
    focus: true

    readonly property var controller: rootWindow.commsSessionController
    readonly property var session: controller ? controller.currentCommsSession : null
    readonly property var call: session ? session.call : null
    readonly property bool isGroup: !!session && session.isGroup
    readonly property string contactName: session && session.contact ? session.contact.name : ""
    readonly property string phoneNumber: call ? call.phoneNumber : ""

    function toneOf(character) {
        if (character === "*")
            return 10
        if (character === "#")
            return 11
        return parseInt(character, 10)
    }

    Keys.onPressed: {
        if (!call || event.isAutoRepeat)
            return
        if (/^[0-9*#]$/.test(event.text)) {
            event.accepted = true
            call.sendDTMF(toneOf(event.text))
        }
    }

    Rectangle {
        id: leftPane
        objectName: "crLeftPane"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: sizeHelper.getSize(SizeHelper.LeftPaneWidth)
        color: newKeloStyle.getColor("conferenceRoomLeftPane")

        Column {
            anchors.fill: parent
            anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            TextLabel {
                objectName: "crCallTimer"
                width: parent.width
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
                text: communicationView.call ? "" : qsTr("No active call") + rootWindow.languageChangeProperty
            }
            Rectangle {
                width: parent.width
                height: sizeHelper.getSize(SizeHelper.DividerLineHeight)
                color: newKeloStyle.getColor("conferenceRoomHighlightText")
            }
            CRDialpad {
                objectName: "crInCallDialpad"
                width: parent.width
                visible: !communicationView.isGroup && !!communicationView.call
                toneMode: true
                call: communicationView.call
                placeholder: qsTr("Enter digits") + rootWindow.languageChangeProperty
                field.focus: false
            }
        }
    }

    Column {
        objectName: "crAudioCallDetails"
        anchors.left: leftPane.right
        anchors.right: controls.left
        anchors.top: parent.top
        anchors.topMargin: sizeHelper.getSize(SizeHelper.AudioCallDetailsTopMargin)
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLargeTextFontSize)
            text: {
                var language = rootWindow.languageChangeProperty
                if (!communicationView.call)
                    return qsTr("ROOM: %1").arg(communicationView.contactName) + language
                return (communicationView.isGroup ? qsTr("VOICE CONFERENCE") : qsTr("VOICE CALL WITH")) + language
            }
        }
        TextLabel {
            objectName: "crCallParty"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !!communicationView.call && !communicationView.isGroup
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewCallDetailsTextFontSize)
            text: communicationView.phoneNumber === communicationView.contactName || communicationView.contactName === ""
                  ? communicationView.phoneNumber
                  : qsTr("%1 %2").arg(communicationView.contactName).arg(communicationView.phoneNumber) + rootWindow.languageChangeProperty
        }
    }

    CRSessionControls {
        id: controls
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.SessionControlsSideMargin)
        session: communicationView.session
        call: communicationView.call
    }
}
