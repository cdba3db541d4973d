import QtQuick 2.15
import Quorvel.Controls 2.0

// The web banner above the main window's views: the page of the configuration's banner loader
// (ConfigXML.bannerUrlLoader), or, while it failed, a notice that reloads it when clicked.
LoaderWebView {
    id: banner

    objectName: "banner"
    visible: urlLoader !== null
    failureText: urlLoader !== null && urlLoader.ostrel
        ? qsTr("The %1 server cannot be reached. Click to refresh or try again later.")
            .arg(qmlHelper.getOstrelTranslation(true)) + rootWindow.languageChangeProperty
        : qsTr("Failed to load banner, click here to refresh") + rootWindow.languageChangeProperty
}
