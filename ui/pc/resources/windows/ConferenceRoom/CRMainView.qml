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

    readonly property var branding: rootWindow.brandingHandler
    readonly property string builtInBackground: "qrc:/windows/ConferenceRoom/background.png"
    readonly property string builtInLogo: "qrc:/windows/ConferenceRoom/logo.svg"
    // The room's own picture that could not be loaded: the built-in one is drawn and the
    // configuration error is told.
    property bool brandingFailed: false

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("conferenceRoomBackground")
    }
    Image {
        id: background
        objectName: "crBackground"
        // A path of the branding, set again, is loaded again.
        function reload() {
            var path = mainView.branding && mainView.branding.backgroundPath ? mainView.branding.backgroundPath : ""
            source = ""
            source = path !== "" ? path : mainView.builtInBackground
        }
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        cache: false
        asynchronous: true
        Component.onCompleted: reload()
        onStatusChanged: {
            if (status === Image.Error && source.toString() !== mainView.builtInBackground) {
                mainView.brandingFailed = true
                source = mainView.builtInBackground
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: newKeloStyle.getColor("conferenceRoomBlackBackground") }
            GradientStop { position: 1; color: newKeloStyle.getColor("conferenceRoomTransparentBg") }
        }
    }
    Connections {
        target: mainView.branding
        ignoreUnknownSignals: true
        function onBackgroundPathChanged() { background.reload() }
        function onLogoPathChanged() { logo.reload() }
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
            showConfigurationError: !rootWindow.validConfiguration || mainView.brandingFailed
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

    Image {
        id: logo
        objectName: "crLogo"
        function reload() {
            var path = mainView.branding && mainView.branding.logoPath ? mainView.branding.logoPath : ""
            source = ""
            source = path !== "" ? path : mainView.builtInLogo
        }
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: mainView.sideMargin
        anchors.bottomMargin: mainView.topMargin
        height: sizeHelper.getSize(SizeHelper.LogoSize)
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        Component.onCompleted: reload()
        onStatusChanged: {
            if (status === Image.Error && source.toString() !== mainView.builtInLogo) {
                mainView.brandingFailed = true
                source = mainView.builtInLogo
            }
        }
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
