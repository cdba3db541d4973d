import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// Every kind of control at once, under a menu bar of the test's model ("testMenuModel").
Controls.Window {
    id: root
    objectName: "windowRoot"
    width: 760
    height: 560
    menuModel: testMenuModel

    QtObject {
        id: audio
        property int systemVolume: 60
        property bool systemMute: false
        property bool usingHeadset: true
        function setSystemVolume(volume) { systemVolume = volume }
        function setSystemMute(mute) { systemMute = mute }
        function setIsUsingHeadset(headset) { usingHeadset = headset }
    }

    QtObject {
        id: contact
        property string displayName: "Ada Lovelace"
        property var presence: null
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Column {
        x: 20
        y: 16
        spacing: 14

        Row {
            spacing: 16
            Controls.TextButton { text: "Sign In" }
            Controls.TextButton { text: "Disabled"; enabled: false }
            Controls.Button {
                width: 32
                height: 32
                image_base: brandedImgs.pathPrefix() + "windows/MainWindow/call"
            }
            Controls.Button {
                width: 32
                height: 32
                useActive: true
                active: true
                showActiveIndicator: true
                image_base: brandedImgs.pathPrefix() + "windows/MainWindow/chat"
            }
            Controls.Checkbox { text: "Remember me"; checked: true }
            Controls.Checkbox { text: "Sign in automatically" }
        }

        Row {
            spacing: 16
            Controls.TextField {
                width: 200
                placeholderText: "Search"
                actionsHandler: textFieldActionsHandler
                text: "Ada"
            }
            Controls.TextFieldClearButton { anchors.verticalCenter: parent.verticalCenter }
            Controls.BackgroundTextEdit {
                width: 220
                height: 50
                emptyText: "Type a message here"
            }
        }

        Row {
            spacing: 18
            Controls.Badge { text: "3" }
            Controls.Badge { text: "42" }
            Controls.Badge { text: "128" }
            Controls.Badge { text: "7"; hasBorder: true }
            Controls.RoundAvatar { width: 40; height: 40; contactSource: contact }
            Controls.RoundAvatar { width: 64; height: 64; contactSource: contact }
            Controls.TextLabel { text: "A label that takes the focus"; anchors.verticalCenter: parent.verticalCenter }
            Controls.TextLabelWithDotAnimation { baseText: "Connecting"; anchors.verticalCenter: parent.verticalCenter }
        }

        Row {
            spacing: 24
            Controls.VolumeSlider { volumeHelper: audio }
            Controls.AudioDeviceToggler { mediaAudioHelper: audio }
        }

        Row {
            spacing: 24
            height: 140

            Item {
                width: 220
                height: 130
                clip: true

                ListView {
                    id: list
                    objectName: "contactList"
                    anchors.fill: parent
                    model: 30
                    delegate: Text {
                        text: "Contact " + index
                        font.family: newKeloStyle.fontFamily
                        height: 20
                    }
                }

                Controls.ScrollBar {
                    anchors.right: parent.right
                    height: parent.height
                    flickableArea: list
                }
            }

            Item {
                width: 220
                height: 130
                clip: true

                Flickable {
                    id: wide
                    objectName: "wideArea"
                    anchors.fill: parent
                    contentWidth: 600
                    contentHeight: height
                    Text { text: "A wide area that scrolls sideways, with its horizontal bar below"; font.pixelSize: newKeloStyle.fontSizeEmphasis }
                }

                Controls.HScrollBar {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    flickableArea: wide
                }
            }

            Controls.DialogBox {
                width: 200
                height: 110
                y: 10
                Text { x: 10; y: 12; text: "A dialog box with a pointer" }
            }
        }

        Row {
            spacing: 24
            Controls.NotificationBubble {
                width: 220
                height: 50
                Text { text: "A bubble with a pointer"; font.pixelSize: newKeloStyle.fontSizeContent }
            }
            Controls.TextNotificationBubble {
                y: 6
                text: "Text bubble: shown, then it hides itself"
            }
        }
    }
}
