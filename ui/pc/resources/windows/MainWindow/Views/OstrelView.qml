import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The contextual web pane: the page of the window's Ostrel URL loader.
FocusScope {
    id: ostrelView
    objectName: "ostrelViewContent"

    QControls.LoaderWebView {
        anchors.fill: parent
        urlLoader: rootWindow.ostrelUrlLoader
    }
}
