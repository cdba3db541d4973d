/*
 * Creates, changes and deletes the chat rooms of an account, and checks their passwords. The
 * changing methods first pass ownerCheck, which yields the refusal to return, then validate their
 * input, and then go through changeRoom, which edits the stored room and emits roomChanged.
 * Creating and deleting work on the list directly and have signals of their own. Members are
 * directory ids, checked against the Directory before they are stored.
 */
#include "zelcor/simulation/server/rooms.h"

#include "simulation/password_digest.h"
#include "simulation/server/change.h"
#include "zelcor/simulation/server/accounts.h"
#include "zelcor/simulation/server/directory.h"

#include <QRegularExpression>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

// "<name in lower case, runs of other characters as one dash>@conference.<domain>"
QString roomAddress(const QString& name, const QString& domain)
{
    QString local = name.toLower();
    // "Ops & Support!" becomes "ops & support!", then "ops-support-", and the next step cuts the
    // outer dashes to give "ops-support".
    local.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    local = local.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    // A name without any of a-z or 0-9, such as "!!!", shrinks to nothing and becomes "room"; a
    // second such room in the same account is then refused by createRoom as a duplicate address.
    if (local.isEmpty())
        local = QStringLiteral("room");
    return local + QStringLiteral("@conference.") + domain;
}

void protect(Room& room, const QString& password)
{
    // Each new password gets its own salt. An empty password clears salt and digest together,
    // since the state reader refuses a room that has one without the other.
    room.passwordSalt = password.isEmpty() ? QString() : PasswordDigest::newSalt();
    room.passwordDigest = password.isEmpty() ? QString() : PasswordDigest::digest(password, room.passwordSalt);
}

} // namespace

