import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// Read-only text the user can select and copy; hidden while empty, no Tab stop.
Item {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property string description: modelData ? modelData.description : ""

    signal controlFocused(int controlY, int controlHeight)

    visible: description !== ""
    implicitHeight: visible ? field.implicitHeight : 0
    height: implicitHeight

    QStyles.ControlStyles { id: controlStyles }

    QControls.TextField {
        id: field
        objectName: "settingsSelectableLabel"
        width: parent.width
        readOnly: true
        activeFocusOnTab: false
        text: control.description
        actionsHandler: rootWindow.textFieldActionsHandler
        style: controlStyles.settingsSelectableLabelStyle
    }
}
