/*
 * Describes how the simulation's records map to JSON: which key fills which member, within what
 * limits, and which rules span several fields. Each table is built on the first call of its
 * function and shared from then on; the table of a larger record takes in those of the records
 * nested in it, as accountDataTable() does for groups, contacts and rooms. A function at the end
 * of some tables gets the filled record and calls reject() to break it, or fail() to note a
 * problem and go on. User ids are checked against the directoryIds of the Reading, so these must
 * be filled before records that name users are read. The helpers at the end check single values
 * and read maps.
 */
#include "simulation/data/record_tables.h"

#include "simulation/data/service_data_json.h"
#include "simulation/password_digest.h"

#include <QFileInfo>
#include <QUrl>

#include <climits>
#include <cmath>

namespace Zelcor {
namespace Simulation {
namespace FieldTable {

namespace {

// Ten minutes. behaviourTable() uses it as the upper limit for the general answer delay, the
// delays by number and the echo reply delay alike.
const int MaxDelayMs = 600000;

// Ids start at 1, so a 0 in the data is refused. accountDataTable() looks up the groups of
// contacts by these ids, which is why two groups must not share one.
const Table<Group>& groupTable()
{
    static const Table<Group> table { {
        number("id", &Group::id, 1, INT_MAX, Required).unique("duplicate group %1"),
        text("name", &Group::name, Required).unique("duplicate group name '%1'"),
    } };
    return table;
}

// displayName is optional among the fields because a contact with a directoryId can do without it;
// the function after the fields asks for it in the other case.
const Table<Contact>& contactTable()
{
    static const Table<Contact> table {
        {
            number("id", &Contact::id, 1, INT_MAX, Required).unique("duplicate contact %1"),
            userId("directoryId", &Contact::directoryId).unique("duplicate contact for '%1'"),
            text("displayName", &Contact::displayName),
            text("firstName", &Contact::firstName),
            text("lastName", &Contact::lastName),
            text("jid", &Contact::jid),
            text("workPhone", &Contact::workPhone),
            text("mobilePhone", &Contact::mobilePhone),
            text("email", &Contact::email),
            numbers("groups", &Contact::groupIds),
            flag("favourite", &Contact::favourite),
        },
        // A personal contact, not in the directory, needs its own name.
        [](Reading& reading, const QJsonObject& object, const QString& path, Contact& contact) {
            // The name is read a second time, now as required, just for the reject() inside
            // string(); the returned text is dropped. A contact {"id": 4} is broken here with
            // "displayName: missing".
            if (contact.directoryId.isEmpty())
                reading.reader.string(object, QStringLiteral("displayName"), path, true);
        },
    };
    return table;
}

// The peer is an id from the directory while the address is plain text, so an entry can also be
// about a party the directory does not hold. Neither field is required by itself; the function at
// the end asks for one of them.
const Table<HistoryEntry>& historyTable()
{
    static const Table<HistoryEntry> table {
        {
            number("id", &HistoryEntry::id, 1, INT_MAX, Required).unique("duplicate entry %1"),
            choice("kind", &HistoryEntry::kind, historyKindNames),
            choice("direction", &HistoryEntry::direction, directionNames),
            userId("peer", &HistoryEntry::peerId),
            text("address", &HistoryEntry::address),
            time("time", &HistoryEntry::time, Required),
            number("durationSeconds", &HistoryEntry::durationSeconds, 0, INT_MAX),
            flag("missed", &HistoryEntry::missed),
            flag("video", &HistoryEntry::video),
            flag("seen", &HistoryEntry::seen),
            text("text", &HistoryEntry::text),
            userIds("members", &HistoryEntry::memberIds),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, HistoryEntry& entry) {
            // The problem is put on the path of the entry, not of a key, since either of two keys
            // would cure it.
            if (entry.peerId.isEmpty() && entry.address.isEmpty())
                reading.reader.reject(path, QStringLiteral("needs a peer or an address"));
        },
    };
    return table;
}

// Unlike in historyTable(), the peer is required here: a message has no address to fall back on.
// For a required user, checkUser() turns an unknown id into a rejection instead of a mere note.
const Table<ChatMessage>& chatMessageTable()
{
    static const Table<ChatMessage> table { {
        number("id", &ChatMessage::id, 1, INT_MAX, Required).unique("duplicate message %1"),
        userId("peer", &ChatMessage::peerId, Required),
        choice("direction", &ChatMessage::direction, directionNames),
        text("text", &ChatMessage::text, Required),
        time("time", &ChatMessage::time, Required),
        flag("read", &ChatMessage::read),
    } };
    return table;
}

// A request can be known by its directory user or by its jid, so both carry a uniqueness rule, and
// neither is marked as required.
const Table<PresenceRequest>& presenceRequestTable()
{
    static const Table<PresenceRequest> table {
        {
            userId("from", &PresenceRequest::fromId).unique("a second request from '%1'"),
            text("jid", &PresenceRequest::jid).unique("a second request from '%1'"),
            text("displayName", &PresenceRequest::displayName),
            text("text", &PresenceRequest::text),
            time("time", &PresenceRequest::time),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, PresenceRequest& request) {
            // Runs on the filled record, so it sees the outcome of both fields, whatever order the
            // keys have in the data.
            if (request.fromId.isEmpty() && request.jid.isEmpty())
                reading.reader.reject(path, QStringLiteral("needs a directory user (from) or a jid"));
        },
    };
    return table;
}

// Both from and number may be absent, and no check follows as in historyTable(), so a voicemail
// without any known caller is accepted.
const Table<Voicemail>& voicemailTable()
{
    static const Table<Voicemail> table { {
        number("id", &Voicemail::id, 1, INT_MAX, Required).unique("duplicate message %1"),
        userId("from", &Voicemail::fromId),
        text("number", &Voicemail::number),
        time("time", &Voicemail::time, Required),
        number("durationSeconds", &Voicemail::durationSeconds, 0, INT_MAX),
        flag("video", &Voicemail::video),
        flag("fax", &Voicemail::fax),
        flag("read", &Voicemail::read),
    } };
    return table;
}

// The key "public" fills publicRoom because public is a C++ keyword and cannot name a member. Salt
// and digest are ordinary fields, but the password has none: it is picked up by the function at
// the end, so the table holds no member it could be written from.
const Table<Room>& roomTable()
{
    static const Table<Room> table {
        {
            text("id", &Room::id, Required).unique("duplicate room '%1'"),
            text("name", &Room::name, Required),
            text("subject", &Room::subject),
            userId("owner", &Room::ownerId, Required),
            userIds("members", &Room::memberIds),
            userIds("moderators", &Room::moderatorIds),
            flag("persistent", &Room::persistent),
            flag("membersOnly", &Room::membersOnly),
            flag("public", &Room::publicRoom),
            number("maxHistoryFetch", &Room::maxHistoryFetch, 0, 100000),
            text("passwordSalt", &Room::passwordSalt),
            text("passwordDigest", &Room::passwordDigest),
        },
        // A data file may give the password in the clear; it is kept only as a digest from here
        // on, and never written.
        [](Reading& reading, const QJsonObject& object, const QString& path, Room& room) {
            const QString password = reading.reader.string(object, QStringLiteral("password"), path);
            if (!password.isEmpty()) {
                // The salt has to be set first, as the digest is made with it. Both lines
                // overwrite whatever salt and digest the fields have read, so a password in the
                // data wins over a digest beside it.
                room.passwordSalt = PasswordDigest::newSalt();
                room.passwordDigest = PasswordDigest::digest(password, room.passwordSalt);
            } else if (room.passwordSalt.isEmpty() != room.passwordDigest.isEmpty()) {
                // Reached when exactly one of the two is empty. Both empty means a room without a
                // password, both filled a room with one; a digest without its salt, or the
                // reverse, could not be compared with a password.
                reading.reader.reject(path, QStringLiteral("passwordSalt and passwordDigest go together"));
            }
        },
    };
    return table;
}

// Used for the "locations" of a call service. The number carries no uniqueness rule, so the same
// number may stand in a list twice.
const Table<RingLocation>& ringLocationTable()
{
    static const Table<RingLocation> table { {
        text("number", &RingLocation::number, Required),
        text("description", &RingLocation::description),
        flag("active", &RingLocation::active),
        flag("diversionInhibitor", &RingLocation::diversionInhibitor),
        flag("answerConfirmation", &RingLocation::answerConfirmation),
        flag("callControl", &RingLocation::callControl),
    } };
    return table;
}

// The type is the key of a service: it must lie between 1 and 12, and a second record with the
// same type is a duplicate. The ring locations are read by their own table, nested in this one.
const Table<CallService>& callServiceTable()
{
    static const Table<CallService> table { {
        number("type", &CallService::type, 1, 12, Required).unique("duplicate service %1"),
        flag("active", &CallService::active),
        text("forwardTo", &CallService::forwardTo),
        text("remoteOfficeNumber", &CallService::remoteOfficeNumber),
        number("rings", &CallService::rings, -1, 20),
        flag("alertAll", &CallService::alertAll),
        flag("doNotRingWhenBusy", &CallService::doNotRingWhenBusy),
        records("locations", &CallService::locations, ringLocationTable()),
    } };
    return table;
}

// serviceUserId is read as plain text and not with userId(), so it need not be the id of a
// directory user.
const Table<CallCentreQueue>& callCentreQueueTable()
{
    static const Table<CallCentreQueue> table { {
        text("serviceUserId", &CallCentreQueue::serviceUserId, Required),
        text("name", &CallCentreQueue::name, Required),
        text("number", &CallCentreQueue::number),
        flag("available", &CallCentreQueue::available),
        flag("logOffAllowed", &CallCentreQueue::logOffAllowed),
    } };
    return table;
}

// The limits of the state field are the full 0 to 30 that checkPresence() also accepts. The
// function at the end narrows them to the few states a rule can be made for.
const Table<PresenceRule>& presenceRuleTable()
{
    static const Table<PresenceRule> table {
        {
            number("state", &PresenceRule::state, 0, 30, Required).unique("duplicate rule for state %1"),
            number("action", &PresenceRule::action, 0, 2),
            text("forwardTo", &PresenceRule::forwardTo),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, PresenceRule& rule) {
            // State 5, for instance, is within the limits of the field but is turned down here.
            static const QList<int> states { 12, 7, 19, 2 };
            // A state that is missing or out of range has rejected the record already. Without the
            // first test, the value left in the rule would be judged too and bring a second
            // message for the same fault.
            if (!reading.reader.rejected() && !states.contains(rule.state))
                reading.reader.reject(JsonReader::join(path, QStringLiteral("state")),
                    QStringLiteral("expected 12 (available), 7 (away), 19 (busy) or 2 (offline)"));
        },
    };
    return table;
}

// None of the fields is required, and a bad status is repaired rather than rejected, so one wrong
// word does not cost the account its codes and queues.
const Table<CallCentre>& callCentreTable()
{
    static const Table<CallCentre> table {
        {
            text("status", &CallCentre::status),
            text("unavailableCode", &CallCentre::unavailableCode),
            textMap("unavailableCodes", &CallCentre::unavailableCodes),
            flag("codesRequired", &CallCentre::codesRequired),
            text("defaultUnavailableCode", &CallCentre::defaultUnavailableCode),
            flag("basicAgent", &CallCentre::basicAgent),
            records("queues", &CallCentre::queues, callCentreQueueTable()),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, CallCentre& centre) {
            static const QStringList states { QStringLiteral("SignIn"), QStringLiteral("Available"),
                QStringLiteral("Unavailable"), QStringLiteral("WrapUp"), QStringLiteral("SignOut") };
            // The comparison minds case: "available" is not "Available" and counts as unknown.
            if (!states.contains(centre.status)) {
                reading.reader.fail(JsonReader::join(path, QStringLiteral("status")),
                    QStringLiteral("expected SignIn, Available, Unavailable, WrapUp or SignOut"));
                // The default is taken from a fresh CallCentre, so it is defined in one place and
                // a change to the type carries over to here.
                centre.status = CallCentre().status;
            }
        },
    };
    return table;
}

// The numbers and PINs are kept as text, since as JSON numbers they would lose leading zeros:
// "0042" would turn into 42. Just roomId is required, and this table does not compare it with the
// rooms of the account.
const Table<MyRoom>& myRoomTable()
{
    static const Table<MyRoom> table { {
        text("roomId", &MyRoom::roomId, Required),
        text("bridgeId", &MyRoom::bridgeId),
        text("dialInNumber", &MyRoom::dialInNumber),
        text("conferenceId", &MyRoom::conferenceId),
        text("moderatorPin", &MyRoom::moderatorPin),
        text("securityPin", &MyRoom::securityPin),
        flag("guestsRequestAccess", &MyRoom::guestsRequestAccess),
        flag("everyoneRequestsAccess", &MyRoom::everyoneRequestsAccess),
    } };
    return table;
}

// For the "presence" part of an account, where a state must be given. Directory users get theirs
// through the presence() field instead, as an optional value.
const Table<Presence>& ownPresenceTable()
{
    static const Table<Presence> table { {
        number("state", &Presence::state, 0, 30, Required),
        text("statusText", &Presence::statusText),
    } };
    return table;
}

// A region is of use just with both values, so lacking either one breaks it.
const Table<Region>& regionTable()
{
    static const Table<Region> table { {
        text("name", &Region::name, Required),
        text("host", &Region::host, Required),
    } };
    return table;
}

const Table<IdentityProvider>& identityProviderTable()
{
    static const Table<IdentityProvider> table {
        {
            number("loginMode", &IdentityProvider::loginMode, 1, 8, Required),
            text("url", &IdentityProvider::url, Required),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, IdentityProvider& provider) {
            // Strict mode makes a malformed address invalid, where Qt's default mode would try to
            // mend it.
            const QUrl url(provider.url, QUrl::StrictMode);
            if (!reading.reader.rejected()
                && (!url.isValid()
                    || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))))
                reading.reader.reject(
                    JsonReader::join(path, QStringLiteral("url")), QStringLiteral("expected an http or https address"));
        },
    };
    return table;
}

// A call-service type number, or "callCentre" or "voicemailSettings".
Field<RefusedChange> refusedService()
{
    // Put together by hand because the JSON value can be a number or a string while the member is
    // always text, which calls for its own pair of read and write functions.
    Field<RefusedChange> made;
    made.key = "service";
    made.read = [](Reading& reading, const QJsonObject& object, const QString& path, RefusedChange& change) {
        // An unfit service is noted with the list of what is accepted, but does not break the
        // record.
        if (!ServiceDataJson::refusableServiceOf(object.value(QStringLiteral("service")), &change.service))
            reading.reader.fail(
                JsonReader::join(path, QStringLiteral("service")), ServiceDataJson::refusableServices());
    };
    made.write = [](const RefusedChange& change, QJsonObject& object) {
        bool isType = false;
        // toInt() sets the flag just when the whole text is a number. "3" is therefore written as
        // the number 3 and "callCentre" as a string, which keeps to the two forms the reading side
        // takes.
        const int type = change.service.toInt(&isType);
        object.insert(QStringLiteral("service"), isType ? QJsonValue(type) : QJsonValue(change.service));
    };
    return made;
}

// The code may be any int, negative ones included, so the limits are those of the type itself.
const Table<RefusedChange>& refusedChangeTable()
{
    static const Table<RefusedChange> table { {
        refusedService(),
        number("code", &RefusedChange::code, INT_MIN, INT_MAX),
        text("text", &RefusedChange::text),
    } };
    return table;
}

} // namespace

// The ids here are what the userId() fields of other tables refer to, so they must be present and
// unique. Phone numbers, extension and postal code are text, which keeps a leading zero or plus
// sign. A picture or presence that does not fit is noted by checkPicture() or checkPresence() and
// does not break the user.
const Table<DirectoryUser>& directoryUserTable()
{
    static const Table<DirectoryUser> table { {
        text("id", &DirectoryUser::id, Required).unique("duplicate user '%1'"),
        text("displayName", &DirectoryUser::displayName, Required),
        text("firstName", &DirectoryUser::firstName),
        text("lastName", &DirectoryUser::lastName),
        text("jid", &DirectoryUser::jid),
        text("sipUri", &DirectoryUser::sipUri),
        text("workPhone", &DirectoryUser::workPhone),
        text("mobilePhone", &DirectoryUser::mobilePhone),
        text("homePhone", &DirectoryUser::homePhone),
        text("extension", &DirectoryUser::extension),
        text("email", &DirectoryUser::email),
        text("title", &DirectoryUser::title),
        text("department", &DirectoryUser::department),
        text("location", &DirectoryUser::location),
        text("street", &DirectoryUser::street),
        text("postalCode", &DirectoryUser::postalCode),
        text("city", &DirectoryUser::city),
        text("country", &DirectoryUser::country),
        text("pager", &DirectoryUser::pager),
        text("web", &DirectoryUser::web),
        text("conferenceNumber", &DirectoryUser::conferenceNumber),
        text("conferenceId", &DirectoryUser::conferenceId),
        picture("picture", &DirectoryUser::picture),
        presence("presence", &DirectoryUser::presence),
        text("statusText", &DirectoryUser::statusText),
        text("locationText", &DirectoryUser::locationText),
        number("busyLamp", &DirectoryUser::busyLamp, 0, 5),
    } };
    return table;
}

// An account needs a way to sign in: a password, a chat address, or both. The function at the end
// enforces this in two steps, because an address that looks present at first may turn out to be
// unusable and be dropped.
const Table<Account>& accountTable()
{
    static const Table<Account> table {
        {
            text("userName", &Account::userName, Required).unique("duplicate user '%1'"),
            text("password", &Account::password),
            text("displayName", &Account::displayName, Required),
            text("directoryId", &Account::directoryId, Required),
            choice("signInError", &Account::signInError, signInErrorNames),
            number("passwordExpiryDays", &Account::passwordExpiryDays, -1, 100000),
            text("xmppAddress", &Account::xmppAddress),
        },
        // The reader makes the missing user from the account.
        [](Reading& reading, const QJsonObject&, const QString& path, Account& account) {
            // Only the outside chat server's accounts go without a password: that server checks it.
            if (account.password.isEmpty() && account.xmppAddress.isEmpty())
                reading.reader.reject(JsonReader::join(path, QStringLiteral("password")), QStringLiteral("missing"));
            if (!account.xmppAddress.isEmpty() && !account.xmppAddress.contains(QLatin1Char('@'))) {
                reading.reader.fail(JsonReader::join(path, QStringLiteral("xmppAddress")),
                    QStringLiteral("not a chat address 'user@domain'; left out"));
                account.xmppAddress.clear();
                // The password test above let this account through because its address was not
                // empty. With the address gone it has neither, so it is broken after all. The flag
                // is set directly, since the message has been noted already and reject() would add
                // another.
                if (account.password.isEmpty())
                    reading.reader.setRejected(true);
            }
            // A note and no rejection: the account stays and keeps its directoryId. An empty id is
            // passed over because the field is required and has been reported before.
            if (!account.directoryId.isEmpty() && !reading.directoryIds.contains(account.directoryId))
                reading.reader.fail(JsonReader::join(path, QStringLiteral("directoryId")),
                    QStringLiteral("no directory user '%1'; one is made from the account").arg(account.directoryId));
        },
    };
    return table;
}

// callCentre, myRoom and presence are single objects, each tied to a has... member next to its
// value, because a record full of defaults could not otherwise be told from an absent one. The
// check of contacts against groups sits here because this is the level that holds both lists.
const Table<AccountData>& accountDataTable()
{
    static const Table<AccountData> table {
        {
            records("groups", &AccountData::groups, groupTable()),
            records("contacts", &AccountData::contacts, contactTable()),
            records("history", &AccountData::history, historyTable()),
            records("chatMessages", &AccountData::chatMessages, chatMessageTable()),
            records("presenceRequests", &AccountData::presenceRequests, presenceRequestTable()),
            records("voicemail", &AccountData::voicemail, voicemailTable()),
            records("rooms", &AccountData::rooms, roomTable()),
            records("callServices", &AccountData::callServices, callServiceTable()),
            userIds("busyLamps", &AccountData::busyLampIds),
            userIds("executives", &AccountData::executiveIds),
            userIds("assistants", &AccountData::assistantIds),
            part("callCentre", &AccountData::callCentre, &AccountData::hasCallCentre, callCentreTable()),
            scalarMap("voicemailSettings", &AccountData::voicemailSettings),
            records("presenceRules", &AccountData::presenceRules, presenceRuleTable()),
            part("myRoom", &AccountData::myRoom, &AccountData::hasMyRoom, myRoomTable()),
            part("presence", &AccountData::presence, &AccountData::hasPresence, ownPresenceTable()),
        },
        // Every group a contact is in is one of the account's.
        [](Reading& reading, const QJsonObject&, const QString& path, AccountData& data) {
            // Built from the groups that were kept, so a contact also loses its link to a group
            // that was broken and left out. The check runs once the fields are filled; it does not
            // matter whether contacts or groups come first in the data.
            QSet<int> groupIds;
            for (const Group& group : qAsConst(data.groups))
                groupIds.insert(group.id);
            const QString contacts = JsonReader::join(path, QStringLiteral("contacts"));
            for (int c = 0; c < data.contacts.size(); ++c) {
                QList<int>& ids = data.contacts[c].groupIds;
                // Goes from the back so that removing an entry does not shift those still to be
                // visited. With group 1 known and ids [1, 9, 8], 8 goes at position 2 and 9 at
                // position 1, which leaves [1]; both messages give the position before any
                // removal.
                for (int g = ids.size() - 1; g >= 0; --g) {
                    if (groupIds.contains(ids.at(g)))
                        continue;
                    reading.reader.fail(
                        JsonReader::index(
                            JsonReader::join(JsonReader::index(contacts, c), QStringLiteral("groups")), g),
                        QStringLiteral("no group %1").arg(ids.at(g)));
                    // Has to come after the message, which still reads the id at this position.
                    ids.removeAt(g);
                }
            }
        },
    };
    return table;
}

// Every field is optional, so an empty object is accepted. A broken region or identity provider is
// judged by its own table and need not spoil the rest.
const Table<SignInSetup>& signInTable()
{
    static const Table<SignInSetup> table { {
        text("address", &SignInSetup::address),
        flag("builtInAddress", &SignInSetup::builtInAddress),
        text("accessCode", &SignInSetup::accessCode),
        records("regions", &SignInSetup::regions, regionTable()),
        records("identityProviders", &SignInSetup::identityProviders, identityProviderTable()),
    } };
    return table;
}

// A port outside 1 to 65535 is refused by the field itself; the function at the end fills in the
// domain and settles the TLS setting.
const Table<XmppServerSetup>& xmppServerTable()
{
    static const Table<XmppServerSetup> table {
        {
            text("host", &XmppServerSetup::host),
            number("port", &XmppServerSetup::port, 1, 65535),
            text("domain", &XmppServerSetup::domain),
            text("tls", &XmppServerSetup::tls),
            flag("loopback", &XmppServerSetup::loopback),
            text("caCertificates", &XmppServerSetup::caCertificates),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, XmppServerSetup& setup) {
            // For the usual case of a server named after its domain. A domain given in the data is
            // kept, and with both empty the domain stays empty.
            if (setup.domain.isEmpty())
                setup.domain = setup.host;
            // The words are compared exactly, so "None" is unknown. An unknown word falls back to
            // TLS and not to a plain connection: a typing error must not switch encryption off.
            if (setup.tls != QLatin1String("required") && setup.tls != QLatin1String("none")) {
                reading.reader.fail(JsonReader::join(path, QStringLiteral("tls")),
                    QStringLiteral("expected \"required\" or \"none\"; TLS is required"));
                setup.tls = QStringLiteral("required");
            }
        },
    };
    return table;
}

// Both are open maps from name to text. This table does not judge the names, so a new colour or
// image needs no change here.
const Table<Branding>& brandingTable()
{
    static const Table<Branding> table { {
        textMap("colors", &Branding::colors),
        textMap("images", &Branding::images),
    } };
    return table;
}

// The delays share one range, from 0, meaning at once, to MaxDelayMs. The echo contact is a user
// id and so is checked against the directory, while the busy and unanswered numbers are plain
// text.
const Table<Behaviour>& behaviourTable()
{
    static const Table<Behaviour> table { {
        number("answerDelayMs", &Behaviour::answerDelayMs, 0, MaxDelayMs),
        numberMap("answerDelays", &Behaviour::answerDelays, 0, MaxDelayMs),
        texts("busyNumbers", &Behaviour::busyNumbers),
        texts("unansweredNumbers", &Behaviour::unansweredNumbers),
        userId("echoContact", &Behaviour::echoContactId),
        number("echoReplyDelayMs", &Behaviour::echoReplyDelayMs, 0, MaxDelayMs),
        text("echoPrefix", &Behaviour::echoPrefix),
        text("callPickupCode", &Behaviour::callPickupCode),
        text("callPullCode", &Behaviour::callPullCode),
        records("refusedChanges", &Behaviour::refusedChanges, refusedChangeTable()),
    } };
    return table;
}

const Table<ConferenceBridges>& conferenceBridgesTable()
{
    static const Table<ConferenceBridges> table { {
        texts("directDial", &ConferenceBridges::directDial),
        texts("vindel", &ConferenceBridges::vindel),
    } };
    return table;
}

// The id must be there but has no uniqueness rule, unlike the ids of most account records.
const Table<LiveMeetingParty>& liveMeetingPartyTable()
{
    static const Table<LiveMeetingParty> table { {
        text("id", &LiveMeetingParty::id, Required),
        text("name", &LiveMeetingParty::name, Required),
        flag("owner", &LiveMeetingParty::owner),
    } };
    return table;
}

// The middle of three levels: liveMeetingsTable() nests this table, and this one nests that of the
// participants. A participant without an id or a name is broken at its own level.
const Table<LiveMeetingPlan>& liveMeetingTable()
{
    static const Table<LiveMeetingPlan> table { {
        text("id", &LiveMeetingPlan::id, Required),
        text("name", &LiveMeetingPlan::name),
        text("dialIn", &LiveMeetingPlan::dialIn),
        flag("askGuestName", &LiveMeetingPlan::askGuestName),
        flag("guestIsOwner", &LiveMeetingPlan::guestIsOwner),
        flag("notStarted", &LiveMeetingPlan::notStarted),
        records("participants", &LiveMeetingPlan::participants, liveMeetingPartyTable()),
        texts("pstnNumbers", &LiveMeetingPlan::pstnNumbers),
    } };
    return table;
}

const Table<LiveMeetings>& liveMeetingsTable()
{
    static const Table<LiveMeetings> table { {
        texts("hosts", &LiveMeetings::hosts),
        records("meetings", &LiveMeetings::meetings, liveMeetingTable()),
    } };
    return table;
}

// The account is read as plain text and not checked here against the accounts. Start and end are
// both required; the function at the end compares them, then looks after the summary and the
// number.
const Table<CalendarMeeting>& calendarMeetingTable()
{
    static const Table<CalendarMeeting> table {
        {
            number("id", &CalendarMeeting::id, 1, INT_MAX, Required).unique("duplicate meeting %1"),
            text("account", &CalendarMeeting::account, Required),
            text("summary", &CalendarMeeting::summary),
            time("start", &CalendarMeeting::start, Required),
            time("end", &CalendarMeeting::end, Required),
            userId("organizer", &CalendarMeeting::organizerId),
            text("organizerEmail", &CalendarMeeting::organizerEmail),
            text("number", &CalendarMeeting::number),
            flag("callOnly", &CalendarMeeting::callOnly),
            text("calendar", &CalendarMeeting::calendar),
        },
        [](Reading& reading, const QJsonObject&, const QString& path, CalendarMeeting& meeting) {
            // A missing or unreadable time has been reported by its field, and comparing it would
            // add a misleading message, hence the two tests for validity. The end must be later
            // than the start: a meeting from 09:00 to 09:00 is rejected.
            if (meeting.start.isValid() && meeting.end.isValid() && meeting.end <= meeting.start)
                reading.reader.reject(JsonReader::join(path, QStringLiteral("end")), QStringLiteral("not after start"));
            // A long summary costs just its tail, not the meeting. Message, test and cut use the
            // same constant, so they cannot drift apart.
            if (meeting.summary.size() > CalendarMeeting::MostSummaryCharacters) {
                reading.reader.fail(JsonReader::join(path, QStringLiteral("summary")),
                    QStringLiteral("longer than %1 characters; cut").arg(CalendarMeeting::MostSummaryCharacters));
                meeting.summary.truncate(CalendarMeeting::MostSummaryCharacters);
            }
            // Such a meeting can be joined by phone alone, so without a number there would be
            // nothing to dial.
            if (meeting.callOnly && meeting.number.isEmpty())
                reading.reader.reject(JsonReader::join(path, QStringLiteral("number")),
                    QStringLiteral("a call-only meeting needs a number"));
        },
    };
    return table;
}

// ---- helpers of the field makers

bool checkUser(Reading& reading, const QString& id, const QString& path, Need need)
{
    // An empty id passes even when the user is required, so this function does not catch a missing
    // one; it judges just ids that are given.
    if (id.isEmpty() || reading.directoryIds.contains(id))
        return true;
    const QString what = QStringLiteral("no directory user '%1'").arg(id);
    if (need == Required)
        reading.reader.reject(path, what);
    else
        reading.reader.fail(path, what);
    return false;
}

// Returns whether the file can be used, and notes the reason when it cannot. No picture at all
// counts as fine.
bool checkPicture(Reading& reading, const QString& file, const QString& path)
{
    if (file.isEmpty())
        return true;
    // A relative path is refused because its meaning would change with the working directory. ":/"
    // marks a file in the Qt resources.
    const bool placed = file.startsWith(QLatin1String(":/")) || QFileInfo(file).isAbsolute();
    const QFileInfo info(file);
    // isFile() also turns down a folder, which a mere test for existence would let through.
    if (placed && info.isFile())
        return true;
    reading.reader.fail(path,
        placed ? QStringLiteral("no picture '%1'").arg(file)
               : QStringLiteral("expected a resource path or an absolute file path"));
    return false;
}

// Takes the state as a double so that a huge JSON number can be judged before it is narrowed to an
// int. Both ends, 0 and 30, are allowed.
bool checkPresence(Reading& reading, double state, const QString& path)
{
    if (state >= 0 && state <= 30)
        return true;
    // The format 'f' with no decimals avoids exponents: 10000000000 is shown in full and not as
    // 1e+10.
    reading.reader.fail(path, QStringLiteral("unknown state %1").arg(state, 0, 'f', 0));
    return false;
}

// The counterpart of JsonReader::time(): the text is in UTC and reads back as the same moment,
// less its milliseconds. An invalid time gives an empty text, which is read back as no time.
QString timeText(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

// Entries are judged one by one: {"a": "x", "b": 3} gives a map with a alone and a problem at b. A
// null is a problem here too, whereas JsonReader::string() takes it as absent.
QMap<QString, QString> readTextMap(Reading& reading, const QJsonObject& object, const QString& path)
{
    QMap<QString, QString> result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            reading.reader.fail(JsonReader::join(path, it.key()), QStringLiteral("expected a string"));
        else
            result.insert(it.key(), it.value().toString());
    }
    return result;
}

// For settings whose keys are not known in advance: the JSON type of each value decides the type
// in the map. Lists, objects, nulls and fractions such as 2.5 are noted and left out.
QVariantMap readScalarMap(Reading& reading, const QJsonObject& object, const QString& path)
{
    QVariantMap result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        // Tested ahead of the numbers, and converted as they are, so the text "5" stays a string.
        // A whole number is stored as an int, not as the double JSON holds, so 5.0 becomes 5.
        if (value.isBool() || value.isString())
            result.insert(it.key(), value.toVariant());
        else if (value.isDouble() && std::floor(value.toDouble()) == value.toDouble())
            result.insert(it.key(), value.toInt());
        else
            reading.reader.fail(
                JsonReader::join(path, it.key()), QStringLiteral("expected true, false, a whole number or a string"));
    }
    return result;
}

} // namespace FieldTable
} // namespace Simulation
} // namespace Zelcor
