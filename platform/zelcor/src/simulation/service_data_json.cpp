/*
 * Turns the description of a simulated service from JSON into ServiceData and back. read goes from
 * the version through the directory and the accounts to the sections that refer to them; its
 * helpers share one JsonReader that gathers failures, each with the path of the place it is
 * reading, and the result is handed over only if the reader is still ok at the end. The write
 * helpers leave out many values that equal the reader's fallback, so a default changed on one side
 * must change on the other. The account sections can also be read and written alone, as the state
 * file does.
 */
#include "simulation/service_data_json.h"

#include "simulation/password_digest.h"
#include "zelcor/configuration/config_ids.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QUrl>

#include <cmath>

namespace Zelcor {
namespace Simulation {
namespace ServiceDataJson {

namespace {

// One row of a table that ties an enum value to its text in the file. The same rows serve reading,
// writing and the list of choices in error messages, so the directions cannot drift apart.
template <typename T> struct Name
{
    T value;
    const char* text;
};

// The texts are part of the file format: changing one makes files that use the old text fail.
const Name<SignInError> signInErrorNames[] = {
    { SignInError::None, "none" },
    { SignInError::Connect, "connect" },
    { SignInError::Authentication, "authentication" },
    { SignInError::ConnectionFailed, "connectionFailed" },
    { SignInError::ServerUnreachable, "serverUnreachable" },
    { SignInError::ExpiredUser, "expiredUser" },
    { SignInError::DeviceNotRegistered, "deviceNotRegistered" },
    { SignInError::Configuration, "configuration" },
};

// Matching is exact, so "sip" in lower case is refused.
const Name<SubSessionKind> subSessionNames[] = {
    { SubSessionKind::Sip, "SIP" },
    { SubSessionKind::Xmpp, "XMPP" },
    { SubSessionKind::Qvi, "QVI" },
};

// write goes through this table, so a feature without a row can be neither read from a file nor
// written to one.
const Name<Feature> featureNames[] = {
    { Feature::Lync, "lync" },
    { Feature::Outlook, "outlook" },
    { Feature::BusyLamps, "busyLamps" },
    { Feature::Executive, "executive" },
    { Feature::CallCentreAgent, "callCentreAgent" },
    { Feature::MyRoom, "myRoom" },
    { Feature::WebCollaboration, "webCollaboration" },
    { Feature::PresenceOnDemand, "presenceOnDemand" },
    { Feature::CallSettings, "callSettings" },
    { Feature::VoicemailSettings, "voicemailSettings" },
    { Feature::QviCallHistory, "qviCallHistory" },
    { Feature::PersonalAssistant, "personalAssistant" },
    { Feature::VersionUpdate, "versionUpdate" },
    { Feature::GuestLinks, "guestLinks" },
};

const Name<HistoryKind> historyKindNames[] = { { HistoryKind::Call, "call" }, { HistoryKind::Chat, "chat" } };
const Name<Direction> directionNames[] = { { Direction::Incoming, "incoming" }, { Direction::Outgoing, "outgoing" } };

// Plain texts, because CallCentre keeps its status as text. The error message in readCallCentre
// spells out the same states and has to change along with this list.
const char* const callCentreStates[] = { "SignIn", "Available", "Unavailable", "WrapUp", "SignOut" };

// The compiler takes N from the table, so a new row needs no count to be kept. A value without a
// row gives an empty text.
template <typename T, size_t N> QString nameOf(const Name<T> (&names)[N], T value)
{
    for (const Name<T>& name : names) {
        if (name.value == value)
            return QString::fromLatin1(name.text);
    }
    return QString();
}

// Compares exactly, upper and lower case included. Without a match *value is left as it was, so a
// caller can put its fallback there first.
template <typename T, size_t N> bool valueOf(const Name<T> (&names)[N], const QString& text, T* value)
{
    for (const Name<T>& name : names) {
        if (text == QLatin1String(name.text)) {
            *value = name.value;
            return true;
        }
    }
    return false;
}

// Lists the allowed texts in quotes for an error message; directionNames gives "incoming",
// "outgoing".
template <typename T, size_t N> QString choices(const Name<T> (&names)[N])
{
    QStringList result;
    for (const Name<T>& name : names)
        result << QLatin1Char('"') + QString::fromLatin1(name.text) + QLatin1Char('"');
    return result.join(QStringLiteral(", "));
}

// An empty text means the fallback and is no error, while any other text must be in the table.
// After a failure the fallback is returned too, so the caller gets a usable value and learns of
// the error from the reader.
template <typename T, size_t N>
T readName(JsonReader& reader, const QJsonObject& object, const QString& key, const QString& path,
    const Name<T> (&names)[N], T fallback)
{
    const QString text = reader.string(object, key, path);
    if (text.isEmpty())
        return fallback;
    T value = fallback;
    if (!valueOf(names, text, &value))
        reader.fail(JsonReader::join(path, key), QStringLiteral("expected one of ") + choices(names));
    return value;
}

// Written in UTC to the second: 14:30:05.250 at two hours ahead of UTC becomes 12:30:05 with a
// closing Z, and the milliseconds are dropped. An invalid time gives an empty text.
QString timeText(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

// Writes `value` under `key` only when it differs from the default, to keep files small.
void put(QJsonObject& object, const char* key, const QString& value)
{
    if (!value.isEmpty())
        object.insert(QLatin1String(key), value);
}

// The fallback must be the same as in the matching reader.boolean call, or a value left out comes
// back reversed. Pass text as QString and insert numbers directly: a plain string literal or an
// int would convert to bool, pick this overload and be written as true or false.
void put(QJsonObject& object, const char* key, bool value, bool fallback = false)
{
    if (value != fallback)
        object.insert(QLatin1String(key), value);
}

// A left-out list and an empty one mean the same to the readers here.
void put(QJsonObject& object, const char* key, const QStringList& values)
{
    if (!values.isEmpty())
        object.insert(QLatin1String(key), QJsonArray::fromStringList(values));
}

// Records `key` as seen; a key seen before fails the file at `field` with `message`.
template <typename Key>
void claimUnique(JsonReader& reader, QSet<Key>& seen, const Key& key, const QString& at, const char* field,
    const QString& message)
{
    if (seen.contains(key))
        reader.fail(JsonReader::join(at, QLatin1String(field)), message);
    seen.insert(key);
}

// An empty id passes, because many references are optional; where one is needed, the read of the
// field itself asks for it.
void checkDirectoryId(JsonReader& reader, const QSet<QString>& directoryIds, const QString& id, const QString& path)
{
    if (!id.isEmpty() && !directoryIds.contains(id))
        reader.fail(path, QStringLiteral("no directory user '%1'").arg(id));
}

void checkDirectoryIds(
    JsonReader& reader, const QSet<QString>& directoryIds, const QStringList& ids, const QString& path)
{
    // Each id is checked with its own index, so the error points at the element and not just at
    // the list.
    for (int i = 0; i < ids.size(); ++i)
        checkDirectoryId(reader, directoryIds, ids.at(i), JsonReader::index(path, i));
}

// ---- directory and accounts

DirectoryUser readDirectoryUser(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    DirectoryUser user;
    // The id and the display name are the two fields a user must have; the id is what accounts,
    // contacts, rooms and the other sections refer to.
    user.id = reader.string(object, QStringLiteral("id"), path, true);
    user.displayName = reader.string(object, QStringLiteral("displayName"), path, true);
    user.firstName = reader.string(object, QStringLiteral("firstName"), path);
    user.lastName = reader.string(object, QStringLiteral("lastName"), path);
    user.jid = reader.string(object, QStringLiteral("jid"), path);
    user.sipUri = reader.string(object, QStringLiteral("sipUri"), path);
    user.workPhone = reader.string(object, QStringLiteral("workPhone"), path);
    user.mobilePhone = reader.string(object, QStringLiteral("mobilePhone"), path);
    user.homePhone = reader.string(object, QStringLiteral("homePhone"), path);
    user.extension = reader.string(object, QStringLiteral("extension"), path);
    user.email = reader.string(object, QStringLiteral("email"), path);
    user.title = reader.string(object, QStringLiteral("title"), path);
    user.department = reader.string(object, QStringLiteral("department"), path);
    user.location = reader.string(object, QStringLiteral("location"), path);
    // From 0 to 30, and 12 when the file says nothing.
    user.presence = reader.integer(object, QStringLiteral("presence"), path, 12, 0, 30);
    user.statusText = reader.string(object, QStringLiteral("statusText"), path);
    return user;
}

QJsonObject writeDirectoryUser(const DirectoryUser& user)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), user.id);
    object.insert(QStringLiteral("displayName"), user.displayName);
    put(object, "firstName", user.firstName);
    put(object, "lastName", user.lastName);
    put(object, "jid", user.jid);
    put(object, "sipUri", user.sipUri);
    put(object, "workPhone", user.workPhone);
    put(object, "mobilePhone", user.mobilePhone);
    put(object, "homePhone", user.homePhone);
    put(object, "extension", user.extension);
    put(object, "email", user.email);
    put(object, "title", user.title);
    put(object, "department", user.department);
    put(object, "location", user.location);
    // Written whatever its value, since the reader's fallback is 12: a left-out 0 would come back
    // as 12.
    object.insert(QStringLiteral("presence"), user.presence);
    put(object, "statusText", user.statusText);
    return object;
}

Account readAccount(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    Account account;
    account.userName = reader.string(object, QStringLiteral("userName"), path, true);
    account.password = reader.string(object, QStringLiteral("password"), path, true);
    account.displayName = reader.string(object, QStringLiteral("displayName"), path, true);
    account.directoryId = reader.string(object, QStringLiteral("directoryId"), path, true);
    account.signInError
        = readName(reader, object, QStringLiteral("signInError"), path, signInErrorNames, SignInError::None);
    // From -1 to 100000, with -1 when the file gives none.
    account.passwordExpiryDays = reader.integer(object, QStringLiteral("passwordExpiryDays"), path, -1, -1, 100000);
    return account;
}

QJsonObject writeAccount(const Account& account)
{
    QJsonObject object;
    object.insert(QStringLiteral("userName"), account.userName);
    object.insert(QStringLiteral("password"), account.password);
    object.insert(QStringLiteral("displayName"), account.displayName);
    object.insert(QStringLiteral("directoryId"), account.directoryId);
    // None is the reader's fallback, so it needs no entry in the file.
    if (account.signInError != SignInError::None)
        object.insert(QStringLiteral("signInError"), nameOf(signInErrorNames, account.signInError));
    // -1 is left out as the reader's fallback, while 0 is a value of its own and is written.
    if (account.passwordExpiryDays >= 0)
        object.insert(QStringLiteral("passwordExpiryDays"), account.passwordExpiryDays);
    return object;
}

// ---- account sections

QJsonArray intArray(const QList<int>& values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// Appends the groups in file order and stops after the first bad one. Both id and name must be
// unique within the account.
void readGroups(JsonReader& reader, const QJsonArray& list, const QString& path, QList<Group>* groups)
{
    QSet<int> ids;
    QSet<QString> names;
    for (int i = 0; i < list.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(path, i);
        const QJsonObject object = reader.element(list, i, path);
        Group group;
        // Ids of groups, contacts, history and voicemail start at 1; Records uses 0 for "no
        // entry", so a stored 0 could not be told apart from that.
        group.id = reader.integer(object, QStringLiteral("id"), at, 0, 1, INT_MAX, true);
        group.name = reader.string(object, QStringLiteral("name"), at, true);
        claimUnique(reader, ids, group.id, at, "id", QStringLiteral("duplicate group %1").arg(group.id));
        claimUnique(
            reader, names, group.name, at, "name", QStringLiteral("duplicate group name '%1'").arg(group.name));
        // A group that failed a check is appended as well, which does no harm because read and
        // loadState drop the whole result once the reader has failed.
        groups->append(group);
    }
}

// Needs the groups of the same account already read, since each contact's group ids are checked
// against them.
void readContacts(JsonReader& reader, const QJsonArray& list, const QString& path, const QSet<QString>& directoryIds,
    const QList<Group>& groups, QList<Contact>* contacts)
{
    QSet<int> groupIds;
    for (const Group& group : groups)
        groupIds.insert(group.id);
    QSet<int> ids;
    QSet<QString> users;
    for (int i = 0; i < list.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(path, i);
        const QJsonObject object = reader.element(list, i, path);
        Contact contact;
        contact.id = reader.integer(object, QStringLiteral("id"), at, 0, 1, INT_MAX, true);
        contact.directoryId = reader.string(object, QStringLiteral("directoryId"), at);
        // A contact tied to a directory user may do without a name; one that stands alone must
        // bring its own.
        contact.displayName = reader.string(object, QStringLiteral("displayName"), at, contact.directoryId.isEmpty());
        contact.firstName = reader.string(object, QStringLiteral("firstName"), at);
        contact.lastName = reader.string(object, QStringLiteral("lastName"), at);
        contact.jid = reader.string(object, QStringLiteral("jid"), at);
        contact.workPhone = reader.string(object, QStringLiteral("workPhone"), at);
        contact.mobilePhone = reader.string(object, QStringLiteral("mobilePhone"), at);
        contact.email = reader.string(object, QStringLiteral("email"), at);
        contact.groupIds = reader.integerList(object, QStringLiteral("groups"), at);
        contact.favourite = reader.boolean(object, QStringLiteral("favourite"), at);
        checkDirectoryId(
            reader, directoryIds, contact.directoryId, JsonReader::join(at, QStringLiteral("directoryId")));
        // Not done with claimUnique as elsewhere, because the directory id beside it may be empty
        // in many contacts and only a filled one must be unique.
        if (ids.contains(contact.id))
            reader.fail(
                JsonReader::join(at, QStringLiteral("id")), QStringLiteral("duplicate contact %1").arg(contact.id));
        // One directory user can be a contact once per account; contacts without a directory id
        // are exempt.
        if (!contact.directoryId.isEmpty() && users.contains(contact.directoryId))
            reader.fail(JsonReader::join(at, QStringLiteral("directoryId")),
                QStringLiteral("duplicate contact for '%1'").arg(contact.directoryId));
        // With groups 1 and 2, a contact listing 2 and 5 fails at its second element with "no
        // group 5".
        for (int g = 0; g < contact.groupIds.size(); ++g) {
            if (!groupIds.contains(contact.groupIds.at(g)))
                reader.fail(JsonReader::index(JsonReader::join(at, QStringLiteral("groups")), g),
                    QStringLiteral("no group %1").arg(contact.groupIds.at(g)));
        }
        ids.insert(contact.id);
        // An empty directory id lands in the set too, but the check above does not look it up.
        users.insert(contact.directoryId);
        contacts->append(contact);
    }
}

// Empty fields are left out and read back as empty, so a contact tied to a directory user can be
// as short as its id and directoryId.
QJsonObject writeContact(const Contact& contact)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), contact.id);
    put(object, "directoryId", contact.directoryId);
    put(object, "displayName", contact.displayName);
    put(object, "firstName", contact.firstName);
    put(object, "lastName", contact.lastName);
    put(object, "jid", contact.jid);
    put(object, "workPhone", contact.workPhone);
    put(object, "mobilePhone", contact.mobilePhone);
    put(object, "email", contact.email);
    // The put helpers take no list of numbers, so the check for empty is made here.
    if (!contact.groupIds.isEmpty())
        object.insert(QStringLiteral("groups"), intArray(contact.groupIds));
    put(object, "favourite", contact.favourite);
    return object;
}

