import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The settings entry of the main window: the settings pages, created while the view is shown.
FocusScope {
    id: settingsView
    objectName: "settingsViewContent"

    // The back arrow or Escape: the window goes back to the view it showed before.
    signal leaveRequested()

    // Opened, the settings take the keyboard, so that Escape reaches them.
    Component.onCompleted: container.forceActiveFocus()

    QControls.SettingsContainer {
        id: container
        objectName: "settingsContainer"
        anchors.fill: parent
        focus: true
        model: rootWindow.settingsModel
        onLeaveRequested: settingsView.leaveRequested()
    }

    Connections {
        target: rootWindow
        function onNcAreaClicked() { container.closePageSelector() }
    }
}
