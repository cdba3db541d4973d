import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls

// Call, voicemail and chat history. The call history has a tab per kind the session offers; the
// chat history shows the chats only. Entering the view sets the window's history filter.
FocusScope {
    id: historyView
    objectName: "historyViewContent"

    // True for the chat history, false for the call side (calls and voicemail).
    property bool chat: false
    // Set while the view is the one shown.
    property bool active: false
    // The call-side filter shown last (calls or voicemail).
    property int callSideFilter: TimelineFilter.Call

    // Voicemail messages waiting, shown on the voicemail tab.
    property int voiceMailCount: 0

    readonly property int chatFilter: TimelineFilter.Chat
    readonly property int shownFilter: rootWindow.timelinefilterflag
    readonly property alias list: list

    function applyFilter() {
        rootWindow.setTimelineFilter(chat ? chatFilter : callSideFilter)
    }

    // Selects the first entry when the history is visible.
    function selectFirstEntry() {
        if (!visible || list.count === 0)
            return
        list.currentIndex = 0
        if (timelineSelectionHandler)
            timelineSelectionHandler.select(0, 0)
        list.forceActiveFocus()
    }

    onActiveChanged: {
        if (active)
            applyFilter()
    }
    onShownFilterChanged: {
        if (shownFilter === TimelineFilter.Call || shownFilter === TimelineFilter.VoiceMail)
            callSideFilter = shownFilter
    }

    Row {
        id: tabs
        objectName: "historyTabs"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: historyView.chat ? 0 : 36
        visible: !historyView.chat

        Repeater {
            id: tabRepeater
            model: historyView.chat ? null : rootWindow.timelinetabsSorted

            delegate: Rectangle {
                objectName: "historyTab" + model.filterType
                readonly property bool current: model.filterType === historyView.shownFilter
                width: tabs.width / Math.max(1, tabRepeater.count)
                height: tabs.height
                color: newKeloStyle.getColor("ContentBackground")

                Text {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: historyView.tabText(model.filterType) + (model.filterType === TimelineFilter.VoiceMail && historyView.voiceMailCount > 0
                                           ? " (" + historyView.voiceMailCount + ")" : "")
                    color: newKeloStyle.getColor("PrimaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeContent
                    font.bold: parent.current
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    visible: parent.current
                    color: newKeloStyle.getColor("PrimaryButton")
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        historyView.callSideFilter = model.filterType
                        historyView.applyFilter()
                    }
                }
            }
        }
    }

    // The caption of the tab of a filter type, as the tabs model words it.
    function tabText(filterType) {
        var tabs = rootWindow.timelinetabsModel
        if (!tabs)
            return ""
        for (var row = 0; row < tabs.rowCount(); ++row) {
            if (tabs.filterTypeAt(row) === filterType)
                return tabs.getToolTip(row)
        }
        return ""
    }

    // The popup of the selected entries; a right-clicked entry outside the selection is selected
    // first. `item`: opened by keyboard at that row's centre, else at the pointer.
    function openEntryMenu(row, item) {
        if (!menuHandler || !timelineSelectionHandler)
            return
        if (list.currentIndex !== row) {
            list.currentIndex = row
            timelineSelectionHandler.select(row, 0)
        }
        var pos = item ? item.mapToItem(null, item.width / 2, item.height / 2) : Qt.point(0, 0)
        menuHandler.showPopupMenu(true, timelineSelectionHandler.selectionHasAnyMissedEntries(), pos)
    }

    // Runs a row's default action: a voicemail message plays (and so is heard), a fax opens, a
    // chat entry opens its chat, a call entry runs the window's default action (call back).
    function activateEntry(row) {
        if (row < 0 || row >= list.count)
            return
        if (list.currentIndex !== row) {
            list.currentIndex = row
            if (timelineSelectionHandler)
                timelineSelectionHandler.select(row, 0)
        }
        var item = list.itemAtIndex(row)
        var entry = item ? item.entry : null
        if (item && item.entryType === 2 && entry) {
            if (item.fax)
                entry.openFaxMessage()
            else
                entry.playMedia()
            if (item.unheard)
                entry.voiceMailRead()
            return
        }
        // A chat entry reopens its chat, whoever is online; calling back is for call entries.
        if (item && item.entryType === 1) {
            actionsProvider.triggerAction(Action.Chat)
            return
        }
        rootWindow.triggerDefaultAction()
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        focus: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: proxyTimelineModel

        // Delete removes the selected voicemail messages (after asking).
        Keys.onPressed: {
            if (event.key === Qt.Key_Menu && currentItem) {
                historyView.openEntryMenu(currentIndex, currentItem)
                event.accepted = true
            } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && currentItem) {
                historyView.activateEntry(currentIndex)
                event.accepted = true
            }
        }
        Keys.onReleased: {
            if (event.key === Qt.Key_Delete && historyView.shownFilter === TimelineFilter.VoiceMail) {
                rootWindow.handleVoicemailDeleteKeyAction(event.key)
                event.accepted = true
            }
        }

        delegate: HistoryRow {
            width: ListView.view.width
            name: model.display || ""
            address: model.address || ""
            time: model.time
            missed: model.missed === true
            entryType: model.type
            selected: ListView.isCurrentItem
            duration: model.duration || 0
            unheard: model.type === 2 && model.hasNewComms === true
            readonly property var entry: model.entry || null
            readonly property bool fax: model.subType === 2
            onActivated: historyView.activateEntry(index)
            onClicked: {
                // The keys (Enter, Delete, the menu key) then act on the clicked entry.
                list.forceActiveFocus()
                list.currentIndex = index
                if (timelineSelectionHandler)
                    timelineSelectionHandler.select(index, modifiers)
            }
            onContextMenuRequested: historyView.openEntryMenu(index, null)
        }
    }

    QControls.ScrollBar {
        anchors.top: list.top
        anchors.bottom: list.bottom
        anchors.right: parent.right
        flickableArea: list
    }

    Text {
        objectName: "historyEmptyText"
        anchors.centerIn: list
        width: list.width - 48
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: (historyView.chat ? qsTr("No chat history") : qsTr("No history")) + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }
}
