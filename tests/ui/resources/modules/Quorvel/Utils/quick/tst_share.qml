import QtQuick 2.3
import QtTest 1.2
import Quorvel 2.0
import Quorvel.Utils 2.0
import "qrc:/modules/Quorvel/Utils/shareRules.js" as ShareRules

// Which share operations a communication offers: the rules with a numbering of the sharing
// states of their own, and ShareEnabler following the network and logging its results.
TestCase {
    id: testCase
    name: "Share"
    when: windowShown

    readonly property var states: ({ "None": 0, "Sharing": 1, "SharePaused": 2, "Error": 3, "Reconnecting": 4,
                                     "Joined": 5, "ViewingShare": 6 })

    function initTestCase() {
        testSupport.startCapturing();
    }

    function cleanup() {
        testSupport.setNetworkAvailable(true);
        testSupport.setQmlTraceEnabled(false);
        testSupport.takeTraceMessages();
        compare(testSupport.takeQmlWarnings(), []);
    }

    // A one-to-one session that the user owns, connected, with a sharing object that can start.
    function session(changes) {
        var s = {
            "xmppConnected": true, "isLiveMeeting": false, "isGroup": false, "isMyRoom": false, "call": null,
            "externalWebcollab": null,
            "chat": { "isBroadcast": false },
            "webcollab": { "state": states.None, "canStart": true, "canShareMss": false, "useMss": false },
            "shareHandler": { "isOwner": true, "active": false, "preparing": false, "participantShareEnabled": false,
                              "participantShareAvailable": false, "isPresenter": false }
        };
        for (var path in changes) {
            var parts = path.split(".");
            if (parts.length === 2)
                s[parts[0]][parts[1]] = changes[path];
            else
                s[path] = changes[path];
        }
        return s;
    }

    function test_rules_data() {
        return [
            { tag: "owner, nothing shared", changes: {}, expect: { canShare: true, canPause: false, canStop: false } },
            { tag: "network down", changes: { "externalWebcollab": {} }, network: false,
              expect: { connected: false, canShare: false } },
            { tag: "XMPP down", changes: { "xmppConnected": false }, expect: { connected: false, canShare: false } },
            { tag: "external sharing object", changes: { "externalWebcollab": {}, "webcollab.canStart": false },
              expect: { canShare: true } },
            { tag: "one-to-one, not owner, joined", changes: { "shareHandler.isOwner": false,
              "webcollab.state": states.Joined }, expect: { canShare: false } },
            { tag: "one-to-one, not owner, after an error", changes: { "shareHandler.isOwner": false,
              "webcollab.state": states.Error }, expect: { canShare: true } },
            { tag: "group, not owner", changes: { "isGroup": true, "shareHandler.isOwner": false },
              expect: { canShare: false } },
            { tag: "group, participants may share", changes: { "isGroup": true, "shareHandler.isOwner": false,
              "shareHandler.participantShareEnabled": true }, expect: { canShare: true } },
            { tag: "live meeting without XMPP and media sharing", changes: { "isLiveMeeting": true,
              "xmppConnected": false }, expect: { connected: true, canShare: false } },
            { tag: "live meeting with media sharing", changes: { "isLiveMeeting": true, "xmppConnected": false,
              "webcollab.canShareMss": true }, expect: { canShare: true } },
            { tag: "sharing", changes: { "webcollab.state": states.Sharing },
              expect: { canShare: false, canPause: true, canResume: false, canStop: true } },
            { tag: "paused", changes: { "webcollab.state": states.SharePaused },
              expect: { canShare: false, canPause: false, canResume: true, canStop: true } },
            { tag: "handler busy", changes: { "webcollab.state": states.Sharing, "shareHandler.active": true },
              expect: { canPause: false, canStop: false, shareOngoing: true } },
            { tag: "broadcast chat", changes: { "chat.isBroadcast": true, "webcollab.state": states.Sharing },
              expect: { canShare: false, canPause: false, isBroadcastChat: true } },
            { tag: "reconnecting", changes: { "webcollab.state": states.Reconnecting },
              expect: { canShare: false, canStop: false } },
            { tag: "preparing", changes: { "shareHandler.preparing": true }, expect: { canShare: false } },
            { tag: "preparing, not checked", changes: { "shareHandler.preparing": true }, checkForPreparing: false,
              expect: { canShare: true } },
            { tag: "UCaaS group call", changes: { "isGroup": true, "call": {} }, ucaas: true,
              expect: { canShare: false } },
            { tag: "UCaaS group call in the own room", changes: { "isGroup": true, "call": {}, "isMyRoom": true },
              ucaas: true, expect: { canShare: true } },
            { tag: "owner stops a participant's share", changes: { "isGroup": true,
              "shareHandler.participantShareEnabled": true, "webcollab.state": states.ViewingShare },
              expect: { canStopParticipant: true } },
            { tag: "presenter stops no participant", changes: { "isGroup": true, "shareHandler.isPresenter": true,
              "shareHandler.participantShareEnabled": true, "webcollab.state": states.ViewingShare },
              expect: { canStopParticipant: false } },
            { tag: "no participant stop with media sharing", changes: { "isGroup": true, "webcollab.useMss": true,
              "shareHandler.participantShareEnabled": true, "webcollab.state": states.Joined },
              expect: { canStopParticipant: false } },
            { tag: "owner allows participant sharing", changes: { "isGroup": true,
              "shareHandler.participantShareAvailable": true },
              expect: { canEnableParticipantShare: true, participantShareAvailable: true } },
            { tag: "no participant sharing one-to-one", changes: { "shareHandler.participantShareAvailable": true },
              expect: { canEnableParticipantShare: false } },
            { tag: "no sharing object", changes: { "webcollab": null },
              expect: { canShare: false, wcState: states.None } }
        ];
    }

    function test_rules(data) {
        var result = ShareRules.evaluate(session(data.changes), data.network !== false, !!data.ucaas,
                                         data.checkForPreparing !== false, states);
        for (var name in data.expect)
            compare(result[name], data.expect[name], name);
    }

    function test_noSession() {
        var result = ShareRules.evaluate(null, true, false, true, states);
        verify(!result.canShare && !result.canStop && !result.connected);
    }

    Component {
        id: sessionComponent
        QtObject {
            property bool xmppConnected: true
            property bool isLiveMeeting: false
            property bool isGroup: false
            property var externalWebcollab: ({})
            property var chat: null
            property var webcollab: null
            property var shareHandler: null
            property var call: null
        }
    }

    Component {
        id: enablerComponent
        ShareEnabler {}
    }

    function test_followsNetwork() {
        var s = sessionComponent.createObject(testCase);
        var enabler = enablerComponent.createObject(testCase, { "session": s });
        verify(enabler.connected);
        verify(enabler.canShare);
        testSupport.setNetworkAvailable(false);
        verify(!enabler.connected);
        verify(!enabler.canShare);
        testSupport.setNetworkAvailable(true);
        verify(enabler.canShare);
        s.xmppConnected = false;
        verify(!enabler.canShare);
        enabler.destroy();
        s.destroy();
    }

    function test_traceLines() {
        testSupport.setQmlTraceEnabled(true);
        testSupport.takeTraceMessages();
        var s = sessionComponent.createObject(testCase);
        var enabler = enablerComponent.createObject(testCase, { "session": s });
        compare(testSupport.takeTraceMessages(), ["onCompleted:\ncanShare: true, canPause: false, canResume: false, "
            + "canStop: false, canStopParticipant: false, canEnableParticipantShare: false"]);
        testSupport.setNetworkAvailable(false);
        compare(testSupport.takeTraceMessages(), ["canShare: false"]);
        enabler.destroy();
        s.destroy();
    }

    function test_noTraceLinesWhenTraceIsOff() {
        testSupport.setQmlTraceEnabled(false);
        var s = sessionComponent.createObject(testCase);
        var enabler = enablerComponent.createObject(testCase, { "session": s });
        testSupport.setNetworkAvailable(false);
        testSupport.setNetworkAvailable(true);
        compare(testSupport.takeTraceMessages(), []);
        enabler.destroy();
        s.destroy();
    }
}
