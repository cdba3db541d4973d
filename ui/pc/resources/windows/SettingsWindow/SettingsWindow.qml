import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The document of the separate settings window.
Item {
    id: root

    width: 328
    height: 440

    QControls.SettingsContainer {
        id: container
        objectName: "settingsContainer"
        anchors.fill: parent
        focus: true
        topMargin: 0
        model: settingsModel
    }

    Connections {
        target: rootWindow
        function onNcAreaClicked() { container.closePageSelector() }
    }
}