// Reads history in file order. Ids must be unique, and a peer, when given, must be a directory
// user; an outside party is given by address instead.
void readHistory(JsonReader& reader, const QJsonArray& list, const QString& path, const QSet<QString>& directoryIds,
    QList<HistoryEntry>* history)
{
    QSet<int> ids;
    for (int i = 0; i < list.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(path, i);
        const QJsonObject object = reader.element(list, i, path);
        HistoryEntry entry;
        entry.id = reader.integer(object, QStringLiteral("id"), at, 0, 1, INT_MAX, true);
        // Without a kind the entry is a call, and without a direction it is incoming.
        entry.kind = readName(reader, object, QStringLiteral("kind"), at, historyKindNames, HistoryKind::Call);
        entry.direction
            = readName(reader, object, QStringLiteral("direction"), at, directionNames, Direction::Incoming);
        entry.peerId = reader.string(object, QStringLiteral("peer"), at);
        entry.address = reader.string(object, QStringLiteral("address"), at);
        entry.time = reader.time(object, QStringLiteral("time"), at, true);
        // Not below 0, with 0 when left out, as for a call that was not answered.
        entry.durationSeconds = reader.integer(object, QStringLiteral("durationSeconds"), at, 0, 0);
        entry.missed = reader.boolean(object, QStringLiteral("missed"), at);
        entry.video = reader.boolean(object, QStringLiteral("video"), at);
        // Unlike the other flags here, this one is true when left out, so an old entry in a
        // hand-written file does not show up as new.
        entry.seen = reader.boolean(object, QStringLiteral("seen"), at, true);
        entry.text = reader.string(object, QStringLiteral("text"), at);
        checkDirectoryId(reader, directoryIds, entry.peerId, JsonReader::join(at, QStringLiteral("peer")));
        // The same rule as in Records::addHistoryEntry, so entries added at run time can be read
        // back.
        if (entry.peerId.isEmpty() && entry.address.isEmpty())
            reader.fail(at, QStringLiteral("needs a peer or an address"));
        claimUnique(reader, ids, entry.id, at, "id", QStringLiteral("duplicate entry %1").arg(entry.id));
        history->append(entry);
    }
}

