import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// A round avatar over a contact the test changes.
Item {
    width: 200
    height: 100

    property alias contact: contact
    property alias avatar: avatar

    QtObject {
        id: contact
        property string displayName
        property string firstName
        property string lastName
        property var presence: null
    }

    QtObject {
        id: presence
        objectName: "presence"
        property string avatarId: "image://avatars/ada/0"
        property bool applyCallAvatar: false
    }

    Controls.RoundAvatar {
        id: avatar
        objectName: "avatar"
        width: 40
        height: 40
        contactSource: contact
    }

    function setPresence(on) {
        contact.presence = on ? presence : null
    }
}
