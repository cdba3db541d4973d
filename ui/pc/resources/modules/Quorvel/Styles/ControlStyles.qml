import QtQuick 2.3
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The control styles of the desktop windows, as Components for the style property of Qt Quick
// Controls: instantiate once with an id and use, e.g., style: controlStyles.textFieldStyle.
Item {
    id: controlStyles

    // The check box label takes the sign-in window's text colour.
    property bool loginWindow: false

    readonly property int nativeRenderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    readonly property font textFont: Qt.font({ "family": newKeloStyle.fontFamily, "pixelSize": newKeloStyle.fontSizeNormal })

    function color(id) {
        return newKeloStyle.getColor(id);
    }

    property Component presenceRuleForwardEditStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
        }
    }
    property Component dmUrlEditStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
        }
    }
    property Component passwordEditStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        passwordCharacter: "\u25CF"
        background: FieldBackground {
            target: control
            underlined: true
        }
    }
    property Component textFieldStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
        }
    }
    property Component loginWindowTextFieldStyle: TextFieldStyle {
        textColor: controlStyles.color("LoginText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
            underlined: true
            fieldHeight: 30
        }
    }
    property Component nativeTextFieldStyle: TextFieldStyle {
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
    }
    property Component materialDesignTextFieldStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
            underlined: true
            fieldHeight: 30
        }
    }
    property Component textAreaStyle: TextAreaStyle {
        transientScrollBars: true
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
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
            color: controlStyles.color("ScrollBar")
        }
    }
    property Component contactSelectionComboBoxStyle: ComboBoxStyle {
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        textColor: controlStyles.color("DropdownText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        dropDownButtonWidth: 20
        background: DropdownBackground {
            target: control
        }
    }
    property Component loginWindowComboBoxStyle: ComboBoxStyle {
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        textColor: controlStyles.color("DropdownText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        dropDownButtonWidth: 20
        background: DropdownBackground {
            target: control
        }
    }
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
            color: controlStyles.color("ScrollBar")
        }
    }
    property Component settingsSwitchStyle: SwitchStyle {
        groove: Rectangle {
            implicitWidth: 25
            implicitHeight: 10
            radius: 5
            color: controlStyles.color(control.checked ? "SwitchLineOn" : "SwitchLineOff")
        }
        handle: Rectangle {
            implicitWidth: 10
            implicitHeight: 10
            radius: 5
            color: controlStyles.color(control.checked ? "SwitchIndicatorOn" : "SwitchIndicatorOff")
        }
    }
    property Component settingsComboBoxStyle: ComboBoxStyle {
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        textColor: controlStyles.color("DropdownText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        dropDownButtonWidth: 20
        background: DropdownBackground {
            target: control
            boxWidth: 125
            arrowPath: "windows/MainWindow/settings_dropdown_arrow.png"
        }
    }
    property Component checkBoxStyle: CheckBoxStyle {
        spacing: 6
        indicator: Rectangle {
            implicitWidth: 14
            implicitHeight: 14
            radius: 4
            color: control.checked ? controlStyles.color("PrimaryButton") : "transparent"
            border.width: 1
            border.color: controlStyles.color(control.checked ? "PrimaryButton" : "Separators")
            opacity: control.enabled ? 1 : 0.5

            Text {
                anchors.centerIn: parent
                visible: control.checked
                text: "\u2713"
                font.pixelSize: newKeloStyle.fontSizeSmall
                color: controlStyles.color("PrimaryButtonReverse")
            }
        }
        label: Text {
            text: control.text
            font: controlStyles.textFont
            color: controlStyles.color(controlStyles.loginWindow ? "LoginText" : "PrimaryContentText")
            renderType: controlStyles.nativeRenderType
        }
    }
    // As the check box, its text wrapped within the box's width: a settings column is narrower
    // than its longest descriptions.
    property Component settingsCheckBoxStyle: CheckBoxStyle {
        spacing: 6
        indicator: Rectangle {
            implicitWidth: 14
            implicitHeight: 14
            radius: 4
            color: control.checked ? controlStyles.color("PrimaryButton") : "transparent"
            border.width: 1
            border.color: controlStyles.color(control.checked ? "PrimaryButton" : "Separators")
            opacity: control.enabled ? 1 : 0.5

            Text {
                anchors.centerIn: parent
                visible: control.checked
                text: "\u2713"
                font.pixelSize: newKeloStyle.fontSizeSmall
                color: controlStyles.color("PrimaryButtonReverse")
            }
        }
        label: Text {
            width: Math.max(0, control.width - 14 - 6)
            text: control.text
            wrapMode: Text.Wrap
            font: controlStyles.textFont
            color: controlStyles.color(controlStyles.loginWindow ? "LoginText" : "PrimaryContentText")
            renderType: controlStyles.nativeRenderType
        }
    }
    property Component settingsRadioButtonStyle: RadioButtonStyle {
        spacing: 6
        indicator: RadioIndicator {
            target: control
            size: 11
        }
        label: Text {
            text: control.text
            font: controlStyles.textFont
            color: controlStyles.color("PrimaryContentText")
            renderType: controlStyles.nativeRenderType
        }
    }
    property Component callParkRadioButtonStyle: RadioButtonStyle {
        spacing: 6
        indicator: RadioIndicator {
            target: control
            size: 14
        }
        label: Text {
            text: control.text
            font: controlStyles.textFont
            color: controlStyles.color("PrimaryContentText")
            renderType: controlStyles.nativeRenderType
        }
    }
    property Component callParkTextFieldStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
        }
    }
    property Component settingsTextFieldStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
            fieldHeight: 20
            fieldRadius: 10
        }
    }
    property Component settingsCallForwardingTextFieldStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
            fieldHeight: 20
            fieldRadius: 10
        }
    }
    property Component settingsSelectableLabelStyle: TextFieldStyle {
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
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
    property Component liveMeetingGuestEditStyle: TextFieldStyle {
        textColor: controlStyles.color("PrimaryContentText")
        selectionColor: controlStyles.color("HighlightBackground")
        selectedTextColor: controlStyles.color("HighlightText")
        placeholderTextColor: controlStyles.color("DimmedText")
        renderType: controlStyles.nativeRenderType
        font: controlStyles.textFont
        background: FieldBackground {
            target: control
            fieldHeight: 30
        }
    }
}
