import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// Dials a number: digits and "+", "*", "#", ","; the number goes to the dial pad's contact and
// the Call (or VideoCall) action calls it.
Item {
    id: dialpadView
    objectName: "crDialpadView"

    readonly property var provider: rootWindow.actionsProvider
    readonly property var controller: rootWindow.commsSessionController
    property var callAction: null
    property var videoCallAction: null

    function fetchActions() {
        callAction = provider ? provider.getActionById(Action.Call) : null
        videoCallAction = provider ? provider.getActionById(Action.VideoCall) : null
    }
    function dial() {
        fetchActions()
        var video = controller && controller.callWithVideo && videoCallAction && videoCallAction.enabled
        if (video)
            videoCallAction.trigger()
        else if (callAction && callAction.enabled)
            callAction.trigger()
        if (rootWindow.contactForDialpad)
            rootWindow.contactForDialpad.workPhone = ""
        dialpad.field.text = ""
    }

    Component.onCompleted: fetchActions()
    Connections {
        target: dialpadView.provider
        ignoreUnknownSignals: true
        function onRowsInserted() { dialpadView.fetchActions() }
        function onRowsRemoved() { dialpadView.fetchActions() }
    }

    CRBox { anchors.fill: parent }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: sizeHelper.getSize(SizeHelper.MediumMargin)
        width: Math.min(parent.width - 2 * sizeHelper.getSize(SizeHelper.MediumMargin),
                        sizeHelper.getSize(SizeHelper.MainViewDialpadWidth))
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        CRDialpad {
            id: dialpad
            width: parent.width
            placeholder: qsTr("Enter number") + rootWindow.languageChangeProperty
            onNumberChanged: {
                if (rootWindow.contactForDialpad)
                    rootWindow.contactForDialpad.workPhone = number
            }
            onAccepted: dialpadView.dial()
        }
        CRTextButton {
            objectName: "crDialButton"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !!dialpadView.callAction && dialpadView.callAction.enabled
            text: qsTr("CALL") + rootWindow.languageChangeProperty
            onClicked: dialpadView.dial()
        }
    }
}
