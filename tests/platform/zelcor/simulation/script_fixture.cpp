/*
 * Supplies the event scripts for the simulation's script tests, as JSON text and as tables that
 * pair a script with the outcome expected of it. Nothing is parsed or played here, so a wrong name
 * or number shows up only in the tests that use the data. The scripts rely on two sets of service
 * data: the timed, single-call and faulty ones name short users such as "bob" and "ann", while the
 * event table, the chat script and the named-call script use the "demo" account and dotted names
 * such as "alice.martin". A script has to be run against the set its names belong to.
 */
#include "script_fixture.h"

#include "zelcor/media_engine/call_base_ptr.h"

namespace Fixture {

// The events are listed out of time order, so a player that simply walks the list gets them wrong.
// Sorted by "at", with ties left in file order, they run: incomingChat and presence at 0,
// configuration and subSessionState at 100, updateOffer at 200, updateProgress at 300,
// passwordExpiry at 400 and sessionDrop at 500. Moving an entry within a tied pair changes that
// sequence, while moving one with a time of its own does not.
QByteArray timedScript()
{
    // The raw string keeps the JSON quotes unescaped and ends at the first closing parenthesis
    // followed by a quote, so that pair must not appear inside any value. There is no "start" key,
    // which is allowed: the faulty scripts below leave it out too and are expected to fail for
    // other reasons.
    return R"({ "version": 1, "events": [
        { "at": 300, "event": "updateProgress", "received": 50, "total": 100 },
        { "at": 200, "event": "updateOffer", "version": "23.1.0", "mandatory": true, "url": "https://x.test/u" },
        { "at": 0, "event": "incomingChat", "from": "bob", "text": "first" },
        { "at": 0, "event": "presence", "user": "cy", "state": 7 },
        { "at": 100, "event": "configuration", "id": 5, "value": "api" },
        { "at": 100, "event": "subSessionState", "kind": "SIP", "state": 3 },
        { "at": 400, "event": "passwordExpiry", "days": 2, "onlyNotify": true },
        { "at": 500, "event": "sessionDrop" }
    ] })";
}

// The smallest script that brings in a call: one event, due at once. It differs from the "unknown
// user" row of badScripts() only in the caller's name, so whether it loads depends on the
// directory holding "cy".
QByteArray callScript()
{
    // The "video" field is left out, which means an audio call: the event table expects
    // incomingCall(bruno.keller, false) for an event written the same way, and true where "video"
    // is set.
    return R"({ "version": 1, "events": [ { "at": 0, "event": "incomingCall", "from": "cy" } ] })";
}

