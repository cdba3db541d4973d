import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import QtQuick.Controls.Styles 1.4
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The room's calendar: Google (signed in on its own page), Office 365, Exchange with its account
// and addresses, or none.
Item {
    id: view
    objectName: "crSetupConnectWithCalendarView"

    readonly property int fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
    // Room for a line of the page's text size, as on the sign-in page.
    readonly property int fieldHeight: Math.max(sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight),
                                                Math.round(fontSize * 1.8))
    readonly property color textColor: newKeloStyle.getColor("conferenceRoomWhiteText")
    readonly property var calendar: rootWindow.calendarManager
    readonly property bool googleSignedIn: calendar !== null && calendar.isAuthenticated

    // The account's name comes from the calendar service and is shown as text, not markup.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    Column {
        anchors.fill: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: view.textColor
            font.pixelSize: view.fontSize
            text: qsTr("Choose a calendar for this conference room.") + rootWindow.languageChangeProperty
        }

        QC1.ExclusiveGroup { id: calendarChoice }
        Repeater {
            // Built again with the language, so the choices' names follow it.
            model: rootWindow.languageChangeProperty, [
                { kind: ConferenceRoomHelper.GoogleCalendar, text: qsTr("Google Calendar") },
                { kind: ConferenceRoomHelper.Office365Calendar, text: qsTr("Office 365") },
                { kind: ConferenceRoomHelper.ExchangeCalendar, text: qsTr("Exchange") },
                { kind: ConferenceRoomHelper.NoCalendar, text: qsTr("Skip this step") }
            ]
            delegate: QC1.RadioButton {
                objectName: "crSetupCalendar" + modelData.kind
                exclusiveGroup: calendarChoice
                checked: confRoomHelper.calendarType === modelData.kind
                text: modelData.text + rootWindow.languageChangeProperty
                onClicked: confRoomHelper.calendarType = modelData.kind
                // The room screen's own text colour and size: the default label is unreadable here.
                style: RadioButtonStyle {
                    spacing: Math.round(view.fontSize / 2)
                    indicator: Rectangle {
                        implicitWidth: Math.round(view.fontSize * 0.9)
                        implicitHeight: implicitWidth
                        radius: implicitWidth / 2
                        color: "transparent"
                        border.width: 2
                        border.color: view.textColor
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width / 2
                            height: width
                            radius: width / 2
                            visible: control.checked
                            color: view.textColor
                        }
                    }
                    label: Text {
                        text: control.text
                        textFormat: Text.PlainText
                        color: view.textColor
                        font.pixelSize: view.fontSize
                    }
                }
            }
        }

        TextLabel {
            objectName: "crSetupGoogleSignIn"
            visible: confRoomHelper.calendarType === ConferenceRoomHelper.GoogleCalendar
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: view.textColor
            linkColor: newKeloStyle.getColor("conferenceRoomSetupFocusedLink")
            font.pixelSize: view.fontSize
            text: (view.googleSignedIn
                   ? qsTr("Currently signed in as %1. %2").arg(view.escaped(view.calendar.accountName))
                     .arg("<a href=\"signout\">" + qsTr("Sign Out") + "</a>")
                   : "<a href=\"signin\">" + qsTr("Sign in to Google Calendar") + "</a>")
                  + rootWindow.languageChangeProperty
            onLinkActivated: {
                if (link === "signout")
                    view.calendar.signOut()
                else
                    rootWindow.currentPage = ConferenceRoomAdminUi.GoogleSigninPage
            }
        }

        Column {
            objectName: "crSetupExchange"
            visible: confRoomHelper.calendarType === ConferenceRoomHelper.ExchangeCalendar
            width: parent.width
            spacing: sizeHelper.getSize(SizeHelper.TinyMargin)

            QC1.TextField {
                objectName: "crSetupExchangeUsername"
                width: parent.width
                height: view.fieldHeight
                font.pixelSize: view.fontSize
                maximumLength: 1024
                placeholderText: qsTr("Username") + rootWindow.languageChangeProperty
                Component.onCompleted: text = confRoomHelper.exchangeUsername
                onTextChanged: confRoomHelper.exchangeUsername = text
            }
            QC1.TextField {
                objectName: "crSetupExchangePassword"
                width: parent.width
                height: view.fieldHeight
                font.pixelSize: view.fontSize
                maximumLength: 1024
                echoMode: TextInput.Password
                placeholderText: qsTr("Password") + rootWindow.languageChangeProperty
                onTextChanged: confRoomHelper.exchangePassword = text
            }
            QC1.TextField {
                objectName: "crSetupExchangeServerUrl"
                width: parent.width
                height: view.fieldHeight
                font.pixelSize: view.fontSize
                maximumLength: 1024
                placeholderText: qsTr("Server Management URL") + rootWindow.languageChangeProperty
                Component.onCompleted: text = confRoomHelper.exchangeServerUrl
                onTextChanged: {
                    confRoomHelper.exchangeServerUrl = text
                    if (!connectUrl.edited)
                        connectUrl.text = confRoomHelper.generateExchangeConnectUrl()
                }
            }
            QC1.TextField {
                id: connectUrl
                objectName: "crSetupExchangeConnectUrl"
                property bool edited: false
                width: parent.width
                height: view.fieldHeight
                font.pixelSize: view.fontSize
                maximumLength: 1024
                placeholderText: qsTr("Exchange Web Server URL") + rootWindow.languageChangeProperty
                Component.onCompleted: {
                    text = confRoomHelper.exchangeConnectUrl
                    edited = text !== ""
                }
                onTextChanged: confRoomHelper.exchangeConnectUrl = text
                onActiveFocusChanged: {
                    if (activeFocus)
                        edited = true
                }
            }
        }
    }
}
