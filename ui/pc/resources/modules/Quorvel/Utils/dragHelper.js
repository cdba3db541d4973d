.pragma library
.import Quorvel 2.0 as Quorvel

// Whether contacts dragged over a communication may be dropped on it (invited to it).

var contactFormat = "application/kelo.contact";
var activeCommContactFormat = "application/kelo.activecomm.contact";

// The comma-separated contact ids that the drag carries; a contact taken from an active
// communication wins over a plain one.
function draggedIds(drag) {
    var formats = drag && drag.formats ? drag.formats : [];
    if (formats.indexOf(activeCommContactFormat) !== -1)
        return drag.getDataAsString(activeCommContactFormat);
    if (formats.indexOf(contactFormat) !== -1)
        return drag.getDataAsString(contactFormat);
    return "";
}

function isAccepted(session, commsDragDropHandler, drag) {
    if (!session || !commsDragDropHandler)
        return false;
    var ids = draggedIds(drag);
    if (!ids)
        return false;
    if (!session.canInvite)
        return false;
    var chat = session.chat;
    var chatActive = !!chat && !!chat.active;
    if (!session.groupChatEnabled && chatActive)
        return false;
    if (!!chat && !!chat.isBroadcast)
        return false;
    if (commsDragDropHandler.isAnyContactOffline(ids))
        return false;
    var call = session.call;
    if (!call || session.isMyRoom)
        return true;
    // Only one contact at a time joins a call, and a video call only with group video.
    if (ids.split(",").length !== 1)
        return false;
    var isVideo = call.type === Quorvel.Call.Video;
    return !isVideo || !!session.groupVideoEnabled;
}
