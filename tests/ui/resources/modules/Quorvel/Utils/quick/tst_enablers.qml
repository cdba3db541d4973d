import QtQuick 2.3
import QtTest 1.2
import Quorvel 2.0
import Quorvel.Utils 2.0

// The menu votes of ActionsEnabler and MyRoomEnabler over stand-ins of a communication's UI
// data, its session and the menu action store.
TestCase {
    id: testCase
    name: "Enablers"
    when: windowShown

    // What a communications area publishes; the enablers find these by name.
    property var commsSessionUiData: null
    property var menuBarHandler: store

    function initTestCase() {
        testSupport.startCapturing();
    }

    function cleanup() {
        if (enabler)
            enabler.destroy();
        enabler = null;
        commsSessionUiData = null;
        store.reset();
        rootWindow.setFullscreen(false);
        rootWindow.xmppConnected = false;
        rootWindow.myRoomReady = false;
        wait(0);
        compare(testSupport.takeQmlWarnings(), []);
    }

    property var enabler: null

    // The menu action store: one voter and one menu item per id, made on first request.
    QtObject {
        id: store
        property bool itemsBuilt: true
        property var voters: ({})
        property var items: ({})
        function getVoterObject(id, context) {
            if (!voters[id])
                voters[id] = voterComponent.createObject(testCase);
            return voters[id];
        }
        function getMenuItem(id) {
            if (!items[id])
                items[id] = menuItemComponent.createObject(testCase);
            return items[id];
        }
        function reset() {
            voters = {};
            items = {};
        }
    }
    Component {
        id: voterComponent
        QtObject {
            property bool enabled: true
            property bool visible: true
        }
    }
    Component {
        id: menuItemComponent
        QtObject {
            property string text
            signal triggered()
        }
    }

    Component {
        id: uiDataComponent
        QtObject {
            property var session: null
            property var configXML: null
            property var actionsProvider: null
            property var menuBarHandler: store
            property var commsSessionUiHelper: uiHelper
            property int uiShowMode: CommsUIDefs.ShownInTab
            property bool uiVisible: true
            property bool isActiveTab: false
            property bool infoPaneVisible: false
            property var ostrelUrlLoader: null
            property bool ostrelVisible: false
            property bool previewing: false
            property string title: ""
        }
    }
    Component {
        id: sessionComponent
        QtObject {
            property bool xmppConnected: true
            property bool isGroup: false
            property bool isMyRoom: false
            property bool isOwnMyRoom: false
            property bool isOwner: false
            property bool isLiveMeeting: false
            property bool isOwnContact: false
            property bool hasParticipants: false
            property bool dialInConferenceStarted: false
            property bool dialInConferenceLocked: false
            property var ownParticipant: null
            property var chat: null
            property var call: null
            property var webcollab: null
            property var shareHandler: null
            property var externalWebcollab: null
            property int conferencesClosed: 0
            function closeConference() {
                ++conferencesClosed;
            }
            function lmsIdToJid(id) {
                return id;
            }
        }
    }
    Component {
        id: chatComponent
        QtObject {
            property bool active: false
            property bool isBroadcast: false
        }
    }
    QtObject {
        id: uiHelper
        function getDisplayNameFromJid(jid) { return jid === "ann@x" ? "Ann" : jid; }
        function getContactNameFromUid(uid) { return uid; }
    }
    Component {
        id: actionsEnablerComponent
        ActionsEnabler {}
    }
    Component {
        id: myRoomEnablerComponent
        MyRoomEnabler {}
    }

    function makeEnabler(sessionProperties, uiDataProperties) {
        var s = sessionComponent.createObject(testCase, sessionProperties || {});
        var properties = uiDataProperties || {};
        properties.session = s;
        commsSessionUiData = uiDataComponent.createObject(testCase, properties);
        enabler = actionsEnablerComponent.createObject(testCase);
        return enabler;
    }

    function visibleOf(name) {
        var vote = enabler.vote(name);
        verify(vote, name);
        return vote.votedVisible;
    }

    function test_broadcastChatHidesCallAndSharingItems_data() {
        return [ { tag: "broadcast", broadcast: true }, { tag: "group chat", broadcast: false } ];
    }

    function test_broadcastChatHidesCallAndSharingItems(data) {
        var chat = chatComponent.createObject(testCase, { "active": true, "isBroadcast": data.broadcast });
        makeEnabler({ "chat": chat, "isGroup": !data.broadcast });
        var names = ["Action.Call", "Action.QviCall", "Action.VideoCall", "EShowInCallDialpad",
                     "MenuBarMenuId.ECallSecurity", "MenuBarMenuId.ESharing"];
        for (var i = 0; i < names.length; ++i)
            compare(visibleOf(names[i]), !data.broadcast, names[i]);
        compare(visibleOf("MenuBarTextId.EParticipants"), true);
        compare(enabler.vote("MenuBarTextId.EParticipants").votedText, "Participants");
        compare(visibleOf("Action.Chat"), false);
    }

    function test_windowOrTab() {
        makeEnabler({}, { "uiShowMode": CommsUIDefs.ShownInWindow, "uiVisible": false });
        verify(visibleOf("EShowCommsWindow"));
        verify(visibleOf("EHideCommsWindow"));
        compare(enabler.vote("EHideCommsWindow").votedEnabled, false);
        verify(!visibleOf("EOpenCommsTab"));
        commsSessionUiData.uiVisible = true;
        compare(enabler.vote("EHideCommsWindow").votedEnabled, true);

        commsSessionUiData.uiShowMode = CommsUIDefs.ShownInTab;
        commsSessionUiData.isActiveTab = true;
        verify(!visibleOf("EShowCommsWindow"));
        verify(visibleOf("EOpenCommsTab"));
        compare(enabler.vote("EOpenCommsTab").votedEnabled, false);
    }

    function test_participantsPane() {
        makeEnabler({ "isGroup": true });
        verify(visibleOf("EViewParticipants"));
        verify(!visibleOf("EHideParticipants"));
        commsSessionUiData.infoPaneVisible = true;
        verify(!visibleOf("EViewParticipants"));
        verify(visibleOf("EHideParticipants"));
        verify(!visibleOf("ESendFile"));
    }

    function test_roomOwnerItems_data() {
        return [
            { tag: "room owner, chatting", session: { "isGroup": true, "isOwnMyRoom": true, "hasParticipants": true },
              chat: true, dismiss: true, mute: false, attendees: true },
            { tag: "room owner, nothing going on", session: { "isGroup": true, "isOwnMyRoom": true,
              "hasParticipants": true }, chat: false, dismiss: false, mute: false, attendees: true },
            { tag: "room owner, dial-in started", session: { "isGroup": true, "isOwnMyRoom": true,
              "hasParticipants": true, "dialInConferenceStarted": true }, chat: false, dismiss: true, mute: true,
              attendees: true },
            { tag: "owner without moderator controls", session: { "isGroup": true, "isOwner": true,
              "hasParticipants": true, "dialInConferenceStarted": true }, chat: true, dismiss: false, mute: false,
              attendees: false },
            { tag: "moderating owner", session: { "isGroup": true, "isOwner": true, "hasParticipants": true,
              "dialInConferenceStarted": true }, moderator: true, chat: true, dismiss: true, mute: true,
              attendees: false },
            { tag: "room owner without participants", session: { "isGroup": true, "isOwnMyRoom": true },
              chat: true, dismiss: false, mute: false, attendees: true }
        ];
    }

    function test_roomOwnerItems(data) {
        var properties = data.session;
        properties.chat = chatComponent.createObject(testCase, { "active": data.chat });
        makeEnabler(properties, { "configXML": { "conferenceModeratorControls": !!data.moderator } });
        compare(visibleOf("EDismissAllParticipants"), data.dismiss);
        compare(visibleOf("EMuteAllParticipants"), data.mute);
        compare(visibleOf("EUnmuteAllParticipants"), data.mute);
        compare(visibleOf("ECopyMyRoomAttendees"), data.attendees);
    }

    function test_dialInLock() {
        makeEnabler({ "dialInConferenceStarted": true });
        verify(visibleOf("ELockAudioConference"));
        verify(!visibleOf("EUnlockAudioConference"));
        enabler.session.dialInConferenceLocked = true;
        verify(!visibleOf("ELockAudioConference"));
        verify(visibleOf("EUnlockAudioConference"));
    }

    function test_ostrel() {
        makeEnabler({}, { "ostrelUrlLoader": {} });
        verify(visibleOf("Action.ViewOstrel"));
        verify(!visibleOf("Action.HideOstrel"));
        commsSessionUiData.ostrelVisible = true;
        verify(!visibleOf("Action.ViewOstrel"));
        verify(visibleOf("Action.HideOstrel"));
        commsSessionUiData.ostrelVisible = false;
        enabler.session.isOwnContact = true;
        verify(!visibleOf("Action.ViewOstrel"));
    }

    // The votes reach the store's voter and the triggered items act on the window.
    function test_fullScreenVotesAndTriggers() {
        makeEnabler({});
        var enter = enabler.vote("EEnterFullScreen");
        var exit = enabler.vote("EExitFullScreen");
        // The menu framework's ids are not numbered in this build: give the votes ids of their own.
        enter.itemId = 9001;
        exit.itemId = 9002;
        compare(store.getVoterObject(9001).visible, true);
        compare(store.getVoterObject(9002).visible, false);
        store.getMenuItem(9001).triggered();
        verify(rootWindow.isFullscreen);
        compare(store.getVoterObject(9001).visible, false);
        compare(store.getVoterObject(9002).visible, true);
        store.getMenuItem(9002).triggered();
        verify(!rootWindow.isFullscreen);
    }

    function test_stopParticipantShareText() {
        makeEnabler({ "webcollab": { "floorHolder": "ann@x", "useMss": false } });
        var vote = enabler.vote("EStopParticipantShare");
        compare(vote.votedText, "&End Ann's Share");
        vote.itemId = 9003;
        compare(store.getMenuItem(9003).text, "&End Ann's Share");
    }

    Component {
        id: viewedShareComponent
        QtObject {
            property int state: WebcollabNew.ViewingShare
            property int scalePercentage: 100
            property int minScalePercentage: 25
            property int maxScalePercentage: 400
            property bool fitToScreen: false
        }
    }

    function test_scaleItemsFollowTheViewedShare_data() {
        var names = ["E50PercentShare", "E100PercentShare", "E200PercentShare", "EZoomInShare", "EZoomOutShare",
                     "EFitToScreenShare"];
        function row(tag, share, enabled) {
            var expected = {};
            for (var i = 0; i < names.length; ++i)
                expected[names[i]] = enabled[i];
            return { tag: tag, share: share, expected: expected };
        }
        return [
            row("viewed at 100", {}, [true, false, true, true, true, true]),
            row("viewed at 50", { "scalePercentage": 50 }, [false, true, true, true, true, true]),
            row("viewed at 200", { "scalePercentage": 200 }, [true, true, false, true, true, true]),
            row("at the maximum", { "scalePercentage": 400 }, [true, true, true, false, true, true]),
            row("at the minimum", { "scalePercentage": 25 }, [true, true, true, true, false, true]),
            row("fitted", { "fitToScreen": true }, [true, false, true, true, true, false]),
            row("nothing viewed", { "state": WebcollabNew.Sharing }, [false, false, false, false, false, false])
        ];
    }

    function test_scaleItemsFollowTheViewedShare(data) {
        makeEnabler({ "webcollab": viewedShareComponent.createObject(testCase, data.share) });
        for (var name in data.expected)
            compare(enabler.vote(name).votedEnabled, data.expected[name], name);
    }

    function test_scaleItemsWithoutAShare() {
        makeEnabler({});
        compare(enabler.vote("E100PercentShare").votedEnabled, false);
        compare(enabler.vote("EZoomInShare").votedEnabled, false);
    }

    function test_liveMeetingOwnerEndsMeeting() {
        makeEnabler({ "isLiveMeeting": true, "ownParticipant": { "isOwner": true } },
                    { "title": "Weekly meeting" });
        var vote = enabler.vote("EEndMeeting");
        verify(vote.votedVisible);
        vote.itemId = 9004;
        store.getMenuItem(9004).triggered();
        compare(enabler.session.conferencesClosed, 1);
        compare(enabler.vote("EShowLMCommsWindow").votedText, "Weekly meeting");
        enabler.session.ownParticipant = { "isOwner": false };
        verify(!vote.votedVisible);
    }

    function test_startShareFollowsNetwork() {
        makeEnabler({ "externalWebcollab": {} });
        verify(visibleOf("EStartShare"));
        compare(enabler.vote("EStartShare").votedEnabled, true);
        testSupport.setNetworkAvailable(false);
        verify(!visibleOf("EStartShare"));
        compare(enabler.vote("EStartShare").votedEnabled, false);
        testSupport.setNetworkAvailable(true);
        verify(visibleOf("EStartShare"));
    }

    Component {
        id: callActionComponent
        QtObject {
            property bool enabled: true
            property int triggers: 0
            function trigger() { ++triggers; }
        }
    }

    function test_audioCallItems() {
        var action = callActionComponent.createObject(testCase);
        makeEnabler({}, { "actionsProvider": { "getActionById": function(id) { return action; } } });
        verify(visibleOf("EConnectAudioCall"));
        compare(enabler.vote("EConnectAudioCall").votedEnabled, true);
        verify(!visibleOf("EDisconnectAudioCall"));
        enabler.vote("EConnectAudioCall").itemId = 9005;
        store.getMenuItem(9005).triggered();
        compare(action.triggers, 1);
        enabler.session.call = { "state": -1, "type": -1 };
        verify(!visibleOf("EConnectAudioCall"));
        verify(visibleOf("EDisconnectAudioCall"));
        action.enabled = false;
        verify(!visibleOf("EDisconnectAudioCall"));
    }

    function test_videoPreview() {
        makeEnabler({ "call": { "state": Call.InACall, "type": Call.Video } });
        verify(visibleOf("EShowVideoPreview"));
        compare(enabler.vote("EShowVideoPreview").votedEnabled, true);
        enabler.vote("EShowVideoPreview").itemId = 9006;
        store.getMenuItem(9006).triggered();
        verify(commsSessionUiData.previewing);
        verify(!visibleOf("EShowVideoPreview"));
        verify(visibleOf("EHideVideoPreview"));
    }

    function test_myRoomEnabler() {
        enabler = myRoomEnablerComponent.createObject(testCase);
        enabler.vote.itemId = 9007;
        compare(store.getVoterObject(9007).enabled, false);
        rootWindow.xmppConnected = true;
        compare(store.getVoterObject(9007).enabled, false);
        rootWindow.myRoomReady = true;
        compare(store.getVoterObject(9007).enabled, true);
        rootWindow.xmppConnected = false;
        compare(store.getVoterObject(9007).enabled, false);
    }
}
