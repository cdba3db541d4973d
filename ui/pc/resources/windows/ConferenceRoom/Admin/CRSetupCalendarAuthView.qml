import QtQuick 2.15
import QtWebEngine 1.10
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The calendar's web sign-in. The page is the calendar service's own; the address it goes on to
// with its code signs the calendar in. A calendar that needs no web sign-in (no page address)
// goes straight on.
Item {
    id: view
    objectName: "crSetupCalendarAuthView"

    readonly property url pageUrl: rootWindow.calendarManager !== null ? rootWindow.calendarManager.oAuth2Url : ""

    Component.onCompleted: {
        if (pageUrl.toString() === "")
            Qt.callLater(rootWindow.nextClicked)
    }

    Loader {
        anchors.fill: parent
        active: view.pageUrl.toString() !== "" && qmlHelper.startWebEngine()
        sourceComponent: Component {
            WebEngineView {
                id: calendarPage
                objectName: "crSetupCalendarWebPage"
                url: view.pageUrl
                onAuthenticationDialogRequested: function(request) {
                    qmlHelper.answerProxyAuthentication(request, calendarPage)
                }
                onUrlChanged: rootWindow.calendarManager.completeOAuth2(url)
            }
        }
    }
    Connections {
        target: rootWindow.calendarManager
        ignoreUnknownSignals: true
        function onIsAuthenticatedChanged() {
            if (rootWindow.calendarManager.isAuthenticated)
                rootWindow.nextClicked()
        }
    }
}