// Each row holds a label, a script that must be refused and the text expected in the error.
// Several texts stop in mid-sentence, such as "events[0].kind: expected", so they have to be
// looked for within the message and not compared with the whole of it. Errors name the place as
// events[index].field, counted from zero: in the "missing field" row the first event is valid and
// the second lacks its text, giving events[1].text.
QList<BadScript> badScripts()
{
    // Keep the rest of a script valid when adding a row, or another error may be reported in place
    // of the expected one. Some rows fail on form alone: 0 is not accepted for false, two spaces
    // count as a blank name, and call state 13 is just above the limit of 12. Others fail only
    // against the service data: "ann" must exist there but have no contact 99, no room "nowhere"
    // and no personal room, and "nobody" must stay out of the directory. In a member list the one
    // unknown name is reported, not the valid "ann" before it.
    return {
        { "not JSON", "{ \"version\": ", "not JSON" },
        { "no version", R"({ "events": [] })", "version: missing" },
        { "wrong version", R"({ "version": 2, "events": [] })", "version: expected 1, found 2" },
        { "no events", R"({ "version": 1 })", "events: missing section" },
        { "unknown start", R"({ "version": 1, "start": "later", "events": [] })", "start: expected \"now\" or" },
        { "unknown event", R"({ "version": 1, "events": [ { "at": 0, "event": "explode" } ] })",
            "events[0].event: unknown event 'explode'" },
        { "negative time", R"({ "version": 1, "events": [ { "at": -5, "event": "noUpdate" } ] })",
            "events[0].at: expected a whole number" },
        { "missing field",
            R"({ "version": 1, "events": [ { "at": 0, "event": "noUpdate" },
                                           { "at": 0, "event": "incomingChat", "from": "bob" } ] })",
            "events[1].text: missing" },
        { "unknown user", R"({ "version": 1, "events": [ { "at": 0, "event": "incomingCall", "from": "nobody" } ] })",
            "events[0].from: no directory user 'nobody'" },
        { "unknown sub-session",
            R"({ "version": 1, "events": [ { "at": 0, "event": "subSessionState", "kind": "FAX", "state": 3 } ] })",
            "events[0].kind: expected" },
        { "field of wrong type",
            R"({ "version": 1, "events": [ { "at": 0, "event": "forcedSignOut", "fromServer": "yes" } ] })",
            "events[0].fromServer: expected true or false" },
        { "unknown call name",
            R"({ "version": 1, "events": [ { "at": 0, "event": "remoteHangUp", "call": "nobody" } ] })",
            "events[0].call: no directory user 'nobody'" },
        { "call not named", R"({ "version": 1, "events": [ { "at": 0, "event": "remoteHold", "hold": false } ] })",
            "events[0].call: missing" },
        { "call state out of range",
            R"({ "version": 1, "events": [ { "at": 0, "event": "callState", "call": "bob", "state": 13 } ] })",
            "events[0].state: expected a whole number from 0 to 12" },
        { "unknown chat state",
            R"({ "version": 1, "events": [ { "at": 0, "event": "typing", "from": "bob", "state": "shouting" } ] })",
            "events[0].state: expected one of \"active\"" },
        { "file size of wrong type",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "fileOffer", "from": "bob", "name": "a.txt", "size": "big" } ] })",
            "events[0].size: expected a whole number" },
        { "blank file name",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "fileOffer", "from": "bob", "name": "  ", "size": 1 } ] })",
            "events[0].name: must not be blank" },
        { "unknown room",
            R"({ "version": 1, "events": [ { "at": 0, "event": "roomMessage", "account": "ann",
                "room": "nowhere@conference.test.local", "from": "bob", "text": "hi" } ] })",
            "events[0].room: no room 'nowhere@conference.test.local' of account 'ann'" },
        { "unknown contact",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "contactRemoved", "account": "ann", "contact": 99 } ] })",
            "events[0].contact: no contact 99 of account 'ann'" },
        { "no personal room",
            R"({ "version": 1, "events": [ { "at": 0, "event": "myRoomReady", "account": "ann" } ] })",
            "events[0].account: account 'ann' has no personal room" },
        { "unknown sharer",
            R"({ "version": 1, "events": [ { "at": 0, "event": "sharer", "share": "s1", "sharer": "nobody" } ] })",
            "events[0].sharer: no directory user 'nobody'" },
        { "tab id not a UUID",
            R"({ "version": 1, "events": [ { "at": 0, "event": "webTabClose", "client": 3, "tab": "7" } ] })",
            "events[0].tab: expected a tab id" },
        { "unknown connector command",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "connectorCommand", "client": 3, "command": "reboot" } ] })",
            "events[0].command: expected one of" },
        { "no such directory search",
            R"({ "version": 1, "events": [ { "at": 0, "event": "failNextDirectorySearch", "type": 3, "code": 1 } ] })",
            "events[0].type: expected 1, 2, 6 or 7" },
        { "flag of wrong type",
            R"({ "version": 1, "events": [ { "at": 0, "event": "desktopVisible", "visible": 0 } ] })",
            "events[0].visible: expected true or false" },
        { "unknown media failure",
            R"({ "version": 1, "events": [ { "at": 0, "event": "mediaDebugMessage", "text": "ok" },
                                           { "at": 0, "event": "mediaFailure", "kind": "smoke" } ] })",
            "events[1].kind: expected one of \"camera\"" },
        { "conference control error out of range",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "conferenceControlError", "with": "bob", "error": 5 } ] })",
            "events[0].error: expected" },
        { "hosted conference members not a list",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "hostedConference", "with": "bob", "members": "ann" } ] })",
            "events[0].members: expected a list of directory users" },
        { "hosted conference with an unknown member",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "hostedConference", "with": "bob", "members": [ "ann", "nobody" ] } ] })",
            "events[0].members: no directory user 'nobody'" },
        { "unknown dismissal place",
            R"({ "version": 1, "events": [ { "at": 0, "event": "dismissed", "with": "bob", "from": "call" } ] })",
            "events[0].from: expected one of \"chat\"" },
        { "unknown transfer target",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "callTransferred", "call": "bob", "to": "nobody" } ] })",
            "events[0].to: no directory user 'nobody'" },
        { "connector call with nobody",
            R"({ "version": 1, "events": [ { "at": 0, "event": "connectorCommand", "client": 3, "command": "call" } ] })",
            "events[0].with: missing" },
        { "connector chat with an unknown user",
            R"({ "version": 1, "events": [
                { "at": 0, "event": "connectorCommand", "client": 3, "command": "chat", "with": "nobody" } ] })",
            "events[0].with: no directory user 'nobody'" },
        { "unknown device kind",
            R"({ "version": 1, "events": [ { "at": 0, "event": "deviceAdded", "kind": "speaker", "name": "x" } ] })",
            "events[0].kind: expected one of \"output\"" },
        { "device not named",
            R"({ "version": 1, "events": [ { "at": 0, "event": "deviceRemoved", "kind": "camera" } ] })",
            "events[0].id: missing" },
    };
}