QJsonObject writeHistoryEntry(const HistoryEntry& entry)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), entry.id);
    object.insert(QStringLiteral("kind"), nameOf(historyKindNames, entry.kind));
    object.insert(QStringLiteral("direction"), nameOf(directionNames, entry.direction));
    put(object, "peer", entry.peerId);
    put(object, "address", entry.address);
    // The reader requires a time, so the key is written without a check for empty.
    object.insert(QStringLiteral("time"), timeText(entry.time));
    if (entry.durationSeconds > 0)
        object.insert(QStringLiteral("durationSeconds"), entry.durationSeconds);
    put(object, "missed", entry.missed);
    put(object, "video", entry.video);
    // With true as the fallback, an unseen entry writes "seen": false and a seen one writes
    // nothing.
    put(object, "seen", entry.seen, true);
    put(object, "text", entry.text);
    return object;
}

// Works like readHistory, but a message may lack both sender and number, as one from a withheld
// number would.
void readVoicemail(JsonReader& reader, const QJsonArray& list, const QString& path, const QSet<QString>& directoryIds,
    QList<Voicemail>* voicemail)
{
    QSet<int> ids;
    for (int i = 0; i < list.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(path, i);
        const QJsonObject object = reader.element(list, i, path);
        Voicemail message;
        message.id = reader.integer(object, QStringLiteral("id"), at, 0, 1, INT_MAX, true);
        message.fromId = reader.string(object, QStringLiteral("from"), at);
        message.number = reader.string(object, QStringLiteral("number"), at);
        message.time = reader.time(object, QStringLiteral("time"), at, true);
        message.durationSeconds = reader.integer(object, QStringLiteral("durationSeconds"), at, 0, 0);
        message.video = reader.boolean(object, QStringLiteral("video"), at);
        message.fax = reader.boolean(object, QStringLiteral("fax"), at);
        // False when left out, so such a message counts in Records::unreadVoicemailCount.
        message.read = reader.boolean(object, QStringLiteral("read"), at);
        checkDirectoryId(reader, directoryIds, message.fromId, JsonReader::join(at, QStringLiteral("from")));
        claimUnique(reader, ids, message.id, at, "id", QStringLiteral("duplicate message %1").arg(message.id));
        voicemail->append(message);
    }
}

QJsonObject writeVoicemail(const Voicemail& message)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), message.id);
    put(object, "from", message.fromId);
    put(object, "number", message.number);
    object.insert(QStringLiteral("time"), timeText(message.time));
    // 0 is the reader's fallback and is left out.
    if (message.durationSeconds > 0)
        object.insert(QStringLiteral("durationSeconds"), message.durationSeconds);
    put(object, "video", message.video);
    put(object, "fax", message.fax);
    put(object, "read", message.read);
    return object;
}

// Reads rooms with their owner and members checked against the directory. A room's id is its
// address as text, unique within the account, unlike the numbers of the other sections.
void readRooms(JsonReader& reader, const QJsonArray& list, const QString& path, const QSet<QString>& directoryIds,
    QList<Room>* rooms)
{
    QSet<QString> ids;
    for (int i = 0; i < list.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(path, i);
        const QJsonObject object = reader.element(list, i, path);
        Room room;
        room.id = reader.string(object, QStringLiteral("id"), at, true);
        room.name = reader.string(object, QStringLiteral("name"), at, true);
        room.subject = reader.string(object, QStringLiteral("subject"), at);
        // The owner is a directory id, which Rooms::ownerCheck compares with the directory id of
        // the account.
        room.ownerId = reader.string(object, QStringLiteral("owner"), at, true);
        room.memberIds = reader.stringList(object, QStringLiteral("members"), at);
        // A room is persistent and public unless the file says otherwise, and open to non-members;
        // writeRoom passes the same fallbacks.
        room.persistent = reader.boolean(object, QStringLiteral("persistent"), at, true);
        room.membersOnly = reader.boolean(object, QStringLiteral("membersOnly"), at);
        room.publicRoom = reader.boolean(object, QStringLiteral("public"), at, true);
        // 50 when left out, and 0 to 100000 when given.
        room.maxHistoryFetch = reader.integer(object, QStringLiteral("maxHistoryFetch"), at, 50, 0, 100000);
        // A data file may give the password in the clear; it is kept only as a digest from here on.
        const QString password = reader.string(object, QStringLiteral("password"), at);
        room.passwordSalt = reader.string(object, QStringLiteral("passwordSalt"), at);
        room.passwordDigest = reader.string(object, QStringLiteral("passwordDigest"), at);
        // A password in the clear wins over a salt and digest in the same room: both are replaced
        // by new ones.
        if (!password.isEmpty()) {
            room.passwordSalt = PasswordDigest::newSalt();
            room.passwordDigest = PasswordDigest::digest(password, room.passwordSalt);
        } else if (room.passwordSalt.isEmpty() != room.passwordDigest.isEmpty()) {
            // Both empty means no password and both filled means a stored one. A salt without a
            // digest, or the reverse, could not be checked against any password.
            reader.fail(at, QStringLiteral("passwordSalt and passwordDigest go together"));
        }
        checkDirectoryId(reader, directoryIds, room.ownerId, JsonReader::join(at, QStringLiteral("owner")));
        checkDirectoryIds(reader, directoryIds, room.memberIds, JsonReader::join(at, QStringLiteral("members")));
        claimUnique(reader, ids, room.id, at, "id", QStringLiteral("duplicate room '%1'").arg(room.id));
        rooms->append(room);
    }
}

