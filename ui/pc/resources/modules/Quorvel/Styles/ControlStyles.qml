import QtQuick 2.3
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The control styles of the desktop windows, as Components for the style property of Qt Quick
// Controls: instantiate once with an id and use, e.g., style: controlStyles.textFieldStyle.
Item {
    id: controlStyles

    // A text field in the style's colours and font: a framed box, or only an underline.
    component TextFieldStyleBase: TextFieldStyle {
        id: fieldStyle

        property int fieldHeight: 25
        property real fieldRadius: 2
        property bool underlined: false
        property string backgroundColorId: "ContentBackground"
        property string borderColorId: "OutlineInputField"
        property string focusBorderColorId: "FocusRing"

        textColor: newKeloStyle.getColor("PrimaryContentText")
        selectionColor: newKeloStyle.getColor("HighlightBackground")
        selectedTextColor: newKeloStyle.getColor("HighlightText")
        placeholderTextColor: newKeloStyle.getColor("DimmedText")
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 12

        background: Rectangle {
            implicitWidth: 100
            implicitHeight: fieldStyle.fieldHeight
            radius: fieldStyle.underlined ? 0 : fieldStyle.fieldRadius
            color: fieldStyle.underlined ? "transparent" : newKeloStyle.getColor(fieldStyle.backgroundColorId)
            border.width: fieldStyle.underlined ? 0 : (control.activeFocus ? 2 : 1)
            border.color: newKeloStyle.getColor(control.activeFocus ? fieldStyle.focusBorderColorId
                                                                    : fieldStyle.borderColorId)

            Rectangle {
                visible: fieldStyle.underlined
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: control.activeFocus ? 2 : 1
                color: newKeloStyle.getColor(control.activeFocus ? fieldStyle.focusBorderColorId
                                                                 : fieldStyle.borderColorId)
            }
        }
    }

    // A combo box in the style's colours and font with a recoloured arrow picture.
    component ComboBoxStyleBase: ComboBoxStyle {
        id: boxStyle

        property int boxWidth: 0
        property int boxHeight: 25
        // Below the branded pictures.
        property string arrowPath: "ar6.png"

        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 12
        textColor: newKeloStyle.getColor("DropdownText")
        selectionColor: newKeloStyle.getColor("HighlightBackground")
        selectedTextColor: newKeloStyle.getColor("HighlightText")
        dropDownButtonWidth: 20

        background: Rectangle {
            implicitWidth: boxStyle.boxWidth > 0 ? boxStyle.boxWidth : 100
            implicitHeight: boxStyle.boxHeight
            radius: 2
            color: newKeloStyle.getColor("DropdownBackground")
            border.width: control.activeFocus ? 2 : 1
            border.color: newKeloStyle.getColor(control.activeFocus ? "FocusRing" : "OutlineInputField")

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                source: brandedImgs.pathPrefix() + boxStyle.arrowPath
            }
        }
    }

    // A radio button with a round indicator of the given size and a label in the style's font.
    component RadioButtonStyleBase: RadioButtonStyle {
        id: radioStyle

        property int indicatorSize: 11

        spacing: 6

        indicator: Rectangle {
            implicitWidth: radioStyle.indicatorSize
            implicitHeight: radioStyle.indicatorSize
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: newKeloStyle.getColor(control.checked ? "RadioButtonOn" : "RadioButtonOff")
            opacity: control.enabled ? 1 : 0.5

            Rectangle {
                anchors.centerIn: parent
                visible: control.checked
                width: Math.round(parent.width / 2)
                height: width
                radius: width / 2
                color: newKeloStyle.getColor("RadioButtonOn")
            }
        }

        label: Text {
            text: control.text
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 12
            color: newKeloStyle.getColor("PrimaryText")
            renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
        }
    }

    // The check box label takes the sign-in window's text colour.
    property bool loginWindow: false

    readonly property int nativeRenderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering

    property Component presenceRuleForwardEditStyle: TextFieldStyleBase {}
    property Component dmUrlEditStyle: TextFieldStyleBase {}
    property Component passwordEditStyle: TextFieldStyleBase {
        underlined: true
        passwordCharacter: "\u25CF"
    }
    property Component textFieldStyle: TextFieldStyleBase {}
    property Component loginWindowTextFieldStyle: TextFieldStyleBase {
        underlined: true
        fieldHeight: 30
        textColor: newKeloStyle.getColor("LoginText")
    }
    property Component nativeTextFieldStyle: TextFieldStyle {
        renderType: controlStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 12
    }
    property Component materialDesignTextFieldStyle: TextFieldStyleBase {
        underlined: true
        fieldHeight: 30
    }
    property Component textAreaStyle: TextAreaStyle {
        transientScrollBars: true
        renderType: controlStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 12
        textColor: newKeloStyle.getColor("PrimaryContentText")
        selectionColor: newKeloStyle.getColor("HighlightBackground")
        selectedTextColor: newKeloStyle.getColor("HighlightText")
        backgroundColor: "transparent"
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: 6
            implicitHeight: 6
        }
        handle: Rectangle {
            implicitWidth: 6
            implicitHeight: 6
            radius: 3
            color: newKeloStyle.getColor("ScrollBar")
        }
    }
    property Component contactSelectionComboBoxStyle: ComboBoxStyleBase {}
    property Component loginWindowComboBoxStyle: ComboBoxStyleBase {}
    property Component scrollViewStyle: ScrollViewStyle {
        transientScrollBars: true
        frame: Item {}
        corner: Item {}
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Item {
            implicitWidth: 6
            implicitHeight: 6
        }
        handle: Rectangle {
            implicitWidth: 6
            implicitHeight: 6
            radius: 3
            color: newKeloStyle.getColor("ScrollBar")
        }
    }
    property Component settingsSwitchStyle: SwitchStyle {
        groove: Rectangle {
            implicitWidth: 25
            implicitHeight: 10
            radius: 5
            color: newKeloStyle.getColor(control.checked ? "SwitchLineOn" : "SwitchLineOff")
        }
        handle: Rectangle {
            implicitWidth: 10
            implicitHeight: 10
            radius: 5
            color: newKeloStyle.getColor(control.checked ? "SwitchIndicatorOn" : "SwitchIndicatorOff")
        }
    }
    property Component settingsComboBoxStyle: ComboBoxStyleBase {
        boxWidth: 125
        arrowPath: "windows/MainWindow/settings_dropdown_arrow.png"
    }
    property Component checkBoxStyle: CheckBoxStyle {
        spacing: 6
        indicator: Rectangle {
            implicitWidth: 14
            implicitHeight: 14
            radius: 4
            color: control.checked ? newKeloStyle.getColor("PrimaryButton") : "transparent"
            border.width: 1
            border.color: newKeloStyle.getColor(control.checked ? "PrimaryButton" : "Separators")
            opacity: control.enabled ? 1 : 0.5

            Text {
                anchors.centerIn: parent
                visible: control.checked
                text: "\u2713"
                font.pixelSize: 11
                color: newKeloStyle.getColor("PrimaryButtonReverse")
            }
        }
        label: Text {
            text: control.text
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 12
            color: newKeloStyle.getColor(controlStyles.loginWindow ? "LoginText" : "PrimaryText")
            renderType: controlStyles.nativeRenderType
        }
    }
    property Component settingsRadioButtonStyle: RadioButtonStyleBase {
        indicatorSize: 11
    }
    property Component callParkRadioButtonStyle: RadioButtonStyleBase {
        indicatorSize: 14
    }
    property Component callParkTextFieldStyle: TextFieldStyleBase {}
    property Component settingsTextFieldStyle: TextFieldStyleBase {
        fieldHeight: 20
        fieldRadius: 10
    }
    property Component settingsCallForwardingTextFieldStyle: TextFieldStyleBase {
        fieldHeight: 20
        fieldRadius: 10
    }
    property Component settingsSelectableLabelStyle: TextFieldStyle {
        renderType: controlStyles.nativeRenderType
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 12
        textColor: newKeloStyle.getColor("PrimaryText")
        selectionColor: newKeloStyle.getColor("HighlightBackground")
        selectedTextColor: newKeloStyle.getColor("HighlightText")
        padding.left: 0
        padding.right: 0
        background: Item {}
    }
    // A 40-pixel ring filled up to the value, a per cent.
    property Component progressIndicatorStyle: ProgressBarStyle {
        panel: RingIndicator {
            size: 40
            fraction: control.value / 100
        }
    }
    // A 16-pixel ring filled to value / maximum.
    property Component busyIndicatorStyle: ProgressBarStyle {
        panel: RingIndicator {
            size: 16
            fraction: control.maximumValue > 0 ? control.value / control.maximumValue : 0
        }
    }
    property Component liveMeetingGuestEditStyle: TextFieldStyleBase {
        fieldHeight: 30
    }
}
