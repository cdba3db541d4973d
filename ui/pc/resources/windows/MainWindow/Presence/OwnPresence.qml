import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls

// The user's availability, location and status text under their name. The availability line
// opens the availability menu; the location line the location dialog; the status text is edited
// in place (one line of at most 160 characters, Escape restores it).
Column {
    id: ownPresence
    objectName: "ownPresence"

    // The own contact's Zelcor::Presence::PresenceData, or null.
    property var presence: null
    property bool presenceEnabled: false
    property bool locationEnabled: false

    readonly property bool ready: !!presence && presence.online && presence.initialPresenceReceived
    readonly property int state: presence ? presence.internalPresence : 0
    readonly property string expiresText: ready && presence.expiry ? qmlHelper.formatPresenceExpirationTime(presence.expiry) : ""
    readonly property string stateText: (presenceHelper ? presenceHelper.availabilityText(state) : "")
                                         + rootWindow.languageChangeProperty
    readonly property string availabilityLine: (expiresText !== ""
        ? qsTr("%1 until %2").arg(stateText).arg(expiresText) : stateText) + rootWindow.languageChangeProperty
    readonly property int statusLimit: 160

    spacing: 2

    function openAvailabilityMenu() {
        if (!presenceHelper)
            return
        availabilityMenu.menuModel = presenceHelper.menuModel
        availabilityMenu.__visualItem = availability
        availabilityMenu.__popup(Qt.rect(0, availability.height, 0, 0), -1)
    }

    function openLocation() {
        if (rootWindow.xmppConnected && presenceHelper)
            presenceHelper.showLocationPublish()
    }

    // What the editor holds as a status: one line, cut to the limit.
    function statusFromInput(text) {
        return text.replace(/[\r\n]+/g, " ").substring(0, statusLimit)
    }

    Item {
        id: availability
        objectName: "availabilityLine"
        width: parent.width
        height: 18
        visible: ownPresence.presenceEnabled
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("%1. Click to modify.").arg(ownPresence.availabilityLine) + rootWindow.languageChangeProperty
        Accessible.onPressAction: ownPresence.openAvailabilityMenu()

        Image {
            id: availabilityIcon
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            sourceSize.width: 14
            sourceSize.height: 14
            source: qmlHelper.getPresenceIcon(ownPresence.state, true)
        }

        Text {
            objectName: "availabilityText"
            anchors.left: availabilityIcon.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: ownPresence.availabilityLine
            elide: Text.ElideRight
            color: "#C8D3DA"
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: ownPresence.openAvailabilityMenu()
            onContainsMouseChanged: {
                if (containsMouse && !rootWindow.xmppConnected && !rootWindow.offlineMode)
                    availabilityTip.showToolTip(qsTr("Availability disabled due to connectivity issues")
                                                + rootWindow.languageChangeProperty)
                else
                    availabilityTip.hideToolTip()
            }
        }

        ToolTip {
            id: availabilityTip
        }

        Keys.onReturnPressed: ownPresence.openAvailabilityMenu()
        Keys.onEnterPressed: ownPresence.openAvailabilityMenu()
        Keys.onSpacePressed: ownPresence.openAvailabilityMenu()
    }

    Item {
        id: locationLine
        objectName: "locationLine"
        width: parent.width
        height: 16
        visible: ownPresence.locationEnabled && ownPresence.presenceEnabled
        activeFocusOnTab: true

        readonly property string place: ownPresence.presence && ownPresence.presence.location
            ? String(ownPresence.presence.location) : ""
        // Written again with the language: German writes no AM or PM.
        readonly property string localTime: ownPresence.presence && ownPresence.presence.date
            ? qmlHelper.formatTime(ownPresence.presence.date) + rootWindow.languageChangeProperty : ""
        readonly property bool empty: place === "" && localTime === ""

        Accessible.role: Accessible.Button
        Accessible.name: (empty ? qsTr("Set location by clicking here")
                                : qsTr("%1 %2. Click to modify.").arg(place).arg(localTime)) + rootWindow.languageChangeProperty
        Accessible.onPressAction: ownPresence.openLocation()

        Text {
            objectName: "locationText"
            anchors.fill: parent
            textFormat: Text.PlainText
            text: (locationLine.empty ? qsTr("Set Location") : (locationLine.place + " " + locationLine.localTime).trim())
                  + rootWindow.languageChangeProperty
            elide: Text.ElideRight
            color: "#C8D3DA"
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
        }

        MouseArea {
            anchors.fill: parent
            enabled: ownPresence.locationEnabled && ownPresence.ready
            onClicked: ownPresence.openLocation()
        }

        Keys.onReturnPressed: ownPresence.openLocation()
        Keys.onEnterPressed: ownPresence.openLocation()
        Keys.onSpacePressed: ownPresence.openLocation()
    }

    TextInput {
        id: statusInput
        objectName: "statusInput"
        width: parent.width
        visible: ownPresence.presenceEnabled
        enabled: ownPresence.ready
        clip: true
        color: "white"
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
        maximumLength: ownPresence.statusLimit
        selectByMouse: true

        // The text from before the editing, for Escape.
        property string before: ""
        readonly property string stored: ownPresence.presence && ownPresence.presence.statusText
            ? String(ownPresence.presence.statusText) : ""

        Accessible.name: (stored === "" ? qsTr("What's on your mind? Set your text status.")
                                        : qsTr("Share your status, %1").arg(stored)) + rootWindow.languageChangeProperty

        text: stored
        onStoredChanged: if (!activeFocus) text = stored
        onActiveFocusChanged: {
            if (activeFocus) {
                before = stored
            } else if (ownPresence.presence) {
                var status = ownPresence.statusFromInput(text)
                if (status !== stored)
                    ownPresence.presence.statusText = status
                text = Qt.binding(function() { return stored })
            }
        }
        Keys.onReturnPressed: focus = false
        Keys.onEnterPressed: focus = false
        Keys.onEscapePressed: {
            text = before
            focus = false
        }

        Text {
            objectName: "statusPlaceholder"
            anchors.fill: parent
            visible: statusInput.text === "" && !statusInput.activeFocus
            textFormat: Text.PlainText
            text: qsTr("What's on your mind?") + rootWindow.languageChangeProperty
            font.italic: true
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
            color: "#8FA3AF"
        }
    }

    QControls.ContextMenu {
        id: availabilityMenu
    }
}
