import QtQuick 2.3

// The background of the combo box styles: a framed box with a recoloured arrow picture.
Rectangle {
    // The styled control.
    property Item target: null
    property int boxWidth: 100
    property int boxHeight: 25
    // Below the branded pictures.
    property string arrowPath: "ar6.png"
    readonly property bool focused: !!target && target.activeFocus

    implicitWidth: boxWidth
    implicitHeight: boxHeight
    radius: 2
    color: newKeloStyle.getColor("DropdownBackground")
    border.width: focused ? 2 : 1
    border.color: newKeloStyle.getColor(focused ? "FocusRing" : "OutlineInputField")

    Image {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        // Only under a control: the branded pictures are served once the application set up
        // the engine.
        source: parent.target ? brandedImgs.pathPrefix() + parent.arrowPath : ""
    }
}
