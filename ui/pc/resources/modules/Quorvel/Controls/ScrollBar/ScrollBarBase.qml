import QtQuick 2.15
import QtQml 2.15

// The overlay scroll bar of a Flickable in one orientation: shown only when the content is larger
// than the view, faded out when neither the view nor the bar moved for a while.
Item {
    id: bar

    property var flickableArea: null
    property bool vertical: true
    // Vertical bar over a list: the slider moves the view by item index.
    property bool usedWithListView: true
    property bool visibilityOverride: false
    property int sliderMargin: 5
    readonly property real shownOpacity: 0.7
    readonly property bool interacting: barArea.containsMouse || barArea.pressed || sliderArea.pressed

    readonly property real viewSize: flickableArea ? (vertical ? flickableArea.height : flickableArea.width) : 0
    readonly property real contentSize: flickableArea ? (vertical ? flickableArea.contentHeight : flickableArea.contentWidth) : 0
    readonly property real contentPosition: flickableArea ? (vertical ? flickableArea.contentY - flickableArea.originY
                                                                      : flickableArea.contentX - flickableArea.originX) : 0
    readonly property real barLength: vertical ? height : width
    readonly property bool contentLarger: contentSize > viewSize && viewSize > 0
    readonly property real sliderLength: contentLarger ? Math.min(barLength, Math.max(30, barLength * viewSize / contentSize)) : barLength
    readonly property real sliderRange: Math.max(0, barLength - sliderLength)
    readonly property real sliderPosition: contentLarger
        ? Math.max(0, Math.min(sliderRange, sliderRange * contentPosition / (contentSize - viewSize))) : 0
    readonly property bool byIndex: vertical && usedWithListView && !!flickableArea && ("count" in flickableArea)

    // What a screen reader calls the bar, where a document names it by what it scrolls; a bar
    // without a name is read as a vertical or horizontal scroll bar.
    property string accessibleName: ""
    readonly property int orientation: vertical ? Qt.Vertical : Qt.Horizontal

    // A reader reads where the view stands, from 0 at the start to 100 at the end, and steps it
    // a view's length at a time (Qt's accessible scroll bar reads these names).
    readonly property real value: contentLarger ? Math.round(100 * contentPosition / (contentSize - viewSize)) : 0
    readonly property real minimumValue: 0
    readonly property real maximumValue: 100

    signal scrollEnded()

    function stepBy(views) {
        if (!contentLarger)
            return
        scrollTo((contentPosition + views * viewSize) / (contentSize - viewSize))
        scrollEnded()
    }

    visible: !!flickableArea && (contentLarger || visibilityOverride)
    Accessible.role: Accessible.ScrollBar
    Accessible.name: accessibleName
    Accessible.onIncreaseAction: stepBy(1)
    Accessible.onDecreaseAction: stepBy(-1)

    // Brings the slider back and starts the fade-out count again.
    function wake() {
        fadeOut.stop()
        slider.opacity = shownOpacity
        idleTimer.restart()
    }

    // Moves the view to a fraction (0 to 1) of its range.
    function scrollTo(fraction) {
        if (!flickableArea || !contentLarger)
            return
        fraction = Math.max(0, Math.min(1, fraction))
        if (byIndex) {
            var last = flickableArea.count - 1
            if (last < 0)
                return
            var index = Math.round(fraction * last)
            flickableArea.positionViewAtIndex(index, index === last ? ListView.End : ListView.Beginning)
        } else if (vertical) {
            flickableArea.contentY = flickableArea.originY + fraction * (contentSize - viewSize)
        } else {
            flickableArea.contentX = flickableArea.originX + fraction * (contentSize - viewSize)
        }
    }

    onContentPositionChanged: wake()
    onInteractingChanged: wake()

    Timer {
        id: idleTimer
        interval: 400
        onTriggered: {
            if (bar.interacting)
                restart()
            else
                fadeOut.start()
        }
    }

    NumberAnimation {
        id: fadeOut
        target: slider
        property: "opacity"
        to: 0
        duration: 300
    }

    MouseArea {
        id: barArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            var position = bar.vertical ? mouse.y : mouse.x
            bar.scrollTo(bar.sliderRange > 0 ? (position - bar.sliderLength / 2) / bar.sliderRange : 0)
            bar.scrollEnded()
        }
    }

    Rectangle {
        id: slider
        objectName: "slider"
        width: bar.vertical ? bar.width - bar.sliderMargin : bar.sliderLength
        height: bar.vertical ? bar.sliderLength : bar.height - bar.sliderMargin
        radius: 3
        color: newKeloStyle.getColor("ScrollBar")
        opacity: bar.shownOpacity

        Binding on y {
            when: bar.vertical && !sliderArea.drag.active
            value: bar.sliderPosition
            restoreMode: Binding.RestoreNone
        }
        Binding on x {
            when: !bar.vertical && !sliderArea.drag.active
            value: bar.sliderPosition
            restoreMode: Binding.RestoreNone
        }

        MouseArea {
            id: sliderArea
            anchors.fill: parent
            drag.target: slider
            drag.axis: bar.vertical ? Drag.YAxis : Drag.XAxis
            drag.minimumX: 0
            drag.maximumX: bar.vertical ? 0 : bar.sliderRange
            drag.minimumY: 0
            drag.maximumY: bar.vertical ? bar.sliderRange : 0
            onPositionChanged: {
                if (!drag.active || bar.sliderRange <= 0)
                    return
                bar.scrollTo((bar.vertical ? slider.y : slider.x) / bar.sliderRange)
                bar.scrollEnded()
            }
        }
    }

    Component.onCompleted: wake()
}