QJsonObject writeRoom(const Room& room)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), room.id);
    object.insert(QStringLiteral("name"), room.name);
    put(object, "subject", room.subject);
    object.insert(QStringLiteral("owner"), room.ownerId);
    put(object, "members", room.memberIds);
    put(object, "persistent", room.persistent, true);
    put(object, "membersOnly", room.membersOnly);
    put(object, "public", room.publicRoom, true);
    // Written even when 0, because the reader would turn a left-out value into 50.
    object.insert(QStringLiteral("maxHistoryFetch"), room.maxHistoryFetch);
    // The digest only fits the salt it was made with, so the two are written side by side; both
    // are empty for an open room.
    put(object, "passwordSalt", room.passwordSalt);
    put(object, "passwordDigest", room.passwordDigest);
    return object;
}

// Reads the call services of an account, at most one per type, each with its own list of ring
// locations.
void readCallServices(JsonReader& reader, const QJsonArray& list, const QString& path, QList<CallService>* services)
{
    QSet<int> types;
    for (int i = 0; i < list.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(path, i);
        const QJsonObject object = reader.element(list, i, path);
        CallService service;
        // The range 1 to 12 is checked before the cast to the enum. readBehaviour accepts the same
        // range for refused changes, so a new type has to be added in both places.
        const int type = reader.integer(object, QStringLiteral("type"), at, 1, 1, 12, true);
        service.type = static_cast<CallServiceType>(type);
        service.active = reader.boolean(object, QStringLiteral("active"), at);
        service.forwardTo = reader.string(object, QStringLiteral("forwardTo"), at);
        service.remoteOfficeNumber = reader.string(object, QStringLiteral("remoteOfficeNumber"), at);
        // -1 stands for no number of rings given; real values run from 0 to 20.
        service.rings = reader.integer(object, QStringLiteral("rings"), at, -1, -1, 20);
        service.alertAll = reader.boolean(object, QStringLiteral("alertAll"), at);
        service.doNotRingWhenBusy = reader.boolean(object, QStringLiteral("doNotRingWhenBusy"), at);
        const QJsonArray locations = reader.array(object, QStringLiteral("locations"), at);
        // Locations get paths below their service, so an error names both the service and the
        // location.
        const QString locationsPath = JsonReader::join(at, QStringLiteral("locations"));
        for (int l = 0; l < locations.size() && reader.ok(); ++l) {
            const QString lat = JsonReader::index(locationsPath, l);
            const QJsonObject entry = reader.element(locations, l, locationsPath);
            RingLocation location;
            location.number = reader.string(entry, QStringLiteral("number"), lat, true);
            location.description = reader.string(entry, QStringLiteral("description"), lat);
            location.active = reader.boolean(entry, QStringLiteral("active"), lat);
            service.locations.append(location);
        }
        // Claimed as the plain number, since the set and the message both work with ints.
        claimUnique(reader, types, type, at, "type", QStringLiteral("duplicate service %1").arg(type));
        services->append(service);
    }
}

QJsonObject writeCallService(const CallService& service)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), static_cast<int>(service.type));
    // Written even when false, so the file shows a service that is known but switched off.
    object.insert(QStringLiteral("active"), service.active);
    put(object, "forwardTo", service.forwardTo);
    put(object, "remoteOfficeNumber", service.remoteOfficeNumber);
    // Leaves out -1, which the reader fills in again, but writes 0.
    if (service.rings >= 0)
        object.insert(QStringLiteral("rings"), service.rings);
    put(object, "alertAll", service.alertAll);
    put(object, "doNotRingWhenBusy", service.doNotRingWhenBusy);
    if (!service.locations.isEmpty()) {
        QJsonArray locations;
        for (const RingLocation& location : service.locations) {
            QJsonObject entry;
            entry.insert(QStringLiteral("number"), location.number);
            put(entry, "description", location.description);
            // Also written when false, so a location that is switched off is plain to see.
            entry.insert(QStringLiteral("active"), location.active);
            locations.append(entry);
        }
        object.insert(QStringLiteral("locations"), locations);
    }
    return object;
}

void readCallCentre(JsonReader& reader, const QJsonObject& object, const QString& path, CallCentre* centre)
{
    // The status the CallCentre starts with serves as the fallback, and it has to pass the check
    // below like one from the file.
    centre->status = reader.string(object, QStringLiteral("status"), path, false, centre->status);
    // Stays true once a state matches; the comparison is exact, so "available" in lower case
    // fails.
    bool known = false;
    for (const char* state : callCentreStates)
        known = known || centre->status == QLatin1String(state);
    if (!known)
        reader.fail(JsonReader::join(path, QStringLiteral("status")),
            QStringLiteral("expected SignIn, Available, Unavailable, WrapUp or SignOut"));
    centre->unavailableCode = reader.string(object, QStringLiteral("unavailableCode"), path);
    // The keys are the codes and the values their texts. The loop checks that each value is a
    // string, because toString would quietly turn a number into an empty text.
    const QJsonObject codes = reader.object(object, QStringLiteral("unavailableCodes"), path);
    for (auto it = codes.begin(); it != codes.end(); ++it) {
        if (!it.value().isString())
            reader.fail(JsonReader::join(JsonReader::join(path, QStringLiteral("unavailableCodes")), it.key()),
                QStringLiteral("expected a string"));
        centre->unavailableCodes.insert(it.key(), it.value().toString());
    }
    centre->codesRequired = reader.boolean(object, QStringLiteral("codesRequired"), path);
    centre->defaultUnavailableCode = reader.string(object, QStringLiteral("defaultUnavailableCode"), path);
    centre->basicAgent = reader.boolean(object, QStringLiteral("basicAgent"), path);
    const QString queuesPath = JsonReader::join(path, QStringLiteral("queues"));
    const QJsonArray queues = reader.array(object, QStringLiteral("queues"), path);
    for (int i = 0; i < queues.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(queuesPath, i);
        const QJsonObject entry = reader.element(queues, i, queuesPath);
        CallCentreQueue queue;
        queue.serviceUserId = reader.string(entry, QStringLiteral("serviceUserId"), at, true);
        queue.name = reader.string(entry, QStringLiteral("name"), at, true);
        queue.number = reader.string(entry, QStringLiteral("number"), at);
        queue.available = reader.boolean(entry, QStringLiteral("available"), at);
        // Leaving a queue is allowed unless the file forbids it; writeCallCentre therefore writes
        // the flag only when it is false.
        queue.logOffAllowed = reader.boolean(entry, QStringLiteral("logOffAllowed"), at, true);
        centre->queues.append(queue);
    }
}

// Status and queues are written in any case; the codes and the flags only when they hold something
// other than the reader's fallback.
QJsonObject writeCallCentre(const CallCentre& centre)
{
    QJsonObject object;
    object.insert(QStringLiteral("status"), centre.status);
    put(object, "unavailableCode", centre.unavailableCode);
    QJsonObject codes;
    for (auto it = centre.unavailableCodes.begin(); it != centre.unavailableCodes.end(); ++it)
        codes.insert(it.key(), it.value());
    if (!codes.isEmpty())
        object.insert(QStringLiteral("unavailableCodes"), codes);
    put(object, "codesRequired", centre.codesRequired);
    put(object, "defaultUnavailableCode", centre.defaultUnavailableCode);
    put(object, "basicAgent", centre.basicAgent);
    QJsonArray queues;
    // The order of the queues is kept, and available is written for both values.
    for (const CallCentreQueue& queue : centre.queues) {
        QJsonObject entry;
        entry.insert(QStringLiteral("serviceUserId"), queue.serviceUserId);
        entry.insert(QStringLiteral("name"), queue.name);
        put(entry, "number", queue.number);
        entry.insert(QStringLiteral("available"), queue.available);
        put(entry, "logOffAllowed", queue.logOffAllowed, true);
        queues.append(entry);
    }
    object.insert(QStringLiteral("queues"), queues);
    return object;
}

