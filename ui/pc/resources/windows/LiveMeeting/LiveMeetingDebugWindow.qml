import QtQuick 2.3
import QtQuick.Layouts 1.1
import QtQuick.Controls 1.3 as QC1

// What the live meeting object ("lmSession" of the window) tells of itself. Its texts are fixed
// English: the window is for diagnosis.
Item {
    id: debugRoot
    objectName: "liveMeetingDebugRoot"
    width: 550
    height: 550

    // A property of the meeting as text; empty without a meeting or without that property.
    function v(name) {
        if (!lmSession)
            return ""
        var value = lmSession[name]
        return value === undefined || value === null ? "" : String(value)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5

        Text { text: "Session Name" }
        QC1.TextField {
            objectName: "sessionNameField"
            Layout.fillWidth: true
            readOnly: true
            text: debugRoot.v("sessionName")
        }
        Text { text: "Participant ID" }
        QC1.TextField {
            objectName: "participantIdField"
            Layout.fillWidth: true
            readOnly: true
            text: debugRoot.v("participantId")
        }
        Item { Layout.fillHeight: true }
        Text {
            objectName: "meetingStateText"
            textFormat: Text.PlainText
            text: lmSession ? "Meeting: connected" : "Meeting: none"
        }
    }
}
