import QtQuick 2.15
import Quorvel.Controls 2.0

// The web banner above the main window's views: the page of the configuration's banner loader
// (ConfigXML.bannerUrlLoader), or, while it failed, a notice that reloads it when clicked.
LoaderWebView {
    id: banner

    objectName: "banner"
    visible: urlLoader !== null
    failureText: urlLoader !== null && urlLoader.ostrel
        ? ostrelFailureText
        : qsTr("Failed to load banner, click here to refresh") + rootWindow.languageChangeProperty
}
