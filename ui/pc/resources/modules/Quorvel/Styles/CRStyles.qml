import QtQuick 2.3
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import Quorvel 2.0

// The control styles of the conference-room screens: sized through the conference-room size
// helper (context property sizeHelper) where a window publishes one, coloured with the
// conference-room colours. Instantiate once with an id and use its Components as styles.
Item {
    id: crStyles

    readonly property int nativeRenderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering

    // A size of the size helper by its SizeHelper name; the fallback without a helper.
    function size(name, fallback) {
        var helper = typeof sizeHelper !== "undefined" ? sizeHelper : null;
        var id = SizeHelper[name];
        if (!helper || id === undefined)
            return fallback;
        return helper.getSize(id);
    }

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
            implicitWidth: crStyles.size("ScrollBarWidth", 8)
            implicitHeight: crStyles.size("ScrollBarWidth", 8)
        }
        handle: Rectangle {
            implicitWidth: crStyles.size("ScrollBarWidth", 8)
            implicitHeight: crStyles.size("ScrollBarWidth", 8)
            radius: width / 2
            color: crStyles.color("conferenceRoomScrollBar")
        }
    }
    property Component textFieldStyle: TextFieldStyle {
        renderType: crStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: crStyles.size("TextFieldFontSize", 18)
        textColor: crStyles.color("conferenceRoomWhiteText")
        selectionColor: crStyles.color("conferenceRoomTextSelection")
        selectedTextColor: crStyles.color("conferenceRoomWhiteText")
        placeholderTextColor: crStyles.color("conferenceRoomRecentsLabel")
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: crStyles.size("TextFieldHeight", 40)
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
        font.pixelSize: crStyles.size("TextAreaFontSize", 16)
        textColor: crStyles.color("conferenceRoomWhiteText")
        selectionColor: crStyles.color("conferenceRoomTextSelection")
        selectedTextColor: crStyles.color("conferenceRoomWhiteText")
        backgroundColor: "transparent"
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: crStyles.size("ScrollBarWidth", 8)
            implicitHeight: crStyles.size("ScrollBarWidth", 8)
        }
        handle: Rectangle {
            implicitWidth: crStyles.size("ScrollBarWidth", 8)
            implicitHeight: crStyles.size("ScrollBarWidth", 8)
            radius: width / 2
            color: crStyles.color("conferenceRoomScrollBar")
        }
    }
    property Component buttonStyle: ButtonStyle {
        background: Rectangle {
            implicitWidth: crStyles.size("ButtonWidth", 160)
            implicitHeight: crStyles.size("ButtonHeight", 48)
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
            font.pixelSize: crStyles.size("ButtonFontSize", 18)
            color: crStyles.color("conferenceRoomWhiteText")
            renderType: crStyles.nativeRenderType
        }
    }
    property Component calendarSignOutButtonStyle: ButtonStyle {
        background: Rectangle {
            implicitWidth: crStyles.size("CalendarSignOutButtonWidth", 120)
            implicitHeight: crStyles.size("CalendarSignOutButtonHeight", 36)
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
            font.pixelSize: crStyles.size("CalendarSignOutButtonFontSize", 14)
            color: crStyles.color("conferenceRoomWhiteText")
            renderType: crStyles.nativeRenderType
        }
    }
    property Component setupSwitchStyle: SwitchStyle {
        groove: Rectangle {
            implicitWidth: crStyles.size("SwitchWidth", 50)
            implicitHeight: crStyles.size("SwitchHeight", 24)
            radius: height / 2
            color: crStyles.color(control.checked ? "SwitchLineOn" : "SwitchLineOff")
        }
        handle: Rectangle {
            implicitWidth: crStyles.size("SwitchHeight", 24)
            implicitHeight: crStyles.size("SwitchHeight", 24)
            radius: height / 2
            color: crStyles.color(control.checked ? "SwitchIndicatorOn" : "conferenceRoomWhiteBackground")
        }
    }
    property Component eulaTextAreaStyle: TextAreaStyle {
        renderType: crStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: crStyles.size("EulaFontSize", 14)
        textColor: crStyles.color("conferenceRoomBlackText")
        selectionColor: crStyles.color("conferenceRoomTextSelection")
        selectedTextColor: crStyles.color("conferenceRoomWhiteText")
        backgroundColor: crStyles.color("conferenceRoomWhiteBackground")
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: crStyles.size("ScrollBarWidth", 8)
            implicitHeight: crStyles.size("ScrollBarWidth", 8)
        }
        handle: Rectangle {
            implicitWidth: crStyles.size("ScrollBarWidth", 8)
            implicitHeight: crStyles.size("ScrollBarWidth", 8)
            radius: width / 2
            color: crStyles.color("conferenceRoomScrollBar")
        }
    }
}
