import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as Controls

// The column of view buttons at the window's left, from the window's sorted left-pane buttons,
// and the settings button at its foot. A click asks for the button's view; the button of the
// shown view is marked. Resting on a button shows its tooltip; the history buttons carry the
// count of what is new in them. A right click on the settings button opens the call services,
// and its badge says that one of them keeps calls from reaching the user as usual.
Rectangle {
    id: leftPane
    objectName: "leftPane"

    property var buttons: null
    // The left-pane button type and web-button index of the view shown now.
    property int currentType: -1
    property int currentIndex: 0
    // Utils::BadgeHandler (missedChatCount, missedCallCount, voicemailCount), or null: no badges.
    property QtObject badges: null
    // Utils::CallSettingsToolbarHelper: the settings button's popup, alert badge and tooltip
    // lines; null: the settings button has none of them.
    property QtObject callSettings: null
    readonly property int settingsButtonType: 8
    readonly property int roomsButtonType: 1
    // The user's own meeting room: its button shows while the user has one; a click joins it
    // while it can be joined, a right click opens its popup (with Add Room).
    property bool myRoomShown: false
    property bool myRoomAvailable: false

    signal myRoomClicked()
    signal myRoomMenuRequested()
    // A service is on that changes how calls reach the user (or nobody receives them).
    readonly property bool callSettingsAlert: !!callSettings
        && (callSettings.callForwardAlwaysActive || callSettings.doNotDisturbActive
            || (callSettings.remoteOfficeActive && !callSettings.remoteOfficeNumberEmpty)
            || (callSettings.voiceMessagingActive && callSettings.noAnswerNumberOfRingsAreInvalid))

    signal buttonClicked(int buttonType, int buttonIndex)

    // The popup of a button that has one: sorting for contacts, marking for the histories, the
    // call services for the settings button.
    function openButtonMenu(type) {
        if (type === settingsButtonType) {
            if (callSettings)
                rootWindow.openMenu(null, Qt.point(0, 0), false, callSettings.menuModel)
            return
        }
        if (!menuHandler)
            return
        if (type === 0)
            menuHandler.showContactsMenu()
        else if (type === 2)
            menuHandler.showCallHistoryMenu()
        else if (type === 3)
            menuHandler.showChatHistoryMenu()
    }

    // The badge count of a button: what is new in the chat or call history, 0 for the others.
    function badgeCountOf(type) {
        if (!badges)
            return 0
        if (type === 3)
            return badges.missedChatCount
        if (type === 2)
            return badges.missedCallCount + badges.voicemailCount
        return 0
    }

    // The settings button's tooltip: its own line, then a line per call service that is on.
    function settingsToolTip() {
        var own = qsTr("Options")
        var lines = callSettings ? callSettings.getCallSettingsTooltip() : ""
        return lines === "" ? own : own + "\n" + lines
    }

    // A short mark for a button whose picture is missing, by button type.
    function markOf(type, index) {
        var marks = ["C", "R", "H", "M", "D", "Dir", "W" + (index + 1), "O", "S"]
        return type >= 0 && type < marks.length ? marks[type] : "?"
    }

    width: 56
    color: newKeloStyle.getColor("PrimaryButton")

    ListView {
        id: list
        objectName: "leftPaneButtons"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: myRoomButton.top
        anchors.topMargin: 8
        interactive: false
        spacing: 4
        model: leftPane.buttons

        delegate: Rectangle {
            id: button
            objectName: "leftPaneButton" + model.buttonType + "_" + model.buttonIndex
            readonly property bool current: model.buttonType === leftPane.currentType
                                            && model.buttonIndex === leftPane.currentIndex
            width: ListView.view.width
            height: 48
            color: current ? Qt.darker(leftPane.color, 1.4)
                           : area.containsMouse ? Qt.darker(leftPane.color, 1.15) : "transparent"
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: model.toolTip || ""
            Accessible.onPressAction: leftPane.buttonClicked(model.buttonType, model.buttonIndex)
            Keys.onSpacePressed: leftPane.buttonClicked(model.buttonType, model.buttonIndex)
            Keys.onMenuPressed: leftPane.openButtonMenu(model.buttonType)

            Image {
                id: icon
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
                // The branded picture in the colour of its state.
                source: model.display && qmlHelper.checkResource(model.display)
                        ? model.display + (button.current ? "_active.png" : "_normal.png") : ""
            }

            Text {
                anchors.centerIn: parent
                visible: icon.status !== Image.Ready
                textFormat: Text.PlainText
                text: leftPane.markOf(model.buttonType, model.buttonIndex)
                color: "white"
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeContent
                font.bold: button.current
            }

            Controls.Badge {
                objectName: "leftPaneBadge"
                readonly property int count: leftPane.badgeCountOf(model.buttonType)
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: 6
                anchors.topMargin: 4
                visible: count > 0
                text: count > 99 ? "99+" : String(count)
            }

            ToolTip {
                id: toolTip
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onContainsMouseChanged: {
                    if (containsMouse && model.toolTip)
                        toolTip.showToolTip(model.toolTip)
                    else
                        toolTip.hideToolTip()
                }
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (mouse.button === Qt.RightButton)
                        leftPane.openButtonMenu(model.buttonType)
                    else
                        leftPane.buttonClicked(model.buttonType, model.buttonIndex)
                }
            }
        }
    }

    Rectangle {
        id: myRoomButton
        objectName: "leftPaneMyRoomButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: settingsButton.top
        height: visible ? 48 : 0
        visible: leftPane.myRoomShown
        color: myRoomArea.containsMouse ? Qt.darker(leftPane.color, 1.15) : "transparent"
        opacity: leftPane.myRoomAvailable ? 1 : 0.5
        activeFocusOnTab: visible

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("My Room")
        Accessible.onPressAction: {
            if (leftPane.myRoomAvailable)
                leftPane.myRoomClicked()
        }
        Keys.onSpacePressed: {
            if (leftPane.myRoomAvailable)
                leftPane.myRoomClicked()
        }
        Keys.onMenuPressed: leftPane.myRoomMenuRequested()

        Image {
            id: myRoomIcon
            readonly property string picture: brandedImgs.pathPrefix() + "windows/MainWindow/invitemyroom_normal.png"
            anchors.centerIn: parent
            width: 24
            height: 24
            sourceSize.width: 24
            sourceSize.height: 24
            source: qmlHelper.checkResource(picture) ? picture : ""
        }

        Text {
            anchors.centerIn: parent
            visible: myRoomIcon.status !== Image.Ready
            textFormat: Text.PlainText
            text: leftPane.markOf(leftPane.roomsButtonType, 0)
            color: "white"
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
        }

        MouseArea {
            id: myRoomArea
            objectName: "leftPaneMyRoomMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (mouse.button === Qt.RightButton)
                    leftPane.myRoomMenuRequested()
                else if (leftPane.myRoomAvailable)
                    leftPane.myRoomClicked()
            }
        }
    }

    Rectangle {
        id: settingsButton
        objectName: "leftPaneSettingsButton"
        readonly property bool current: leftPane.currentType === leftPane.settingsButtonType
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        height: 48
        color: current ? Qt.darker(leftPane.color, 1.4)
                       : settingsArea.containsMouse ? Qt.darker(leftPane.color, 1.15) : "transparent"
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Options")
        Accessible.onPressAction: leftPane.buttonClicked(leftPane.settingsButtonType, 0)
        Keys.onSpacePressed: leftPane.buttonClicked(leftPane.settingsButtonType, 0)
        Keys.onMenuPressed: leftPane.openButtonMenu(leftPane.settingsButtonType)

        Image {
            id: settingsIcon
            readonly property string picture: brandedImgs.pathPrefix() + "windows/MainWindow/lp_callsettings_normal.png"
            anchors.centerIn: parent
            width: 24
            height: 24
            sourceSize.width: 24
            sourceSize.height: 24
            source: qmlHelper.checkResource(picture) ? picture : ""
        }

        Text {
            anchors.centerIn: parent
            visible: settingsIcon.status !== Image.Ready
            textFormat: Text.PlainText
            text: leftPane.markOf(leftPane.settingsButtonType, 0)
            color: "white"
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
        }

        Controls.Badge {
            objectName: "callSettingsBadge"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 6
            anchors.topMargin: 4
            visible: leftPane.callSettingsAlert
            text: "!"
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Call services on")
        }

        ToolTip {
            id: settingsToolTip
        }

        MouseArea {
            id: settingsArea
            objectName: "leftPaneSettingsMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: {
                if (containsMouse)
                    settingsToolTip.showToolTip(leftPane.settingsToolTip())
                else
                    settingsToolTip.hideToolTip()
            }
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (mouse.button === Qt.RightButton)
                    leftPane.openButtonMenu(leftPane.settingsButtonType)
                else
                    leftPane.buttonClicked(leftPane.settingsButtonType, 0)
            }
        }
    }
}
