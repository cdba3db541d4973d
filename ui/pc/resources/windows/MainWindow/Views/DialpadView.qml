import QtQuick 2.15

// The dial pad: a number field, the twelve keys, and the call buttons of the window's status-bar
// actions. The number goes to the window's search, which makes it the address the call buttons
// act on. Enter calls the number with the default action; in an empty field it brings back the
// last dialled number.
FocusScope {
    id: dialpad
    objectName: "dialpadViewContent"

    readonly property alias number: numberInput.text
    readonly property var keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
    // Captions of the call actions (Zelcor::Actions::Action::Id) the dial pad offers.
    readonly property var actionCaptions: ({ 3: qsTr("Chat"), 4: qsTr("Call"), 5: qsTr("Video"), 6: qsTr("Call from phone") })

    function press(key) {
        numberInput.insert(numberInput.cursorPosition, key)
        numberInput.forceActiveFocus()
    }

    function trigger(action) {
        if (!action || !action.enabled || numberInput.text === "")
            return
        rootWindow.setDialpadLastDialedNumber(numberInput.text)
        action.trigger()
    }

    function enter() {
        if (numberInput.text === "") {
            numberInput.text = rootWindow.lastDialedNumber
            return
        }
        rootWindow.setDialpadLastDialedNumber(numberInput.text)
        actionsProvider.triggerDefaultAction()
    }

    Connections {
        target: rootWindow
        function onDialpadText(text) { numberInput.text = text }
    }

    Rectangle {
        id: field
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        height: 40
        radius: 4
        border.width: 1
        border.color: numberInput.activeFocus ? newKeloStyle.getColor("FocusRing") : newKeloStyle.getColor("OutlineInputField")

        TextInput {
            id: numberInput
            objectName: "dialpadNumber"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            clip: true
            focus: true
            selectByMouse: true
            maximumLength: 100
            Keys.onReturnPressed: dialpad.enter()
            Keys.onEnterPressed: dialpad.enter()
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeLarge
            onTextChanged: {
                if (activeFocus)
                    rootWindow.searchTextChanged(text)
            }
        }
    }

    Grid {
        id: keyGrid
        objectName: "dialpadKeys"
        anchors.top: field.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 8

        Repeater {
            model: dialpad.keys

            delegate: Rectangle {
                objectName: "dialpadKey" + modelData
                width: 64
                height: 44
                radius: 22
                color: keyArea.pressed ? newKeloStyle.getColor("HighlightBackground") : "#EEF1F4"

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    color: newKeloStyle.getColor("PrimaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeHeading
                }

                MouseArea {
                    id: keyArea
                    anchors.fill: parent
                    onClicked: dialpad.press(modelData)
                }
            }
        }
    }

    Flow {
        anchors.top: keyGrid.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Repeater {
            model: rootWindow.dialpadButtonsModel

            delegate: Rectangle {
                readonly property var caption: dialpad.actionCaptions[model.display]
                objectName: "dialpadAction" + model.display
                visible: !!caption
                width: visible ? Math.max(80, captionText.implicitWidth + 24) : 0
                height: visible ? 36 : 0
                radius: 4
                opacity: model.actionEnabled ? 1 : 0.5
                color: model.isDefaultAction ? newKeloStyle.getColor("PrimaryButton") : "#EEF1F4"

                Text {
                    id: captionText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: parent.caption || ""
                    color: model.isDefaultAction ? "white" : newKeloStyle.getColor("PrimaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeContent
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: dialpad.trigger(model.action)
                }
            }
        }
    }
}
