#pragma once
// Chat rooms over XMPP (multi-user chat) from the account's rooms on the server: join with the
// members-only and password checks (the password against the server's digest), a new room made
// on first join, its members, the other clients in it (each told of the joiner) and its subject, the configuration form
// (get and submit, owner only), the member list, removing members and destroying the room (owner only), room messages,
// and the list of rooms.

#include "simulation/xmpp/world_extension.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmppMucIq.h>
#include <QXmppPresence.h>

class QXmppDataForm;
class QXmppMessage;

namespace Zelcor {
namespace Simulation {

struct DirectoryUser;
struct Room;

class RoomExtension : public WorldExtension
{
    Q_OBJECT
public:
    explicit RoomExtension(XmppHost* host);

    QString extensionName() const override { return QStringLiteral("rooms"); }
    bool handleStanza(const QDomElement& stanza) override;

    // A message of a directory user in the room, to the account's clients in it; false when none is in.
    bool sendFromMember(const QString& account, const QString& roomId, const QString& fromId, const QString& text);
    // A directory user comes into the room or leaves it (`left`), as its presence to the account's
    // clients in it tells them; false when none is in.
    bool sendMemberPresence(const QString& account, const QString& roomId, const QString& fromId, bool left);

    enum Moderation { Kick, Promote, Demote };
    // The room's owner changes a member's standing (a kick takes it out of the room until it
    // comes in again) and every client in the room is told; false when it is no member or no
    // client of the account is in the room.
    bool moderateMember(const QString& account, const QString& roomId, const QString& memberId, Moderation change);

    static QXmppDataForm configurationForm(const Room& room);
    // The stream of `fullJid` ended: it is in no room any more.
    void removeOccupant(const QString& fullJid);

private:
    void handlePresence(const QDomElement& stanza, const QString& account);
    void join(const QXmppPresence& presence, const QString& account);
    void handleMessage(const QDomElement& stanza, const QString& account);
    void handleOwner(const QDomElement& stanza, const QString& account);
    void handleAdmin(const QDomElement& stanza, const QString& account);
    void answerRoomList(const QDomElement& stanza, const QString& account);
    void refusePresence(const QXmppPresence& presence, QXmppStanza::Error::Condition condition);
    bool applyForm(const QString& account, Room room, const QXmppDataForm& form, QString* error);
    void leaveAll(const QString& roomId);
    // A moderation request of a client: kick (role none), promote (admin) or demote (member).
    // Only the owner promotes and demotes; the owner and moderators kick those below them.
    bool handleModeration(
        const QDomElement& stanza, const QString& account, const Room& room, const QXmppMucItem& item);
    void applyModeration(const Room& room, const QString& memberId, Moderation change);
    QXmppMucItem::Affiliation affiliationOf(const Room& room, const QString& userId) const;
    QXmppPresence memberPresence(const Room& room, const DirectoryUser& user, const QString& to) const;
    // The presence of a client in the room (its directory user's standing), as `to` sees it.
    QXmppPresence occupantPresence(const Room& room, const QString& directoryId, const QString& fullJid,
        const QString& nick, const QString& to) const;
    // Every client still in the room is told that `nick` left.
    void tellOccupantLeft(const QString& roomId, const QString& nick);
    void sendSubject(const QString& roomId, const QString& subject, const QString& to);

    // room -> client full JID -> nick
    QHash<QString, QMap<QString, QString>> m_Occupants;
    // room -> directory ids a moderator took out, until they come in again
    QHash<QString, QSet<QString>> m_Kicked;
};

} // namespace Simulation
} // namespace Zelcor
