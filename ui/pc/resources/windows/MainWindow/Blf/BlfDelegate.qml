import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Utils 2.0

// One watched line of the team telephony window: the lamp and the colleague's name with the line
// state. A ringing line offers "Answer" (and a double click) to pick the call up; a call dragged
// onto the line may be transferred to it.
Rectangle {
    id: line
    objectName: "blfDelegate"

    // The line's Zelcor::Contacts::IContact; may be null.
    property QtObject contact: null
    property string name: ""
    property int blfState: 0
    property int row: -1
    property bool selected: false

    readonly property int blfAvailable: 2
    readonly property int blfIncomingCall: 3
    readonly property int blfOutgoingCall: 4
    readonly property int blfBusyInCall: 5
    readonly property string callerName: {
        // Read again whenever the window's ringing lines change (the caller may come after the state).
        var ringingLines = rootWindow.ringingAccessibleText
        return contact && blfState === blfIncomingCall ? rootWindow.getBlfAlertedContactTooltip(contact.id) : ""
    }
    readonly property string callingText: callerName !== ""
        ? qsTr("%1 is calling").arg(callerName) + rootWindow.languageChangeProperty : ""
    readonly property string stateText: {
        var tr = rootWindow.languageChangeProperty
        if (blfState === blfAvailable)
            return qsTr("Available") + tr
        if (blfState === blfIncomingCall)
            return qsTr("Ringing") + tr
        if (blfState === blfOutgoingCall || blfState === blfBusyInCall)
            return qsTr("Busy") + tr
        return ""
    }
    // A ringing line says who calls, before anyone picks up.
    readonly property string lineText: stateText !== ""
        ? qsTr("%1 (%2)").arg(name).arg(callingText !== "" ? callingText : stateText) : name
    // Loaded again on each state change, or once the window shows again.
    property string lampSource: ""

    function reloadLamp() {
        lampSource = ""
        lampSource = qmlHelper.getBlfIcon(blfState)
    }

    signal pressed(int modifiers, int button)

    height: 26
    state: blfState === blfIncomingCall ? "lineRinging" : "normal"
    states: [
        State { name: "normal" },
        State { name: "lineRinging" }
    ]
    color: selected ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"

    Accessible.role: Accessible.ListItem
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.name: {
        if (activeFocus && callingText !== "")
            return lineText + ", " + callingText
        return rootWindow.ringingAccessibleText !== "" ? lineText + ", " + rootWindow.ringingAccessibleText : lineText
    }

    onBlfStateChanged: {
        if (rootWindow.visible)
            reloadLamp()
        if (blfState === blfAvailable)
            tip.hideToolTip()
    }
    Component.onCompleted: reloadLamp()

    Connections {
        target: rootWindow
        function onVisibleChanged() {
            if (rootWindow.visible)
                line.reloadLamp()
        }
    }

    Image {
        id: lamp
        objectName: "blfLamp"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        sourceSize.width: 12
        sourceSize.height: 12
        source: line.lampSource
    }

    Text {
        objectName: "blfLineText"
        anchors.left: lamp.right
        anchors.leftMargin: 8
        anchors.right: answerButton.visible ? answerButton.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: line.lineText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }

    ToolTip {
        id: tip
    }

    MouseArea {
        id: mouse
        objectName: "blfLineMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        drag.target: dragProxy
        onPressed: line.pressed(mouse.modifiers, mouse.button)
        onDoubleClicked: {
            if (line.state === "lineRinging" && rootWindow.allowPickup)
                rootWindow.pickupBlfCall(line.contact)
        }
        onContainsMouseChanged: {
            if (containsMouse && line.callingText !== "")
                tip.showToolTip(line.callingText)
            else
                tip.hideToolTip()
        }
    }

    // What a drag of the selected lines carries.
    Item {
        id: dragProxy
        width: line.width
        height: line.height
        Drag.active: mouse.drag.active
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.mimeData: { "application/kelo.contact": blfSelectionHandler ? blfSelectionHandler.selectionAsString() : "" }
        Drag.onDragFinished: {
            x = 0
            y = 0
        }
    }

    Rectangle {
        id: answerButton
        objectName: "blfAnswerButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: line.state === "lineRinging" && rootWindow.allowPickup
        width: answerText.implicitWidth + 16
        height: 20
        radius: 4
        color: newKeloStyle.getColor("PrimaryButton")
        Accessible.role: Accessible.Button
        Accessible.name: answerText.text
        Accessible.onPressAction: rootWindow.pickupBlfCall(line.contact)

        Text {
            id: answerText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: qsTr("Answer") + rootWindow.languageChangeProperty
            color: newKeloStyle.getColor("PrimaryButtonReverse")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
        }

        MouseArea {
            anchors.fill: parent
            onClicked: rootWindow.pickupBlfCall(line.contact)
        }
    }

    DropArea {
        objectName: "blfDropArea"
        anchors.fill: parent
        keys: [DragHelper.contactFormat, DragHelper.activeCommContactFormat]
        onEntered: drag.accepted = !!blfContactsDragDropHandler
            && blfContactsDragDropHandler.checkDropAllowed(line.contact, DragHelper.draggedIds(drag))
        onDropped: {
            if (blfContactsDragDropHandler)
                blfContactsDragDropHandler.handleDrop(line.contact, DragHelper.draggedIds(drop))
        }
    }
}
