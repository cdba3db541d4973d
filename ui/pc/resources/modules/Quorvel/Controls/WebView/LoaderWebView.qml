import QtQuick 2.15
import Quorvel 2.0

// A web page whose address comes from a URL loader (Utils::UrlLoader). The web engine starts with
// the first page that has an address, so a window without pages never loads it. A page that
// cannot be reached, or a network that is down, shows the error notice; a click on it asks the
// loader for the page again.
Item {
    id: webView

    property QtObject urlLoader: null
    // Why the page failed, as the web engine says it.
    property string errorText: ""
    // The notice of an Ostrel page that failed.
    readonly property string ostrelFailureText: qsTr("The %1 server cannot be reached. Click to refresh or try again later.")
        .arg(qmlHelper.getOstrelTranslation(true)) + rootWindow.languageChangeProperty
    // The notice's text while the page failed, in place of errorText when not empty.
    property string failureText: urlLoader !== null && urlLoader.ostrel ? ostrelFailureText : ""
    readonly property url pageUrl: urlLoader !== null ? urlLoader.url : ""
    readonly property bool failed: urlLoader !== null && urlLoader.state === UrlLoader.EFailed
    // What the view shows now, which after a redirect is not pageUrl; empty without a page.
    readonly property url shownUrl: pageLoader.item !== null ? pageLoader.item.url : ""
    // Kept from the load requests: the view's own loading flag is still set while it reports
    // that a load has finished.
    readonly property bool pageLoading: pageLoader.item !== null && pageLoader.item.loadingPage

    signal errorNoticeClicked()
    // The page (or a page it went on to) has finished loading.
    signal pageLoaded()

    // Runs a script in the page shown now; nothing without a page.
    function runJavaScript(script) {
        if (pageLoader.item !== null)
            pageLoader.item.runJavaScript(script)
    }

    onErrorNoticeClicked: urlLoader.reload()

    Loader {
        id: pageLoader

        anchors.fill: parent
        visible: !webView.failed
        active: webView.pageUrl.toString() !== "" && qmlHelper.startWebEngine()
        // By address, so the web engine's module is not loaded with this document.
        source: active ? Qt.resolvedUrl("LoaderWebEnginePage.qml") : ""
        onLoaded: {
            item.urlLoader = Qt.binding(function() { return webView.urlLoader })
            item.url = Qt.binding(function() { return webView.pageUrl })
        }
    }

    Connections {
        target: pageLoader.item
        function onPageLoaded() { webView.pageLoaded() }
        function onPageFailed(errorText) {
            webView.errorText = errorText
            webView.urlLoader.viewFailedToLoad()
        }
    }

    Connections {
        target: webView.urlLoader
        function onCannotLoadNetworkDown() {
            webView.errorText = qsTr("No network interface.") + rootWindow.languageChangeProperty
            webView.urlLoader.viewFailedToLoad()
        }
    }

    Rectangle {
        id: errorNotice

        objectName: "webViewErrorNotice"
        anchors.fill: parent
        visible: webView.failed
        color: newKeloStyle.getColor("ContentBackground")

        Text {
            anchors.fill: parent
            anchors.margins: 4
            textFormat: Text.PlainText
            text: webView.failureText !== "" ? webView.failureText : webView.errorText
            color: newKeloStyle.getColor("ErrorText")
            font.family: newKeloStyle.fontFamily
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: webView.errorNoticeClicked()
        }
    }
}
