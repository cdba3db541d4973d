import QtQuick 2.3
import Quorvel 2.0
import "shareRules.js" as ShareRules

// Which screen-share operations the session offers now.
Item {
    id: shareEnabler

    // A Zelcor CommunicationSession, or null.
    property var session: null
    // False: a share being prepared does not block the operations.
    property bool checkForPreparing: true

    readonly property var rules: ShareRules.evaluate(session, AppInfo.networkAvailable, AppInfo.isUCaaSVariant,
        checkForPreparing, WebcollabNew)

    readonly property bool connected: rules.connected
    readonly property var wcState: rules.wcState
    readonly property bool shareOngoing: rules.shareOngoing
    readonly property bool isBroadcastChat: rules.isBroadcastChat
    readonly property bool participantShareAvailable: rules.participantShareAvailable
    readonly property bool canShare: rules.canShare
    readonly property bool canPause: rules.canPause
    readonly property bool canResume: rules.canResume
    readonly property bool canStop: rules.canStop
    readonly property bool canStopParticipant: rules.canStopParticipant
    readonly property bool canEnableParticipantShare: rules.canEnableParticipantShare

    function trace(text) {
        if (Logger.isEnabled(Logger.ETrace))
            console.log(Logger.encode(Logger.ETrace, text));
    }

    // Changes while the enabler is being built are covered by the completion line.
    property bool completed: false

    function traceResult(name, value) {
        if (completed)
            trace(name + ": " + value);
    }

    onCanShareChanged: traceResult("canShare", canShare)
    onCanPauseChanged: traceResult("canPause", canPause)
    onCanResumeChanged: traceResult("canResume", canResume)
    onCanStopChanged: traceResult("canStop", canStop)
    onCanStopParticipantChanged: traceResult("canStopParticipant", canStopParticipant)
    onCanEnableParticipantShareChanged: traceResult("canEnableParticipantShare", canEnableParticipantShare)

    Component.onCompleted: {
        completed = true;
        if (!Logger.isEnabled(Logger.ETrace))
            return;
        trace("onCompleted:\n" + [
            "canShare: " + canShare,
            "canPause: " + canPause,
            "canResume: " + canResume,
            "canStop: " + canStop,
            "canStopParticipant: " + canStopParticipant,
            "canEnableParticipantShare: " + canEnableParticipantShare
        ].join(", "));
    }
}
