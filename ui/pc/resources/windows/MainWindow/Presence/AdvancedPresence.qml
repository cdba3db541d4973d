import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Controls 2.0 as QControls

// The availability settings of a personal-assistant state: how long it lasts, where unanswered
// calls go and whether calls alert silently. It opens after such a state was chosen in the
// availability menu; "Update" publishes the state with these settings.
Rectangle {
    id: panel
    objectName: "advancedPresence"

    // The own contact's presence data.
    property var presence: null
    property var numbers: rootWindow.recentNumbersModel
    readonly property int advancedState: presenceHelper ? presenceHelper.advancedPresenceState : 0

    property date userSelectedDate: new Date()
    property bool userDateSet: false
    property int selectedDuration: 0
    property bool showAddTransferNumber: false

    signal closed()

    // The durations offered, in the core's PresenceDuration order.
    readonly property var durations: [
        { value: 0, minutes: -1, text: qsTr("Forever") },
        { value: 1, minutes: 30, text: qsTr("30 Minutes") },
        { value: 2, minutes: 45, text: qsTr("45 Minutes") },
        { value: 3, minutes: 60, text: qsTr("1 Hour") },
        { value: 4, minutes: 120, text: qsTr("2 Hours") },
        { value: 5, minutes: 180, text: qsTr("3 Hours") },
        { value: 6, minutes: 240, text: qsTr("4 Hours") },
        { value: 7, minutes: 1440, text: qsTr("24 Hours") },
        { value: 8, minutes: -1, text: qsTr("End of Today") },
        { value: 9, minutes: -1, text: qsTr("Custom...") }
    ]
    readonly property int forever: 0
    readonly property int endOfToday: 8
    readonly property int custom: 9

    width: 250
    height: content.implicitHeight + 16
    color: newKeloStyle.getColor("ContentBackground")
    border.color: newKeloStyle.getColor("Separators")
    focus: true

    // The duration a state starts with when it is chosen anew.
    function defaultDuration(state) {
        switch (state) {
        case 20: case 27: case 30: return forever        // unavailable, out of office, vacation
        case 23: case 24: case 29: return endOfToday     // business trip, gone for the day, training
        default: return 3                                // lunch, meeting, temporarily out: 1 hour
        }
    }

    // The end of the state for a duration, from `now`.
    function calculateUntilTime(duration, now) {
        if (duration === forever)
            return userSelectedDate
        if (duration === endOfToday)
            return new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 8, 0, 0)
        if (duration === custom)
            return userDateSet ? userSelectedDate : now
        return new Date(now.getTime() + durations[duration].minutes * 60000)
    }

    function chooseDuration(duration) {
        selectedDuration = duration
        userSelectedDate = calculateUntilTime(duration, new Date())
        userDateSet = true
        timeSelection.setTime(userSelectedDate.getHours(), userSelectedDate.getMinutes())
    }

    // Sets the panel up for the chosen state: a state already in force starts from its end.
    function open() {
        showAddTransferNumber = false
        var inForce = presence && presence.internalPresence === advancedState && presence.expiry
                      && !isNaN(presence.expiry.getTime())
        if (inForce) {
            selectedDuration = custom
            userSelectedDate = presence.expiry
            userDateSet = true
            timeSelection.setTime(userSelectedDate.getHours(), userSelectedDate.getMinutes())
        } else {
            userDateSet = false
            chooseDuration(defaultDuration(advancedState))
        }
        transferList.currentIndex = numbers && presence ? numbers.getIndexOfNumber(presence.transferNumber || "") : 0
        silentAlert.checked = !!presence && presence.silentAlert
    }

    function stateName() {
        var text = presenceHelper ? presenceHelper.customStateToText(advancedState) : ""
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.substring(1).toLowerCase() : ""
    }

    function update() {
        var end = selectedDuration === forever ? "" : userSelectedDate.toISOString()
        var number = numbers ? numbers.getNumberFromIndex(transferList.currentIndex) : ""
        if (presenceHelper)
            presenceHelper.publishAdvancedPresence(end, number, silentAlert.checked)
        close()
    }

    function close() {
        showAddTransferNumber = false
        closed()
    }

    Keys.onEscapePressed: close()

    // The list below the panel gets no clicks or hovering through it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Column {
        id: content
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 6
        visible: !panel.showAddTransferNumber

        Item {
            width: parent.width
            height: 20

            Text {
                objectName: "advancedPresenceTitle"
                anchors.left: parent.left
                anchors.right: closeMark.left
                textFormat: Text.PlainText
                text: presenceHelper ? presenceHelper.customStateToText(panel.advancedState) : ""
                elide: Text.ElideRight
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeEmphasis
                font.bold: true
                color: newKeloStyle.getColor("PrimaryContentText")
            }

            Text {
                id: closeMark
                objectName: "advancedPresenceClose"
                anchors.right: parent.right
                text: "\u2715"
                font.pixelSize: newKeloStyle.fontSizeNormal
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close") + rootWindow.languageChangeProperty
                Accessible.onPressAction: panel.close()

                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.close()
                }
            }
        }

        PanelLabel { text: qsTr("Availability Settings") + rootWindow.languageChangeProperty; font.bold: true }
        PanelLabel { text: qsTr("Duration") + rootWindow.languageChangeProperty }

        QC1.ComboBox {
            id: durationBox
            objectName: "durationBox"
            width: parent.width
            model: panel.durations.map(function(entry) { return entry.text })
            currentIndex: panel.selectedDuration
            onActivated: panel.chooseDuration(index)
        }

        Row {
            spacing: 6
            visible: panel.selectedDuration === panel.custom

            PanelLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Until") + rootWindow.languageChangeProperty }

            QControls.TextButton {
                objectName: "untilDate"
                text: qmlHelper.formatDate(panel.userSelectedDate)
                onClicked: calendar.visible = !calendar.visible
            }

            TimeSelection {
                id: timeSelection
                onTimeChanged: {
                    var date = new Date(panel.userSelectedDate)
                    date.setHours(hours, minutes, 0, 0)
                    panel.userSelectedDate = date
                }
            }
        }

        QC1.Calendar {
            id: calendar
            objectName: "untilCalendar"
            visible: false
            width: parent.width
            height: 180
            minimumDate: new Date()
            maximumDate: {
                var today = new Date()
                return new Date(today.getFullYear() + 1, today.getMonth(), today.getDate())
            }
            onClicked: {
                var date = new Date(panel.userSelectedDate)
                date.setFullYear(selectedDate.getFullYear(), selectedDate.getMonth(), selectedDate.getDate())
                panel.userSelectedDate = date
                visible = false
            }
        }

        PanelLabel {
            objectName: "untilHint"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("%1 until %2.").arg(panel.stateName())
                  .arg(panel.selectedDuration === panel.forever ? qsTr("forever")
                                                                : qmlHelper.formatPresenceExpirationTime(panel.userSelectedDate))
                  + rootWindow.languageChangeProperty
        }

        PanelLabel { text: qsTr("Transfer Calls to:") + rootWindow.languageChangeProperty }

        QC1.ComboBox {
            id: transferList
            objectName: "transferList"
            width: parent.width
            model: panel.numbers
            textRole: "display"
            onActivated: {
                if (panel.numbers && index === panel.numbers.indexOfAddANumber)
                    panel.showAddTransferNumber = true
            }
        }

        PanelLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("If \"Do Not Transfer\" is selected, unanswered calls will be sent to your voicemail.")
                  + rootWindow.languageChangeProperty
        }

        Row {
            spacing: 8

            PanelLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Silent Alert") + rootWindow.languageChangeProperty }

            QC1.Switch {
                id: silentAlert
                objectName: "silentAlert"
                Accessible.name: qsTr("Silent Alert") + rootWindow.languageChangeProperty
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            QControls.TextButton {
                objectName: "advancedPresenceCancel"
                text: qsTr("Cancel") + rootWindow.languageChangeProperty
                onClicked: panel.close()
            }

            QControls.TextButton {
                objectName: "advancedPresenceUpdate"
                text: qsTr("Update") + rootWindow.languageChangeProperty
                onClicked: panel.update()
            }
        }
    }

    TransferCallsScreen {
        id: transferScreen
        anchors.fill: parent
        anchors.margins: 8
        visible: panel.showAddTransferNumber
        numbers: panel.numbers
        onBack: {
            transferList.currentIndex = 0
            panel.showAddTransferNumber = false
        }
        onNumberAdded: {
            panel.showAddTransferNumber = false
            transferList.currentIndex = panel.numbers.getIndexOfNumber(number)
        }
    }
}
