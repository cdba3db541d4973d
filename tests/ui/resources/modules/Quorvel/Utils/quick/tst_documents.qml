import QtQuick 2.3
import QtQuick.Controls 1.4
import QtTest 1.2
import Quorvel.Utils 2.0
import Quorvel.Styles 2.0

// The visible documents of Quorvel.Utils and every style of Quorvel.Styles on its control, with
// no QML warning.
Item {
    id: root
    width: 400
    height: 300

    NetworkUnavailableNotification {
        id: bar
        width: 300
    }
    NetworkUnavailableImageNotification {
        id: picture
    }
    NetworkUnavailableTextLabel {
        id: label
        width: 300
        padding: true
        topTextPadding: true
    }

    Item {
        id: busyArea
        y: 150
        width: 200
        height: 100
        property int clicks: 0
        MouseArea {
            anchors.fill: parent
            onClicked: ++busyArea.clicks
        }
        BusyIndicator {
            id: busy
            anchors.fill: parent
        }
    }

    Column {
        x: 250
        TextField {
            id: fieldBefore
            width: 100
        }
        TextField {
            id: menuStandIn
            width: 100
        }
    }
    FocusAltHandler {
        id: altHandler
        focusedObjects: [fieldBefore]
        visibleCheckObject: root
        setActiveFocus: true
    }

    ControlStyles {
        id: controlStyles
    }
    CRStyles {
        id: crStyles
    }

    Component {
        id: textFieldComponent
        TextField {
            text: "abc"
        }
    }
    Component {
        id: textAreaComponent
        TextArea {
            text: "abc\ndef"
            width: 100
            height: 40
        }
    }
    Component {
        id: comboBoxComponent
        ComboBox {
            model: ["one", "two"]
        }
    }
    Component {
        id: scrollViewComponent
        ScrollView {
            width: 50
            height: 50
            Item {
                width: 200
                height: 200
            }
        }
    }
    Component {
        id: switchComponent
        Switch {}
    }
    Component {
        id: checkBoxComponent
        CheckBox {
            text: "Remember"
        }
    }
    Component {
        id: radioButtonComponent
        RadioButton {
            text: "Option"
        }
    }
    Component {
        id: progressBarComponent
        ProgressBar {
            minimumValue: 0
            maximumValue: 100
            value: 30
        }
    }
    Component {
        id: buttonComponent
        Button {
            text: "Sign out"
        }
    }

    TestCase {
        id: testCase
        name: "Documents"
        when: windowShown
        function initTestCase() {
            testSupport.startCapturing();
        }

        function cleanup() {
            testSupport.setNetworkAvailable(true);
            rootWindow.altPressed = false;
            compare(testSupport.takeQmlWarnings(), []);
        }

        function test_networkNotices() {
            verify(!bar.visible && !picture.visible && !label.visible);
            compare(label.height, 0);
            testSupport.setNetworkAvailable(false);
            verify(bar.visible && picture.visible && label.visible);
            compare(bar.height, 28);
            verify(label.height >= 28);
            verify(picture.implicitHeight > 20);
            testSupport.setNetworkAvailable(true);
            verify(!bar.visible && !picture.visible && !label.visible);
            compare(label.height, 0);
        }

        function test_busyIndicatorSwallowsClicks() {
            mouseClick(busyArea, 10, 10);
            compare(busyArea.clicks, 1);
            busy.waiting = true;
            verify(busy.visible);
            mouseClick(busyArea, 10, 10);
            compare(busyArea.clicks, 1);
            var spinner = findChild(busy, "busyIndicatorSpinner");
            verify(spinner.running);
            verify(spinner.height <= 30);
            busy.waiting = false;
            mouseClick(busyArea, 10, 10);
            compare(busyArea.clicks, 2);
        }

        function test_altGivesFocusBack() {
            fieldBefore.forceActiveFocus();
            verify(fieldBefore.activeFocus);
            rootWindow.altPressed = true;
            // The menu bar takes the focus while Alt is down.
            menuStandIn.forceActiveFocus();
            verify(!fieldBefore.activeFocus);
            rootWindow.altPressed = false;
            verify(!fieldBefore.activeFocus);
            tryCompare(fieldBefore, "activeFocus", true, 1000);
        }

        function test_altWithoutFocusChangesNothing() {
            menuStandIn.forceActiveFocus();
            rootWindow.altPressed = true;
            rootWindow.altPressed = false;
            wait(30);
            verify(menuStandIn.activeFocus);
        }

        function styledControls(styles) {
            var components = {
                "TextField": textFieldComponent, "TextArea": textAreaComponent, "ComboBox": comboBoxComponent,
                "ScrollView": scrollViewComponent, "Switch": switchComponent, "CheckBox": checkBoxComponent,
                "RadioButton": radioButtonComponent, "ProgressBar": progressBarComponent, "Button": buttonComponent
            };
            var rows = [];
            for (var name in styles)
                rows.push({ tag: name, style: name, component: components[styles[name]] });
            return rows;
        }

        function test_controlStyles_data() {
            return styledControls({
                "presenceRuleForwardEditStyle": "TextField", "dmUrlEditStyle": "TextField",
                "passwordEditStyle": "TextField", "textFieldStyle": "TextField",
                "loginWindowTextFieldStyle": "TextField",
                "nativeTextFieldStyle": "TextField", "materialDesignTextFieldStyle": "TextField",
                "textAreaStyle": "TextArea", "contactSelectionComboBoxStyle": "ComboBox",
                "loginWindowComboBoxStyle": "ComboBox", "scrollViewStyle": "ScrollView",
                "settingsSwitchStyle": "Switch", "settingsComboBoxStyle": "ComboBox", "checkBoxStyle": "CheckBox",
                "settingsRadioButtonStyle": "RadioButton", "callParkRadioButtonStyle": "RadioButton",
                "callParkTextFieldStyle": "TextField", "settingsTextFieldStyle": "TextField",
                "settingsCallForwardingTextFieldStyle": "TextField", "settingsSelectableLabelStyle": "TextField",
                "progressIndicatorStyle": "ProgressBar", "busyIndicatorStyle": "ProgressBar",
                "liveMeetingGuestEditStyle": "TextField"
            });
        }

        function test_controlStyles(data) {
            var control = data.component.createObject(root, { "style": controlStyles[data.style] });
            verify(control, data.style);
            verify(control.__style, "the style was not made");
            control.forceActiveFocus();
            wait(0);
            control.destroy();
        }

        function test_crStyles_data() {
            return styledControls({
                "scrollViewStyle": "ScrollView", "textFieldStyle": "TextField", "textAreaStyle": "TextArea",
                "buttonStyle": "Button", "calendarSignOutButtonStyle": "Button", "setupSwitchStyle": "Switch",
                "eulaTextAreaStyle": "TextArea"
            });
        }

        function test_crStyles(data) {
            var control = data.component.createObject(root, { "style": crStyles[data.style] });
            verify(control, data.style);
            verify(control.__style, "the style was not made");
            wait(0);
            control.destroy();
        }

        function test_styleMeasures() {
            var box = comboBoxComponent.createObject(root, { "style": controlStyles.settingsComboBoxStyle });
            compare(box.width, 125);
            compare(box.height, 25);
            box.destroy();
            var field = textFieldComponent.createObject(root, { "style": controlStyles.settingsTextFieldStyle });
            compare(field.height, 20);
            field.destroy();
            var toggle = switchComponent.createObject(root, { "style": controlStyles.settingsSwitchStyle });
            compare(toggle.width, 25);
            compare(toggle.height, 10);
            toggle.destroy();
            var password = textFieldComponent.createObject(root, { "style": controlStyles.passwordEditStyle,
                                                                       "echoMode": TextInput.Password });
            compare(password.__style.passwordCharacter, "\u25CF");
            password.destroy();
            var ring = progressBarComponent.createObject(root, { "style": controlStyles.progressIndicatorStyle });
            compare(ring.width, 40);
            compare(ring.height, 40);
            ring.destroy();
        }
    }
}
