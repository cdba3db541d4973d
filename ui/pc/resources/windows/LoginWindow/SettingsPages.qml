import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls

// The settings pages of the sign-in window, in a document of their own: the settings module and
// the control styles under it are loaded when the pages are first opened, not for the window.
QControls.SettingsContainer {
    objectName: "settingsContainer"
    focus: true
    model: rootWindow.settingsModel
    // The back arrow or Escape returns to the sign-in form.
    onLeaveRequested: rootWindow.hideSettings()
}
