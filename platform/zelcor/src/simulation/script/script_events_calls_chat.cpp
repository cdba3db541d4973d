// Script events of calls and chat. A call is named by its remote user ("call": a directory id):
// the event reaches the newest call open on the client with that user.

#include "simulation/script/script_event_fields.h"
#include "simulation/script/script_events.h"

#include "zelcor/simulation/driver.h"

namespace Zelcor {
namespace Simulation {

namespace {
// The chat states a typing event names, numbered from 1 as the driver takes them.
const QStringList chatStates = { QStringLiteral("active"), QStringLiteral("inactive"), QStringLiteral("gone"),
    QStringLiteral("composing"), QStringLiteral("paused") };
// What a media failure names, in the order of Driver::MediaFailure.
const QStringList mediaFailures = { QStringLiteral("camera"), QStringLiteral("audioDevices"),
    QStringLiteral("outputDevice"), QStringLiteral("inputDevice"), QStringLiteral("sampleRate") };
// Where a user is dismissed from, with the driver's numbers.
const QStringList dismissalPlaces = { QStringLiteral("chat"), QStringLiteral("share"), QStringLiteral("meeting") };
// Indexed by the position of a name in dismissalPlaces, so both lists need the same order: "share"
// is index 1 and gives DismissedFromShare.
const uint dismissalNumbers[] = { Driver::DismissedFromChat, Driver::DismissedFromShare, Driver::DismissedFromMeeting };
// The kinds of device a script plugs in, in the order of Driver::MediaDevice.
const QStringList deviceKinds = { QStringLiteral("output"), QStringLiteral("input"), QStringLiteral("camera") };

// Plays `act` on the call the "call" field names, once every field is sound; a call that is not
// open (any more) is a problem of the event.
template <typename Act> void onCall(ScriptEventFields& f, Driver* driver, const QString& with, Act act)
{
    // The call is looked up only when the event really runs, as open calls exist only on a driver.
    // A check alone therefore accepts a script whose call will not be open.
    if (!f.runs(driver))
        return;
    // Id 0 means no open call; openCall has noted the problem by then and the action is left out.
    if (const int call = f.openCall(driver, with))
        act(call);
}
} // namespace

// Each event reads all its fields before it tests whether it runs, so that a check without a
// driver covers every field; a new event must keep that order. The actions given to onCall may
// capture locals by reference because they are called before onCall returns.
QList<ScriptEventKind> callAndChatScriptEvents()
{
    return {
        { "incomingCall",
            [](ScriptEventFields& f, Driver* driver) {
                const QString from = f.user("from");
                const bool video = f.flag("video");
                if (f.runs(driver))
                    driver->offerIncomingCall(from, video);
            } },
        { "callOnOtherDevice",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                // When left out, the driver gets an empty user id.
                const QString from = f.optionalUser("from");
                if (f.runs(driver))
                    driver->startCallOnOtherDevice(account, from);
            } },
        { "remoteAnswer",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("call");
                onCall(f, driver, with, [&](int call) { driver->answerCall(call); });
            } },
        { "remoteHangUp",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("call");
                onCall(f, driver, with, [&](int call) { driver->hangUpCall(call); });
            } },
        { "remoteHold",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("call");
                // An event without this field puts the call on hold; "hold": false takes it off
                // again.
                const bool hold = f.flag("hold", true);
                onCall(f, driver, with, [&](int call) { driver->holdCall(call, hold); });
            } },
        { "callState",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("call");
                // A number outside 0 to 12 is a problem of the script and never reaches the
                // driver.
                const int state = f.number("state", 0, 12);
                onCall(f, driver, with, [&](int call) { driver->changeCallState(call, state); });
            } },
        { "mediaFailure",
            [](ScriptEventFields& f, Driver* driver) {
                const int failure = f.choice("kind", mediaFailures);
                // The cast relies on mediaFailures following the enum's order. An unknown name
                // gives -1, but it is noted as a problem, so runs() is false and the cast is not
                // reached.
                if (f.runs(driver))
                    driver->failMedia(Driver::MediaFailure(failure));
            } },
        { "callTransferred",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("call");
                // Checked here as well as in Driver::transferCallAway, so that an unknown target
                // is reported with its place in the script.
                const QString to = f.user("to");
                onCall(f, driver, with, [&](int call) { driver->transferCallAway(call, to); });
            } },
        { "ostrelPane",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("with");
                // True when left out, so the bare event shows the pane.
                const bool visible = f.flag("visible", true);
                if (f.runs(driver))
                    driver->requestOstrelVisibility(with, visible);
            } },
        { "conferenceControlError",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("with");
                // The range is the one Driver::failConferenceControl accepts. Checking it here
                // turns a wrong number into a script problem before the event plays, instead of a
                // warning in the log.
                const int error = f.number("error", 0, 4);
                if (f.runs(driver))
                    driver->failConferenceControl(with, error);
            } },
        { "hostedConference",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("with");
                // May be left out; the driver accepts an empty member list and still sends the
                // push.
                const QStringList members = f.users("members");
                if (f.runs(driver))
                    driver->joinHostedConference(with, members);
            } },
        { "dismissed",
            [](ScriptEventFields& f, Driver* driver) {
                const QString with = f.user("with");
                // Holds -1 for an unknown place. It indexes dismissalNumbers only after runs() is
                // true, so the array is never read with -1.
                const int from = f.choice("from", dismissalPlaces);
                // Left out, this is empty, which Driver::dismissFromSession takes as nobody named.
                const QString by = f.optionalUser("by");
                if (f.runs(driver))
                    driver->dismissFromSession(with, dismissalNumbers[from], by);
            } },
        { "deviceAdded",
            [](ScriptEventFields& f, Driver* driver) {
                const int kind = f.choice("kind", deviceKinds);
                const QString name = f.text("name", true);
                // Optional when a device is added, while "deviceRemoved" requires it. A script
                // that removes the device later should therefore give an id here.
                const QString identifier = f.text("id");
                if (f.runs(driver))
                    driver->plugInDevice(Driver::MediaDevice(kind), name, identifier.toUtf8());
            } },
        { "deviceRemoved",
            [](ScriptEventFields& f, Driver* driver) {
                const int kind = f.choice("kind", deviceKinds);
                // Required, as this event has no name field to tell the device by.
                const QString identifier = f.text("id", true);
                if (f.runs(driver))
                    driver->unplugDevice(Driver::MediaDevice(kind), identifier.toUtf8());
            } },
        { "mediaDebugMessage",
            [](ScriptEventFields& f, Driver* driver) {
                const QString text = f.text("text", true);
                const bool video = f.flag("video");
                if (f.runs(driver))
                    driver->sendMediaDebugMessage(text, video);
            } },
        { "incomingChat",
            [](ScriptEventFields& f, Driver* driver) {
                const QString from = f.user("from");
                const QString text = f.text("text", true);
                if (f.runs(driver))
                    driver->sendChat(from, text);
            } },
        { "typing",
            [](ScriptEventFields& f, Driver* driver) {
                const QString from = f.user("from");
                // The driver counts states from 1 and choice() from 0: "active" becomes 1 and
                // "paused" 5. An unknown name gives 0, which is not sent because its problem stops
                // the event.
                const int state = f.choice("state", chatStates) + 1;
                if (f.runs(driver))
                    driver->sendTyping(from, state);
            } },
        { "fileOffer",
            [](ScriptEventFields& f, Driver* driver) {
                const QString from = f.user("from");
                const QString name = f.text("name", true);
                // A name of spaces passes as required text, so it is refused here. Testing ok()
                // first avoids a second complaint about a name that is missing altogether.
                if (f.ok() && name.trimmed().isEmpty())
                    f.fail("name", QStringLiteral("must not be blank"));
                // Zero is allowed, so a script can offer an empty file; the upper limit is what an
                // int holds.
                const int size = f.number("size", 0, INT_MAX);
                if (f.runs(driver))
                    driver->offerFile(from, name, size);
            } },
        { "roomInvitation",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                // Needs the account read on the line before, since a room is looked up within one
                // account. The other room events follow the same order.
                const QString room = f.room(account);
                const QString from = f.user("from");
                // Optional, so an invitation without a reason passes on an empty text.
                const QString reason = f.text("reason");
                if (f.runs(driver))
                    driver->inviteToRoom(account, room, from, reason);
            } },
        { "roomMessage",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const QString room = f.room(account);
                // Only has to be a directory user; whether that user is a member of the room is
                // not checked here.
                const QString from = f.user("from");
                const QString text = f.text("text", true);
                if (f.runs(driver))
                    driver->sendRoomMessage(account, room, from, text);
            } },
        { "roomPresence",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const QString room = f.room(account);
                const QString from = f.user("from");
                // False when left out, so only an event that says "left": true reports the user as
                // gone.
                const bool left = f.flag("left");
                if (f.runs(driver))
                    driver->changeRoomPresence(account, room, from, left);
            } },
        { "roomModeration",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const QString room = f.room(account);
                const QString member = f.user("member");
                // The position in this list goes to the driver as it is: "kick" is 0, "promote" 1
                // and "demote" 2. Changing the order would change what a script does, without any
                // error.
                const int change = f.choice(
                    "change", { QStringLiteral("kick"), QStringLiteral("promote"), QStringLiteral("demote") });
                if (f.runs(driver))
                    driver->moderateRoomMember(account, room, member, change);
            } },
    };
}

} // namespace Simulation
} // namespace Zelcor
