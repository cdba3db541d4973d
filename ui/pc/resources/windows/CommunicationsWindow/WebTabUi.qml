import QtQuick 2.15
import QtWebEngine 1.10

// The page of a web tab: the tab's address in a web view; the page's title becomes the tab's.
// The web engine starts with the first web tab that has an address.
Item {
    id: webTab

    // The tab (Utils::WebTabData); set by whoever loads the page.
    property QtObject tabData: null
    property QtObject webTabData: tabData
    readonly property string pageUrl: webTabData !== null ? webTabData.url : ""

    // Every page of a tab is offered the focus when its tab becomes current; a web page leaves
    // the focus where its web view keeps it.
    function setDefaultFocus() {
    }

    Loader {
        id: pageLoader

        objectName: "webTabPageLoader"
        anchors.fill: parent
        active: webTab.pageUrl !== "" && qmlHelper.startWebEngine()
        sourceComponent: Component {
            WebEngineView {
                id: tabPage
                url: webTab.pageUrl
                onAuthenticationDialogRequested: function(request) { qmlHelper.answerProxyAuthentication(request, tabPage) }
                onTitleChanged: {
                    if (webTab.tabData !== null)
                        webTab.tabData.title = title
                }
            }
        }
    }
}
