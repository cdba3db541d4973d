.pragma library

// Which screen-share operations a communication offers. The sharing states come in as states,
// an object with the names of the web-collaboration states (the core library's enumeration),
// so that the rules read the same for any numbering.

function flag(object, name) {
    return !!object && !!object[name];
}

function evaluate(session, networkAvailable, isUCaaS, checkForPreparing, states) {
    var webcollab = session ? session.webcollab : null;
    var handler = session ? session.shareHandler : null;
    var chat = session ? session.chat : null;
    var result = {
        "connected": false,
        "wcState": webcollab ? webcollab.state : states.None,
        "shareOngoing": flag(handler, "active"),
        "isBroadcastChat": flag(chat, "isBroadcast"),
        "participantShareAvailable": flag(handler, "participantShareAvailable"),
        "canShare": false,
        "canPause": false,
        "canResume": false,
        "canStop": false,
        "canStopParticipant": false,
        "canEnableParticipantShare": false
    };
    if (!session)
        return result;

    var liveMeeting = flag(session, "isLiveMeeting");
    var group = flag(session, "isGroup");
    result.connected = !!networkAvailable && (liveMeeting || flag(session, "xmppConnected"));
    var sessionOwner = flag(handler, "isOwner");
    var state = result.wcState;
    var isUCaaSNwayCall = !!isUCaaS && group && !!session.call && !flag(session, "isMyRoom");

    var wcOperable = result.connected && !!webcollab && !!handler && !handler.active && !result.isBroadcastChat
        && !isUCaaSNwayCall && state !== states.Reconnecting
        && (checkForPreparing === false || !handler.preparing);

    var startable = wcOperable && flag(webcollab, "canStart") && state !== states.Sharing
        && state !== states.SharePaused;
    if (startable) {
        if (liveMeeting)
            startable = flag(webcollab, "canShareMss");
        else if (group)
            startable = sessionOwner || flag(handler, "participantShareEnabled");
        else
            startable = sessionOwner || state === states.Error || state === states.None;
    }
    result.canShare = result.connected && (!!session.externalWebcollab || startable);

    result.canPause = wcOperable && state === states.Sharing;
    result.canResume = wcOperable && state === states.SharePaused;
    result.canStop = result.canPause || result.canResume;
    result.canStopParticipant = wcOperable && group && !flag(webcollab, "useMss") && sessionOwner
        && flag(handler, "participantShareEnabled") && !flag(handler, "isPresenter")
        && (state === states.Joined || state === states.ViewingShare);
    result.canEnableParticipantShare = wcOperable && sessionOwner && result.participantShareAvailable && group;
    return result;
}
