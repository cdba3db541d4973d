import QtQuick 2.15
import QtQuick.Window 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Utils 2.0 as QUtils
import "Contacts"
import "ErrorInfo"
import "Views"
import "TabbedCommunications"
import "Presence"

// The signed-in main window's scene: the error banners at the top, the user and the web banner
// beneath, the left pane of view buttons, and the view chosen there. The item "activeView" owns
// the view state; the window follows its state changes and sets it through its show slots.
QControls.Window {
    id: mainRoot
    objectName: "mainRoot"

    // Voicemail messages waiting; the window sets it.
    property int voiceMailMessagesCount: 0

    readonly property var menuStore: menuBarHandler
    readonly property var config: configXml
    readonly property string view: activeView.state
    readonly property bool searchShown: view === "contactsView" || view === "roomsView" || view === "directoryView"
    readonly property var bannerLoader: config ? config.bannerUrlLoader : null
    readonly property int bannerHeight: config ? config.bannerHeight : 0
    readonly property bool bannerShown: bannerLoader !== null && bannerLoader.url.toString() !== "" && bannerHeight > 0
        && (!bannerLoader.ostrel || rootWindow.ostrelEnabled === true)
    // The states of "activeView" by left-pane button type.
    readonly property var viewOfButton: ["contactsView", "roomsView", "callHistoryView", "chatHistoryView",
        "dialpadView", "directoryView", "webButtonView", "ostrelView", "settingsView"]
    readonly property int settingsButtonType: 8

    // Models::TabbedCommunicationsModel: the window widens for its tabs while it has any.
    readonly property QtObject tabsModel: rootWindow.tabbedCommunicationsModel
    property bool tabsShown: false
    // The list at its narrowest still shows the call buttons the configuration enables.
    readonly property int leftMinimumWidth: 252 + Math.floor((buttonAllowance(config && config.transferButtonEnabled, "transfer")
                                                              + buttonAllowance(config && config.conferenceButtonEnabled, "conference")
                                                              + buttonAllowance(config && config.callParkButtonEnabled, "park")) / 2)
    // The window's lowest height: the window's minimum, at most the usable part of the screen.
    property int sceneMinimumHeight: 0
    readonly property int largestWidth: (1 << 24) - 1
    property int previousCommunicationAreaWidth: rootWindow.communicationAreaWidth
    // Where the window stood before it widened, to go back there when the tabs close.
    property point __narrowPosition
    property var __narrowScreen

    menuModel: menuStore ? menuStore.menuModel : null
    windowContext: menuStore ? menuStore.windowContext : -1
    width: 360
    height: 640

    // ---- called by the window by name
    function clearSearchField() { searchBar.clear() }
    function setSearchFieldFocused() { searchBar.focusInput() }
    function windowResized() { rootWindow.hideContactMouseOver() }
    function activateOstrelView() { activeView.state = "ostrelView" }
    function moveFocusToHistoryContainerItem() {
        if (chatHistoryLoader.item && chatHistoryLoader.visible)
            chatHistoryLoader.item.selectFirstEntry()
        else if (callHistoryLoader.item && callHistoryLoader.visible)
            callHistoryLoader.item.selectFirstEntry()
    }

    // Widens the window for the communications area, or narrows it back to the list.
    function showTabs(show) {
        if (show === tabsShown || rootWindow.isFullscreen)
            return
        if (show) {
            __narrowPosition = Qt.point(rootWindow.x, rootWindow.y)
            __narrowScreen = rootWindow.getCurrentScreen()
            rootWindow.maximumWidth = largestWidth
            tabsShown = true
            var screenWidth = rootWindow.getScreenSize().width
            rootWindow.width = Math.min(rootWindow.leftAreaWidth + rootWindow.communicationAreaWidth + 1, screenWidth)
            rootWindow.minimumWidth = Math.min(leftArea.width + tabArea.implicitWidth,
                                               rootWindow.getUsableScreenSize().width)
            rootWindow.ensureWindowFitsScreen(Qt.size(rootWindow.width, rootWindow.height))
        } else {
            var narrowWidth = rootWindow.leftAreaWidth
            rootWindow.minimumWidth = leftMinimumWidth
            tabsShown = false
            rootWindow.width = narrowWidth
            rootWindow.maximumWidth = rootWindow.maxWidthExcludingTabs
            if (__narrowScreen === rootWindow.getCurrentScreen()) {
                rootWindow.x = __narrowPosition.x
                rootWindow.y = __narrowPosition.y
            }
        }
    }

    function buttonAllowance(enabled, name) {
        if (!enabled)
            return 0
        return rootWindow.getImageWidth(brandedImgs.pathPrefix() + "windows/MainWindow/ActiveCommunications/activecommunication_"
                                        + name + "_normal.png")
    }

    function updateMinimumHeight() {
        var height = Math.min(rootWindow.getMinimumHeight(), rootWindow.getUsableScreenSize().height)
        if (height === sceneMinimumHeight)
            return
        var atMinimum = rootWindow.height <= rootWindow.minimumHeight
        sceneMinimumHeight = height
        rootWindow.minimumHeight = height
        if (!rootWindow.isFullscreen && (atMinimum || rootWindow.height < height))
            rootWindow.height = height
    }

    Component.onCompleted: {
        updateMinimumHeight()
        rootWindow.minimumWidth = leftMinimumWidth
        rootWindow.maximumWidth = rootWindow.maxWidthExcludingTabs
        restoreLastView()
    }

    // The view of the button last used opens, so the view and the list the window chose agree.
    function restoreLastView() {
        var buttons = rootWindow.leftpaneButtonsModel
        if (!buttons || buttons.lastActiveView < 0 || buttons.lastActiveView >= viewOfButton.length)
            return
        activeView.buttonIndex = buttons.lastActiveIndex
        activeView.state = viewOfButton[buttons.lastActiveView]
    }

    function showButtonView(buttonType, buttonIndex) {
        if (buttonType < 0 || buttonType >= viewOfButton.length)
            return
        activeView.buttonIndex = buttonIndex
        activeView.state = viewOfButton[buttonType]
        if (buttonType !== settingsButtonType && rootWindow.leftpaneButtonsModel)
            rootWindow.leftpaneButtonsModel.setLastActiveView(buttonType, buttonIndex)
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Item {
        id: leftArea
        objectName: "leftArea"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        // The list fills the window while no tab is open; beside the tabs it keeps its width. A
        // full-screen session has the window to itself.
        visible: !rootWindow.isFullscreen
        width: rootWindow.isFullscreen ? 0
               : mainRoot.tabsShown ? Math.min(rootWindow.maxWidthExcludingTabs,
                                               Math.max(mainRoot.leftMinimumWidth, rootWindow.leftAreaWidth))
               : parent.width
        // Only the normal width the user sees is kept: not the scene's first sizes before the
        // window shows, nor a maximised or full-screen width.
        onWidthChanged: {
            if (rootWindow.visible && !rootWindow.isFullscreen && rootWindow.visibility !== Window.Maximized)
                rootWindow.leftAreaWidth = width
        }

        ErrorInfo {
            id: errorBanner
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            model: errorInfoModel
        }

        OwnContactHeader {
            id: ownHeader
            anchors.top: errorBanner.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            contact: rootWindow.ownContact
            presenceEnabled: !!mainRoot.config && mainRoot.config.presenceEnabled
            locationEnabled: !!mainRoot.config && mainRoot.config.locationEnabled
            fallbackName: rootWindow.displayName
        }

        // The availability settings of a personal-assistant state, over the list below the header.
        AdvancedPresence {
            id: advancedPresence
            objectName: "advancedPresence"
            anchors.top: ownHeader.bottom
            anchors.left: parent.left
            z: 10
            visible: rootWindow.showNordicPresenceDialog
            presence: ownHeader.presence
            onVisibleChanged: {
                if (visible) {
                    open()
                    forceActiveFocus()
                }
            }
            onClosed: rootWindow.showNordicPresenceDialog = false
        }

        Loader {
            id: bannerArea
            objectName: "bannerArea"
            anchors.top: ownHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: active ? mainRoot.bannerHeight : 0
            active: mainRoot.bannerShown
            source: "Banner.qml"
            onLoaded: item.urlLoader = Qt.binding(function() { return mainRoot.bannerLoader })
        }

        LeftPane {
            id: leftPane
            anchors.top: bannerArea.bottom
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            buttons: rootWindow.leftpaneButtonsSorted
            badges: badgeHandler
            callSettings: rootWindow.callSettingsToolbarHelper
            myRoomShown: rootWindow.hasMyRoom
            myRoomAvailable: myRoomEnabler.myRoomAvailable
            onMyRoomClicked: rootWindow.startMyRoom("")
            onMyRoomMenuRequested: menuHandler.showMyRoomMenu(true)
            currentType: mainRoot.viewOfButton.indexOf(mainRoot.view)
            currentIndex: mainRoot.view === "webButtonView" ? activeView.buttonIndex : 0
            onButtonClicked: mainRoot.showButtonView(buttonType, buttonIndex)
        }

        Item {
            id: viewArea
            anchors.top: bannerArea.bottom
            anchors.left: leftPane.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            SearchBar {
                id: searchBar
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? 48 : 0
                visible: mainRoot.searchShown
                rooms: mainRoot.view === "roomsView"
                enabled: !(mainRoot.view === "directoryView" && rootWindow.enterpriseSearching === true && text === "")
                placeholder: (rooms ? qsTr("Search Rooms")
                                    : enabled ? qsTr("Search and Dial") : qsTr("Directory loading, please wait"))
                             + rootWindow.languageChangeProperty
            }

            Text {
                id: offlineNotice
                objectName: "offlineNotice"
                anchors.top: searchBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? implicitHeight + 8 : 0
                visible: !AppInfo.networkAvailable && text !== ""
                textFormat: Text.PlainText
                text: (mainRoot.view === "contactsView" ? qsTr("Some contacts may not be listed while offline.")
                       : mainRoot.view === "chatHistoryView" ? qsTr("Access to chat history may be limited while offline.")
                       : "") + rootWindow.languageChangeProperty
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                color: newKeloStyle.getColor("SecondaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeNormal
            }

            ExecutiveSelector {
                id: executiveSelector
                anchors.top: offlineNotice.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                model: rootWindow.executivesModel
                height: visible ? rootWindow.executiveSelectorHeight : 0
                visible: model !== null && count > 1 && (mainRoot.view === "contactsView" || mainRoot.view === "dialpadView")
            }

            ActiveCommsList {
                id: activeCommsList
                anchors.top: executiveSelector.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                model: activeModel
                popupHandler: menuHandler
                selectionHandler: activeSelectionHandler
                dropHandler: commsDragDropHandler
            }

            // The running meetings: the user's own room, rooms joined and live meetings.
            ActiveCommsList {
                id: activeMeetingsList
                objectName: "activeMeetingsList"
                anchors.top: activeCommsList.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                model: activeMeetingsModel
                popupHandler: menuHandler
                selectionHandler: activeMeetingsSelectionHandler
                dropHandler: commsDragDropHandler
                raisesOnDoubleClick: true
            }

            Item {
                id: activeView
                objectName: "activeView"
                anchors.top: activeMeetingsList.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                // The web button that "webButtonView" shows; 0 for the other views.
                property int buttonIndex: 0

                state: "contactsView"
                states: [
                    State { name: "contactsView" },
                    State { name: "roomsView" },
                    State { name: "callHistoryView" },
                    State { name: "chatHistoryView" },
                    State { name: "dialpadView" },
                    State { name: "directoryView" },
                    State { name: "webButtonView" },
                    State { name: "ostrelView" },
                    State { name: "settingsView" }
                ]

                onStateChanged: {
                    console.info("State changed: " + state)
                    if (state === "callHistoryView" && rootWindow.timelinefilterflag === 1)
                        rootWindow.fetchCallLogs()
                    if (state === "roomsView" && chatRoomsFilter)
                        chatRoomsFilter.clearAndFetchRooms()
                }

                ViewLoader {
                    id: contactsLoader
                    viewName: "contactsView"
                    shownView: activeView.state
                    sourceComponent: ContactsView { }
                }
                ViewLoader {
                    viewName: "directoryView"
                    shownView: activeView.state
                    sourceComponent: ContactsView { directory: true }
                }
                ViewLoader {
                    viewName: "roomsView"
                    shownView: activeView.state
                    sourceComponent: RoomsView { }
                }
                ViewLoader {
                    id: callHistoryLoader
                    viewName: "callHistoryView"
                    shownView: activeView.state
                    sourceComponent: HistoryView {
                        active: callHistoryLoader.visible
                        voiceMailCount: mainRoot.voiceMailMessagesCount
                    }
                }
                ViewLoader {
                    id: chatHistoryLoader
                    viewName: "chatHistoryView"
                    shownView: activeView.state
                    sourceComponent: HistoryView {
                        chat: true
                        active: chatHistoryLoader.visible
                    }
                }
                ViewLoader {
                    viewName: "dialpadView"
                    shownView: activeView.state
                    sourceComponent: DialpadView { }
                }
                ViewLoader {
                    viewName: "webButtonView"
                    shownView: activeView.state
                    sourceComponent: WebButtonView { buttonIndex: activeView.buttonIndex }
                }
                ViewLoader {
                    viewName: "ostrelView"
                    shownView: activeView.state
                    sourceComponent: OstrelView { }
                }
                ViewLoader {
                    viewName: "settingsView"
                    shownView: activeView.state
                    sourceComponent: SettingsView { onLeaveRequested: mainRoot.restoreLastView() }
                }
            }
        }

        // A tab detached into its own window can be dropped back while no tab is open.
        DropArea {
            objectName: "leftAreaTabDropArea"
            anchors.fill: parent
            enabled: !mainRoot.tabsShown
            keys: ["kelo/communication-tab"]
            onDropped: drop.accept(Qt.MoveAction)
        }
    }

    Rectangle {
        id: splitter
        anchors { left: leftArea.right; top: parent.top; bottom: parent.bottom }
        width: mainRoot.tabsShown ? 1 : 0
        visible: mainRoot.tabsShown
        color: newKeloStyle.getColor("Separators")
    }

    TabbedCommunicationView {
        id: tabArea
        objectName: "communicationsArea"
        anchors { left: splitter.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        visible: mainRoot.tabsShown
        tabsModel: mainRoot.tabsModel
        onWidthChanged: {
            if (width <= 0 || !visible || !rootWindow.visible || rootWindow.isFullscreen || rootWindow.visibility === Window.Maximized)
                return
            mainRoot.previousCommunicationAreaWidth = rootWindow.communicationAreaWidth
            rootWindow.communicationAreaWidth = width
        }
    }

    // Open My Room of the menu bar, and the my-room button, follow the chat and the room.
    QUtils.MyRoomEnabler {
        id: myRoomEnabler
    }

    // One enabler per communication votes on that communication's menu entries, wherever the
    // communication is shown; each reads its row's commsSessionUiData.
    Repeater {
        objectName: "communicationActionsEnablers"
        model: rootWindow.communicationsModel
        delegate: QUtils.ActionsEnabler {}
    }

    Connections {
        target: mainRoot.tabsModel
        function onHasSessionsChanged(hasSessions) { mainRoot.showTabs(hasSessions) }
    }

    Connections {
        target: rootWindow
        function onScreenChanged() { mainRoot.updateMinimumHeight() }
        function onIsFullscreenChanged() {
            if (!rootWindow.isFullscreen)
                mainRoot.showTabs(mainRoot.tabsModel !== null && mainRoot.tabsModel.count > 0)
        }
        function onVisibilityChanged(visibility) {
            // Maximising keeps the width the user gave the tabs.
            if (visibility === Window.Maximized && mainRoot.tabsShown)
                rootWindow.communicationAreaWidth = mainRoot.previousCommunicationAreaWidth
        }
    }
}