// Reads settings whose names are not fixed in advance: any key is taken, and just the kind of
// value is checked. Lists, objects, null and fractions are refused.
QVariantMap readScalars(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    QVariantMap result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        // JSON has one number type, which Qt reports as double, so whole numbers are found by
        // comparing with their floor: 3 and 3.0 become the int 3, while 3.5 fails.
        if (value.isBool() || value.isString())
            result.insert(it.key(), value.toVariant());
        else if (value.isDouble() && std::floor(value.toDouble()) == value.toDouble())
            result.insert(it.key(), value.toInt());
        else
            reader.fail(
                JsonReader::join(path, it.key()), QStringLiteral("expected true, false, a whole number or a string"));
    }
    return result;
}

// ---- sign-in and branding

SignInSetup readSignIn(JsonReader& reader, const QJsonObject& object, const QString& path, const QString& domain)
{
    // The domain comes from the server section, which read must have taken in before; the default
    // address is built from it.
    SignInSetup setup;
    setup.address = reader.string(object, QStringLiteral("address"), path, false, QStringLiteral("https://") + domain);
    // StrictMode refuses a malformed address, where the tolerant mode would try to mend it. The
    // check is skipped once something has failed, since the text may then be a mere placeholder.
    if (reader.ok() && !QUrl(setup.address, QUrl::StrictMode).isValid())
        reader.fail(JsonReader::join(path, QStringLiteral("address")), QStringLiteral("not a valid address"));
    setup.builtInAddress = reader.boolean(object, QStringLiteral("builtInAddress"), path, true);
    setup.accessCode = reader.string(object, QStringLiteral("accessCode"), path);
    const QString regionsPath = JsonReader::join(path, QStringLiteral("regions"));
    const QJsonArray regions = reader.array(object, QStringLiteral("regions"), path);
    // Both fields of a region are required, and the regions stay in file order.
    for (int i = 0; i < regions.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(regionsPath, i);
        const QJsonObject item = reader.element(regions, i, regionsPath);
        Region region;
        region.name = reader.string(item, QStringLiteral("name"), at, true);
        region.host = reader.string(item, QStringLiteral("host"), at, true);
        setup.regions.append(region);
    }
    const QString providersPath = JsonReader::join(path, QStringLiteral("identityProviders"));
    const QJsonArray providers = reader.array(object, QStringLiteral("identityProviders"), path);
    for (int i = 0; i < providers.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(providersPath, i);
        const QJsonObject item = reader.element(providers, i, providersPath);
        IdentityProvider provider;
        // Required, and from 1 to 8; the fallback 0 lies outside that range.
        provider.loginMode = reader.integer(item, QStringLiteral("loginMode"), at, 0, 1, 8, true);
        provider.url = reader.string(item, QStringLiteral("url"), at, true);
        const QUrl url(provider.url, QUrl::StrictMode);
        // A valid address is not enough here: one with a scheme such as ftp is refused too. QUrl
        // keeps the scheme in lower case, so "HTTPS" passes.
        if (reader.ok() && (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))))
            reader.fail(JsonReader::join(at, QStringLiteral("url")), QStringLiteral("expected an http or https address"));
        setup.identityProviders.append(provider);
    }
    return setup;
}

QJsonObject writeSignIn(const SignInSetup& setup)
{
    QJsonObject object;
    // Written even when it came from the domain, so in a written file the address no longer
    // follows a later change of the domain.
    object.insert(QStringLiteral("address"), setup.address);
    put(object, "builtInAddress", setup.builtInAddress, true);
    put(object, "accessCode", setup.accessCode);
    QJsonArray regions;
    // Name and host are both required by the reader, so neither is left out when empty.
    for (const Region& region : setup.regions)
        regions.append(QJsonObject { { QStringLiteral("name"), region.name }, { QStringLiteral("host"), region.host } });
    if (!regions.isEmpty())
        object.insert(QStringLiteral("regions"), regions);
    QJsonArray providers;
    for (const IdentityProvider& provider : setup.identityProviders)
        providers.append(QJsonObject {
            { QStringLiteral("loginMode"), provider.loginMode }, { QStringLiteral("url"), provider.url } });
    if (!providers.isEmpty())
        object.insert(QStringLiteral("identityProviders"), providers);
    return object;
}

// Reads an object whose values must all be strings and stops at the first that is not. The keys
// are free, and the map returns them sorted.
QMap<QString, QString> readTextMap(JsonReader& reader, const QJsonObject& object, const QString& key, const QString& path)
{
    QMap<QString, QString> result;
    const QJsonObject map = reader.object(object, key, path);
    for (auto it = map.begin(); it != map.end() && reader.ok(); ++it) {
        if (!it.value().isString())
            reader.fail(JsonReader::join(JsonReader::join(path, key), it.key()), QStringLiteral("expected a string"));
        else
            result.insert(it.key(), it.value().toString());
    }
    return result;
}

Branding readBranding(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    Branding branding;
    // The values are taken as plain texts; whether a colour or an image reference is usable is not
    // checked here.
    branding.colors = readTextMap(reader, object, QStringLiteral("colors"), path);
    branding.images = readTextMap(reader, object, QStringLiteral("images"), path);
    return branding;
}

QJsonObject writeBranding(const Branding& branding)
{
    QJsonObject object;
    QJsonObject colors;
    for (auto it = branding.colors.begin(); it != branding.colors.end(); ++it)
        colors.insert(it.key(), it.value());
    QJsonObject images;
    for (auto it = branding.images.begin(); it != branding.images.end(); ++it)
        images.insert(it.key(), it.value());
    // Each map is left out when empty, and write leaves out the whole section when the branding is
    // empty.
    if (!colors.isEmpty())
        object.insert(QStringLiteral("colors"), colors);
    if (!images.isEmpty())
        object.insert(QStringLiteral("images"), images);
    return object;
}

// ---- configuration, features, behaviour

QVariant configurationValue(JsonReader& reader, const QJsonValue& value, const QString& path)
{
    // Picks the type of the QVariant from the JSON value alone, without regard to which
    // configuration id it is for; the file must therefore give each id in the form its users
    // expect.
    if (value.isBool() || value.isString())
        return value.toVariant();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // 5 and 5.0 become the int 5, and 2.5 stays a double. The limit keeps the cast in range:
        // 2147483647 is still an int, and 2147483648, with either sign, stays a double.
        if (std::floor(number) == number && std::fabs(number) <= INT_MAX)
            return static_cast<int>(number);
        return number;
    }
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        // Both forms are tested in one pass, each starting as true until an element rules it out.
        // A mixed list such as ["a", ["b", "c"]] rules out both and is refused.
        bool strings = true;
        bool pairs = true;
        for (const QJsonValue& item : list) {
            strings = strings && item.isString();
            const QJsonArray pair = item.toArray();
            // The size is tested before the two elements are read; for an item that is no array,
            // pair is empty and the test stops early.
            pairs = pairs && item.isArray() && pair.size() == 2 && pair.at(0).isString() && pair.at(1).isString();
        }
        // An empty list satisfies both tests and becomes an empty list of strings, because this
        // one comes first.
        if (strings)
            return value.toVariant().toStringList();
        if (pairs) {
            // Each pair becomes a QStringList of two inside a QVariantList, which
            // QJsonValue::fromVariant turns back into a list of lists when written.
            QVariantList result;
            for (const QJsonValue& item : list)
                result << QVariant(QStringList { item.toArray().at(0).toString(), item.toArray().at(1).toString() });
            return result;
        }
    }
    reader.fail(
        path, QStringLiteral("expected true, false, a number, a string, a list of strings or a list of string pairs"));
    // Reached only after the failure above; the invalid value is a placeholder.
    return QVariant();
}

// An id without a name in config_ids.h is refused, so that a mistyped id does not silently leave
// a feature unset.
bool acceptsConfigurationId(JsonReader& reader, int id, const QString& path)
{
    if (Configuration::isKnownConfigId(id))
        return true;
    reader.fail(path, QStringLiteral("unknown configuration id"));
    return false;
}

