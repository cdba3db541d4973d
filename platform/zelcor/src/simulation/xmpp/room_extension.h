#pragma once
// Chat rooms over XMPP (multi-user chat) from the account's rooms on the server: join with the
// members-only and password checks (the password against the server's digest), a new room made
// on first join, its members and subject, the configuration form (get and submit, owner only),
// the member list, removing members and destroying the room (owner only), room messages, and the
// list of rooms.

#include "simulation/xmpp/world_extension.h"

#include <QHash>
#include <QMap>

class QXmppDataForm;
class QXmppMessage;
class QXmppPresence;

namespace Zelcor {
namespace Simulation {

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

    // room -> client full JID -> nick
    QHash<QString, QMap<QString, QString>> m_Occupants;
};

} // namespace Simulation
} // namespace Zelcor
