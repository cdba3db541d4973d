import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The contextual web pane: the page of the window's Ostrel URL loader.
FocusScope {
    id: ostrelView
    objectName: "ostrelViewContent"


    QControls.LoaderWebView {
        anchors.fill: parent
        urlLoader: rootWindow.ostrelUrlLoader
        failureText: qsTr("The %1 server cannot be reached. Click to refresh or try again later.")
            .arg(qmlHelper.getOstrelTranslation(true)) + rootWindow.languageChangeProperty
    }
}
