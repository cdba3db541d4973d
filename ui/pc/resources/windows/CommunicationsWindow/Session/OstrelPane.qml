import QtQuick 2.15
import Quorvel.Controls 2.0

// The session's Ostrel page beside the conversation. After each load it asks the session for its
// context and hands every new context to the page as a window message. The context names the user
// and the other parties, so it goes only to the page the loader gave, never to one the view was
// sent on to, and only to that page's origin.
Item {
    id: pane
    objectName: "ostrelPane"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: null
    // The next successful load is the first one since the loader gave the page its address.
    property bool addressChanged: true
    // The context changed while a page was loading; it goes to the page once loaded.
    property bool contextPending: false

    function postContext() {
        if (uiData === null || webView.urlLoader === null)
            return
        contextPending = webView.pageLoading
        if (contextPending)
            return
        const target = webView.urlLoader.messageTargetOrigin(webView.shownUrl)
        if (target === "")
            return
        webView.runJavaScript("window.postMessage(" + JSON.stringify(uiData.contextualJson) + ", "
                              + JSON.stringify(target) + ")")
    }

    LoaderWebView {
        id: webView
        anchors.fill: parent
        urlLoader: pane.uiData !== null ? pane.uiData.ostrelUrlLoader : null
        onPageLoaded: {
            if (pane.uiData === null)
                return
            const initialLoad = pane.addressChanged
            pane.addressChanged = false
            pane.uiData.initializeOstrelJson(initialLoad)
            if (pane.contextPending)
                pane.postContext()
        }
    }

    Connections {
        target: webView.urlLoader
        function onUrlChanged() { pane.addressChanged = true }
    }

    Connections {
        target: pane.uiData
        function onContextualJsonChanged() { pane.postContext() }
    }
}
