import QtQuick 2.15
import Quorvel 2.0

// One section of the active page: its header, its items and a divider below.
FocusScope {
    id: delegate

    property SettingsSection section: null
    readonly property string header: section ? section.header : ""

    signal activated()
    signal controlFocused(int controlY, int controlHeight)

    visible: section ? section.visible : false
    implicitHeight: content.height
    height: visible ? implicitHeight : 0

    Connections {
        target: delegate.section
        ignoreUnknownSignals: true
        function onActivated() {
            delegate.forceActiveFocus()
            var next = delegate.nextItemInFocusChain(true)
            if (next)
                next.forceActiveFocus(Qt.OtherFocusReason)
            delegate.activated()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Column {
        id: content
        width: parent.width

        Text {
            objectName: "settingsSectionHeader"
            x: 20
            width: parent.width - 40
            visible: delegate.header !== ""
            height: visible ? implicitHeight : 0
            activeFocusOnTab: visible
            text: delegate.header
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("AccentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
            font.weight: Font.Medium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Item {
            width: 1
            height: 10
        }

        SettingsColumn {
            id: items
            x: 20
            width: parent.width - 40
            spacing: 10
            section: delegate.section
            onControlFocused: delegate.controlFocused(items.y + controlY, controlHeight)
        }

        Item {
            width: 1
            height: 10
        }

        Rectangle {
            width: parent.width
            height: 1
            color: newKeloStyle.getColor("Separators")
        }
    }
}
