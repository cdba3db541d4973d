import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The people of a group session: the room itself while it has no owner among them, then one
// row per participant with a picture, the name, and whether they are out of the share or the
// call or own the room.
Column {
    id: participantList
    objectName: "crParticipantList"

    property var session: null
    readonly property var model: rootWindow.commsSessionController ? rootWindow.commsSessionController.participantModel : null
    readonly property int rowHeight: sizeHelper.getSize(SizeHelper.ParticipantDelegateHeight)
    readonly property bool hasCall: !!session && !!session.call
    readonly property bool viewingShare: !!session && !!session.webcollab && session.webcollab.state === WebcollabNew.ViewingShare

    spacing: sizeHelper.getSize(SizeHelper.TinyMargin)

    Row {
        objectName: "crParticipantRoom"
        width: parent.width
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
        visible: !!participantList.session && !!participantList.session.contact && !!participantList.model
                 && participantList.model.hasOwner === false
        TextLabel {
            objectName: "crParticipantRoomName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - parent.spacing - ownerIcon.width)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
            text: qsTr("Room: %1").arg(participantList.session && participantList.session.contact
                                       ? participantList.session.contact.name : "") + rootWindow.languageChangeProperty
        }
        Image {
            id: ownerIcon
            anchors.verticalCenter: parent.verticalCenter
            height: sizeHelper.getSize(SizeHelper.ParticipantDelegateIconHeight)
            width: height
            sourceSize.width: width
            sourceSize.height: height
            source: "roomowner.svg"
        }
    }

    Repeater {
        model: participantList.visible ? participantList.model : null
        delegate: Row {
            id: row
            readonly property var person: model.contact || null
            readonly property var party: model.participant || null
            height: participantList.rowHeight
            width: participantList.width
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

            CRAvatar {
                width: participantList.rowHeight * 0.85
                height: width
                anchors.verticalCenter: parent.verticalCenter
                // Pictures of an image provider that is not there now are not asked for.
                source: {
                    var presence = row.person ? row.person.presence : null
                    var wanted = presence && presence.avatarId
                            ? "image://avatars/" + presence.avatarId + (presence.applyCallAvatar ? "/small/call" : "/small")
                            : brandedImgs.pathPrefix() + "presence/avatar.png"
                    return qmlHelper.checkResource(wanted) ? wanted : ""
                }
            }
            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - participantList.rowHeight * 0.85 - 4 * parent.spacing
                       - 3 * sizeHelper.getSize(SizeHelper.ParticipantDelegateIconHeight)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
                text: parent.person ? parent.person.name : ""
            }
            Repeater {
                objectName: "crParticipantMarks"
                model: [
                    { icon: "notinshare.svg", shown: participantList.viewingShare && !!row.party
                                                   && (row.party.state & CommsSessionParticipant.Webcollab) === 0 },
                    { icon: "notincall.svg", shown: participantList.hasCall && !!row.party && row.party.inCall === false },
                    { icon: "roomowner.svg", shown: !!row.party && row.party.isOwner === true }
                ]
                delegate: Image {
                    objectName: "crParticipantMark_" + modelData.icon.replace(".svg", "")
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.shown
                    height: sizeHelper.getSize(SizeHelper.ParticipantDelegateIconHeight)
                    width: height
                    sourceSize.width: width
                    sourceSize.height: height
                    source: modelData.icon
                }
            }
        }
    }
}
