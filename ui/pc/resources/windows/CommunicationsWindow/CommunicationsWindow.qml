import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import "../MainWindow/TabbedCommunications"

// A window of one tab: the tab itself on top (it can be dragged back into the main window's
// strip), then the session's page or the "New..." tab. The window publishes commsSessionUiData,
// creationUiData and tabData; exactly one of the first two is set.
QControls.Window {
    id: commsRoot
    objectName: "commsRoot"

    readonly property bool hasTab: commsSessionUiData !== null || creationUiData !== null
    // The context objects under names of their own: the tab has properties of the same names.
    readonly property QtObject shownTab: hasTab ? tabData : null
    readonly property QtObject shownSession: commsSessionUiData
    readonly property var menuStore: commsSessionUiData !== null ? commsSessionUiData.menuBarHandler : null

    menuModel: menuStore ? menuStore.menuModel : null
    windowContext: menuStore ? menuStore.windowContext : -1
    width: 603
    height: 568

    function setDefaultFocus() {
        if (page.item)
            page.item.setDefaultFocus()
    }

    Component.onCompleted: {
        if (!hasTab)
            console.error("No commsSessionUiData or creationUiData available")
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    CommunicationTab {
        id: tab
        objectName: "windowTab"
        anchors { left: parent.left; top: parent.top }
        visible: commsRoot.hasTab && !rootWindow.isFullscreen && !AppInfo.isLiveMeetingVariant
        height: visible ? 36 : 0
        maxAvailableWidth: Math.min(parent.width, 272)
        usedInCommsWindow: true
        tabData: commsRoot.shownTab
        commsSessionUiData: commsRoot.shownSession
        itemType: commsRoot.shownSession !== null ? TabbedCommunicationsModel.CommsSessionTab
                                                  : TabbedCommunicationsModel.CreationUiTab
        tabsModel: rootWindow.tabbedCommunicationsModel
    }

    // The live-meeting variant has no main window: its errors show here, and the session's menu
    // entries are voted on here.
    Loader {
        id: errorRow
        objectName: "errorInfoLoader"
        anchors { left: parent.left; right: parent.right; top: tab.bottom }
        height: item ? item.height : 0
        active: commsRoot.hasTab && AppInfo.isLiveMeetingVariant
        source: "qrc:/windows/MainWindow/ErrorInfo/ErrorInfo.qml"
        onLoaded: item.model = Qt.binding(function() { return errorInfoModel })
    }

    Loader {
        objectName: "actionsEnablerLoader"
        active: commsRoot.shownSession !== null && AppInfo.isLiveMeetingVariant
        source: "qrc:/modules/Quorvel/Utils/ActionsEnabler.qml"
    }

    Loader {
        id: page
        objectName: "windowPage"
        anchors { left: parent.left; right: parent.right; top: errorRow.bottom; bottom: parent.bottom }
        focus: true
        source: commsSessionUiData !== null ? "CommunicationUi.qml"
                : creationUiData !== null ? "qrc:/windows/MainWindow/CreationUi/CreationUi.qml" : ""
        onLoaded: item.setDefaultFocus()
    }
}
