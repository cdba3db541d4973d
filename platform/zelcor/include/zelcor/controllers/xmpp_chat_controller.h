#pragma once
// The session's chats over XMPP: one chat per peer or room, made when the user starts one or the
// first message of a peer arrives; the rooms (join, password, configuration form, members,
// destruction) and room invitations. Everything goes through the session's XMPP client.
//
// A stanza from an address that is neither in the roster nor a room of the server is logged and
// ignored. Messages are taken in a few milliseconds per turn of the event loop: a burst of them
// (hundreds of people writing at once) waits in arrival order, so the GUI thread keeps drawing.

#include "zelcor/utils/shared_pointer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QXmppDataForm.h>
#include <QXmppMessage.h>

class QDomElement;
class QXmppClient;
class QXmppMessage;
class QXmppMucItem;
class QXmppMucManager;
class QXmppPresence;

namespace Zelcor {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Databases {
class Comms;
}
namespace Models {
class ChatRoomsFilter;
class ChatRoomsModel;
class SmileysModel;
} // namespace Models
namespace Services {
namespace Xmpp {
class ChatRoster;
class IqRequests;
class MessageCatchUp;
} // namespace Xmpp
} // namespace Services
namespace Sessions {
class XmppSession;
}
namespace Utils {
class PacedQueue;
}
namespace Controllers {

class FtController;
class XmppChat;

class XmppChatController : public QObject
{
    Q_OBJECT
public:
    enum ModerationRequest { KickRequest = 1, PromoteRequest = 2, DemoteRequest = 3 };
    Q_ENUM(ModerationRequest)
    // The room's status code of a removal by a moderator.
    static constexpr int KickedStatus = 307;

    XmppChatController(Sessions::XmppSession* session, Databases::Comms* database, FtController* transfers,
        Contacts::Contacts* contacts, QObject* parent = nullptr);
    ~XmppChatController() override;

    QXmppClient* client() const;
    // The stream is away but signs in again by itself (the user is still signed in).
    bool isStreamComingBack() const;
    FtController* ftController() const { return m_Transfers; }
    QString getOwnJid() const;
    // The server's room service ("conference.<domain>").
    QString roomDomain() const;

    // The chat with a peer or room; null when there is none.
    XmppChat* getChat(const QString& jid) const;
    QList<XmppChat*> getChats() const { return m_Chats.values(); }
    // The one-to-one chat with a peer, made when missing; null for an address that is no peer.
    XmppChat* getCreateChat(const QString& jid);
    // Joins a room of the room service (a new name makes a new room, which then waits for its
    // configuration); null for another address.
    XmppChat* joinRoom(const QString& roomJid, const QString& password = QString());
    // Joins a room held for a chat of several people: it goes by its members, not by a name.
    XmppChat* joinHeldRoom(const QString& roomJid);
    // The meeting room `inviterJid` last invited the user to (announced by
    // incomingUCaaSMyRoomInvitation), taken once; empty when none waits.
    QString takeMyRoomInvitation(const QString& inviterJid);

