import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The people of a group session: the room itself while it has no owner among them, then one
// row per participant with a picture, the name, whether they are out of the call and the owner.
Column {
    id: participantList
    objectName: "crParticipantList"

    property var session: null
    readonly property var model: rootWindow.commsSessionController ? rootWindow.commsSessionController.participantModel : null
    readonly property int rowHeight: sizeHelper.getSize(SizeHelper.ParticipantDelegateHeight)

    spacing: sizeHelper.getSize(SizeHelper.TinyMargin)

    TextLabel {
        objectName: "crParticipantRoom"
        width: parent.width
        visible: !!participantList.session && !!participantList.session.contact && !!participantList.session.participants
                 && !participantList.session.participants.hasOwner
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
        text: qsTr("Room: %1").arg(participantList.session && participantList.session.contact
                                   ? participantList.session.contact.name : "") + rootWindow.languageChangeProperty
    }

    Repeater {
        model: participantList.model
        delegate: Row {
            readonly property var person: model.contact !== undefined ? model.contact : null
            readonly property var party: model.participant !== undefined ? model.participant : null
            height: participantList.rowHeight
            width: participantList.width
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

            CRAvatar {
                width: participantList.rowHeight * 0.85
                height: width
                anchors.verticalCenter: parent.verticalCenter
                source: {
                    var presence = parent.person ? parent.person.presence : null
                    if (!presence)
                        return brandedImgs.pathPrefix() + "presence/avatar.png"
                    return presence.avatarId + (presence.applyCallAvatar ? "/small/call" : "/small")
                }
            }
            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - participantList.rowHeight * 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
                text: parent.person ? parent.person.name : ""
            }
            TextLabel {
                objectName: "crParticipantMarks"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomHighlightText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
                text: {
                    var marks = []
                    var party = parent.party
                    if (participantList.session && participantList.session.call && party && party.inCall === false)
                        marks.push(qsTr("not in call"))
                    if (party && party.isOwner === true)
                        marks.push(qsTr("owner"))
                    return marks.join(", ") + rootWindow.languageChangeProperty
                }
            }
        }
    }
}
