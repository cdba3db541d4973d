#pragma once
// The content of a simulated-service data file, as plain values. The loader fills it from JSON
// (see data_loader.h for the format); the server keeps it and answers from it.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Zelcor {
namespace Simulation {

// Session errors the server answers a sign-in with. The numbers are those the session reports.
enum class SignInError : int {
    None = 0,
    Connect = 1,
    Authentication = 2,
    ConnectionFailed = 3,
    ServerUnreachable = 4,
    ExpiredUser = 6,
    Configuration = 7,
    DeviceNotRegistered = 8
};

// Sub-sessions a server may offer; the numbers are the sub-session kinds.
enum class SubSessionKind : int { Sip = 0, Xmpp = 1, Qvi = 2 };

// Server objects the program treats as optional. They exist only when the data file offers them.
enum class Feature : int {
    Lync,
    Outlook,
    BusyLamps,
    Executive,
    CallCentreAgent,
    MyRoom,
    WebCollaboration,
    PresenceOnDemand,
    CallSettings,
    VoicemailSettings,
    QviCallHistory,
    PersonalAssistant,
    VersionUpdate,
    GuestLinks
};

// Call-service types; the numbers are the call-settings object types.
enum class CallServiceType : int {
    DoNotDisturb = 1,
    ForwardAlways = 2,
    ForwardBusy = 3,
    ForwardNotReachable = 4,
    ForwardNoAnswer = 5,
    RemoteOffice = 6,
    Anywhere = 7,
    SimultaneousRing = 8,
    HideNumber = 9,
    CallWaiting = 10,
    AnonymousRejection = 11,
    AutomaticCallback = 12
};

struct Account
{
    QString userName;
    QString password; // only ever held by the loader and the server; never logged or stored
    QString displayName;
    QString directoryId; // the account's own entry in the directory
    SignInError signInError = SignInError::None; // answered after a correct password
    int passwordExpiryDays = -1; // days until the password expires; -1 when it does not
    // The account's address on the outside XMPP server (xmppServer); empty: chat on the embedded
    // server. Such an account may have no password here: the XMPP server checks the typed one.
    QString xmppAddress;
};

struct DirectoryUser
{
    QString id;
    QString displayName;
    QString firstName;
    QString lastName;
    QString jid;
    QString sipUri;
    QString workPhone;
    QString mobilePhone;
    QString homePhone;
    QString extension;
    QString email;
    QString title;
    QString department;
    QString location; // the office
    QString street;
    QString postalCode;
    QString city;
    QString country;
    QString pager;
    QString web;
    QString conferenceNumber;
    QString conferenceId;
    // The user's picture: a resource path (":/zelcor/avatars/<id>.svg") or an absolute file path;
    // empty for none.
    QString picture;
    int presence = 12; // presence state number 0-30; 12 available, 7 away, 19 busy, 2 offline
    QString statusText;
    QString locationText; // where the user says they are, published with the presence
    int busyLamp = 0; // the line's state 1-5 (1 offline, 2 available, 3 ringing, 5 in call); 0: from presence
};

struct Presence
{
    int state = 2;
    QString statusText;
};

struct Group
{
    int id = 0;
    QString name;
};

struct Contact
{
    int id = 0;
    QString directoryId; // empty for a personal contact that is not in the directory
    QString displayName;
    QString firstName;
    QString lastName;
    QString jid;
    QString workPhone;
    QString mobilePhone;
    QString email;
    QList<int> groupIds;
    bool favourite = false;
};

// Someone who asks to see the account's presence and waits for an answer.
struct PresenceRequest
{
    QString fromId; // directory id; empty for someone outside the directory
    QString jid; // chat address of someone outside the directory
    QString displayName;
    QString text;
    QDateTime time; // UTC
};

enum class HistoryKind : int { Chat = 0, Call = 1 };
enum class Direction : int { Outgoing = 0, Incoming = 1 };

struct HistoryEntry
{
    int id = 0;
    HistoryKind kind = HistoryKind::Call;
    Direction direction = Direction::Incoming;
    QString peerId; // directory id, empty for an outside number
    QString address; // number or chat address
    QDateTime time; // UTC
    int durationSeconds = 0;
    bool missed = false;
    bool video = false;
    bool seen = true;
    QString text; // last message of a chat entry
    QStringList memberIds; // directory ids of the other members of a chat with several people
};

// One message of a one-to-one chat.
struct ChatMessage
{
    int id = 0;
    QString peerId; // directory id
    Direction direction = Direction::Incoming;
    QString text;
    QDateTime time; // UTC
    bool read = true;
};

struct Voicemail
{
    int id = 0;
    QString fromId; // directory id, empty for an outside caller
    QString number;
    QDateTime time; // UTC
    int durationSeconds = 0;
    bool video = false;
    bool fax = false;
    bool read = false;
};

struct Room
{
    QString id; // the room's chat address
    QString name;
    QString subject;
    QString ownerId; // directory id of the owner
    QStringList memberIds;
    // Members the owner made moderators of the room (a subset of memberIds).
    QStringList moderatorIds;
    bool persistent = true;
    bool membersOnly = false;
    bool publicRoom = true;
    int maxHistoryFetch = 50;
    // A protected room keeps only a salted PBKDF2 digest of its password (hex), never the text.
    QString passwordSalt;
    QString passwordDigest;
    bool isPasswordProtected() const { return !passwordDigest.isEmpty(); }
};

struct RingLocation
{
    QString number;
    QString description;
    bool active = false;
    // Anywhere options: calls to the location are not diverted further, the callee confirms the
    // answer, and the location takes part in call control.
    bool diversionInhibitor = false;
    bool answerConfirmation = false;
    bool callControl = false;
};

struct CallService
{
    CallServiceType type = CallServiceType::DoNotDisturb;
    bool active = false;
    QString forwardTo;
    QString remoteOfficeNumber;
    int rings = -1; // -1: the service has no ring count
    QList<RingLocation> locations; // anywhere and simultaneous-ring locations
    bool alertAll = false; // anywhere
    bool doNotRingWhenBusy = false; // simultaneous ring
};

// What the server does with the account's incoming calls while the account shows one presence
// state: `action` 0 nothing, 1 forward to `forwardTo`, 2 ring in silent alert mode.
struct PresenceRule
{
    int state = 12; // the presence state: 12 available, 7 away, 19 busy, 2 offline
    int action = 0;
    QString forwardTo;
};

struct CallCentreQueue
{
    QString serviceUserId;
    QString name;
    QString number;
    bool available = false;
    bool logOffAllowed = true;
};

struct CallCentre
{
    QString status = QStringLiteral("SignIn"); // SignIn, Available, Unavailable, WrapUp, SignOut
    QString unavailableCode;
    QMap<QString, QString> unavailableCodes; // code -> text
    bool codesRequired = false;
    QString defaultUnavailableCode;
    bool basicAgent = false;
    QList<CallCentreQueue> queues;
};

struct MyRoom
{
    QString roomId;
    QString bridgeId;
    QString dialInNumber;
    QString conferenceId;
    QString moderatorPin;
    QString securityPin;
    // Who must ask to be let in: guests only, or everyone (which wins).
    bool guestsRequestAccess = false;
    bool everyoneRequestsAccess = false;
};

// Everything one account owns on the server.
struct AccountData
{
    QList<Group> groups;
    QList<Contact> contacts;
    QList<HistoryEntry> history;
    QList<ChatMessage> chatMessages; // oldest first
    QList<PresenceRequest> presenceRequests;
    QList<Voicemail> voicemail;
    QList<Room> rooms;
    QList<CallService> callServices;
    QStringList busyLampIds; // directory ids whose lines the account watches
    QStringList executiveIds; // executives this account assists
    QStringList assistantIds; // assistants of this account
    bool hasCallCentre = false;
    CallCentre callCentre;
    QVariantMap voicemailSettings; // empty when the account has no voicemail settings
    QList<PresenceRule> presenceRules; // by state; a state without a rule has no action
    bool hasMyRoom = false;
    MyRoom myRoom;
    // The presence the account last published, which the server gives back at its next sign-in.
    bool hasPresence = false;
    Presence presence;
};

// A service change the server refuses. `service` is a call-service type number, or "callCentre",
// "voicemailSettings" or "presenceRules".
struct RefusedChange
{
    QString service;
    int code = 0;
    QString text;
};

struct Behaviour
{
    int answerDelayMs = 2000; // until an outgoing call is answered
    QMap<QString, int> answerDelays; // per number or directory id
    QStringList busyNumbers; // numbers or directory ids that answer busy
    QStringList unansweredNumbers; // numbers or directory ids that ring and never answer
    QString echoContactId; // directory id that replies to every chat
    int echoReplyDelayMs = 800;
    QString echoPrefix = QStringLiteral("Echo: ");
    QString callPickupCode; // dialled before a watched line's number to pick up its call
    QString callPullCode; // dialled to pull over the call the account has on another device
    QList<RefusedChange> refusedChanges;
};

// The conference bridges the server knows by their dial-in numbers: its own (dialled directly)
// and those of the external meeting service.
struct ConferenceBridges
{
    QStringList directDial;
    QStringList vindel;
};

// One party of a scripted meeting besides the guest.
struct LiveMeetingParty
{
    QString id;
    QString name;
    bool owner = false;
};

// A meeting a guest may join from a meeting link: the link's last path segment names it.
struct LiveMeetingPlan
{
    QString id;
    QString name;
    QString dialIn = QStringLiteral("+15550700"); // the number the guest's call goes to
    bool askGuestName = true; // the meeting asks the guest for a name before letting them in
    bool guestIsOwner = false; // the guest may moderate
    bool notStarted = false; // the meeting has not begun: the join waits
    QList<LiveMeetingParty> participants;
    QStringList pstnNumbers;
};

// The meeting service: the only hosts whose meeting links the client follows, and its meetings.
struct LiveMeetings
{
    QStringList hosts;
    QList<LiveMeetingPlan> meetings;
};

// A meeting in a meeting room's calendar. The room joins it by calling `number` (a conference
// bridge or the organizer's room); without a number the meeting only says to contact its organizer.
struct CalendarMeeting
{
    static constexpr int MostSummaryCharacters = 500;