// JSON keys are texts, so each configuration id arrives as the text of a number and is converted
// back here.
QMap<int, QVariant> readConfiguration(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    QMap<int, QVariant> result;
    for (auto it = object.begin(); it != object.end() && reader.ok(); ++it) {
        bool isNumber = false;
        const int id = it.key().toInt(&isNumber);
        // Turning the number back into text must give the same key, which refuses "007": otherwise
        // "7" and "007" would be two keys for one id, and one value would silently replace the
        // other.
        if (!isNumber || id < 0 || QString::number(id) != it.key()) {
            reader.fail(
                JsonReader::join(path, it.key()), QStringLiteral("a configuration id is a whole number from 0"));
            break;
        }
        // Stops before the value is read, so the error stays the one about the id.
        if (!acceptsConfigurationId(reader, id, JsonReader::join(path, it.key())))
            break;
        result.insert(id, configurationValue(reader, it.value(), JsonReader::join(path, it.key())));
    }
    return result;
}

Behaviour readBehaviour(
    JsonReader& reader, const QJsonObject& object, const QString& path, const QSet<QString>& directoryIds)
{
    // Starts from Behaviour's own defaults, and the reads below pass them on as fallbacks, so the
    // default delays and prefix are set in the type and not here.
    Behaviour behaviour;
    behaviour.answerDelayMs
        = reader.integer(object, QStringLiteral("answerDelayMs"), path, behaviour.answerDelayMs, 0, 600000);
    const QString delaysPath = JsonReader::join(path, QStringLiteral("answerDelays"));
    const QJsonObject delays = reader.object(object, QStringLiteral("answerDelays"), path);
    // The keys may be any number or address, or a directory id, since
    // ScriptedBehaviour::answerDelayMs looks for both. They are not checked against the directory,
    // so numbers outside it work as well. The limit of 600000 ms is ten minutes.
    for (auto it = delays.begin(); it != delays.end(); ++it)
        behaviour.answerDelays.insert(it.key(), reader.integer(delays, it.key(), delaysPath, 0, 0, 600000));
    // Like the delays, both lists may name numbers the directory does not know.
    behaviour.busyNumbers = reader.stringList(object, QStringLiteral("busyNumbers"), path);
    behaviour.unansweredNumbers = reader.stringList(object, QStringLiteral("unansweredNumbers"), path);
    behaviour.echoContactId = reader.string(object, QStringLiteral("echoContact"), path);
    // The echo contact is different: ScriptedBehaviour compares it with the id of a directory
    // user, so an unknown id could not match.
    checkDirectoryId(
        reader, directoryIds, behaviour.echoContactId, JsonReader::join(path, QStringLiteral("echoContact")));
    behaviour.echoReplyDelayMs
        = reader.integer(object, QStringLiteral("echoReplyDelayMs"), path, behaviour.echoReplyDelayMs, 0, 600000);
    behaviour.echoPrefix = reader.string(object, QStringLiteral("echoPrefix"), path, false, behaviour.echoPrefix);
    const QString refusedPath = JsonReader::join(path, QStringLiteral("refusedChanges"));
    const QJsonArray refused = reader.array(object, QStringLiteral("refusedChanges"), path);
    for (int i = 0; i < refused.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(refusedPath, i);
        const QJsonObject entry = reader.element(refused, i, refusedPath);
        RefusedChange change;
        // The service is either a number or one of two names, so it is taken as a raw JSON value
        // and sorted out here.
        const QJsonValue service = entry.value(QStringLiteral("service"));
        // The number 3 is kept as the text "3", so both forms fit one field. 13 and 3.5 are
        // refused, and so is "3" in quotes, because the texts allowed are just the two names.
        if (service.isDouble() && service.toInt() >= 1 && service.toInt() <= 12
            && service.toDouble() == service.toInt())
            change.service = QString::number(service.toInt());
        else if (service.toString() == QLatin1String("callCentre")
            || service.toString() == QLatin1String("voicemailSettings"))
            change.service = service.toString();
        else
            reader.fail(JsonReader::join(at, QStringLiteral("service")),
                QStringLiteral("expected a call-service type 1 to 12, \"callCentre\" or \"voicemailSettings\""));
        // No range is given for the code, and it is 0 when left out.
        change.code = reader.integer(entry, QStringLiteral("code"), at, 0);
        change.text = reader.string(entry, QStringLiteral("text"), at);
        behaviour.refusedChanges.append(change);
    }
    return behaviour;
}

QJsonObject writeBehaviour(const Behaviour& behaviour)
{
    QJsonObject object;
    // Written even when it equals the default, so a written file keeps its delay if the default in
    // Behaviour changes.
    object.insert(QStringLiteral("answerDelayMs"), behaviour.answerDelayMs);
    QJsonObject delays;
    for (auto it = behaviour.answerDelays.begin(); it != behaviour.answerDelays.end(); ++it)
        delays.insert(it.key(), it.value());
    if (!delays.isEmpty())
        object.insert(QStringLiteral("answerDelays"), delays);
    put(object, "busyNumbers", behaviour.busyNumbers);
    put(object, "unansweredNumbers", behaviour.unansweredNumbers);
    put(object, "echoContact", behaviour.echoContactId);
    object.insert(QStringLiteral("echoReplyDelayMs"), behaviour.echoReplyDelayMs);
    // Written even when empty: left out, the reader would put the default prefix in its place.
    object.insert(QStringLiteral("echoPrefix"), behaviour.echoPrefix);
    QJsonArray refused;
    for (const RefusedChange& change : behaviour.refusedChanges) {
        QJsonObject entry;
        bool isType = false;
        // Undoes the step in readBehaviour: "3" converts and is written as the number 3, while
        // "callCentre" does not and stays a text. The reader would refuse "3" as a text.
        const int type = change.service.toInt(&isType);
        entry.insert(QStringLiteral("service"), isType ? QJsonValue(type) : QJsonValue(change.service));
        entry.insert(QStringLiteral("code"), change.code);
        put(entry, "text", change.text);
        refused.append(entry);
    }
    if (!refused.isEmpty())
        object.insert(QStringLiteral("refusedChanges"), refused);
    return object;
}

// Removes just the password in the clear; a key that is not there is no error.
void stripPassword(QJsonObject& object)
{
    object.remove(QStringLiteral("password"));
}

} // namespace

