import QtQuick 2.15
import Quorvel 2.0

// The people of a group session, the user first, then the others by the sort preference and
// those still invited last. A right click opens the participant's menu (the user's own menu on
// the user's row), hovering shows the hover card, a double click runs the default action.
Item {
    id: pane
    objectName: "participantsPane"

    // Utils::CommunicationSessionUiData of the session.
    property QtObject uiData: null

    implicitWidth: 200

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Text {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: newKeloStyle.marginNormal }
        text: qsTr("Participants (%1)").arg(list.count)
        textFormat: Text.PlainText
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
        font.weight: Font.Medium
        color: newKeloStyle.getColor("PrimaryContentText")
    }

    ListView {
        id: list
        objectName: "participantList"
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; topMargin: 6 }
        clip: true
        model: pane.uiData !== null ? pane.uiData.participants : null

        delegate: Item {
            objectName: "participantRow"
            readonly property string name: model.name
            Accessible.role: Accessible.ListItem
            Accessible.name: model.pending ? qsTr("%1 (invited)").arg(model.name) : model.name
            Accessible.onPressAction: pane.uiData.triggerParticipantDefaultAction(model.participant)
            width: list.width
            height: 28

            Text {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 10; rightMargin: 10 }
                text: model.pending ? qsTr("%1 (invited)").arg(model.name) : model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeContent
                font.italic: model.pending
                color: newKeloStyle.getColor(model.own ? "SecondaryContentText" : "PrimaryContentText")
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onEntered: pane.uiData.showParticipantMouseOver(model.participant)
                onClicked: {
                    if (mouse.button !== Qt.RightButton)
                        return
                    if (model.own)
                        pane.uiData.showOwnParticipantPopupMenu()
                    else
                        pane.uiData.showParticipantPopupMenu([model.participant])
                }
                onDoubleClicked: pane.uiData.triggerParticipantDefaultAction(model.participant)
            }
        }
    }
}
