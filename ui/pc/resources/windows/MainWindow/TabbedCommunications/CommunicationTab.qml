import QtQuick 2.15
import QtQuick.Window 2.15
import Quorvel 2.0
import Quorvel.Utils 2.0 as QUtils
import "unread.js" as Unread

// One tab of a communications tab strip: icon, title, the unread-messages badge of a session and
// the close button. Pressing it makes it current; dragging it moves it within the strip, out
// into a window of its own, or (from a communications window) back into the main window.
FocusScope {
    id: tab
    objectName: "communicationTab"

    // The tab's data and its kind (TabbedCommunicationsModel.ItemType); a communications window
    // gives its own context objects.
    property QtObject tabData: null
    property QtObject commsSessionUiData: null
    property int itemType: -1
    // The tab's row in the strip; -1 in a communications window.
    property int tabIndex: -1
    property QtObject tabsModel: null
    property bool usedInCommsWindow: false
    // The width the title may use, with the fixed parts of the tab.
    property int maxAvailableWidth: 136
    property bool showRightDivider: false
    // Set by the bar: whether the tab lies within the visible part of the bar.
    property bool tabFitsInBar: true

    readonly property bool isCurrent: usedInCommsWindow || (tabData !== null && tabData.isActiveTab)
    readonly property string title: tabData !== null ? tabData.title : ""
    readonly property QtObject session: commsSessionUiData !== null ? commsSessionUiData.session : null
    readonly property int unreadCount: Unread.count(commsSessionUiData)
    // An add-in that took the chat away takes the badge with it.
    readonly property bool showsUnread: unreadCount > 0 && (session === null || !session.hasApiDisabledAction(Action.Chat))
    readonly property string unreadText: Unread.badgeText(unreadCount)

    // 0: no drop marker, 1: on the left edge, 2: on the right edge.
    property int __dropMarker: 0

    function select() {
        if (usedInCommsWindow || tabsModel === null || tabData === null)
            return
        if (!tabData.isActiveTab)
            tabsModel.setCurrentIndex(tabIndex)
        if (commsSessionUiData !== null && commsSessionUiData.historyLinksModel !== null)
            commsSessionUiData.historyLinksModel.initializeLinks()
    }

    // The end of a drag this tab started, with the action the drop target took.
    function dragFinished(dropAction) {
        if (tabsModel === null)
            return
        if (!usedInCommsWindow && dropAction !== Qt.MoveAction) {
            tabsModel.setDraggedTabData(null)
            tabData.detachTab()
        } else if (dropAction !== Qt.IgnoreAction) {
            tabsModel.finalizeDragAsync()
        } else {
            tabsModel.setDraggedTabData(null)
        }
    }

    width: maxAvailableWidth
    height: 36
    enabled: usedInCommsWindow || tabFitsInBar
    activeFocusOnTab: true

    Accessible.role: Accessible.PageTab
    Accessible.name: unreadCount > 0
                     ? qsTr("%1, %2 %3.").arg(title).arg(unreadCount)
                           .arg(unreadCount === 1 ? qsTr("new unread message") : qsTr("new unread messages"))
                     : title
    Accessible.onPressAction: select()

    Keys.onReturnPressed: select()
    Keys.onEnterPressed: select()
    Keys.onSpacePressed: select()

    Rectangle {
        objectName: "tabBackground"
        anchors.fill: parent
        color: tab.isCurrent ? newKeloStyle.getColor("ContentBackground") : newKeloStyle.getColor("UnselectedTabBackground")
    }

    Rectangle {
        objectName: "currentBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 4
        visible: tab.isCurrent
        color: newKeloStyle.getColor("SelectedTab")
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        visible: !tab.isCurrent
        color: newKeloStyle.getColor("UnselectedTabSeparators")
    }

    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8 }
        width: 1
        visible: tab.showRightDivider
        color: newKeloStyle.getColor("Separators")
    }

    Image {
        id: icon
        objectName: "tabIcon"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        readonly property string path: tab.tabData !== null ? tab.tabData.iconPath : ""
        visible: path !== ""
        source: path
        width: visible ? implicitWidth / 2 : 0
        height: visible ? implicitHeight / 2 : 0
    }

    Text {
        id: titleText
        objectName: "tabTitle"
        anchors {
            left: icon.visible ? icon.right : tab.left; leftMargin: icon.visible ? 6 : 10
            right: badge.visible ? badge.left : closeButton.left; rightMargin: 6
            verticalCenter: parent.verticalCenter
        }
        text: tab.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
        color: tab.isCurrent ? newKeloStyle.getColor("PrimaryContentText") : newKeloStyle.getColor("UnselectedTabText")
    }

    Rectangle {
        id: badge
        objectName: "unreadBadge"
        anchors { right: closeButton.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
        visible: tab.showsUnread
        width: Math.max(16, badgeText.implicitWidth + 8)
        height: 16
        radius: 8
        color: newKeloStyle.getColor("BadgeBackground")

        Text {
            id: badgeText
            objectName: "unreadBadgeText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: tab.unreadText
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeTiny
            color: newKeloStyle.getColor("BadgeText")
        }
    }

    MouseArea {
        id: mouse
        objectName: "tabMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        drag.target: dragProxy
        drag.threshold: 8
        property real pressX: 0
        property real pressY: 0
        onPressed: {
            pressX = mouse.x
            pressY = mouse.y
            tab.select()
            if (tab.visible && tab.Window.window !== null && tab.Window.window.visible)
                tab.grabToImage(function(result) {
                    dragProxy.Drag.imageSource = result.url
                    snapshot.source = result.url
                })
        }
        onContainsMouseChanged: {
            if (containsMouse)
                toolTip.showToolTip(tab.title)
            else
                toolTip.hideToolTip()
        }
    }

    Image {
        id: closeButton
        objectName: "closeButton"
        anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
        width: 13
        height: 13
        sourceSize.width: 13
        sourceSize.height: 13
        visible: tab.isCurrent || mouse.containsMouse || closeMouse.containsMouse
        readonly property string wanted: brandedImgs.pathPrefix() + "controls/CloseButton/close_normal.png"
        source: qmlHelper.checkResource(wanted) ? wanted : ""
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.description: qsTr("Close %1").arg(tab.title)
        Accessible.onPressAction: tab.tabData.closeUi()

        MouseArea {
            id: closeMouse
            anchors.fill: parent
            anchors.margins: -3
            hoverEnabled: true
            onClicked: tab.tabData.closeUi()
            onContainsMouseChanged: {
                if (containsMouse)
                    toolTip.showToolTip(qsTr("Close"))
                else
                    toolTip.hideToolTip()
            }
        }
    }

    ToolTip {
        id: toolTip
    }

    // What the system drag carries; it follows the pointer only while dragged.
    Item {
        id: dragProxy
        width: tab.width
        height: tab.height
        Drag.active: mouse.drag.active
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction
        Drag.mimeData: {
            "kelo/communication-tab": String(tab.usedInCommsWindow ? -1 : tab.tabIndex),
            "kelo/overridden-drop-action": String(tab.usedInCommsWindow ? Qt.IgnoreAction : Qt.MoveAction)
        }
        Drag.onDragStarted: {
            if (tab.tabsModel !== null)
                tab.tabsModel.setDraggedTabData(tab.tabData)
        }
        Drag.onDragFinished: {
            if (tab.usedInCommsWindow && dropAction === Qt.IgnoreAction)
                tab.slideBack()
            else
                dragProxy.stayHome()
            tab.dragFinished(dropAction)
        }

        function stayHome() {
            x = 0
            y = 0
        }

        // The tab's picture, shown only while a refused drag slides back.
        Image {
            id: snapshot
            objectName: "slideBackSnapshot"
            visible: slideBackAnimation.running
        }

        ParallelAnimation {
            id: slideBackAnimation
            objectName: "slideBackAnimation"
            NumberAnimation { target: dragProxy; property: "x"; to: 0; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { target: dragProxy; property: "y"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    // A communications window's tab dropped where nothing takes it slides back from the pointer.
    function slideBack() {
        var window = tab.Window.window
        if (window !== null) {
            var pointer = window.pointerPosition()
            var local = tab.mapFromItem(null, pointer.x, pointer.y)
            dragProxy.x = local.x - mouse.pressX
            dragProxy.y = local.y - mouse.pressY
        }
        slideBackAnimation.restart()
    }

    DropArea {
        objectName: "tabDropArea"
        anchors.fill: parent
        enabled: !tab.usedInCommsWindow
        keys: ["kelo/communication-tab"]
        onPositionChanged: tab.__dropMarker = drag.x < tab.width / 2 ? 1 : 2
        onExited: tab.__dropMarker = 0
        onDropped: {
            drop.accept(Qt.MoveAction)
            tab.tabsModel.setDragTargetTabData(tab.tabData, drop.x < tab.width / 2)
            tab.__dropMarker = 0
        }
    }

    // The strip's tabs are the window's active communications: contacts dropped on a session's
    // tab join, or are transferred to, its session once the user agreed.
    QUtils.ActiveCommunicationDropArea {
        objectName: "tabContactDropArea"
        anchors.fill: parent
        session: tab.session
        dropHandler: commsDragDropHandler
    }

    Rectangle {
        objectName: "dropMarker"
        width: 3
        height: parent.height
        x: tab.__dropMarker === 1 ? 0 : parent.width - width
        visible: tab.__dropMarker !== 0
        color: newKeloStyle.getColor("SelectedTab")
    }
}
