.pragma library

// Name and address of the presenter (the floor holder) of a communication's screen share.

function floorHolderId(session) {
    var webcollab = session ? session.webcollab : null;
    return webcollab && webcollab.floorHolder ? String(webcollab.floorHolder) : "";
}

function getFloorHolderName(session, commsSessionUiHelper, isUCaaS) {
    var id = floorHolderId(session);
    if (id === "" || !commsSessionUiHelper)
        return "";
    if (isUCaaS)
        return commsSessionUiHelper.getDisplayNameFromJid(session.lmsIdToJid(id));
    if (session.webcollab.useMss)
        return commsSessionUiHelper.getContactNameFromUid(id);
    return commsSessionUiHelper.getDisplayNameFromJid(id);
}

function getFloorHolderJid(session, isUCaaS) {
    var id = floorHolderId(session);
    if (isUCaaS && id !== "")
        return session.lmsIdToJid(id);
    return id;
}
