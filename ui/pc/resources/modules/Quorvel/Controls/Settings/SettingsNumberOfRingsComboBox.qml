import QtQuick 2.15

// A ring-count row: the item's description and the ring counts; a choice writes the item's value.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: row.implicitHeight
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { rings.forceActiveFocus(Qt.OtherFocusReason) }
    }

    // Laid out by hand: a wrapping label inside a row layout sizes itself in a loop when its text
    // is long (as in German).
    Item {
        id: row
        width: parent.width
        readonly property int spacing: 5
        implicitHeight: Math.max(label.visible ? label.implicitHeight : 0, rings.height)

        Text {
            id: label
            objectName: "settingsNumberOfRingsLabel"
            anchors { left: parent.left; right: rings.left; rightMargin: row.spacing; verticalCenter: parent.verticalCenter }
            visible: text !== ""
            activeFocusOnTab: visible
            text: control.modelData ? control.modelData.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RingCountComboBox {
            id: rings
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: Math.max(50, row.width * 0.25 - row.spacing / 2)
            height: 20
            enabled: control.modelData ? control.modelData.enabled : false
            value: control.modelData ? control.modelData.value : ""
            onChosen: {
                if (control.modelData)
                    control.modelData.value = text
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    control.controlFocused(0, control.height)
            }
        }
    }
}
