import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The contextual web pane: the page of the window's Ostrel URL loader.
FocusScope {
    id: ostrelView
    objectName: "ostrelViewContent"

    readonly property var loader: rootWindow.ostrelUrlLoader !== undefined ? rootWindow.ostrelUrlLoader : null

    QControls.LoaderWebView {
        anchors.fill: parent
        urlLoader: ostrelView.loader
        failureText: qsTr("The %1 server cannot be reached. Click to refresh or try again later.")
            .arg(qmlHelper.getOstrelTranslation(true)) + rootWindow.languageChangeProperty
    }
}
