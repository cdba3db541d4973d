// Script events of the services: shares, the personal room and assistant, web pages and tokens,
// add-in connectors and their web tabs, the desktop, the dialling shortcut and the messenger.

#include "simulation/script/script_event_fields.h"
#include "simulation/script/script_events.h"

#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/accounts.h"

#include <QUuid>

namespace Zelcor {
namespace Simulation {

namespace {
// Capture errors of a share, numbered from 0 as the driver takes them.
const QStringList shareErrorTypes = { QStringLiteral("start"), QStringLiteral("connect"), QStringLiteral("initiate") };
// The position in this list matters: connectorCommand finds the name to send by its index here.
const QStringList connectorCommands
    = { QStringLiteral("callVoicemail"), QStringLiteral("requestGuestJoinLink"), QStringLiteral("showClientWindow") };
// The connector's communication commands: all but the last name the user they are with.
const QStringList communicationCommands = { QStringLiteral("call"), QStringLiteral("chat"), QStringLiteral("myRoom"),
    QStringLiteral("webCollaboration"), QStringLiteral("activateSession"), QStringLiteral("communicationControls") };

// The tab the program gave a connector's web tab; a null id (with a problem noted) for a field
// that is not one.
QUuid tabId(ScriptEventFields& f)
{
    // fromString() gives a null id for text that is not a UUID, which is how a wrong field shows.
    const QUuid id = QUuid::fromString(f.text("tab", true));
    // The ok() test leaves an earlier problem as it is, so a field that text() already refused is
    // not reported again as a malformed UUID.
    if (f.ok() && id.isNull())
        f.fail("tab", QStringLiteral("expected a tab id (a UUID)"));
    return id;
}
} // namespace

// Pairs the name of each service event with the code that plays it. Entries written out here read
// their fields, add checks that a single field cannot express, and call the driver once runs()
// agrees. flagEvent() builds the entries that need no more than one boolean: it takes the event
// name, the field name and the driver method that receives the value. Some checks ask the
// simulated server, which is at hand at load as well, so they are made both at load and when the
// event is due.
QList<ScriptEventKind> serviceScriptEvents()
{
    return {
        { "shareFromPeer",
            [](ScriptEventFields& f, Driver* driver) {
                const QString from = f.user("from");
                const QString share = f.text("share", true);
                if (f.runs(driver))
                    driver->startShareFromPeer(from, share);
            } },
        { "sharer",
            [](ScriptEventFields& f, Driver* driver) {
                const QString share = f.text("share", true);
                // The sharer may be left out, unlike the user of shareFromPeer, which is read with
                // user().
                const QString sharer = f.optionalUser("sharer");
                if (f.runs(driver))
                    driver->changeSharer(share, sharer);
            } },
        { "shareFailed",
            [](ScriptEventFields& f, Driver* driver) {
                const QString share = f.text("share", true);
                const int code = f.number("code", 0, INT_MAX);
                // The driver takes the position in shareErrorTypes rather than the name: "connect"
                // becomes 1. Reordering that list would change what existing scripts send.
                const int type = f.choice("type", shareErrorTypes);
                // The code was read with a lower bound of 0, so the cast to uint cannot turn a
                // negative number into a huge one.
                if (f.runs(driver))
                    driver->failShare(share, uint(code), type);
            } },
        { "shareRoomClosing",
            [](ScriptEventFields& f, Driver* driver) {
                const QString share = f.text("share", true);
                // The lower bound of 0 matters for the cast to uint below: -1 would otherwise
                // become 4294967295 seconds.
                const int secondsLeft = f.number("secondsLeft", 0, INT_MAX);
                const bool byOwner = f.flag("byOwner");
                if (f.runs(driver))
                    driver->closeShareRoom(share, uint(secondsLeft), byOwner);
            } },
        { "externalShareInvitation",
            [](ScriptEventFields& f, Driver* driver) {
                const QString from = f.user("from");
                const QString url = f.text("url", true);
                if (f.runs(driver))
                    driver->inviteToExternalShare(from, url);
            } },
        { "myRoomReady",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                // Asked only when the account itself was accepted and a server is there; a runner
                // without a driver has none, and the check is then passed over. Since it is
                // repeated when the event is due, the answer reflects the server at that moment
                // and not just at load.
                if (f.ok() && f.server() && !f.server()->callServices().hasMyRoom(account))
                    f.fail("account", QStringLiteral("account '%1' has no personal room").arg(account));
                if (f.runs(driver))
                    driver->announceMyRoomReady(account);
            } },
        { "myRoomGuest",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const QString from = f.user("from");
                const bool asGuest = f.flag("guest");
                // This has to come before the owner check: once it fails, ok() is false and the
                // next test is skipped, so the missing room is the problem reported.
                if (f.ok() && f.server() && !f.server()->callServices().hasMyRoom(account))
                    f.fail("account", QStringLiteral("account '%1' has no personal room").arg(account));
                // The owner cannot knock at their own room. The user field is compared with the
                // account's directory id, not with its user name, because user() and account()
                // yield different kinds of id.
                if (f.ok() && f.server() && f.server()->accounts().account(account).directoryId == from)
                    f.fail("from", QStringLiteral("'%1' owns the room").arg(from));
                if (f.runs(driver))
                    driver->knockAtMyRoom(account, from, asGuest);
            } },
        { "personalAssistant",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const bool active = f.flag("active");
                if (f.runs(driver))
                    driver->changePersonalAssistantStatus(account, active);
            } },
        flagEvent("tokenAnswers", "succeed", &Driver::answerTokenRequests),
        flagEvent("pageReload", "force", &Driver::requestPageReload),
        { "connectorConnected",
            [](ScriptEventFields& f, Driver* driver) {
                const int client = f.number("client", 0, INT_MAX);
                const QString name = f.text("name", true);
                const QString vendor = f.text("vendor");
                const QString description = f.text("description");
                const QString version = f.text("version");
                if (f.runs(driver))
                    driver->connectConnector(client, name, vendor, description, version);
            } },
        { "connectorDisconnected",
            [](ScriptEventFields& f, Driver* driver) {
                const int client = f.number("client", 0, INT_MAX);
                if (f.runs(driver))
                    driver->disconnectConnector(client);
            } },
        { "webTabOpen",
            [](ScriptEventFields& f, Driver* driver) {
                const int client = f.number("client", 0, INT_MAX);
                const QString url = f.text("url", true);
                const QString name = f.text("name");
                if (f.runs(driver))
                    driver->sendOpenWebTab(client, url, name);
            } },
        { "webTabUpdate",
            [](ScriptEventFields& f, Driver* driver) {
                const int client = f.number("client", 0, INT_MAX);
                // Read through tabId(), so text that is not a UUID is refused when the script is
                // loaded instead of reaching the connector as a null id.
                const QUuid tab = tabId(f);
                const QString url = f.text("url", true);
                const QString name = f.text("name");
                if (f.runs(driver))
                    driver->sendUpdateWebTab(client, tab, url, name);
            } },
        { "webTabClose",
            [](ScriptEventFields& f, Driver* driver) {
                const int client = f.number("client", 0, INT_MAX);
                const QUuid tab = tabId(f);
                if (f.runs(driver))
                    driver->sendCloseWebTab(client, tab);
            } },
        { "connectorCommand",
            [](ScriptEventFields& f, Driver* driver) {
                const int client = f.number("client", 0, INT_MAX);
                const QString name = f.text("command", true);
                // One event covers two families of commands that take different fields and
                // different driver calls. The name decides between them: -1 here means it is not a
                // communication command.
                const int communication = communicationCommands.indexOf(name);
                if (communication < 0) {
                    // The name is matched against both lists joined, so that the accepted names
                    // cover both families and not just the plain commands. connectorCommands
                    // stands first in the joined list, so the index fits it directly:
                    // "showClientWindow" gives 2. For a name in neither list the index must not be
                    // used, which the runs() test ensures.
                    const int command = f.choice("command", connectorCommands + communicationCommands);
                    if (f.runs(driver))
                        driver->sendConnectorCommand(client, connectorCommands.at(command));
                    // Plain commands end here, so the "with" and "on" fields below are not asked
                    // of them.
                    return;
                }
                // Relies on "communicationControls" being the last entry of its list. A command
                // appended after it would be taken for the one without a user, and
                // "communicationControls" would then demand one.
                const bool controls = name == communicationCommands.last();
                // "chat" needs a user in "with", while "communicationControls" goes out with an
                // empty one and the field is not read.
                const QString with = controls ? QString() : f.user("with");
                const bool on = f.flag("on", true);
                if (f.runs(driver))
                    driver->sendCommunicationCommand(client, name, with, on);
            } },
        flagEvent("desktopVisible", "visible", &Driver::changeDesktopVisible),
        { "shortcutDial",
            [](ScriptEventFields& f, Driver* driver) {
                const QString address = f.text("address", true);
                const bool confirm = f.flag("confirm");
                if (f.runs(driver))
                    driver->dialFromShortcut(address, confirm);
            } },
        flagEvent("messengerConnection", "connected", &Driver::changeMessengerConnection),
        { "messengerCall",
            [](ScriptEventFields& f, Driver* driver) {
                // Taken as plain text and not looked up as a user, so an address outside the
                // directory can call too.
                const QString jid = f.text("jid", true);
                if (f.runs(driver))
                    driver->callFromMessenger(jid);
            } },
    };
}

} // namespace Simulation
} // namespace Zelcor
