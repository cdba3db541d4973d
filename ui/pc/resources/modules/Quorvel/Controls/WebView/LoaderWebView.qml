import QtQuick 2.15
import QtWebEngine 1.10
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
    // The notice's text while the page failed, in place of errorText when not empty.
    property string failureText: ""
    readonly property url pageUrl: urlLoader !== null ? urlLoader.url : ""
    readonly property bool failed: urlLoader !== null && urlLoader.state === UrlLoader.EFailed

    signal errorNoticeClicked()

    onErrorNoticeClicked: urlLoader.reload()

    Loader {
        id: pageLoader

        anchors.fill: parent
        visible: !webView.failed
        active: webView.pageUrl.toString() !== "" && qmlHelper.startWebEngine()
        sourceComponent: Component {
            WebEngineView {
                url: webView.pageUrl
                onLoadingChanged: {
                    if (loadRequest.status !== WebEngineView.LoadFailedStatus)
                        return
                    if (loadRequest.errorDomain === WebEngineView.NoErrorDomain
                            || loadRequest.errorDomain === WebEngineView.HttpErrorDomain)
                        return
                    webView.errorText = loadRequest.errorString
                    webView.urlLoader.viewFailedToLoad()
                }

                Connections {
                    target: webView.urlLoader
                    function onReloadView() { reload() }
                }
            }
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
