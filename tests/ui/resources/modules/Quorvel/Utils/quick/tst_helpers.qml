import QtQuick 2.3
import QtTest 1.2
import Quorvel 2.0
import Quorvel.Utils 2.0

// The JavaScript libraries of Quorvel.Utils and the default avatar addresses.
TestCase {
    id: testCase
    name: "Helpers"
    when: windowShown

    function initTestCase() {
        testSupport.startCapturing();
    }

    function cleanup() {
        compare(testSupport.takeQmlWarnings(), []);
    }

    function drag(formats) {
        return {
            "formats": Object.keys(formats),
            "getDataAsString": function(format) { return formats[format]; }
        };
    }

    function dropHandler(offlineIds) {
        return { "isAnyContactOffline": function(ids) { return offlineIds.indexOf(ids) !== -1; } };
    }

    function session(overrides) {
        var s = { "canInvite": true, "groupChatEnabled": true, "chat": null, "call": null, "isMyRoom": false,
                  "groupVideoEnabled": false };
        for (var key in overrides)
            s[key] = overrides[key];
        return s;
    }

    function test_dragAcceptance_data() {
        var one = { "application/kelo.contact": "a@x" };
        var two = { "application/kelo.contact": "a@x,b@x" };
        return [
            { tag: "one contact, no call", session: session({}), formats: one, offline: [], accepted: true },
            { tag: "nothing of ours dragged", session: session({}), formats: { "text/plain": "a@x" }, offline: [],
              accepted: false },
            { tag: "inviting not allowed", session: session({ "canInvite": false }), formats: one, offline: [],
              accepted: false },
            { tag: "offline contact", session: session({}), formats: one, offline: ["a@x"], accepted: false },
            { tag: "offline contact in a room", session: session({ "isMyRoom": true }), formats: one,
              offline: ["a@x"], accepted: false },
            { tag: "broadcast chat", session: session({ "chat": { "active": true, "isBroadcast": true } }),
              formats: one, offline: [], accepted: false },
            { tag: "active chat without group chat",
              session: session({ "groupChatEnabled": false, "chat": { "active": true } }), formats: one,
              offline: [], accepted: false },
            { tag: "inactive chat without group chat",
              session: session({ "groupChatEnabled": false, "chat": { "active": false } }), formats: one,
              offline: [], accepted: true },
            { tag: "two contacts on a call", session: session({ "call": { "type": -1 } }), formats: two, offline: [],
              accepted: false },
            { tag: "two contacts on a call in the own room",
              session: session({ "call": { "type": -1 }, "isMyRoom": true }), formats: two, offline: [],
              accepted: true },
            { tag: "one contact on an audio call", session: session({ "call": { "type": -1 } }), formats: one,
              offline: [], accepted: true },
            { tag: "contact from an active communication wins",
              session: session({ "call": { "type": -1 } }),
              formats: { "application/kelo.contact": "a@x,b@x", "application/kelo.activecomm.contact": "c@x" },
              offline: [], accepted: true }
        ];
    }

    function test_dragAcceptance(data) {
        compare(DragHelper.isAccepted(data.session, dropHandler(data.offline), drag(data.formats)), data.accepted);
    }

    function test_dragOnVideoCall() {
        var one = drag({ "application/kelo.contact": "a@x" });
        compare(DragHelper.isAccepted(session({ "call": { "type": Call.Video } }), dropHandler([]), one), false);
        compare(DragHelper.isAccepted(session({ "call": { "type": Call.Video }, "groupVideoEnabled": true }),
                                      dropHandler([]), one), true);
    }

    // A drop handler that answers checkDropAllowed with `allowed` and records what it was asked.
    function recordingHandler(allowed) {
        return {
            "asked": [],
            "checkDropAllowed": function(session, ids, containsContacts) {
                this.asked.push("check " + ids + " " + containsContacts);
                return allowed;
            },
            "handleDropOnCommunication": function(session, ids, containsContacts) {
                this.asked.push("drop " + ids + " " + containsContacts);
            }
        };
    }

    // A row of the active communications asks the handler, with contacts when the main window has
    // contacts selected or the drag carries the contact format; its video call takes nobody else.
    function test_rowDrop_data() {
        var active = { "application/kelo.activecomm.contact": "7" };
        var contact = { "application/kelo.contact": "9" };
        return [
            { tag: "communication", session: session({}), formats: active, selected: false, allowed: true,
              accepted: true, asked: ["check 7 false", "drop 7 false"] },
            { tag: "communication with contacts selected", session: session({}), formats: active, selected: true,
              allowed: true, accepted: true, asked: ["check 7 true", "drop 7 true"] },
            { tag: "contact", session: session({}), formats: contact, selected: false, allowed: true, accepted: true,
              asked: ["check 9 true", "drop 9 true"] },
            { tag: "refused by the handler", session: session({}), formats: contact, selected: false, allowed: false,
              accepted: false, asked: ["check 9 true", "drop 9 true"] },
            { tag: "video call", session: session({ "call": { "type": Call.Video } }), formats: contact,
              selected: false, allowed: true, accepted: false, asked: ["drop 9 true"] },
            { tag: "video call in the own room", session: session({ "call": { "type": Call.Video }, "isMyRoom": true }),
              formats: contact, selected: false, allowed: true, accepted: true,
              asked: ["check 9 true", "drop 9 true"] }
        ];
    }

    function test_rowDrop(data) {
        var handler = recordingHandler(data.allowed);
        compare(DragHelper.isAcceptedByRow(data.session, handler, drag(data.formats), data.selected), data.accepted);
        DragHelper.dropOnRow(data.session, handler, drag(data.formats), data.selected);
        compare(handler.asked, data.asked);
    }

    // Contacts dropped on a session's view join it; only a UCaaS one-to-one session with a call
    // and a chat asks the handler first.
    function test_viewDrop_data() {
        return [
            { tag: "chat", overrides: { "chat": {} }, ucaas: true, handled: false },
            { tag: "call and chat", overrides: { "chat": {}, "call": {} }, ucaas: false, handled: false },
            { tag: "UCaaS call and chat", overrides: { "chat": {}, "call": {} }, ucaas: true, handled: true },
            { tag: "UCaaS group", overrides: { "chat": {}, "call": {}, "isGroup": true }, ucaas: true, handled: false }
        ];
    }

    function test_viewDrop(data) {
        var added = [];
        var target = session(data.overrides);
        target.addParticipants = function(ids, uri) { added.push(ids + "|" + uri); };
        var handler = recordingHandler(true);
        verify(DragHelper.dropOnView(target, handler, drag({ "application/kelo.contact": "4,5" }), data.ucaas));
        compare(handler.asked, data.handled ? ["drop 4,5 true"] : []);
        compare(added, data.handled ? [] : ["4,5|"]);
        verify(!DragHelper.dropOnView(target, handler, drag({ "text/plain": "x" }), data.ucaas));
    }

    QtObject {
        id: uiHelper
        function getDisplayNameFromJid(jid) { return "name of " + jid; }
        function getContactNameFromUid(uid) { return "contact " + uid; }
    }

    function shareSession(floorHolder, useMss) {
        return {
            "webcollab": { "floorHolder": floorHolder, "useMss": useMss },
            "lmsIdToJid": function(id) { return id + "@lms"; }
        };
    }

    function test_floorHolder_data() {
        return [
            { tag: "no presenter", session: shareSession("", false), ucaas: false, name: "", jid: "" },
            { tag: "no sharing", session: { "webcollab": null }, ucaas: true, name: "", jid: "" },
            { tag: "address", session: shareSession("ann@x", false), ucaas: false, name: "name of ann@x",
              jid: "ann@x" },
            { tag: "media sharing server", session: shareSession("17", true), ucaas: false, name: "contact 17",
              jid: "17" },
            { tag: "UCaaS", session: shareSession("17", true), ucaas: true, name: "name of 17@lms", jid: "17@lms" }
        ];
    }

    function test_floorHolder(data) {
        compare(ShareHelper.getFloorHolderName(data.session, uiHelper, data.ucaas), data.name);
        compare(ShareHelper.getFloorHolderJid(data.session, data.ucaas), data.jid);
    }

    Column {
        TextInput {
            id: firstInput
            property int focusReason: Qt.OtherFocusReason
            width: 100
            height: 20
        }
        TextInput {
            id: secondInput
            property int focusReason: Qt.OtherFocusReason
            width: 100
            height: 20
        }
    }

    function test_focusRing() {
        firstInput.enabled = true;
        secondInput.forceActiveFocus();
        compare(FocusRingHelper.getTextInputFocusRingColorId(firstInput), "Separators");
        compare(FocusRingHelper.getTextInputFocusRingWidth(firstInput), 1);

        firstInput.focusReason = Qt.MouseFocusReason;
        firstInput.forceActiveFocus();
        verify(!FocusRingHelper.isFocusedByKeyboard(firstInput));
        compare(FocusRingHelper.getTextInputFocusRingColorId(firstInput), "OutlineInputField");
        compare(FocusRingHelper.getTextInputFocusRingWidth(firstInput), 2);

        firstInput.focusReason = Qt.BacktabFocusReason;
        verify(FocusRingHelper.isFocusedByKeyboard(firstInput));
        compare(FocusRingHelper.getTextInputFocusRingColorId(firstInput), "FocusRing");
        compare(FocusRingHelper.getTextInputFocusRingColor(firstInput), newKeloStyle.getColor("FocusRing"));

        firstInput.enabled = false;
        compare(FocusRingHelper.getTextInputFocusRingColorId(firstInput), "Separators");
        firstInput.enabled = true;
    }

    function test_defaultAvatars() {
        compare(DefaultAvatarUrls.defaultAvatar, "image://avatars/default/avatar");
        compare(DefaultAvatarUrls.defaultSmallAvatar, "image://avatars/default/small");
        compare(DefaultAvatarUrls.defaultCallAvatar, "image://avatars/default/call");
        compare(DefaultAvatarUrls.defaultSmallCallAvatar, "image://avatars/default/small/call");
        compare(DefaultAvatarUrls.defaultGroupAvatar, "image://avatars/default/group");
        compare(DefaultAvatarUrls.defaultSmallGroupAvatar, "image://avatars/default/small/group");
        compare(DefaultAvatarUrls.defaultSmallPublicRoomAvatar, "image://avatars/default/small/publicroom");
    }
}
