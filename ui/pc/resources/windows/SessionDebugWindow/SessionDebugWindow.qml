import QtQuick 2.3
import QtQuick.Controls 1.3 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The sub-sessions of the open session: type, state, host, and start or stop.
Rectangle {
    id: debugRoot
    objectName: "sessionDebugRoot"
    width: 745
    height: 300

    // The boolean settings the window offers, or null.
    readonly property var ipv4Setting: forceIPv4Setting
    readonly property var ipv6Setting: forceIPv6Setting

    function typeName(type) {
        switch (type) {
        case SubSession.SIP: return "SIP"
        case SubSession.LMSip: return "LMSip"
        case SubSession.QVI: return "QVI"
        case SubSession.XMPP: return "XMPP"
        case SubSession.LiveMeeting: return "LiveMeeting"
        case SubSession.SelfContained: return qsTr("SelfContained")
        default: return qsTr("Default")
        }
    }
    function stateName(state) {
        switch (state) {
        case SubSession.None: return qsTr("None")
        case SubSession.Initialized: return qsTr("Initialized")
        case SubSession.Connecting: return qsTr("Connecting")
        case SubSession.Connected: return qsTr("Connected")
        case SubSession.Disconnecting: return qsTr("Disconnecting")
        case SubSession.Reconnecting: return qsTr("Reconnecting")
        default: return qsTr("Unknown")
        }
    }

    Text {
        id: countText
        objectName: "sessionCount"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: qsTr("Sessions: ") + sessionList.count + rootWindow.languageChangeProperty
    }

    ListView {
        id: sessionList
        objectName: "sessionList"
        anchors.top: countText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        spacing: 2
        clip: true
        model: rootWindow.sessionModel

        delegate: Row {
            id: row
            height: 17
            spacing: 4
            readonly property var sub: model.subSession

            Text {
                width: 110
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("Type: ") + (row.sub ? debugRoot.typeName(row.sub.type) : "") + rootWindow.languageChangeProperty
            }
            Rectangle { width: 1; height: parent.height; color: "black" }
            Text {
                width: 120
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("State: ") + (row.sub ? debugRoot.stateName(row.sub.state) : "") + rootWindow.languageChangeProperty
            }
            Rectangle { width: 1; height: parent.height; color: "black" }
            Text {
                width: 280
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("CurrentHost: ") + (row.sub ? row.sub.currentHost : "") + rootWindow.languageChangeProperty
            }
            SwitchButton {
                visible: debugRoot.ipv4Setting !== null
                label: qsTr("Force IPv4") + rootWindow.languageChangeProperty
                on: debugRoot.ipv4Setting !== null && debugRoot.ipv4Setting.value === true
                onToggled: {
                    debugRoot.ipv4Setting.value = !on
                    rootWindow.updateServiceDiscoveryRecordTypes(row.sub)
                }
            }
            SwitchButton {
                visible: debugRoot.ipv6Setting !== null
                label: qsTr("Force IPv6") + rootWindow.languageChangeProperty
                on: debugRoot.ipv6Setting !== null && debugRoot.ipv6Setting.value === true
                onToggled: {
                    debugRoot.ipv6Setting.value = !on
                    rootWindow.updateServiceDiscoveryRecordTypes(row.sub)
                }
            }
            QC1.Button {
                objectName: "startStop_" + (row.sub ? row.sub.id : "")
                width: 50
                height: 15
                readonly property bool running: !!row.sub
                    && (row.sub.state === SubSession.Connected || row.sub.state === SubSession.Connecting)
                text: (running ? qsTr("Stop") : qsTr("Start")) + rootWindow.languageChangeProperty
                onClicked: running ? rootWindow.stopSubSession(row.sub) : rootWindow.startSubSession(row.sub)
            }
        }
    }
}
