import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The calendar of the room among those of the signed-in calendar account.
Item {
    id: view
    objectName: "crSetupCalendarSelectionView"

    readonly property var calendar: rootWindow.calendarManager
    readonly property int fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
    readonly property color textColor: newKeloStyle.getColor("conferenceRoomWhiteText")

    // The calendar's account once it is read; until then the account the wizard signed in with.
    readonly property string signedInName: calendar !== null && calendar.accountName !== "" ? calendar.accountName
        : (confRoomHelper.calendarType === ConferenceRoomHelper.ExchangeCalendar && confRoomHelper.exchangeUsername !== ""
           ? confRoomHelper.exchangeUsername : confRoomHelper.username)

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    Column {
        anchors.fill: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            objectName: "crSetupSignedInAs"
            width: parent.width
            visible: view.calendar !== null && view.signedInName !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: view.textColor
            linkColor: newKeloStyle.getColor("conferenceRoomSetupFocusedLink")
            font.pixelSize: view.fontSize
            text: (view.calendar !== null ? qsTr("Signed in as <b>%1</b>.").arg(view.escaped(view.signedInName))
                                            + " <a href=\"signout\">" + qsTr("Sign Out") + "</a>" : "")
                  + rootWindow.languageChangeProperty
            onLinkActivated: {
                view.calendar.signOut()
                rootWindow.currentPage = ConferenceRoomAdminUi.ConnectWithCalendarPage
            }
        }
        TextLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: view.textColor
            font.pixelSize: view.fontSize
            text: qsTr("Choose the calendar for this conference room.") + rootWindow.languageChangeProperty
        }
        TextLabel {
            objectName: "crSetupCalendarsLoading"
            visible: view.calendar === null || view.calendar.calendarListModel === null
            textFormat: Text.PlainText
            color: view.textColor
            font.pixelSize: view.fontSize
            text: qsTr("Loading") + rootWindow.languageChangeProperty
        }
        ListView {
            id: calendars
            objectName: "crSetupCalendarList"
            width: parent.width
            height: view.height / 2
            clip: true
            model: view.calendar !== null ? view.calendar.calendarListModel : null
            // The room's calendar is the one clicked; the configuration keeps it.
            delegate: TextLabel {
                readonly property bool chosen: text !== "" && text === confRoomHelper.calendarName
                width: calendars.width
                textFormat: Text.PlainText
                color: chosen ? newKeloStyle.getColor("conferenceRoomHighlightText") : view.textColor
                font.pixelSize: view.fontSize
                font.bold: chosen
                text: model.display || ""
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: chosen
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        calendars.currentIndex = index
                        confRoomHelper.calendarName = parent.text
                    }
                }
            }
        }
    }
}