    int id = 0;
    QString account; // the room's user name
    QString summary;
    QDateTime start; // UTC
    QDateTime end; // UTC
    QString organizerId; // directory id
    QString organizerEmail; // when the organizer is no directory user
    QString number;
    bool callOnly = false; // a plain call to `number`, not a conference
    QString calendar; // the account's calendar it is in; empty: the account's own
};

// One region the sign-in window offers: choosing it points the client at its host.
struct Region
{
    QString name;
    QString host;
};

// An identity provider a user may sign in with instead of a user name and password. The login
// modes are those of the identity-provider list (1-8; 0 is the user-name sign-in).
struct IdentityProvider
{
    int loginMode = 0;
    QString url;
};

// How the server is reached before sign-in.
struct SignInSetup
{
    QString address; // the server's login address
    bool builtInAddress = true; // the build knows the address, so the user never types it
    QString accessCode; // the organisation's access code (UCaaS discovery); empty: none accepted
    QList<Region> regions;
    QList<IdentityProvider> identityProviders; // none: the server has no authentication service
};

// An outside XMPP server the chat sub-session signs in to in place of the embedded one.
struct XmppServerSetup
{
    QString host;
    int port = 5222;
    QString domain; // the accounts' domain; the host when left out
    // "required" (STARTTLS with the system's certificate check) or "none" (no TLS, honoured only
    // for a loopback host marked as such).
    QString tls = QStringLiteral("required");
    bool loopback = false; // the host is this machine: plain streams and http links allowed
    QString caCertificates; // a PEM file of certificates trusted beside the system's
    bool isSet() const { return !host.isEmpty(); }
};

// The branding the server hands out before sign-in: colour names to "#rrggbb", picture names to
// local picture files.
struct Branding
{
    QMap<QString, QString> colors;
    QMap<QString, QString> images;
    bool isEmpty() const { return colors.isEmpty() && images.isEmpty(); }
};

struct ServiceData
{
    static constexpr int Version = 1;

    QString source; // path of the file it came from
    QString fingerprint; // digest of the file's content without its passwords
    // What was wrong in the file and left out or replaced by a default, one line each with the
    // path of the item ("directory[12].presence: unknown state 99").
    QStringList problems;
    QString serverName;
    QString domain;
    SignInSetup signIn;
    XmppServerSetup xmppServer;
    Branding branding;
    QList<Account> accounts;
    QList<DirectoryUser> directory;
    QMap<QString, AccountData> accountData; // by user name
    QMap<int, QVariant> configuration;
    QList<SubSessionKind> subSessions;
    QSet<Feature> features;
    Behaviour behaviour;
    ConferenceBridges bridges;
    LiveMeetings liveMeetings;
    QList<CalendarMeeting> calendar; // read from the data file only; the state file keeps none
};

inline uint qHash(Feature feature, uint seed = 0)
{
    return ::qHash(static_cast<int>(feature), seed);
}

} // namespace Simulation
} // namespace Zelcor
