import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The idle console: room information, errors, the update countdown, date and time, the chosen
// view (calendar, search, dial pad, about) and the incoming-call box.
Item {
    id: mainView
    objectName: "crMainView"

    readonly property var controller: rootWindow.commsSessionController
    readonly property bool incomingCall: !!controller && controller.incomingCallRinging
    readonly property bool sessionErrorShown: rootWindow.sessionError !== ""
    property string activeView: rootWindow.calendarIntegrationEnabled ? "calendar" : "search"
    // The contact whose room the search could not join; null while no such box is shown.
    property var joinErrorContact: null

    readonly property int sideMargin: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)
    readonly property int topMargin: sizeHelper.getSize(SizeHelper.VerticalSideMargin)

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("conferenceRoomBackground")
    }

    Column {
        id: roomInformation
        objectName: "crRoomInformation"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: mainView.sideMargin
        anchors.topMargin: mainView.topMargin
        width: parent.width * 0.25
        TextLabel {
            objectName: "crRoomName"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
            text: rootWindow.roomName
        }
        TextLabel {
            objectName: "crRoomNumber"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: rootWindow.roomPhoneNumber
        }
    }

    Column {
        id: errorColumn
        anchors.left: roomInformation.right
        anchors.right: viewSelector.left
        anchors.top: parent.top
        anchors.margins: mainView.topMargin
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        CRSessionErrorsBox {
            width: parent.width
            showConfigurationError: !rootWindow.validConfiguration
        }
        CRMessageBox {
            objectName: "crAudioDeviceError"
            width: parent.width
            text: rootWindow.audioDeviceErrorMessage
        }
        CRUpdateNotification {
            width: parent.width
        }
    }

    CRJoinRoomError {
        id: joinError
        anchors.left: errorColumn.left
        anchors.right: errorColumn.right
        anchors.top: errorColumn.top
        contact: mainView.joinErrorContact
        onCloseRequested: mainView.joinErrorContact = null
        onVisibleChanged: if (!visible) viewSelector.forceActiveFocus()
    }

    CRDateAndTime {
        id: dateBox
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Math.max(sizeHelper.getSize(SizeHelper.MainViewContentVerticalMargin),
                                    errorColumn.y + errorColumn.height + sizeHelper.getSize(SizeHelper.MediumMargin))
        width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
        visible: mainView.activeView !== "dialpad" && !mainView.incomingCall && !mainView.sessionErrorShown
        opacity: joinError.visible ? 0 : 1
    }

    Loader {
        id: content
        objectName: "crContentLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: dateBox.visible ? dateBox.bottom : dateBox.top
        anchors.topMargin: dateBox.visible ? sizeHelper.getSize(SizeHelper.MediumMargin) : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: sizeHelper.getSize(SizeHelper.MainViewContentVerticalMargin)
        width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
        visible: !mainView.incomingCall
        focus: true
        source: mainView.sessionErrorShown ? "CRSessionError.qml"
              : !!mainView.controller && mainView.controller.showDismissMessage ? "CRDismissedView.qml"
              : mainView.activeView === "calendar" ? "CRCalendarEvents.qml"
              : mainView.activeView === "dialpad" ? "CRDialpadView.qml"
              : mainView.activeView === "about" ? "CRAboutView.qml" : "CRSearchView.qml"
        onLoaded: {
            mainView.joinErrorContact = null
            // The view's own focus (the search field, the number field, a JOIN button) takes over.
            content.forceActiveFocus()
        }
    }
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onJoinRoomFailed(contact) { mainView.joinErrorContact = contact }
        function onJoinErrorDismissed() { mainView.joinErrorContact = null }
    }

    Loader {
        objectName: "crIncomingCallLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: sizeHelper.getSize(SizeHelper.MainViewContentVerticalMargin)
        width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
        active: mainView.incomingCall
        source: "CRIncomingCall.qml"
    }

    CRViewSelector {
        id: viewSelector
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: mainView.sideMargin
        anchors.topMargin: mainView.topMargin
        visible: !mainView.incomingCall && !mainView.sessionErrorShown
        activeView: mainView.activeView
        onViewChosen: mainView.activeView = view
    }
}
