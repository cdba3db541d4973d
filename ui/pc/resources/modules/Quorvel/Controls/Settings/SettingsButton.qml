import QtQuick 2.15
import Quorvel 2.0

// A text button; a click, Return or Enter emits the item's clicked().
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property bool playSymbol: settingsTextId === SettingsItemTextId.RingSignalsPlayButton
                                       || settingsTextId === SettingsItemTextId.ChooseSoundPlayButton

    property bool secondary: false

    signal controlFocused(int controlY, int controlHeight)

    implicitWidth: Math.max(40, button.implicitWidth)
    implicitHeight: Math.max(25, button.implicitHeight)
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { button.forceActiveFocus(Qt.OtherFocusReason) }
    }

    SettingsTextButton {
        id: button
        objectName: "settingsButton"
        width: Math.min(implicitWidth, parent.width)
        height: parent.height
        focus: true
        secondary: control.secondary
        text: control.modelData ? control.modelData.description : ""
        fontPixelSize: control.playSymbol ? newKeloStyle.fontSizeTitle : newKeloStyle.fontSizeSmall
        onClicked: {
            if (control.modelData)
                control.modelData.clicked()
        }
        onActiveFocusChanged: {
            if (activeFocus)
                control.controlFocused(0, control.height)
        }
    }
}