    Models::SmileysModel* getSmileys() const { return m_Smileys; }
    Models::ChatRoomsFilter* getChatRoomsFilter() const { return m_RoomsFilter; }
    Models::ChatRoomsModel* getChatRoomsModel() const { return m_Rooms; }
    // Asks the room service for the user's rooms (the rooms filter follows).
    void requestRoomList();
    // The messages of peers that wait to be taken in, in the order they came.
    Utils::PacedQueue* incomingQueue() const { return m_Incoming; }

public slots:
    void passwordEnterCanceled(const QString& roomJid);
    void passwordEntered(const QString& roomJid, const QString& password);
    // Submits a room's configuration form.
    void roomConfigured(const QString& roomJid, const QXmppDataForm& configuration);
    void requestRoomMembers(const QString& roomJid);
    void destroyRoom(const QString& roomJid);
    void removeParticipantsFromChat(const QString& roomJid, const QStringList& memberJids);
    void requestRoomConfiguration(const QString& roomJid);
    // Moderation of a room member, named by its real address; the room decides and tells every
    // occupant, or refuses (moderationRefused).
    void kickParticipant(const QString& roomJid, const QString& userJid);
    void promoteParticipant(const QString& roomJid, const QString& userJid);
    void demoteParticipant(const QString& roomJid, const QString& userJid);

signals:
    // A chat was made, by the user or (`incoming`) by a peer's first message; the communication
    // sessions take it.
    void chatCreated(Zelcor::Controllers::XmppChat* chat, bool incoming);
    void xmppRoomConfigReceived(
        const QString& roomJid, const QXmppDataForm& configuration, Zelcor::Controllers::XmppChat* chat);
    void roomConfigurationForbidden();
    void roomConfigurationFailed(const QString& roomJid);
    void roomDestructionFailed();
    void roomDestroyed(const QString& roomJid);
    void memberListReceived(const QString& roomJid, const QStringList& members);
    // `forbidden`: the user may not moderate the room that way.
    void moderationRefused(const QString& roomJid, const QString& userJid, int request, bool forbidden);
    void roomInvitationReceived(const QString& roomJid, const QString& inviterJid, const QString& reason);
    void incomingUCaaSMyRoomInvitation(Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> contact);

private:
    // `first`, when given, is the message that starts the chat: the chat holds it when announced.
    XmppChat* createPeerChat(const QString& jid, bool incoming, const QXmppMessage* first = nullptr);
    XmppChat* makeChat(
        const QString& jid, const QString& title, bool room, bool incoming, const QXmppMessage* first = nullptr);
    Services::Xmpp::ChatRoster* chatRoster() const;
    bool isKnownPeer(const QString& bareJid) const;
    bool isRoomAddress(const QString& bareJid) const;
    QString ownNick() const;
    void onMessage(const QXmppMessage& message);
    // Takes in a message of a peer once its turn has come.
    void takeMessage(const QXmppMessage& message);
    // Tells the sender of a message shown in a chat that it arrived, when it asked.
    void confirmDelivery(const QXmppMessage& message);
    // A message the outside server's archive or carbons brought; `sentByUser` from another device.
    void takeCaughtUp(const QXmppMessage& message, bool sentByUser);
    // Whether the client is signed in and still waits for its roster.
    bool isRosterPending() const;
    // The roster arrived: the messages that came before it are handled now.
    void handleHeldMessages();
    void onPresence(const QXmppPresence& presence);
    // After a drop the stream is back: the rooms it took the user out of are joined again; a
    // sign-out leaves them.
    void rejoinDroppedRooms();
    void forgetDroppedRooms();
    void onInvitation(const QString& roomJid, const QString& inviter, const QString& reason);
    // Invitations that came before the roster or the room service was known are told now.
    void handleHeldInvitations();
    void checkMyRoomInvitation(const QString& roomJid, const QString& inviterJid);
    void sendModeration(
        const QString& roomJid, const QString& userJid, const QXmppMucItem& item, ModerationRequest kind);
    // Tells a refused configuration request (forbidden to a non-owner, or failed); false for a result.
    bool configurationRefused(const QString& roomJid, const QDomElement& reply);

    QPointer<Sessions::XmppSession> m_Session;
    QPointer<Databases::Comms> m_Database;
    FtController* m_Transfers;
    QPointer<Contacts::Contacts> m_Contacts;
    // Extensions of the client, which owns them (and may go first).
    QPointer<QXmppMucManager> m_Muc;
    QPointer<Services::Xmpp::IqRequests> m_Requests;
    QPointer<Services::Xmpp::MessageCatchUp> m_CatchUp; // on an outside server only
    Models::SmileysModel* m_Smileys;
    Models::ChatRoomsModel* m_Rooms;
    Models::ChatRoomsFilter* m_RoomsFilter;
    Utils::PacedQueue* m_Incoming;
    QHash<QString, XmppChat*> m_Chats; // by bare JID
    QSet<QString> m_HeldRooms; // rooms held for a chat of several people, by bare JID
    // Messages of peers that came before the roster, at most MaxHeldMessages.
    static const int MaxHeldMessages = 500;
    QList<QXmppMessage> m_HeldMessages;
    struct HeldInvitation
    {
        QString roomJid;
        QString inviter;
        QString reason;
    };
    // Invitations that came before the roster or the room service, at most MaxHeldMessages.
    QList<HeldInvitation> m_HeldInvitations;
    QHash<QString, QString> m_MyRoomInvitations; // room by inviter's bare JID, lower case
};

} // namespace Controllers
} // namespace Zelcor

Q_DECLARE_METATYPE(QXmppDataForm)
