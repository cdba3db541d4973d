import QtQuick 2.3
import Quorvel 2.0

// Votes the personal-room menu item enabled while the window's XMPP connection is up and the
// personal room is ready. It reads the context property menuBarHandler.
Item {
    id: myRoomEnabler

    readonly property bool myRoomAvailable: !!rootWindow.xmppConnected && !!rootWindow.myRoomReady
    readonly property alias vote: openMyRoomVote

    MenuVote {
        id: openMyRoomVote
        objectName: "EOpenMyRoom"
        store: menuBarHandler
        itemId: MenuBarActionId.EOpenMyRoom
        votedEnabled: myRoomEnabler.myRoomAvailable
    }
}