// Each row holds a label, the user of a call that must exist beforehand (empty if none), the
// events, the records expected in order and the final call state. The events are fragments without
// "at" or the outer object, and some rows have two joined by a comma, so the user of the table
// must add the times and wrap them into a full script. {call} stands for the call's identifier,
// known only at run time, and has to be replaced before comparing.
QList<EventCase> eventCases()
{
    using Zelcor::MediaEngine::CallBasePtr;
    // Marks rows where no call state is to be checked. It lies outside 0 to 12, the range the
    // callState event accepts, so it cannot be mistaken for a real state.
    const int noCall = -1;
    // One event may leave several records: busyLampCall gives the caller first and then the state,
    // and voicemailsHeard one record for each of the messages 1, 2 and 5. Omitted fields are
    // recorded too: without "by" the dismissal ends in an empty argument, and a device without an
    // id takes its name as the id. Words become numbers, as with "meeting" to 15 and "chat" to 1,
    // and a tab id gains braces if it had none. A call hung up before it was answered ends as
    // Failed, while one transferred after the answer ends as Disconnected.
    return {
        { "remoteAnswer", "nina.sorensen", R"({ "event": "remoteAnswer", "call": "nina.sorensen" })",
            { "remoteCallAnswered({call})" }, CallBasePtr::InACall },
        { "remoteHold", "alice.martin", R"({ "event": "remoteHold", "call": "alice.martin" })",
            { "remoteCallHeld({call}, true)" }, CallBasePtr::RemoteHold },
        { "callTransferred", "nina.sorensen",
            R"({ "event": "remoteAnswer", "call": "nina.sorensen" },
               { "event": "callTransferred", "call": "nina.sorensen", "to": "bruno.keller" })",
            { "remoteCallAnswered({call})", "callTransferRequested({call}, bruno.keller)",
                "historyEntryAdded(demo, 23)" },
            CallBasePtr::Disconnected },
        { "ostrelPane", QString(), R"({ "event": "ostrelPane", "with": "alice.martin", "visible": false })",
            { "ostrelVisibilityRequested(alice.martin, false)" }, noCall },
        { "conferenceControlError", QString(),
            R"({ "event": "conferenceControlError", "with": "alice.martin", "error": 3 })",
            { "conferenceControlFailed(alice.martin, 3)" }, noCall },
        { "dismissed", QString(),
            R"({ "event": "dismissed", "with": "alice.martin", "from": "meeting", "by": "bruno.keller" },
               { "event": "dismissed", "with": "alice.martin", "from": "chat" })",
            { "dismissalRequested(alice.martin, 15, bruno.keller)", "dismissalRequested(alice.martin, 1, )" }, noCall },
        { "remoteHangUp", QString(),
            R"({ "event": "incomingCall", "from": "bruno.keller" },
               { "event": "remoteHangUp", "call": "bruno.keller" })",
            { "incomingCall(bruno.keller, false)", "remoteCallHungUp({call})", "historyEntryAdded(demo, 23)" },
            CallBasePtr::Failed },
        { "callState", QString(),
            R"({ "event": "incomingCall", "from": "bruno.keller", "video": true },
               { "event": "callState", "call": "bruno.keller", "state": 4 })",
            { "incomingCall(bruno.keller, true)", "callStateChangeRequested({call}, 4)",
                "historyEntryAdded(demo, 23)" },
            CallBasePtr::Disconnected },
        { "presenceRequest", QString(), R"({ "event": "presenceRequest", "account": "demo", "from": "felix.brauer" })",
            { "presenceRequested(demo, felix.brauer)" }, noCall },
        { "contactRenamed", QString(),
            R"({ "event": "contactRenamed", "account": "demo", "contact": 3, "name": "Bruno K." })",
            { "contactChanged(demo, 3)" }, noCall },
        { "contactRemoved", QString(), R"({ "event": "contactRemoved", "account": "demo", "contact": 5 })",
            { "contactRemoved(demo, 5)" }, noCall },
        { "busyLampCall", QString(),
            R"({ "event": "busyLampCall", "user": "alice.martin", "state": 3, "caller": "Nina Sorensen" })",
            { "busyLampCallerChanged(alice.martin, Nina Sorensen)", "busyLampStateChanged(alice.martin, 3)" }, noCall },
        { "failNextDirectorySearch", QString(),
            R"({ "event": "failNextDirectorySearch", "type": 2, "code": 503, "text": "Directory down" })",
            { "search 2 fails: 503 Directory down" }, noCall },
        { "voicemailsHeard", QString(), R"({ "event": "voicemailsHeard", "account": "demo" })",
            { "voicemailChanged(demo, 1)", "voicemailChanged(demo, 2)", "voicemailChanged(demo, 5)" }, noCall },
        { "shareFromPeer", QString(), R"({ "event": "shareFromPeer", "from": "alice.martin", "share": "s9" })",
            { "shareStartedByPeer(alice.martin, s9)" }, noCall },
        { "sharer", QString(), R"({ "event": "sharer", "share": "s1", "sharer": "alice.martin" })",
            { "sharerChanged(s1, alice.martin)" }, noCall },
        { "sharer gone", QString(), R"({ "event": "sharer", "share": "s1" })", { "sharerChanged(s1, )" }, noCall },
        { "shareFailed", QString(), R"({ "event": "shareFailed", "share": "s1", "code": 7, "type": "connect" })",
            { "shareFailed(s1, 7, 1)" }, noCall },
        { "shareRoomClosing", QString(),
            R"({ "event": "shareRoomClosing", "share": "s1", "secondsLeft": 60, "byOwner": true })",
            { "shareRoomClosing(s1, 60, true)" }, noCall },
        { "externalShareInvitation", QString(),
            R"({ "event": "externalShareInvitation", "from": "alice.martin", "url": "https://meet.example/j/1" })",
            { "externalShareInvitation(alice.martin, https://meet.example/j/1)" }, noCall },
        { "myRoomReady", QString(), R"({ "event": "myRoomReady", "account": "demo" })", { "myRoomReady(demo)" },
            noCall },
        { "personalAssistant", QString(), R"({ "event": "personalAssistant", "account": "demo", "active": true })",
            { "personalAssistantStatusChanged(demo, true)" }, noCall },
        { "tokenAnswers", QString(), R"({ "event": "tokenAnswers", "succeed": false })",
            { "tokenAnswersChanged(false)" }, noCall },
        { "pageReload", QString(), R"({ "event": "pageReload", "force": true })", { "pageReloadRequested(true)" },
            noCall },
        { "connectorConnected", QString(),
            R"({ "event": "connectorConnected", "client": 3, "name": "Notes", "vendor": "Acme",
                 "description": "Meeting notes", "version": "1.2" })",
            { "connectorConnected(3, Notes, Acme, Meeting notes, 1.2)" }, noCall },
        { "connectorDisconnected", QString(), R"({ "event": "connectorDisconnected", "client": 3 })",
            { "connectorDisconnected(3)" }, noCall },
        { "webTabOpen", QString(),
            R"({ "event": "webTabOpen", "client": 3, "url": "https://notes.example/", "name": "Notes" })",
            { "webTabOpenRequested(3, https://notes.example/, Notes)" }, noCall },
        { "webTabUpdate", QString(),
            R"({ "event": "webTabUpdate", "client": 3, "tab": "{6f1c7d2e-0b5a-4c1e-9a77-3d2f1e0c9b81}",
                 "url": "https://notes.example/2" })",
            { "webTabUpdateRequested(3, {6f1c7d2e-0b5a-4c1e-9a77-3d2f1e0c9b81}, https://notes.example/2, )" }, noCall },
        { "webTabClose", QString(),
            R"({ "event": "webTabClose", "client": 3, "tab": "6f1c7d2e-0b5a-4c1e-9a77-3d2f1e0c9b81" })",
            { "webTabCloseRequested(3, {6f1c7d2e-0b5a-4c1e-9a77-3d2f1e0c9b81})" }, noCall },
        { "connectorCommand", QString(), R"({ "event": "connectorCommand", "client": 3, "command": "callVoicemail" })",
            { "connectorCommand(3, callVoicemail)" }, noCall },
        { "desktopVisible", QString(), R"({ "event": "desktopVisible", "visible": false })",
            { "desktopVisibilityChanged(false)" }, noCall },
        { "shortcutDial", QString(), R"({ "event": "shortcutDial", "address": "+155501002", "confirm": true })",
            { "shortcutDialed(+155501002, true)" }, noCall },
        { "messengerConnection", QString(), R"({ "event": "messengerConnection", "connected": true })",
            { "messengerConnectionChanged(true)" }, noCall },
        { "messengerCall", QString(), R"({ "event": "messengerCall", "jid": "alice.martin@velmora.test" })",
            { "messengerCall(alice.martin@velmora.test)" }, noCall },
        { "configuration", QString(), R"({ "event": "configuration", "id": 100, "value": "consultative" })",
            { "configurationChanged(100, consultative)" }, noCall },
        { "mediaFailure", QString(),
            R"({ "event": "mediaFailure", "kind": "camera" }, { "event": "mediaFailure", "kind": "sampleRate" })",
            { "mediaFailed(0)", "mediaFailed(4)" }, noCall },
        { "connectorCommunication", QString(),
            R"({ "event": "connectorCommand", "client": 3, "command": "call", "with": "alice.martin" },
               { "event": "connectorCommand", "client": 3, "command": "communicationControls", "on": false })",
            { "connectorCommunicationCommand(3, call, alice.martin)",
                "connectorCommunicationCommand(3, communicationControls, off)" },
            noCall },
        { "deviceAdded", QString(),
            R"({ "event": "deviceAdded", "kind": "camera", "name": "USB Camera", "id": "usb-cam" },
               { "event": "deviceAdded", "kind": "output", "name": "Desk Speaker" })",
            { "devicePluggedIn(2, USB Camera, usb-cam)", "devicePluggedIn(0, Desk Speaker, Desk Speaker)" }, noCall },
        { "deviceRemoved", QString(), R"({ "event": "deviceRemoved", "kind": "input", "id": "mic-2" })",
            { "deviceUnplugged(1, mic-2)" }, noCall },
        { "mediaDebugMessage", QString(),
            R"({ "event": "mediaDebugMessage", "text": "Jitter buffer reset", "video": true })",
            { "mediaDebugMessage(Jitter buffer reset, true)" }, noCall },
    };
}

