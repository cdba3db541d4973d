#pragma once
// Loads the simulated service's data file.
//
// The file is JSON (every key below is optional unless marked required):
//   version       required, 1
//   server        {name, domain}
//   signIn        {address (the login address; "https://<domain>" when left out), builtInAddress
//                 (true: the build knows the address and the user never types it), accessCode,
//                 regions [{name, host}], identityProviders [{loginMode 1-8, url}]}
//   branding      {colors {name: "#rrggbb"}, images {name: local file}}
//   directory     list of users {id (required, unique), displayName (required), firstName,
//                 lastName, jid, sipUri, workPhone, mobilePhone, homePhone, extension, email, title,
//                 department, location, street, postalCode, city, country, pager, web,
//                 conferenceNumber, conferenceId, picture (":/..." resource or absolute file path),
//                 presence (state 0-30), statusText, locationText, busyLamp (1-5; 0 or left out:
//                 from the presence)}
//   xmppServer    {host, port (5222), domain (the host when left out), tls ("required": STARTTLS
//                 with the system's certificate check; "none": no TLS, only for a loopback host the
//                 file marks with loopback true), loopback, caCertificates (a PEM file trusted beside
//                 the system's certificates)}: an outside XMPP server; chat of an account with an
//                 xmppAddress signs in there with the password typed at sign-in
//   accounts      required, at least one {userName (required, unique), password (required unless
//                 the account has an xmppAddress and the file an xmppServer, which then checks the
//                 typed password), displayName (required), directoryId (required; the account's own
//                 user, made from the account when the directory lacks it), signInError ("none",
//                 "connect", "authentication", "connectionFailed", "serverUnreachable",
//                 "expiredUser", "deviceNotRegistered", "configuration"), passwordExpiryDays,
//                 xmppAddress (the account's address on the xmppServer)}
//   accountData   by user name: {groups [{id, name}], contacts [{id, directoryId | displayName, ...,
//                 groups [ids], favourite}], history [{id, kind "call"|"chat", direction
//                 "incoming"|"outgoing", peer, address, time, durationSeconds, missed, video, seen,
//                 text, members [directory ids of a chat with several people]}], chatMessages [{id, peer (required),
//                 direction, text (required), time (required), read}], presenceRequests [{from (a directory user) |
//                 jid, displayName, text, time}], voicemail [{id, from, number, time, durationSeconds, video, fax,
//                 read}], rooms [{id, name, subject, owner, members, persistent, membersOnly, public,
//                 maxHistoryFetch, password}], callServices [{type 1-12, active, forwardTo,
//                 remoteOfficeNumber, rings, alertAll, doNotRingWhenBusy, locations [{number,
//                 description, active}]}], busyLamps, executives, assistants [directory ids],
//                 callCentre {status, unavailableCode, unavailableCodes, codesRequired,
//                 defaultUnavailableCode, basicAgent, queues [...]}, voicemailSettings {name: value},
//                 presenceRules [{state 12|7|19|2 (required, unique), action 0-2, forwardTo}],
//                 myRoom {roomId, bridgeId, dialInNumber, conferenceId, moderatorPin, securityPin,
//                 guestsRequestAccess, everyoneRequestsAccess}}
//   configuration configuration id (as text) -> true/false, number, text, list of texts or list of
//                 text pairs
//   subSessions   list of "SIP", "QVI", "XMPP"
//   features      name -> true/false; a server object the program treats as optional exists only
//                 when its feature is true
//   behaviour     {answerDelayMs, answerDelays {number: ms}, busyNumbers, unansweredNumbers,
//                 echoContact, echoReplyDelayMs, echoPrefix, callPickupCode, callPullCode,
//                 refusedChanges [{service, code, text}]}
//   conferenceBridges {directDial [numbers], vindel [numbers]}: the dial-in numbers of the server's
//                 own conference bridges and of the external meeting service's; a call to one of
//                 them is a bridge call
//   calendar      list of meeting-room meetings {id (required, unique), account (required; the
//                 room's user name), summary (up to 500 characters; longer is cut), start and end
//                 (required; end after start), organizer (a directory user), organizerEmail, number
//                 (what joining calls; none: the meeting only names its organizer), callOnly (a
//                 plain call to the number, which it then needs), calendar (the name of the
//                 account's calendar it is in; none: the account's own, named by its e-mail)}
//
// A time is ISO 8601 ("2026-01-05T08:55:00Z") or relative to the moment of loading, so a file
// always looks recent: "now-3d" (three days ago), "now-2h30m", "now-1d@14:20" (yesterday at
// 14:20 UTC).
//
// The loader takes what is sound. A value of the wrong type, an unknown name, or a reference to a
// user, group or account that is not there is dropped for its default (an unknown presence state
// for offline, a reference left out of its list); an item
// that lacks a required field or repeats an id is left out; a missing section is empty. Each such
// problem is one log record with the path of the item ("directory[12].presence: unknown state 99")
// and the rest loads. Only a file that is missing, not a regular file, larger than MaxFileBytes,
// not JSON, of another version or without a usable account is refused, with one log record, and
// the built-in data is used in its place. Passwords are never logged.

#include "zelcor/simulation/service_data.h"

#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace Simulation {

class DataLoader
{
public:
    // The largest data file read: room for files the generator makes with many thousands of users.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    // Resource path of the built-in data.
    static QString builtInPath();
    // Environment variable naming another data file; it wins over the setting.
    static const char* environmentVariable();

    // The data file the client chose in its own setting (empty for the built-in data).
    static void setDataFilePath(const QString& path);
    static QString dataFilePath();
    // The file that load() reads: the environment's, else the setting's, else the built-in one.
    static QString effectivePath();

    // Loads the effective file; a refused file gives the built-in data after one log record.
    static ServiceData load();
    // Loads one file the same way.
    static ServiceData loadFile(const QString& path);
    // The built-in data.
    static ServiceData builtIn();

    // Parses without logging or falling back: false with what refuses the file in `error`; what was
    // wrong but loaded anyway is in `data->problems`.
    static bool parse(const QByteArray& content, ServiceData* data, QString* error);
};

} // namespace Simulation
} // namespace Zelcor
