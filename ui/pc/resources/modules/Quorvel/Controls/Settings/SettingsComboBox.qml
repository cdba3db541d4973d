import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Dialogs 1.2
import Quorvel.Styles 2.0 as QStyles

// A label above a drop-down of the item's choices; the current entry is the item's value and a
// choice writes it. On the item's request it lets the user pick one existing file.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property alias currentText: combo.currentText
    property bool selecting: false

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: content.height
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.5

    // The entry equal to the value, or none when the value is not among the choices.
    function selectValue() {
        // A page left before this deferred call ran has taken its rows with it.
        if (!combo)
            return
        selecting = true
        combo.model = modelData ? modelData.values : []
        combo.currentIndex = modelData ? combo.find(modelData.value) : -1
        selecting = false
    }

    // After the combo box's own completion, which selects its first entry. A timer of the row,
    // not a deferred call: a row gone before it runs (the page left at once) asks nothing.
    Timer {
        interval: 0
        running: true
        onTriggered: control.selectValue()
    }

    function openList() {
        if (combo.__popup)
            combo.__popup.toggleShow()
    }

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onValueChanged() { control.selectValue() }
        function onValuesChanged() { control.selectValue() }
        function onActivated() { combo.forceActiveFocus(Qt.OtherFocusReason) }
        function onOpenFileDialog(title, path, nameFilters) {
            var dialog = fileDialogComponent.createObject(control, { "title": title, "nameFilters": nameFilters })
            dialog.open()
            // Without a folder of its own the chooser opens in the user's music or the last folder;
            // given once it is open, as a chooser not yet opened drops a folder given before.
            dialog.folder = path !== "" ? path : qmlHelper.soundFolder()
        }
    }

    QStyles.ControlStyles { id: controlStyles }

    Column {
        id: content
        width: parent.width
        spacing: 4

        Text {
            objectName: "settingsComboBoxLabel"
            width: parent.width
            visible: text !== ""
            text: control.modelData ? control.modelData.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
        }

        QC1.ComboBox {
            id: combo
            objectName: "settingsComboBox"
            width: parent.width
            focus: true
            activeFocusOnTab: true
            style: controlStyles.settingsComboBoxStyle
            // Named by the label above it; one without a label (its section's heading says what it
            // is) by the entry it shows.
            Accessible.name: control.modelData && control.modelData.description !== ""
                             ? control.modelData.description : currentText
            onActivated: {
                if (!control.selecting && control.modelData && index >= 0)
                    control.modelData.value = textAt(index)
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    control.controlFocused(y, height)
            }
            Keys.onReturnPressed: control.openList()
            Keys.onEnterPressed: control.openList()
        }
    }

    Component {
        id: fileDialogComponent
        FileDialog {
            selectExisting: true
            selectMultiple: false
            selectFolder: false
            onAccepted: {
                qmlHelper.rememberSoundFolder(folder)
                if (control.modelData)
                    control.modelData.fileSelected(fileUrl)
                destroy()
            }
            onRejected: destroy()
        }
    }
}