Rooms::Rooms(ServerStore& store, const Accounts& accounts, const Directory& directory, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Accounts(accounts)
    , m_Directory(directory)
    , m_Rooms(store, &AccountData::rooms)
{ }

// A missing room is reported before ownership is looked at, so callers that got an accepted result
// may rely on the room being there.
ChangeResult Rooms::ownerCheck(const QString& account, const QString& roomId) const
{
    const Room* room = m_Rooms.find(account, roomId);
    if (!room)
        return refused(ServerError::NotFound, QStringLiteral("No such room."));
    // Ownership goes by the account's directory id, not by its user name.
    if (room->ownerId != m_Accounts.account(account).directoryId)
        return refused(ServerError::Forbidden, QStringLiteral("Only the room's owner may change it."));
    return accepted();
}

// The outcome of the edit is not looked at: the signal and the accepted result follow in any case.
// Callers must therefore have found the room first, through ownerCheck or find.
ChangeResult Rooms::changeRoom(const QString& account, const QString& roomId, const std::function<void(Room&)>& change)
{
    m_Rooms.edit(account, roomId, [&change](Room& room) {
        change(room);
        return true;
    });
    emit roomChanged(account, roomId);
    return accepted();
}

QString Rooms::createRoom(const QString& account, Room room, const QString& password, QString* error)
{
    if (!m_Rooms.hasAccount(account)) {
        setError(error, QStringLiteral("no such account"));
        return QString();
    }
    room.name = room.name.trimmed();
    if (room.name.isEmpty()) {
        setError(error, QStringLiteral("a room needs a name"));
        return QString();
    }
    // An id given by the caller is kept; otherwise it is made from the trimmed name.
    if (room.id.isEmpty())
        room.id = roomAddress(room.name, m_Store.data().domain);
    // The address has to be free within this account's list only.
    if (m_Rooms.find(account, room.id)) {
        setError(error, QStringLiteral("a room with that address exists"));
        return QString();
    }
    // An unknown member would be stored in the state file, which the reader refuses when an id is
    // not in the directory.
    for (const QString& member : qAsConst(room.memberIds)) {
        if (!m_Directory.contains(member)) {
            setError(error, QStringLiteral("no such directory user"));
            return QString();
        }
    }
    // The owner is the creating account, whatever owner the passed room carried.
    room.ownerId = m_Accounts.account(account).directoryId;
    protect(room, password);
    m_Rooms.add(account, room);
    emit roomAdded(account, room.id);
    return room.id;
}

ChangeResult Rooms::configureRoom(const QString& account, const Room& room)
{
    const ChangeResult result = ownerCheck(account, room.id);
    if (!result.accepted)
        return result;
    if (room.name.trimmed().isEmpty())
        return refused(ServerError::BadRequest, QStringLiteral("A room needs a name."));
    // Copies the settings a user may edit; id, owner, members, moderators and password of the
    // stored room stay as they are, whatever the passed room holds.
    return changeRoom(account, room.id, [&room](Room& stored) {
        stored.name = room.name.trimmed();
        stored.subject = room.subject;
        stored.persistent = room.persistent;
        stored.membersOnly = room.membersOnly;
        stored.publicRoom = room.publicRoom;
        // A negative number of messages becomes 0.
        stored.maxHistoryFetch = std::max(0, room.maxHistoryFetch);
    });
}

ChangeResult Rooms::setRoomPassword(const QString& account, const QString& roomId, const QString& password)
{
    const ChangeResult result = ownerCheck(account, roomId);
    if (!result.accepted)
        return result;
    return changeRoom(account, roomId, [&password](Room& stored) { protect(stored, password); });
}

bool Rooms::checkRoomPassword(const QString& account, const QString& roomId, const QString& password) const
{
    const Room* found = m_Rooms.find(account, roomId);
    if (!found)
        return false;
    // A room without a password lets any password through, even a wrong guess.
    if (!found->isPasswordProtected())
        return true;
    return PasswordDigest::matches(password, found->passwordSalt, found->passwordDigest);
}

ChangeResult Rooms::deleteRoom(const QString& account, const QString& roomId)
{
    const ChangeResult result = ownerCheck(account, roomId);
    if (!result.accepted)
        return result;
    m_Rooms.remove(account, roomId);
    emit roomRemoved(account, roomId);
    return result;
}

ChangeResult Rooms::addRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds)
{
    const ChangeResult result = ownerCheck(account, roomId);
    if (!result.accepted)
        return result;
    // The whole list is checked before the first member is added, so one unknown id leaves the
    // room unchanged.
    for (const QString& member : memberIds) {
        if (!m_Directory.contains(member))
            return refused(ServerError::NotFound, QStringLiteral("No such user: %1").arg(member));
    }
    return changeRoom(account, roomId, [&memberIds](Room& stored) {
        for (const QString& member : memberIds) {
            // Looks at the growing list, so an id given twice in one call is added once.
            if (!stored.memberIds.contains(member))
                stored.memberIds.append(member);
        }
    });
}

ChangeResult Rooms::removeRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds)
{
    const ChangeResult result = ownerCheck(account, roomId);
    if (!result.accepted)
        return result;
    return changeRoom(account, roomId, [&memberIds](Room& stored) {
        for (const QString& member : memberIds) {
            stored.memberIds.removeAll(member);
            // A member who leaves loses the moderator role too, which keeps moderators a subset of
            // the members.
            stored.moderatorIds.removeAll(member);
        }
    });
}

ChangeResult Rooms::setRoomModerator(
    const QString& account, const QString& roomId, const QString& memberId, bool moderator, bool ownerOnly)
{
    const ChangeResult result = ownerCheck(account, roomId);
    // With ownerOnly false, a refusal for not being the owner is overridden, but a missing room
    // still ends here; the next line uses the found pointer without a check and depends on that.
    if (!result.accepted && (ownerOnly || !m_Rooms.find(account, roomId)))
        return result;
    if (!m_Rooms.find(account, roomId)->memberIds.contains(memberId))
        return refused(ServerError::NotFound, QStringLiteral("Not a member of the room."));
    return changeRoom(account, roomId, [&memberId, moderator](Room& stored) {
        // Removing first means that granting the role twice leaves one entry, and that taking it
        // away needs no branch of its own.
        stored.moderatorIds.removeAll(memberId);
        if (moderator)
            stored.moderatorIds << memberId;
    });
}

} // namespace Simulation
} // namespace Zelcor
