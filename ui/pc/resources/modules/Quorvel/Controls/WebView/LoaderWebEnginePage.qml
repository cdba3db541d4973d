import QtQuick 2.15
import QtWebEngine 1.10

// The web engine's view of LoaderWebView, in a document of its own so that the web engine's
// module is loaded with the first page only, not with every window that may show one.
WebEngineView {
    id: page
    objectName: "loaderWebEngineView"

    property QtObject urlLoader: null
    property bool loadingPage: false

    // The page (or a page it went on to) has finished loading.
    signal pageLoaded()
    // The page could not be reached; errorText says why, as the web engine says it.
    signal pageFailed(string errorText)

    onLoadingChanged: {
        loadingPage = loadRequest.status === WebEngineView.LoadStartedStatus
        if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
            if (urlLoader !== null)
                urlLoader.viewLoaded()
            pageLoaded()
        }
        if (loadRequest.status !== WebEngineView.LoadFailedStatus)
            return
        if (loadRequest.errorDomain === WebEngineView.NoErrorDomain
                || loadRequest.errorDomain === WebEngineView.HttpErrorDomain)
            return
        pageFailed(loadRequest.errorString)
    }

    // A proxy that asks for credentials gets the stored ones, once.
    onAuthenticationDialogRequested: function(request) { qmlHelper.answerProxyAuthentication(request, page) }

    Connections {
        target: urlLoader
        function onReloadView() { reload() }
    }
}
