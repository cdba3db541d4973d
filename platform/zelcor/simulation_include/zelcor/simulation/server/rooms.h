#pragma once
// Each account's chat rooms. Only a room's owner configures, deletes or changes its members; a
// protected room keeps only a salted digest of its password.

#include "zelcor/simulation/server/record_list.h"
#include "zelcor/simulation/server_results.h"

#include <QObject>

#include <functional>

namespace Zelcor {
namespace Simulation {

class Accounts;
class Directory;

class Rooms : public QObject
{
    Q_OBJECT
public:
    Rooms(ServerStore& store, const Accounts& accounts, const Directory& directory, QObject* parent = nullptr);

    QList<Room> rooms(const QString& account) const { return m_Rooms.all(account); }
    // Empty id when there is none.
    Room room(const QString& account, const QString& roomId) const { return m_Rooms.value(account, roomId); }
    // The new room's id (made from the name and the domain when `room.id` is empty); empty when
    // refused. `password` protects the room when not empty; only its digest is kept.
    QString createRoom(
        const QString& account, Room room, const QString& password = QString(), QString* error = nullptr);
    ChangeResult configureRoom(const QString& account, const Room& room);
    ChangeResult setRoomPassword(const QString& account, const QString& roomId, const QString& password);
    bool checkRoomPassword(const QString& account, const QString& roomId, const QString& password) const;
    ChangeResult deleteRoom(const QString& account, const QString& roomId);
    ChangeResult addRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds);
    ChangeResult removeRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds);
    // The owner makes a member a moderator of the room, or takes that away; `ownerOnly` false:
    // the service does it on the owner's behalf (a scripted change).
    ChangeResult setRoomModerator(
        const QString& account, const QString& roomId, const QString& memberId, bool moderator, bool ownerOnly = true);

signals:
    void roomAdded(const QString& account, const QString& roomId);
    void roomChanged(const QString& account, const QString& roomId);
    void roomRemoved(const QString& account, const QString& roomId);

private:
    // Refused unless the room exists and the account's user owns it.
    ChangeResult ownerCheck(const QString& account, const QString& roomId) const;
    // Applies an owner's accepted change and tells of it.
    ChangeResult changeRoom(const QString& account, const QString& roomId, const std::function<void(Room&)>& change);

    const ServerStore& m_Store;
    const Accounts& m_Accounts;
    const Directory& m_Directory;
    RecordList<Room> m_Rooms;
};

} // namespace Simulation
} // namespace Zelcor
