import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as Controls
import "Contacts"
import "Contacts/presenceIcons.js" as PresenceIcons

// The contact hover card (QML::ContactMouseOver): picture, name, presence, location, number and
// the contact's action buttons; with Ctrl held while it opened, the chat address and presence
// resources too. Leaving the card hides it.
Rectangle {
    id: card
    objectName: "contactMouseOverCard"

    readonly property var contact: rootView.contact
    readonly property var presence: contact ? contact.presence : null
    readonly property bool ownCard: !!contact && contact.id === 0
    readonly property string shownName: contact && contact.displayName !== "" ? contact.displayName
        : qsTr("Unknown") + rootWindow.languageChangeProperty
    readonly property string callNumber: contact ? contact.callNumber : ""
    readonly property int normalWidth: 240
    readonly property int margin: 10

    width: rootView.isExtended ? Math.max(normalWidth, extendedLines.widest + 20) : normalWidth
    height: content.height + 2 * margin
    color: newKeloStyle.getColor("ContentBackground")
    border.width: 1
    border.color: newKeloStyle.getColor("DimmedText")

    function availability(state) {
        return presenceHelper ? presenceHelper.availabilityText(state) : ""
    }

    MouseArea {
        objectName: "cardHoverArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onExited: rootView.hideMouseOver()
    }

    Column {
        id: content
        x: card.margin
        y: card.margin
        width: card.width - 2 * card.margin
        spacing: 6

        Item {
            width: parent.width
            height: Math.max(avatar.height, header.height)

            ContactAvatar {
                id: avatar
                objectName: "cardAvatar"
                width: 48
                height: 48
                contact: card.contact
            }

            Column {
                id: header
                anchors.left: avatar.right
                anchors.leftMargin: 8
                anchors.right: roomButton.visible ? roomButton.left : parent.right
                spacing: 2

                Text {
                    objectName: "cardName"
                    width: parent.width
                    text: card.shownName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: newKeloStyle.getColor("PrimaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeEmphasis
                    font.bold: true
                }

                Row {
                    spacing: 4
                    visible: !!card.presence

                    Image {
                        width: 12
                        height: 12
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize.width: 12
                        sourceSize.height: 12
                        source: card.presence ? PresenceIcons.pictureOf(card.presence.internalPresence) : ""
                    }
                    Text {
                        objectName: "cardAvailability"
                        text: card.presence ? card.availability(card.presence.internalPresence) : ""
                        textFormat: Text.PlainText
                        color: newKeloStyle.getColor("SecondaryContentText")
                        font.family: newKeloStyle.fontFamily
                        font.pixelSize: newKeloStyle.fontSizeNormal
                    }
                }

                Text {
                    objectName: "cardExpiry"
                    visible: text !== ""
                    text: card.presence && !isNaN(card.presence.expiry)
                        ? qsTr("until %1").arg(qmlHelper.formatPresenceExpirationTime(card.presence.expiry))
                            + rootWindow.languageChangeProperty
                        : ""
                    textFormat: Text.PlainText
                    color: newKeloStyle.getColor("SecondaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeNormal
                }
            }

            CardButton {
                id: roomButton
                objectName: "joinRoomButton"
                anchors.right: parent.right
                anchors.top: parent.top
                action: rootView.actionsProvider && card.contact ? rootView.actionsProvider.getActionById(Action.JoinRoom)
                    : null
                picture: "joinroom"
                tip: qsTr("My Room")
                visible: !!card.contact && !card.ownCard && !!action
                enabled: !!action && action.enabled
            }
        }

        CardLine {
            objectName: "cardLocation"
            width: content.width
            text: {
                if (!card.presence)
                    return ""
                var date = isNaN(card.presence.date) ? "" : qmlHelper.formatDateTime(card.presence.date)
                return card.presence.location !== "" ? (card.presence.location + (date !== "" ? " " + date : "")) : date
            }
        }
        CardLine {
            objectName: "cardStatus"
            width: content.width
            text: card.presence ? card.presence.statusText : ""
            maximumLineCount: 2
        }
        CardLine {
            objectName: "cardCallNumber"
            width: content.width
            text: {
                if (!card.contact || card.contact.anonymous || card.callNumber === "" || card.callNumber === card.shownName)
                    return ""
                var prefix = qmlHelper.getCallNumberPrefix(card.contact)
                return prefix !== "" ? prefix + " " + card.callNumber : card.callNumber
            }
        }
        CardLine {
            objectName: "cardTitle"
            width: content.width
            text: card.contact ? [card.contact.title, card.contact.department].filter(function(part) {
                return part !== "" }).join(", ") : ""
        }

        Column {
            id: extendedLines
            objectName: "extendedLines"
            visible: rootView.isExtended
            width: parent.width

            property real widest: 0

            function measure() {
                var widest = 0
                for (var i = 0; i < children.length; ++i)
                    widest = Math.max(widest, children[i].implicitWidth)
                extendedLines.widest = widest
            }

            onChildrenChanged: measure()

            CardLine {
                objectName: "cardChatAddress"
                text: card.contact ? card.contact.jid : ""
                onImplicitWidthChanged: extendedLines.measure()
            }
            Repeater {
                model: card.presence ? card.presence.resources : []

                CardLine {
                    text: qsTr("%1: %2 (%3)").arg(modelData).arg(card.availability(card.presence.internalPresence))
                        .arg(card.presence.statusText) + rootWindow.languageChangeProperty
                    onImplicitWidthChanged: extendedLines.measure()
                }
            }
        }

        // The action pictures are drawn light, for a bar in the button colour.
        Rectangle {
            objectName: "actionBar"
            width: parent.width
            height: 36
            radius: 2
            visible: !card.ownCard
            color: newKeloStyle.getColor("PrimaryButton")

            Row {
                objectName: "actionButtons"
                anchors.fill: parent
                anchors.leftMargin: 4
                spacing: 6

                Repeater {
                    model: rootView.actionsProvider

                    CardButton {
                        readonly property var pictures: ({ 3: "chat", 4: "call", 5: "videocall", 6: "qvicall", 18: "info" })
                        readonly property var tips: ({ 3: qsTr("Chat"), 4: qsTr("Call"), 5: qsTr("Video Call"),
                            6: qsTr("Call from Phone"), 18: qsTr("Info") })

                        objectName: "actionButton_" + (action ? action.id : 0)
                        action: model.action
                        picture: action && pictures[action.id] || ""
                        tip: action && tips[action.id] || ""
                        anchors.verticalCenter: parent.verticalCenter
                        // Other actions, and those not enabled, take no room.
                        visible: picture !== "" && !!action && action.enabled
                        width: visible ? 28 : 0
                    }
                }
            }
        }
    }

    component CardLine: Text {
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 1
        color: newKeloStyle.getColor("SecondaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
    }

    component CardButton: Controls.Button {
        id: cardButton

        property var action: null
        property string picture: ""
        property string tip: ""

        width: 28
        height: 28
        image_base: picture !== "" ? brandedImgs.pathPrefix() + "windows/MainWindow/ContactMouseOver/" + picture : ""
        onClicked: {
            buttonTip.hideToolTip()
            rootView.hide()
            if (action)
                action.trigger()
        }

        ToolTip {
            id: buttonTip
        }

        HoverHandler {
            onHoveredChanged: {
                if (hovered && cardButton.tip !== "")
                    buttonTip.showToolTip(cardButton.tip + rootWindow.languageChangeProperty)
                else
                    buttonTip.hideToolTip()
            }
        }
    }
}
