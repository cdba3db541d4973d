import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Picture button: image_base with "_normal", "_hover", "_active" and "_active_hover" and the
// extension name its pictures; those missing fall back to the normal and active ones.
T.Control {
    id: button

    property string image_base: ""
    property string extension: "png"
    // Show the active pictures while pressed, active or toggled on.
    property bool useActive: false
    property bool useHoverBackground: false
    // A click toggles the state; with buttonControlsActive it also sets active.
    property bool activable: false
    property bool buttonControlsActive: false
    property bool toggled: false
    property bool active: false
    property bool showActiveIndicator: false
    readonly property bool pressed: mouseArea.pressed
    readonly property bool containsMouse: mouseArea.containsMouse
    readonly property bool keyboardFocus: activeFocus && (focusReason === Qt.TabFocusReason
        || focusReason === Qt.BacktabFocusReason || focusReason === Qt.OtherFocusReason)

    readonly property string normalSource: __picture("_normal.")
    readonly property string hoverSource: __picture("_hover.") || normalSource
    readonly property string activeSource: __picture("_active.") || normalSource
    readonly property string activeHoverSource: __picture("_active_hover.") || activeSource
    readonly property bool showsActivePicture: useActive && (pressed || active || toggled)
    readonly property bool showsHoverPicture: containsMouse && enabled

    signal clicked(var mouse)
    signal focusedButtonNotVisible()

    function __picture(suffix) {
        if (image_base === "")
            return ""
        var source = image_base + suffix + extension
        return qmlHelper.checkResource(source) ? source : ""
    }

    // The console tells which button ran an action, and from where.
    function __logClick() {
        console.log("Action triggered. Button type: " + image_base)
        var top = button.parent
        while (top && top.parent)
            top = top.parent
        console.log("Action triggered from " + button.parent + (top !== button.parent ? " -> " + top : ""))
    }

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight
    activeFocusOnTab: true
    opacity: enabled ? 1.0 : 0.5

    Accessible.role: Accessible.Button
    // The role the accessibility bridge is given (see libqml/items/quick_item_accessible.h).
    readonly property int accessibleTemplateRole: Accessible.Button
    Accessible.ignored: !visible
    Accessible.onPressAction: button.clicked(null)

    Keys.onReturnPressed: clicked(null)
    Keys.onEnterPressed: clicked(null)
    Keys.onSpacePressed: clicked(null)

    onVisibleChanged: {
        if (!visible && activeFocus)
            focusedButtonNotVisible()
    }
    onActiveFocusChanged: {
        if (!activeFocus && !visible)
            focusedButtonNotVisible()
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: newKeloStyle.getColor("HoverBackground")
        opacity: (button.useHoverBackground && button.containsMouse ? 0.1 : 0) + (button.active ? 0.1 : 0)
        visible: opacity > 0
    }

    Image {
        id: picture
        objectName: "picture"
        anchors.centerIn: parent
        source: button.showsActivePicture ? (button.showsHoverPicture ? button.activeHoverSource : button.activeSource)
                                          : (button.showsHoverPicture ? button.hoverSource : button.normalSource)
    }

    Rectangle {
        objectName: "activeIndicator"
        width: 2
        height: parent.height
        visible: button.showActiveIndicator && button.active
        color: newKeloStyle.getColor("SelectedIconBar")
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        visible: button.keyboardFocus
        color: "transparent"
        border.width: 2
        border.color: newKeloStyle.getColor("FocusRing")
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            button.__logClick()
            if (!button.enabled)
                return
            if (button.activable) {
                button.toggled = !button.toggled
                if (button.buttonControlsActive)
                    button.active = button.toggled
            }
            button.clicked(mouse)
        }
    }
}
