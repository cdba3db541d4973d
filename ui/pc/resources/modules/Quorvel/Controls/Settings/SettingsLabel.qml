import QtQuick 2.15
import Quorvel 2.0

// A wrapping text; hidden and without height while it is empty.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property string description: modelData ? modelData.description : ""

    signal controlFocused(int controlY, int controlHeight)

    visible: description !== ""
    implicitHeight: visible ? label.implicitHeight : 0
    height: implicitHeight
    activeFocusOnTab: visible
    Accessible.role: Accessible.StaticText
    Accessible.name: description

    Text {
        id: label
        objectName: "settingsLabelText"
        width: parent.width
        text: control.description
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: control.settingsTextId === SettingsItemTextId.LinkOstrelDesc ? Text.AlignHCenter
                                                                                      : Text.AlignLeft
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
    }
}