// Fills the sections of one account for both the data file and the state file. The lists are
// appended to, so data should be a fresh AccountData, as both callers pass; errors are left in the
// reader for the caller to look at.
void readAccountData(JsonReader& reader, const QJsonObject& object, const QString& path,
    const QSet<QString>& directoryIds, AccountData* data)
{
    // Groups come first because the contacts below are checked against them.
    readGroups(reader, reader.array(object, QStringLiteral("groups"), path),
        JsonReader::join(path, QStringLiteral("groups")), &data->groups);
    readContacts(reader, reader.array(object, QStringLiteral("contacts"), path),
        JsonReader::join(path, QStringLiteral("contacts")), directoryIds, data->groups, &data->contacts);
    readHistory(reader, reader.array(object, QStringLiteral("history"), path),
        JsonReader::join(path, QStringLiteral("history")), directoryIds, &data->history);
    readVoicemail(reader, reader.array(object, QStringLiteral("voicemail"), path),
        JsonReader::join(path, QStringLiteral("voicemail")), directoryIds, &data->voicemail);
    readRooms(reader, reader.array(object, QStringLiteral("rooms"), path),
        JsonReader::join(path, QStringLiteral("rooms")), directoryIds, &data->rooms);
    readCallServices(reader, reader.array(object, QStringLiteral("callServices"), path),
        JsonReader::join(path, QStringLiteral("callServices")), &data->callServices);
    // Busy lamps, executives and assistants are lists of directory ids, and an unknown one fails
    // with its place in the list.
    data->busyLampIds = reader.stringList(object, QStringLiteral("busyLamps"), path);
    checkDirectoryIds(reader, directoryIds, data->busyLampIds, JsonReader::join(path, QStringLiteral("busyLamps")));
    data->executiveIds = reader.stringList(object, QStringLiteral("executives"), path);
    checkDirectoryIds(reader, directoryIds, data->executiveIds, JsonReader::join(path, QStringLiteral("executives")));
    data->assistantIds = reader.stringList(object, QStringLiteral("assistants"), path);
    checkDirectoryIds(reader, directoryIds, data->assistantIds, JsonReader::join(path, QStringLiteral("assistants")));
    // Depends on the key being present, not on what it holds: an empty object gives the account a
    // call centre with the default status and no queues.
    data->hasCallCentre = object.contains(QStringLiteral("callCentre"));
    if (data->hasCallCentre)
        readCallCentre(reader, reader.object(object, QStringLiteral("callCentre"), path),
            JsonReader::join(path, QStringLiteral("callCentre")), &data->callCentre);
    // A map of free names and simple values, which is kept as it is and not tied to fields.
    data->voicemailSettings = readScalars(reader, reader.object(object, QStringLiteral("voicemailSettings"), path),
        JsonReader::join(path, QStringLiteral("voicemailSettings")));
    // Present or absent works as for the call centre, but a room that is present must have a
    // roomId, so an empty object is refused.
    data->hasMyRoom = object.contains(QStringLiteral("myRoom"));
    if (data->hasMyRoom) {
        const QString at = JsonReader::join(path, QStringLiteral("myRoom"));
        const QJsonObject room = reader.object(object, QStringLiteral("myRoom"), path);
        data->myRoom.roomId = reader.string(room, QStringLiteral("roomId"), at, true);
        data->myRoom.bridgeId = reader.string(room, QStringLiteral("bridgeId"), at);
        data->myRoom.dialInNumber = reader.string(room, QStringLiteral("dialInNumber"), at);
        data->myRoom.conferenceId = reader.string(room, QStringLiteral("conferenceId"), at);
        data->myRoom.moderatorPin = reader.string(room, QStringLiteral("moderatorPin"), at);
        data->myRoom.securityPin = reader.string(room, QStringLiteral("securityPin"), at);
    }
}

// The counterpart of readAccountData. The six main lists are written even when empty; the lists of
// ids and the optional sections appear only when there is something in them.
QJsonObject writeAccountData(const AccountData& data)
{
    QJsonObject object;
    QJsonArray groups;
    for (const Group& group : data.groups)
        groups.append(QJsonObject { { QStringLiteral("id"), group.id }, { QStringLiteral("name"), group.name } });
    object.insert(QStringLiteral("groups"), groups);
    QJsonArray contacts;
    for (const Contact& contact : data.contacts)
        contacts.append(writeContact(contact));
    object.insert(QStringLiteral("contacts"), contacts);
    QJsonArray history;
    for (const HistoryEntry& entry : data.history)
        history.append(writeHistoryEntry(entry));
    object.insert(QStringLiteral("history"), history);
    QJsonArray voicemail;
    for (const Voicemail& message : data.voicemail)
        voicemail.append(writeVoicemail(message));
    object.insert(QStringLiteral("voicemail"), voicemail);
    QJsonArray rooms;
    for (const Room& room : data.rooms)
        rooms.append(writeRoom(room));
    object.insert(QStringLiteral("rooms"), rooms);
    QJsonArray services;
    for (const CallService& service : data.callServices)
        services.append(writeCallService(service));
    object.insert(QStringLiteral("callServices"), services);
    put(object, "busyLamps", data.busyLampIds);
    put(object, "executives", data.executiveIds);
    put(object, "assistants", data.assistantIds);
    // The flag decides, not the content, so a call centre that still has its defaults is written
    // and is there again after reading.
    if (data.hasCallCentre)
        object.insert(QStringLiteral("callCentre"), writeCallCentre(data.callCentre));
    if (!data.voicemailSettings.isEmpty())
        object.insert(QStringLiteral("voicemailSettings"), QJsonObject::fromVariantMap(data.voicemailSettings));
    if (data.hasMyRoom) {
        QJsonObject room;
        // Written without a check for empty, because the reader requires it whenever myRoom is
        // present.
        room.insert(QStringLiteral("roomId"), data.myRoom.roomId);
        put(room, "bridgeId", data.myRoom.bridgeId);
        put(room, "dialInNumber", data.myRoom.dialInNumber);
        put(room, "conferenceId", data.myRoom.conferenceId);
        put(room, "moderatorPin", data.myRoom.moderatorPin);
        put(room, "securityPin", data.myRoom.securityPin);
        object.insert(QStringLiteral("myRoom"), room);
    }
    return object;
}

// Opens the private table to other code, with the same spelling as in the file. For an unknown
// name it returns false and leaves *error alone.
bool signInErrorOf(const QString& name, SignInError* error)
{
    return valueOf(signInErrorNames, name, error);
}

// As above for the sub-sessions, whose names are in capitals, such as "XMPP".
bool subSessionOf(const QString& name, SubSessionKind* kind)
{
    return valueOf(subSessionNames, name, kind);
}

// Makes a SHA-256 over the data file with the clear passwords of accounts and rooms taken out, so
// changing such a password does not lead to a new state file. The hash is of parsed JSON written
// compactly, with keys in QJsonObject's sorted order, so spacing and key order do not count, while
// the order of lists does.
QString fingerprint(const QJsonObject& root)
{
    QJsonObject copy = root;
    QJsonArray accounts = copy.value(QStringLiteral("accounts")).toArray();
    for (int i = 0; i < accounts.size(); ++i) {
        QJsonObject account = accounts.at(i).toObject();
        stripPassword(account);
        // toArray and toObject return copies, so each changed object is put back into its list,
        // and each list into its parent.
        accounts.replace(i, account);
    }
    copy.insert(QStringLiteral("accounts"), accounts);
    QJsonObject accountData = copy.value(QStringLiteral("accountData")).toObject();
    for (auto it = accountData.begin(); it != accountData.end(); ++it) {
        QJsonObject data = it.value().toObject();
        QJsonArray rooms = data.value(QStringLiteral("rooms")).toArray();
        for (int i = 0; i < rooms.size(); ++i) {
            QJsonObject room = rooms.at(i).toObject();
            stripPassword(room);
            rooms.replace(i, room);
        }
        // Inserted even when the account had no rooms, so a missing list and an empty one give the
        // same fingerprint.
        data.insert(QStringLiteral("rooms"), rooms);
        it.value() = data;
    }
    copy.insert(QStringLiteral("accountData"), accountData);
    // Gives 64 hex digits, of which the name of the state file uses the first 16.
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(copy).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
            .toHex());
}

