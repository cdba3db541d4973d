import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The meeting-room setup: the navigation pane, the page of the current step and the buttons that
// move between the steps.
Rectangle {
    id: setup
    objectName: "crSetup"

    readonly property int page: rootWindow.currentPage
    readonly property int margin: sizeHelper.getSize(SizeHelper.MediumMargin)
    readonly property bool showsNavigation: page >= ConferenceRoomAdminUi.ConnectWithCalendarPage
                                            && page !== ConferenceRoomAdminUi.GoogleSigninPage
    readonly property color textColor: newKeloStyle.getColor("conferenceRoomWhiteText")
    readonly property bool calendarFailed: rootWindow.calendarManager !== null
                                           && rootWindow.calendarManager.calendarListLoadingFailed

    width: sizeHelper.getSize(SizeHelper.SetupWindowWidth)
    height: sizeHelper.getSize(SizeHelper.SetupWindowHeight)
    color: newKeloStyle.getColor("conferenceRoomBackground")

    function pageDocument(page) {
        switch (page) {
        case ConferenceRoomAdminUi.LoginPage: return "CRSetupSigninView.qml"
        case ConferenceRoomAdminUi.EulaPage: return "CRSetupEulaView.qml"
        case ConferenceRoomAdminUi.ConnectWithCalendarPage: return "CRSetupConnectWithCalendarView.qml"
        case ConferenceRoomAdminUi.GoogleSigninPage: return "CRSetupCalendarAuthView.qml"
        case ConferenceRoomAdminUi.CalendarSelectionPage: return "CRSetupCalendarSelectionView.qml"
        case ConferenceRoomAdminUi.LanguageSelectionPage: return "CRSetupLanguageView.qml"
        case ConferenceRoomAdminUi.SessionBehaviorPage: return "CRSetupSessionBehaviorView.qml"
        case ConferenceRoomAdminUi.UpgradePage: return "CRSetupUpgradeView.qml"
        case ConferenceRoomAdminUi.ExitPage: return "CRSetupExitView.qml"
        }
        return ""
    }

    Rectangle {
        id: navigation
        objectName: "crSetupNavigation"
        visible: setup.showsNavigation
        width: visible ? sizeHelper.getSize(SizeHelper.SetupNavigationPaneWidth) : 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: newKeloStyle.getColor("conferenceRoomLeftPane")

        Column {
            anchors.fill: parent
            anchors.margins: setup.margin
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

            TextLabel {
                textFormat: Text.PlainText
                color: setup.textColor
                font.bold: true
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
                text: qsTr("SETUP") + rootWindow.languageChangeProperty
            }
            Repeater {
                // Built again with the language, so the page names follow it.
                model: rootWindow.languageChangeProperty, [
                    { page: ConferenceRoomAdminUi.ConnectWithCalendarPage, text: qsTr("Connect to Calendar") },
                    { page: ConferenceRoomAdminUi.CalendarSelectionPage, text: qsTr("Choose Calendar") },
                    { page: ConferenceRoomAdminUi.LanguageSelectionPage, text: qsTr("Language") },
                    { page: ConferenceRoomAdminUi.SessionBehaviorPage, text: qsTr("Session Behavior") },
                    { page: ConferenceRoomAdminUi.UpgradePage, text: qsTr("Upgrade") },
                    { page: ConferenceRoomAdminUi.ExitPage, text: qsTr("Exit") }
                ]
                delegate: TextLabel {
                    textFormat: Text.PlainText
                    color: modelData.page === setup.page ? newKeloStyle.getColor("conferenceRoomHighlightText")
                                                         : setup.textColor
                    font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                    text: modelData.text + rootWindow.languageChangeProperty
                }
            }
        }
        TextLabel {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: setup.margin
            textFormat: Text.PlainText
            color: setup.textColor
            font.pixelSize: sizeHelper.getSize(SizeHelper.SetupVersionTextFontSize)
            text: qsTr("Version %1").arg(rootWindow.versionNumber) + rootWindow.languageChangeProperty
        }
    }

    Loader {
        id: pageLoader
        objectName: "crSetupPage"
        anchors.left: navigation.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.margins: setup.margin
        focus: true
        source: setup.pageDocument(setup.page)
    }

    TextLabel {
        objectName: "crSetupValueError"
        anchors.left: navigation.right
        anchors.right: buttons.left
        anchors.verticalCenter: buttons.verticalCenter
        anchors.leftMargin: setup.margin
        visible: text !== ""
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomHighlightText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
        text: confRoomHelper !== null ? confRoomHelper.valueError : ""
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: setup.margin
        visible: setup.showsNavigation
        height: visible ? implicitHeight : 0
        spacing: sizeHelper.getSize(SizeHelper.ButtonSpacing)

        CRTextButton {
            objectName: "crSetupPreviousButton"
            visible: setup.page !== ConferenceRoomAdminUi.ConnectWithCalendarPage
            text: qsTr("Previous") + rootWindow.languageChangeProperty
            onClicked: rootWindow.previousClicked()
        }
        CRTextButton {
            objectName: "crSetupNextButton"
            text: (setup.page === ConferenceRoomAdminUi.ExitPage ? qsTr("Exit") : qsTr("Next"))
                  + rootWindow.languageChangeProperty
            onClicked: rootWindow.nextClicked()
        }
    }

    Rectangle {
        objectName: "crSetupOverlay"
        anchors.fill: parent
        visible: setup.calendarFailed || rootWindow.pendingExit
        color: newKeloStyle.getColor("conferenceRoomTransparentBg")

        MouseArea { anchors.fill: parent }

        TextLabel {
            id: overlayText
            property int dots: 0
            anchors.centerIn: parent
            width: parent.width - 2 * setup.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: setup.calendarFailed ? Text.StyledText : Text.PlainText
            color: setup.textColor
            linkColor: newKeloStyle.getColor("conferenceRoomSetupFocusedLink")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: (setup.calendarFailed
                   ? qsTr("Something went wrong. Please re-enter your %1.")
                     .arg("<a href=\"calendar\">" + qsTr("calendar credentials") + "</a>")
                   : qsTr("Saving changes, this might take a few minutes. Please wait") + ".".repeat(dots))
                  + rootWindow.languageChangeProperty
            onLinkActivated: rootWindow.currentPage = ConferenceRoomAdminUi.ConnectWithCalendarPage

            Timer {
                interval: 500
                repeat: true
                running: rootWindow.pendingExit
                onTriggered: overlayText.dots = (overlayText.dots + 1) % 4
            }
        }
    }
}
