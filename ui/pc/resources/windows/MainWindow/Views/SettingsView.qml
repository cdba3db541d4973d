import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The settings entry of the main window: the settings pages, created while the view is shown.
FocusScope {
    id: settingsView
    objectName: "settingsViewContent"

    QControls.SettingsContainer {
        id: container
        objectName: "settingsContainer"
        anchors.fill: parent
        focus: true
        model: rootWindow.settingsModel
    }

    Connections {
        target: rootWindow
        function onNcAreaClicked() { container.closePageSelector() }
    }
}
