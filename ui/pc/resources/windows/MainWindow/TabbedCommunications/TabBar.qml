import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import "unread.js" as Unread

// The bar of the main window's communication tabs. The tabs that do not fit the bar are
// disabled, lie beyond its visible part and are listed in the overflow button's menu.
Item {
    id: bar
    objectName: "tabBar"

    // Models::TabbedCommunicationsModel
    property QtObject model: null
    readonly property int count: model !== null ? model.count : 0
    readonly property int minimumTabWidth: 136
    readonly property int availableWidth: width - overflowButton.width
    readonly property int tabsThatFit: Math.max(0, Math.floor(availableWidth / minimumTabWidth))
    readonly property int visibleTabs: Math.min(tabsThatFit, count)
    // The tabs that fit when the bar last settled; rows from it on are hidden. Until the bar
    // first settles every tab counts as fitting.
    property int fittingTabs: 1 << 30
    readonly property int tabWidth: count === 1 ? Math.round(width / 2)
        : Math.max(minimumTabWidth, Math.floor(availableWidth / Math.max(1, visibleTabs)))
    readonly property bool overflowShown: count > fittingTabs
    readonly property bool hiddenUnread: {
        for (var row = fittingTabs; row < tabs.count; ++row) {
            var tab = tabs.itemAt(row)
            if (tab !== null && tab.showsUnread)
                return true
        }
        return false
    }
    readonly property alias overflowMenu: overflowMenu

    function currentRow() {
        for (var row = 0; row < tabs.count; ++row) {
            var tab = tabs.itemAt(row)
            if (tab !== null && tab.tabData !== null && tab.tabData.isActiveTab)
                return row
        }
        return -1
    }

    // The tab right (step 1) or left (step -1) of the current one, wrapping; a hidden one opens
    // the overflow menu instead.
    function selectAdjacent(step) {
        if (count === 0)
            return
        var row = (currentRow() + step + count) % count
        var tab = tabs.itemAt(row)
        if (tab === null)
            return
        if (tab.tabFitsInBar)
            model.setCurrentIndex(row)
        else
            openOverflowMenu()
    }

    function openOverflowMenu() {
        overflowMenu.__visualItem = overflowButton
        overflowMenu.__popup(Qt.rect(overflowButton.width / 2, overflowButton.height / 2, 0, 0), -1)
    }

    // The current tab that no longer fits takes the last visible place.
    function settle() {
        fittingTabs = tabsThatFit
        var row = currentRow()
        if (row >= fittingTabs && visibleTabs > 0) {
            model.moveTab(row, visibleTabs - 1)
            model.setCurrentIndex(visibleTabs - 1)
        }
        if (overflowMenu.__popupVisible && count <= fittingTabs)
            overflowMenu.__dismissAndDestroy()
    }

    height: rootWindow.isFullscreen ? 0 : 36
    visible: height > 0
    clip: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Communication tabs")

    onTabsThatFitChanged: settleTimer.restart()
    onCountChanged: settleTimer.restart()

    Timer {
        id: settleTimer
        interval: 10
        onTriggered: bar.settle()
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("UnselectedTabBackground")
    }

    Item {
        id: tabArea
        objectName: "tabArea"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: bar.availableWidth
        clip: true

        Row {
            id: tabRow
            height: parent.height

            Repeater {
                id: tabs
                model: bar.model

                CommunicationTab {
                    tabData: model.tabData
                    commsSessionUiData: model.commsSessionUiData
                    itemType: model.itemType
                    tabIndex: index
                    tabsModel: bar.model
                    tabFitsInBar: index < bar.fittingTabs
                    showRightDivider: index < bar.visibleTabs - 1
                    maxAvailableWidth: index === bar.visibleTabs - 1 && bar.count > 1
                                       ? Math.max(bar.tabWidth, bar.availableWidth - index * bar.tabWidth)
                                       : bar.tabWidth

                    // A hidden tab made current elsewhere comes to the front.
                    onIsCurrentChanged: {
                        if (isCurrent && !tabFitsInBar)
                            bar.model.setCurrentTab(tabData, true)
                    }
                }
            }
        }

        // The free space right of the tabs takes a tab to the end.
        DropArea {
            id: freeSpace
            objectName: "freeSpaceDropArea"
            anchors { left: tabRow.right; right: parent.right; top: parent.top; bottom: parent.bottom }
            keys: ["kelo/communication-tab"]
            onDropped: drop.accept(Qt.MoveAction)

            Rectangle {
                width: 3
                height: parent.height
                visible: freeSpace.containsDrag
                color: newKeloStyle.getColor("SelectedTab")
            }
        }
    }

    QControls.Button {
        id: overflowButton
        objectName: "overflowButton"
        anchors { right: parent.right; top: parent.top }
        visible: bar.overflowShown
        width: visible ? bar.height : 0
        height: bar.height
        active: bar.hiddenUnread
        useHoverBackground: true
        image_base: brandedImgs.pathPrefix() + (overflowMenu.__popupVisible ? "windows/MainWindow/Tabs/tab_overflow_down"
                                                                            : "windows/MainWindow/Tabs/tab_overflow_right")
        Accessible.name: qsTr("More")
        onClicked: bar.openOverflowMenu()

        HoverHandler {
            onHoveredChanged: hovered ? toolTip.showToolTip(qsTr("More")) : toolTip.hideToolTip()
        }
    }

    ToolTip {
        id: toolTip
    }

    QControls.ControlsMenu {
        id: overflowMenu

        Instantiator {
            model: bar.model
            delegate: QC1.MenuItem {
                readonly property QtObject uiData: model.commsSessionUiData
                readonly property QtObject call: uiData !== null && uiData.session !== null ? uiData.session.call : null
                readonly property int unread: Unread.count(uiData)
                readonly property string title: model.tabData !== null ? model.tabData.title : ""
                visible: index >= bar.fittingTabs
                // The title is a name from outside: its "&" is no mnemonic, nor is a "%2" in it
                // a place for the count.
                readonly property string shownTitle: title.replace(/&/g, "&&")
                text: unread > 0 ? shownTitle + " (" + unread + ")" : shownTitle
                iconSource: call === null ? ""
                    : brandedImgs.pathPrefix() + (call.type === Call.Video || call.type === Call.VideoConference
                                                  || call.type === Call.VideoShareSending
                                                  || call.type === Call.VideoShareReceiving
                                                  ? "windows/MainWindow/Tabs/video.png"
                                                  : "windows/MainWindow/Tabs/audio_call.png")
                onTriggered: bar.model.setCurrentTab(model.tabData, true)
            }
            onObjectAdded: overflowMenu.insertItem(index, object)
            onObjectRemoved: overflowMenu.removeItem(object)
        }
    }
}
