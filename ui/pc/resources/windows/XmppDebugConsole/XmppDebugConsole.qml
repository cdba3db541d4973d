import QtQuick 2.5
import QtQuick.Controls 1.3
import QtQuick.Dialogs 1.2
import Quorvel 2.0
import Quorvel.Controls 2.0 as QuorvelControls

// The XMPP traffic of the session, filters for noisy stanzas, and raw stanzas to send, to handle
// as received, or to run from a script file.
Item {
    id: consoleRoot
    objectName: "xmppDebugConsoleRoot"
    width: 800
    height: 600

    readonly property int spacing: 5

    // Which received and sent stanzas are dropped: pattern lists (comma-separated regular
    // expressions, any may match) in the order they are tested.
    readonly property var filters: [
        { box: privateStorageFilter, patterns: "private-storage", replacement: "Dropped private-storage stanza." },
        { box: vcardFilter, patterns: "vcard-temp", replacement: "Dropped vcard stanza." },
        { box: discoFilter, patterns: "disco#info,disco#items",
          replacement: "Dropped disco#info & disco#items stanzas." },
        { box: pubsubFilter, patterns: "jabber.org/protocol/pubsub", replacement: "Dropped pubsub stanza." }
    ]

    function log(text) { console.log("QML:XmppDebugConsole = " + text) }

    function isStanza(type) {
        return type === QXmppLogger.ReceivedMessage || type === QXmppLogger.SentMessage
    }

    function prefixOf(type) {
        switch (type) {
        case QXmppLogger.DebugMessage: return "DEBUG: "
        case QXmppLogger.InformationMessage:
        case QXmppLogger.AnyMessage: return "INFO: "
        case QXmppLogger.WarningMessage: return "WARNING: "
        case QXmppLogger.ReceivedMessage: return "RECEIVED: "
        case QXmppLogger.SentMessage: return "SENT: "
        default: return "ERROR NOT FOUND: "
        }
    }

    function colourOf(type) {
        if (type === QXmppLogger.ReceivedMessage)
            return "red"
        return type === QXmppLogger.SentMessage ? "blue" : "black"
    }

    // The replacement text of the first filter that drops the stanza; empty when none does.
    function droppedText(text) {
        for (var i = 0; i < filters.length; ++i) {
            if (!filters[i].box.checked)
                continue
            var patterns = filters[i].patterns.split(",")
            for (var j = 0; j < patterns.length; ++j) {
                if (new RegExp(patterns[j], "i").test(text))
                    return filters[i].replacement
            }
        }
        return ""
    }

    function addTraffic(type, text) {
        if (isStanza(type)) {
            var dropped = droppedText(text)
            if (dropped !== "") {
                type = QXmppLogger.AnyMessage
                text = dropped
            }
        }
        // A stanza cut short for its length is no XML any more: it shows as it came.
        var tree = isStanza(type) ? rootWindow.qmlHelper.formatXmlToTree(text) : ""
        trafficModel.append({ "kind": type, "prefix": prefixOf(type), "colour": colourOf(type), "raw": text,
            "shown": tree !== "" ? tree : text })
        if (trafficModel.count > rootWindow.maxTrafficRows)
            trafficModel.remove(0, trafficModel.count - rootWindow.maxTrafficRows)
        trafficList.positionViewAtEnd()
    }

    Connections {
        target: rootWindow
        function onTrafficUpdate(message_type, text) { consoleRoot.addTraffic(message_type, text) }
    }

    Text {
        id: header
        objectName: "consoleHeader"
        anchors.top: parent.top
        anchors.topMargin: consoleRoot.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        font.pointSize: 16
        font.weight: Font.Medium
        textFormat: Text.PlainText
        text: qsTr("Debug Console") + rootWindow.languageChangeProperty
    }

    // About 400 pixels high: what the filters, the input and the buttons leave.
    Rectangle {
        id: trafficFrame
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: filterColumn.top
        anchors.margins: consoleRoot.spacing
        border.color: "black"
        border.width: 1

        ListView {
            id: trafficList
            objectName: "trafficList"
            anchors.fill: parent
            anchors.margins: 1
            anchors.rightMargin: trafficScroll.width + 1
            clip: true
            currentIndex: -1
            model: ListModel { id: trafficModel; objectName: "trafficModel" }

            delegate: Rectangle {
                readonly property bool selected: ListView.isCurrentItem
                width: trafficList.width
                height: rowText.implicitHeight
                color: selected ? "blue" : "white"

                Text {
                    id: rowText
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: parent.selected ? "white" : model.colour
                    text: model.prefix + " " + model.shown
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton) {
                            input.text = model.raw
                        } else {
                            trafficList.currentIndex = index
                        }
                    }
                }
            }
        }

        QuorvelControls.ScrollBar {
            id: trafficScroll
            flickableArea: trafficList
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
    }

    Column {
        id: filterColumn
        anchors.bottom: input.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: consoleRoot.spacing
        spacing: consoleRoot.spacing

        Flow {
            width: parent.width
            spacing: consoleRoot.spacing * 2
            CheckBox { id: vcardFilter; objectName: "vcardFilter"; checked: true; text: qsTr("Don't show vcard stanzas") }
            CheckBox {
                id: privateStorageFilter
                objectName: "privateStorageFilter"
                checked: true
                text: qsTr("Don't show private storage stanzas")
            }
            CheckBox { id: discoFilter; objectName: "discoFilter"; checked: true; text: qsTr("Don't show disco-info stanzas") }
            CheckBox { id: pubsubFilter; objectName: "pubsubFilter"; checked: true; text: qsTr("Don't show pubsub stanzas") }
        }

        CheckBox {
            id: keepOnTop
            objectName: "keepOnTop"
            checked: true
            text: qsTr("Keep window top most")
            onClicked: rootWindow.setAlwaysOnTop(checked)
        }
    }

    TextArea {
        id: input
        objectName: "consoleInput"
        anchors.bottom: buttons.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: consoleRoot.spacing
        height: 80
        wrapMode: TextEdit.Wrap
        backgroundVisible: false
        Rectangle {
            anchors.fill: parent
            z: -1
            color: newKeloStyle.getColor("ContentBackground")
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: consoleRoot.spacing
        readonly property real buttonWidth: (width - 3 * consoleRoot.spacing) / 4
        spacing: consoleRoot.spacing

        Button {
            objectName: "sendButton"
            width: buttons.buttonWidth
            text: qsTr("Send")
            onClicked: { consoleRoot.log("send"); rootWindow.sendData(input.text) }
        }
        Button {
            objectName: "receiveButton"
            width: buttons.buttonWidth
            text: qsTr("Receive")
            onClicked: { consoleRoot.log("receive"); rootWindow.receiveData(input.text) }
        }
        Button {
            objectName: "runScriptButton"
            width: buttons.buttonWidth
            text: qsTr("Run script")
            onClicked: { consoleRoot.log("choose script"); scriptDialog.open() }
        }
        Button {
            objectName: "closeButton"
            width: buttons.buttonWidth
            text: qsTr("Close")
            onClicked: rootWindow.close()
        }
    }

    FileDialog {
        id: scriptDialog
        title: qsTr("Run script")
        onAccepted: { consoleRoot.log("run script"); rootWindow.runScript(fileUrl) }
    }

    Shortcut { sequence: "Ctrl+Shift+C"; onActivated: trafficModel.clear() }
    Shortcut { sequence: "Ctrl+Shift+T"; onActivated: trafficList.positionViewAtBeginning() }
    Shortcut { sequence: "Ctrl+Shift+B"; onActivated: trafficList.positionViewAtEnd() }
    Shortcut { sequence: "Ctrl+Shift+W"; onActivated: rootWindow.close() }
}
