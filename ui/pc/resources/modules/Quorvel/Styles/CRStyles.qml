import QtQuick 2.3
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import Quorvel 2.0

// The control styles of the conference-room screens, coloured with the conference-room colours.
// The sizes are the screens' defaults; the screens' own size helper comes with the screens.
// Instantiate once with an id and use its Components as styles.
Item {
    id: crStyles

    readonly property int nativeRenderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering

    function color(id) {
        return newKeloStyle.getColor(id);
    }

    property Component scrollViewStyle: ScrollViewStyle {
        transientScrollBars: false
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: 8
            implicitHeight: 8
        }
        handle: Rectangle {
            implicitWidth: 8
            implicitHeight: 8
            radius: width / 2
            color: crStyles.color("conferenceRoomScrollBar")
        }
    }
    property Component textFieldStyle: TextFieldStyle {
        renderType: crStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeLarge
        textColor: crStyles.color("conferenceRoomWhiteText")
        selectionColor: crStyles.color("conferenceRoomTextSelection")
        selectedTextColor: crStyles.color("conferenceRoomWhiteText")
        placeholderTextColor: crStyles.color("conferenceRoomRecentsLabel")
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 40
            radius: 4
            color: crStyles.color("conferenceRoomSetupDarkBackground")
            border.width: control.activeFocus ? 2 : 1
            border.color: crStyles.color(control.activeFocus ? "conferenceRoomSetupFocusedLink"
                                                             : "conferenceRoomButtonStroke")
        }
    }
    property Component textAreaStyle: TextAreaStyle {
        renderType: crStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeTitle
        textColor: crStyles.color("conferenceRoomWhiteText")
        selectionColor: crStyles.color("conferenceRoomTextSelection")
        selectedTextColor: crStyles.color("conferenceRoomWhiteText")
        backgroundColor: "transparent"
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: 8
            implicitHeight: 8
        }
        handle: Rectangle {
            implicitWidth: 8
            implicitHeight: 8
            radius: width / 2
            color: crStyles.color("conferenceRoomScrollBar")
        }
    }
    property Component buttonStyle: ButtonStyle {
        background: Rectangle {
            implicitWidth: 160
            implicitHeight: 48
            radius: 4
            color: crStyles.color(control.pressed ? "conferenceRoomButtonPressed" : "conferenceRoomButtonNormal")
            border.width: control.activeFocus ? 2 : 1
            border.color: crStyles.color(control.activeFocus ? "conferenceRoomSetupFocusedLink"
                                                             : "conferenceRoomButtonStroke")
            opacity: control.enabled ? 1 : 0.5
        }
        label: Text {
            text: control.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeLarge
            color: crStyles.color("conferenceRoomWhiteText")
            renderType: crStyles.nativeRenderType
        }
    }
    property Component calendarSignOutButtonStyle: ButtonStyle {
        background: Rectangle {
            implicitWidth: 120
            implicitHeight: 36
            radius: 4
            color: crStyles.color(control.pressed ? "conferenceRoomExitButtonPressed"
                                                  : "conferenceRoomExitButtonNormal")
            opacity: control.enabled ? 1 : 0.5
        }
        label: Text {
            text: control.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis
            color: crStyles.color("conferenceRoomWhiteText")
            renderType: crStyles.nativeRenderType
        }
    }
    property Component setupSwitchStyle: SwitchStyle {
        groove: Rectangle {
            implicitWidth: 50
            implicitHeight: 24
            radius: height / 2
            color: crStyles.color(control.checked ? "SwitchLineOn" : "SwitchLineOff")
        }
        handle: Rectangle {
            implicitWidth: 24
            implicitHeight: 24
            radius: height / 2
            color: crStyles.color(control.checked ? "SwitchIndicatorOn" : "conferenceRoomWhiteBackground")
        }
    }
    property Component eulaTextAreaStyle: TextAreaStyle {
        renderType: crStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeEmphasis
        textColor: crStyles.color("conferenceRoomBlackText")
        selectionColor: crStyles.color("conferenceRoomTextSelection")
        selectedTextColor: crStyles.color("conferenceRoomWhiteText")
        backgroundColor: crStyles.color("conferenceRoomWhiteBackground")
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: 8
            implicitHeight: 8
        }
        handle: Rectangle {
            implicitWidth: 8
            implicitHeight: 8
            radius: width / 2
            color: crStyles.color("conferenceRoomScrollBar")
        }
    }
}