// Builds the whole result aside and assigns *data only at the end, so on failure the caller's data
// is unchanged and *error says why. Both pointers must be valid.
bool read(const QJsonDocument& document, ServiceData* data, QString* error)
{
    JsonReader reader;
    ServiceData result;
    if (!document.isObject()) {
        *error = QStringLiteral("expected a JSON object at the top");
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Tested apart from a wrong version, so that a file without one gets a clearer message.
    if (version.isUndefined()) {
        *error = QStringLiteral("version: missing");
        return false;
    }
    // Compared as a double, so a fraction is not rounded to a version that fits; the message then
    // shows the number found.
    if (!version.isDouble() || version.toDouble() != ServiceData::Version) {
        *error = QStringLiteral("version: expected %1, found %2")
                     .arg(ServiceData::Version)
                     .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("a non-number"));
        return false;
    }

    // The server section may be missing; name and domain then take the defaults below.
    const QJsonObject server = reader.object(root, QStringLiteral("server"), QString());
    result.serverName = reader.string(
        server, QStringLiteral("name"), QStringLiteral("server"), false, QStringLiteral("Simulated service"));
    result.domain = reader.string(
        server, QStringLiteral("domain"), QStringLiteral("server"), false, QStringLiteral("velmora.test"));
    // Must follow the domain, from which the default sign-in address is made.
    result.signIn = readSignIn(
        reader, reader.object(root, QStringLiteral("signIn"), QString()), QStringLiteral("signIn"), result.domain);
    result.branding
        = readBranding(reader, reader.object(root, QStringLiteral("branding"), QString()), QStringLiteral("branding"));

    // Directory first: everything else refers to it.
    const QJsonArray directory = reader.array(root, QStringLiteral("directory"), QString(), true);
    // Filled by claimUnique as users are read, so the set that finds duplicates is also the one
    // later references are checked against.
    QSet<QString> directoryIds;
    for (int i = 0; i < directory.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(QStringLiteral("directory"), i);
        const DirectoryUser user
            = readDirectoryUser(reader, reader.element(directory, i, QStringLiteral("directory")), at);
        claimUnique(reader, directoryIds, user.id, at, "id", QStringLiteral("duplicate user '%1'").arg(user.id));
        result.directory.append(user);
    }

    const QJsonArray accounts = reader.array(root, QStringLiteral("accounts"), QString(), true);
    // Only asked while the reader is ok, so a missing or malformed list is not also reported as an
    // empty one.
    if (reader.ok() && accounts.isEmpty())
        reader.fail(QStringLiteral("accounts"), QStringLiteral("at least one account is needed"));
    // Does two jobs like directoryIds: it finds duplicates here and tells below which accounts may
    // have sections.
    QSet<QString> userNames;
    for (int i = 0; i < accounts.size() && reader.ok(); ++i) {
        const QString at = JsonReader::index(QStringLiteral("accounts"), i);
        const Account account = readAccount(reader, reader.element(accounts, i, QStringLiteral("accounts")), at);
        // Each account must belong to a directory user; its id is what room ownership is decided
        // by.
        checkDirectoryId(
            reader, directoryIds, account.directoryId, JsonReader::join(at, QStringLiteral("directoryId")));
        claimUnique(reader, userNames, account.userName, at, "userName",
            QStringLiteral("duplicate user '%1'").arg(account.userName));
        result.accounts.append(account);
    }

    const QJsonObject accountData = reader.object(root, QStringLiteral("accountData"), QString());
    for (auto it = accountData.begin(); it != accountData.end() && reader.ok(); ++it) {
        const QString at = JsonReader::join(QStringLiteral("accountData"), it.key());
        // Sections for a user name that is not among the accounts fail the file, so a mistyped
        // name does not go unnoticed. loadState, in contrast, skips such accounts.
        if (!userNames.contains(it.key())) {
            reader.fail(at, QStringLiteral("no such account"));
            break;
        }
        if (!it.value().isObject()) {
            reader.fail(at, QStringLiteral("expected an object"));
            break;
        }
        AccountData sections;
        readAccountData(reader, it.value().toObject(), at, directoryIds, &sections);
        result.accountData.insert(it.key(), sections);
    }
    // Accounts without sections get empty ones. Later code finds an account through this map:
    // ServerStore::account gives null for a missing name, and loadState would skip its saved
    // state.
    for (const QString& userName : qAsConst(userNames)) {
        if (!result.accountData.contains(userName))
            result.accountData.insert(userName, AccountData());
    }

    const QJsonObject configuration = reader.object(root, QStringLiteral("configuration"), QString(), true);
    // Skipped after a failure, when the object may be an empty placeholder.
    if (reader.ok())
        result.configuration = readConfiguration(reader, configuration, QStringLiteral("configuration"));

    const QJsonArray subSessions = reader.array(root, QStringLiteral("subSessions"), QString(), true);
    for (int i = 0; i < subSessions.size() && reader.ok(); ++i) {
        // A starting value only; valueOf replaces it on a match, and without one the file fails.
        SubSessionKind kind = SubSessionKind::Sip;
        const QString at = JsonReader::index(QStringLiteral("subSessions"), i);
        // An element that is not a string reads as empty text, matches no name and fails here too.
        // The order in the file is kept, and a kind may appear once.
        if (!valueOf(subSessionNames, subSessions.at(i).toString(), &kind))
            reader.fail(at, QStringLiteral("expected one of ") + choices(subSessionNames));
        else if (result.subSessions.contains(kind))
            reader.fail(at, QStringLiteral("listed twice"));
        result.subSessions.append(kind);
    }

    const QJsonObject features = reader.object(root, QStringLiteral("features"), QString());
    for (auto it = features.begin(); it != features.end() && reader.ok(); ++it) {
        const QString at = JsonReader::join(QStringLiteral("features"), it.key());
        // Also just a starting value, which valueOf replaces before it is used.
        Feature feature = Feature::Lync;
        // The set holds the features that are switched on, so false and a missing key come to the
        // same. An unknown name is an error even when its value is false.
        if (!valueOf(featureNames, it.key(), &feature))
            reader.fail(at, QStringLiteral("unknown feature; expected one of ") + choices(featureNames));
        else if (!it.value().isBool())
            reader.fail(at, QStringLiteral("expected true or false"));
        else if (it.value().toBool())
            result.features.insert(feature);
    }

    result.behaviour = readBehaviour(
        reader, reader.object(root, QStringLiteral("behaviour"), QString()), QStringLiteral("behaviour"), directoryIds);

    // The helpers report to the reader and carry on with placeholders, so this is where the
    // outcome of all the sections above is decided.
    if (!reader.ok()) {
        *error = reader.error();
        return false;
    }
    // Taken from the file's JSON and not from the result, so writing out a default that was left
    // out before changes the fingerprint.
    result.fingerprint = fingerprint(root);
    *data = result;
    return true;
}

// Gives JSON in the form read expects. The order of the inserts does not matter, as read fetches
// sections by key and sees to the order itself. The fingerprint is not written, since read works
// it out anew.
QJsonObject write(const ServiceData& data)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), ServiceData::Version);
    root.insert(QStringLiteral("server"),
        QJsonObject { { QStringLiteral("name"), data.serverName }, { QStringLiteral("domain"), data.domain } });
    root.insert(QStringLiteral("signIn"), writeSignIn(data.signIn));
    if (!data.branding.isEmpty())
        root.insert(QStringLiteral("branding"), writeBranding(data.branding));
    QJsonArray accounts;
    for (const Account& account : data.accounts)
        accounts.append(writeAccount(account));
    root.insert(QStringLiteral("accounts"), accounts);
    QJsonArray directory;
    for (const DirectoryUser& user : data.directory)
        directory.append(writeDirectoryUser(user));
    root.insert(QStringLiteral("directory"), directory);
    QJsonObject accountData;
    // The user names are the keys, so the accounts written above must contain each of them, or
    // read refuses the file.
    for (auto it = data.accountData.begin(); it != data.accountData.end(); ++it)
        accountData.insert(it.key(), writeAccountData(it.value()));
    root.insert(QStringLiteral("accountData"), accountData);
    QJsonObject configuration;
    // The plain decimal text is the one form of an id that readConfiguration accepts as a key.
    for (auto it = data.configuration.begin(); it != data.configuration.end(); ++it)
        configuration.insert(QString::number(it.key()), QJsonValue::fromVariant(it.value()));
    root.insert(QStringLiteral("configuration"), configuration);
    QJsonArray subSessions;
    for (SubSessionKind kind : data.subSessions)
        subSessions.append(nameOf(subSessionNames, kind));
    root.insert(QStringLiteral("subSessions"), subSessions);
    QJsonObject features;
    // Goes through the table and not the set, so features that are off appear as false and the
    // file shows each name that can be switched.
    for (const Name<Feature>& name : featureNames)
        features.insert(QLatin1String(name.text), data.features.contains(name.value));
    root.insert(QStringLiteral("features"), features);
    root.insert(QStringLiteral("behaviour"), writeBehaviour(data.behaviour));
    return root;
}

} // namespace ServiceDataJson
} // namespace Simulation
} // namespace Zelcor
