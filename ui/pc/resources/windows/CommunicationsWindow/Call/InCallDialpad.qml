import QtQuick 2.15

// The dial pad of a running call: each key, clicked or typed, sends its tone through the call.
// The call itself refuses tones while it is held or no longer connected.
FocusScope {
    id: pad
    objectName: "inCallDialpad"

    // Zelcor::MediaEngine::CallBasePtr of the session, or null.
    property QtObject call: null
    // The tones sent so far, shown above the keys.
    property string sent: ""

    readonly property var keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]

    // A key's tone number: the digits themselves, 10 for "*" and 11 for "#"; -1 for anything else.
    function toneOf(key) {
        if (key === "*")
            return 10
        if (key === "#")
            return 11
        return key.length === 1 && key >= "0" && key <= "9" ? Number(key) : -1
    }

    function press(key) {
        var tone = toneOf(key)
        if (tone < 0 || call === null)
            return
        if (call.sendDTMF(tone))
            sent = (sent + key).slice(-24)
    }

    onCallChanged: sent = ""
    implicitHeight: column.implicitHeight + 12
    activeFocusOnTab: true
    Keys.onPressed: {
        if (toneOf(event.text) >= 0) {
            press(event.text)
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 6
        spacing: 6

        Text {
            objectName: "inCallDialpadTones"
            width: keyGrid.width
            height: 18
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: pad.sent
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis
        }

        Grid {
            id: keyGrid
            columns: 3
            spacing: 6

            Repeater {
                model: pad.keys

                delegate: Rectangle {
                    objectName: "inCallDialpadKey" + modelData
                    width: 52
                    height: 34
                    radius: 17
                    color: keyArea.pressed ? newKeloStyle.getColor("HighlightBackground") : "#EEF1F4"
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    Accessible.onPressAction: pad.press(modelData)

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData
                        color: newKeloStyle.getColor("PrimaryContentText")
                        font.family: newKeloStyle.fontFamily
                        font.pixelSize: newKeloStyle.fontSizeKeypad
                    }

                    MouseArea {
                        id: keyArea
                        anchors.fill: parent
                        onClicked: {
                            pad.forceActiveFocus()
                            pad.press(modelData)
                        }
                    }
                }
            }
        }
    }
}
