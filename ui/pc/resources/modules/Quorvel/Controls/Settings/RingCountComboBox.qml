import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Styles 2.0 as QStyles

// The ring counts a forwarding or voicemail service offers. The current entry is the one equal to
// `value` (none when no entry is); a choice reports its text through `chosen`.
FocusScope {
    id: control

    property string value: ""
    property bool selecting: false
    readonly property alias currentIndex: combo.currentIndex
    readonly property alias currentText: combo.currentText

    signal chosen(string text)

    implicitHeight: 20
    implicitWidth: 50

    function selectValue() {
        selecting = true
        combo.currentIndex = combo.find(value)
        selecting = false
    }

    function openList() {
        if (combo.__popup)
            combo.__popup.toggleShow()
    }

    onValueChanged: selectValue()
    // After the combo box's own completion, which selects its first entry.
    Component.onCompleted: Qt.callLater(selectValue)

    QStyles.ControlStyles { id: controlStyles }

    QC1.ComboBox {
        id: combo
        objectName: "settingsRingCountComboBox"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        model: ["0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
            "18", "19", "20"]
        style: controlStyles.settingsComboBoxStyle
        onActivated: {
            if (!control.selecting && index >= 0)
                control.chosen(textAt(index))
        }
        Keys.onReturnPressed: control.openList()
        Keys.onEnterPressed: control.openList()
        Accessible.onPressAction: control.openList()

        // The wheel never changes the count by accident.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel.accepted = true
        }
    }
}
