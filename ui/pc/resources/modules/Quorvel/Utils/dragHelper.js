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

// Whether the drag carries contacts (not active communications): the main window's contact
// selection is not empty, or the drag has the contact format.
function carriesContacts(drag, contactsSelected) {
    var formats = drag && drag.formats ? drag.formats : [];
    return !!contactsSelected || formats.indexOf(contactFormat) !== -1;
}

// A row of the active communications takes a drag the drop handler allows, unless the row's
// video call takes nobody else.
function isAcceptedByRow(session, commsDragDropHandler, drag, contactsSelected) {
    if (!session || !commsDragDropHandler)
        return false;
    var ids = draggedIds(drag);
    if (!ids)
        return false;
    var call = session.call;
    var takesMore = !call || !!session.isMyRoom || call.type !== Quorvel.Call.Video || !!session.groupVideoEnabled;
    return takesMore && commsDragDropHandler.checkDropAllowed(session, ids, carriesContacts(drag, contactsSelected));
}

function dropOnRow(session, commsDragDropHandler, drop, contactsSelected) {
    var ids = draggedIds(drop);
    if (session && commsDragDropHandler && ids)
        commsDragDropHandler.handleDropOnCommunication(session, ids, carriesContacts(drop, contactsSelected));
}

// Contacts dropped on a session's view join it; in the UCaaS variant a one-to-one session with
// a call and a chat asks first whether they join the call or the chat.
function dropOnView(session, commsDragDropHandler, drop, isUCaaS) {
    var ids = draggedIds(drop);
    if (!session || !ids)
        return false;
    if (isUCaaS && !session.isGroup && !!session.call && !!session.chat && commsDragDropHandler)
        commsDragDropHandler.handleDropOnCommunication(session, ids, true);
    else
        session.addParticipants(ids, "");
    return true;
}
