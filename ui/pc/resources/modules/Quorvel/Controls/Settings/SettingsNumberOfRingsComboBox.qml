import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Styles 2.0 as QStyles

// The item's description beside a fixed list of ring counts; the current entry is the one equal
// to the item's value (none when no entry is) and a choice writes it.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    property bool selecting: false
    readonly property int spacing: 5

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: Math.max(label.visible ? label.height : 0, combo.height)
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.5

    function selectValue() {
        selecting = true
        combo.currentIndex = modelData ? combo.find(modelData.value) : -1
        selecting = false
    }

    Component.onCompleted: Qt.callLater(selectValue)

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onValueChanged() { control.selectValue() }
        function onActivated() { combo.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    Text {
        id: label
        objectName: "settingsNumberOfRingsLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - combo.width - control.spacing
        visible: text !== ""
        height: visible ? implicitHeight : 0
        text: control.modelData ? control.modelData.description : ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 11
    }

    QC1.ComboBox {
        id: combo
        objectName: "settingsNumberOfRingsComboBox"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(50, control.width / 4 - 2.5)
        height: 20
        focus: true
        activeFocusOnTab: true
        // There is no count of one.
        model: ["0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
            "19", "20"]
        style: controlStyles.settingsComboBoxStyle
        onActivated: {
            if (!control.selecting && control.modelData && index >= 0)
                control.modelData.value = textAt(index)
        }
        onActiveFocusChanged: {
            if (activeFocus)
                control.controlFocused(y, height)
        }
        Keys.onReturnPressed: if (__popup) __popup.toggleShow()
        Keys.onEnterPressed: if (__popup) __popup.toggleShow()
        Accessible.onPressAction: if (__popup) __popup.toggleShow()
    }
}
