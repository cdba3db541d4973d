import QtQuick 2.15

// Hours and minutes, with an AM/PM switch on a 12-hour clock. Up and Down (or the arrows) step
// the focused field, wrapping around; an empty field counts as 0. Every change is reported in
// 24-hour form.
Row {
    id: timeSelection
    objectName: "timeSelection"

    property bool use24HourClock: qmlHelper.use24HourClock()
    // The clock shown: 0-23, or 1-12 with pm on a 12-hour clock.
    property int shownHour: 0
    property int minute: 0
    property bool pm: false

    signal timeChanged(int hours, int minutes)

    spacing: 2

    // 12 AM is hour 0; a PM hour other than 12 adds 12.
    function hours24(hour, isPm) {
        if (use24HourClock)
            return hour
        if (hour === 12)
            return isPm ? 12 : 0
        return isPm ? hour + 12 : hour
    }

    function setTime(hours, minutes) {
        if (use24HourClock) {
            shownHour = hours
        } else {
            pm = hours >= 12
            shownHour = hours % 12 === 0 ? 12 : hours % 12
        }
        minute = minutes
    }

    function report() { timeChanged(hours24(shownHour, pm), minute) }

    function wrap(value, low, high) {
        if (value > high)
            return low
        if (value < low)
            return high
        return value
    }

    function stepHour(step) {
        shownHour = use24HourClock ? wrap(shownHour + step, 0, 23) : wrap(shownHour + step, 1, 12)
        report()
    }

    function stepMinute(step) {
        minute = wrap(minute + step, 0, 59)
        report()
    }

    function togglePm() {
        pm = !pm
        report()
    }

    function fieldValue(text) { return text === "" ? 0 : parseInt(text, 10) }

    function twoDigits(value) { return value < 10 ? "0" + value : String(value) }

    TimeField {
        id: hourField
        objectName: "hourField"
        text: timeSelection.twoDigits(timeSelection.shownHour)
        validator: IntValidator { bottom: timeSelection.use24HourClock ? 0 : 1; top: timeSelection.use24HourClock ? 23 : 12 }
        onStep: timeSelection.stepHour(by)
        onEdited: {
            timeSelection.shownHour = timeSelection.fieldValue(text)
            timeSelection.report()
        }
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
    }

    TimeField {
        id: minuteField
        objectName: "minuteField"
        text: timeSelection.twoDigits(timeSelection.minute)
        validator: IntValidator { bottom: 0; top: 59 }
        onStep: timeSelection.stepMinute(by)
        onEdited: {
            timeSelection.minute = timeSelection.fieldValue(text)
            timeSelection.report()
        }
    }

    TimeField {
        id: amPmField
        objectName: "amPmField"
        visible: !timeSelection.use24HourClock
        readOnly: true
        width: 34
        text: timeSelection.pm ? qmlHelper.pmText() : qmlHelper.amText()
        onStep: timeSelection.togglePm()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: [1, -1]

            Text {
                objectName: modelData > 0 ? "timeUp" : "timeDown"
                textFormat: Text.PlainText
                text: modelData > 0 ? "\u25B4" : "\u25BE"
                font.pixelSize: newKeloStyle.fontSizeTiny

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (minuteField.activeFocus)
                            timeSelection.stepMinute(modelData)
                        else if (amPmField.activeFocus)
                            timeSelection.togglePm()
                        else
                            timeSelection.stepHour(modelData)
                    }
                }
            }
        }
    }
}
