import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A label in the style's font that can take the focus by Tab; while it has focus from Tab or
// Back-tab a focus frame surrounds it.
T.Control {
    id: label

    property alias text: labelText.text
    property alias color: labelText.color
    property alias elide: labelText.elide
    property alias wrapMode: labelText.wrapMode
    property alias maximumLineCount: labelText.maximumLineCount
    property alias textFormat: labelText.textFormat
    property alias horizontalAlignment: labelText.horizontalAlignment
    property alias verticalAlignment: labelText.verticalAlignment
    property alias lineCount: labelText.lineCount
    property alias truncated: labelText.truncated
    property alias contentWidth: labelText.contentWidth
    property alias contentHeight: labelText.contentHeight
    property alias linkColor: labelText.linkColor
    property int focusRingLeftMargin: 5
    property int focusRingRightMargin: 5
    property int focusRingTopMargin: 3
    property int focusRingBottomMargin: 3
    readonly property bool keyboardFocus: activeFocus
        && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason)

    signal enterPressed()
    signal linkActivated(string link)

    implicitWidth: labelText.implicitWidth
    implicitHeight: labelText.implicitHeight
    activeFocusOnTab: true
    font.family: newKeloStyle.fontFamily

    // A reader that reaches the label by Tab reads its text.
    Accessible.role: Accessible.StaticText
    // The role the accessibility bridge is given (see libqml/items/quick_item_accessible.h).
    readonly property int accessibleTemplateRole: Accessible.StaticText
    Accessible.name: text

    Keys.onReturnPressed: enterPressed()
    Keys.onEnterPressed: enterPressed()

    Text {
        textFormat: Text.PlainText
        id: labelText
        anchors.fill: parent
        font: label.font
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
        onLinkActivated: label.linkActivated(link)
    }

    Rectangle {
        objectName: "focusRing"
        x: -label.focusRingLeftMargin
        y: -label.focusRingTopMargin
        width: label.width + label.focusRingLeftMargin + label.focusRingRightMargin
        height: label.height + label.focusRingTopMargin + label.focusRingBottomMargin
        visible: label.keyboardFocus
        color: "transparent"
        radius: 3
        border.width: 2
        border.color: newKeloStyle.getColor("FocusRing")
    }
}
