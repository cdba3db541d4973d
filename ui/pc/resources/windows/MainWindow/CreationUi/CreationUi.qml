import QtQuick 2.15

// The "New..." tab (creationUiData, a Utils::CreationUiData): the row of modes and, under it, the
// page of the selected mode. New Contact shows the contact card in adding mode.
FocusScope {
    id: creationUi
    objectName: "creationUi"

    // Values of CreationUiModes.Mode.
    readonly property int newChat: 0
    readonly property int newContact: 1
    readonly property int newGroup: 2
    readonly property int newMyRoomInvitation: 3

    readonly property QtObject modes: creationUiData ? creationUiData.creationUiModes : null
    readonly property int selectedMode: modes ? modes.selectedMode : -1
    readonly property alias page: pageLoader.item

    function pageSource(mode) {
        switch (mode) {
        case newChat: return "CreateChatUi.qml"
        case newContact: return "qrc:/windows/CommunicationsWindow/ContactCard/ContactCard.qml"
        case newGroup: return "CreateGroupUi.qml"
        case newMyRoomInvitation: return "CreateMyRoomInvitationUi.qml"
        }
        // Without a tab there is no mode to show.
        if (modes)
            console.assert(false, "Unsupported mode: " + mode)
        return ""
    }

    function setDefaultFocus() {
        if (!pageLoader.item)
            return
        if (selectedMode === newContact)
            pageLoader.item.forceActiveFocus()
        else
            pageLoader.item.setDefaultFocus()
    }

    implicitWidth: 600
    implicitHeight: 500

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    CreationUiViewSelection {
        id: modeRow
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Loader {
        id: pageLoader
        objectName: "creationPage"
        anchors { left: parent.left; right: parent.right; top: modeRow.bottom; bottom: parent.bottom }
        focus: true
        source: creationUi.pageSource(creationUi.selectedMode)
        onLoaded: {
            if (creationUi.selectedMode === creationUi.newContact) {
                item.contactCardData = creationUiData.contactCardData
                item.shownInInfoPane = false
            }
            creationUi.setDefaultFocus()
        }
    }
}
