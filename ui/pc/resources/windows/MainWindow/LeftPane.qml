import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as Controls

// The column of view buttons at the window's left, from the window's sorted left-pane buttons.
// A click asks for the button's view; the button of the shown view is marked. Resting on a
// button shows its tooltip; the history buttons carry the count of what is new in them.
Rectangle {
    id: leftPane
    objectName: "leftPane"

    property var buttons: null
    // The left-pane button type and web-button index of the view shown now.
    property int currentType: -1
    property int currentIndex: 0
    // Utils::BadgeHandler (missedChatCount, missedCallCount, voicemailCount), or null: no badges.
    property QtObject badges: null

    signal buttonClicked(int buttonType, int buttonIndex)

    // The popup of a button that has one: sorting for contacts, marking for the histories.
    function openButtonMenu(type) {
        if (typeof menuHandler === "undefined" || !menuHandler)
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
        anchors.fill: parent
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
                font.pixelSize: 13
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
}
