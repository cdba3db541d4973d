#pragma once
// Who is in a chat room, as the room's presences tell it, for the participants of the session
// that holds the room: those already there when the user gets in are listed once, later ones
// join and leave one by one.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QXmppMucRoom;

namespace Zelcor {
namespace Contacts {
class Contacts;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Controllers {

class XmppChat;

class RoomOccupants : public QObject
{
    Q_OBJECT
public:
    // Follows `chat`'s room while both it and `participants` live; `parent` owns the follower.
    // An occupant whose real address is one of `contacts` is that contact's participant.
    RoomOccupants(
        XmppChat* chat, Models::CommsSessionParticipants* participants, Contacts::Contacts* contacts, QObject* parent);

private:
    struct Occupant
    {
        QString address;
        int affiliation;
    };

    void onAdded(const QString& roomJid);
    void onRemoved(const QString& roomJid);
    // The room tells a new standing of the occupant (promoted or demoted).
    void onChanged(const QString& roomJid);
    void onChatStateChanged(int state);
    bool isOwn(const QString& roomJid) const;

    QPointer<XmppChat> m_Chat;
    QPointer<QXmppMucRoom> m_Room;
    QPointer<Models::CommsSessionParticipants> m_Participants;
    QPointer<Contacts::Contacts> m_Contacts;
    // By the occupant's address in the room (room@server/nick).
    QHash<QString, Occupant> m_Occupants;
    // Names of those in the room before the user's own presence, told once the user is in.
    QStringList m_AlreadyIn;
    bool m_In = false;
};

} // namespace Controllers
} // namespace Zelcor