// Covers four kinds of incoming chat traffic from one sender: a message, a typing state, a file
// offer and a room message. All are due at 0, so their order in the list is the only order they
// have. Only the room message names an account, because a room is looked up among the rooms of
// that account.
QByteArray chatScript()
{
    // The values have to pass the checks that badScripts() exercises: "size" is a number and not a
    // string, the file name is not blank, "composing" is a known typing state, and the room must
    // belong to "demo" in the service data. Changing any of them to an unknown value gets the
    // whole script refused instead of testing chat.
    return R"({ "version": 1, "events": [
        { "at": 0, "event": "incomingChat", "from": "alice.martin", "text": "Got a minute?" },
        { "at": 0, "event": "typing", "from": "alice.martin", "state": "composing" },
        { "at": 0, "event": "fileOffer", "from": "alice.martin", "name": "plan.pdf", "size": 2048 },
        { "at": 0, "event": "roomMessage", "account": "demo", "room": "team-room@conference.velmora.test",
          "from": "alice.martin", "text": "Stand-up in five" }
    ] })";
}

// Tests how a call is found by its user's name when the name fits two calls, and later none. Alice
// calls twice with Bruno in between, then three hang-ups name Alice. The first two leave her with
// one call and then with none, the third finds no call of hers, and Bruno's call is not named by
// any of them.
QByteArray namedCallScript()
{
    // Every event is due at 0, so the list order alone puts the calls before the hang-ups and must
    // be kept. The surplus third hang-up is still a valid script line, since the name in "call" is
    // checked against the directory when the script is read, and whether such a call exists
    // matters only once the event is played.
    return R"({ "version": 1, "events": [
        { "at": 0, "event": "incomingCall", "from": "alice.martin" },
        { "at": 0, "event": "incomingCall", "from": "bruno.keller" },
        { "at": 0, "event": "incomingCall", "from": "alice.martin" },
        { "at": 0, "event": "remoteHangUp", "call": "alice.martin" },
        { "at": 0, "event": "remoteHangUp", "call": "alice.martin" },
        { "at": 0, "event": "remoteHangUp", "call": "alice.martin" }
    ] })";
}

} // namespace Fixture
