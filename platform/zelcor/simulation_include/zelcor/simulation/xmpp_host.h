#pragma once
// The simulated server's XMPP side: a QXmppServer in this process, listening on the loopback
// address only (an ephemeral port), with extensions of our own that answer for the simulated world
// (roster and presence of the directory, one-to-one chats, rooms, vCards, file offers) and route
// what clients send each other (messages, presence, subscriptions).
//
// The program's chat sub-session signs in with the JID of its account and a secret issued for its
// session; any other client (a standard one, over loopback) with the JID and the account's
// password. What the user sends arrives here as stanzas and is written to the server's
// Recorder; the world's own messages (the driver's) leave as stanzas from the directory user's JID.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QSslSocket;
class QXmppServer;
class QXmppStanza;

namespace Zelcor {
namespace Simulation {

class ClientPresences;
class RecentMessageIds;
class RoomExtension;
class SecretChecker;
class Server;
class Subscriptions;

class XmppHost : public QObject
{
    Q_OBJECT
public:
    // The host of `server`, made (as its child) the first time it is asked for.
    static XmppHost* of(Server* server);
    ~XmppHost() override;

    Server* server() const;
    QString domain() const;
    QString roomDomain() const;
    // Starts listening on the loopback address when not yet; false when no port could be bound.
    bool listen();
    quint16 port() const;

    // ---- accounts and their sessions
    // The chat address of an account (its directory entry's, else user name at the domain).
    QString accountJid(const QString& account) const;
    // A new random secret for the account's next sign-in; the one issued before no longer works.
    QString issueSecret(const QString& account);
    // Ends a secret of the account (when it is still the current one).
    void revokeSecret(const QString& account, const QString& secret);
    bool checkSecret(const QString& jidUser, const QString& secret) const;
    // Whether `password` signs the JID user part in: its session's secret or its account's
    // password. A password sign-in makes the JID speak for that account from then on.
    bool checkSignIn(const QString& jidUser, const QString& password);
    // The account of a JID signed in here (bare or full); empty when none.
    QString accountOf(const QString& jid) const;
    // Full JIDs of the clients connected now.
    QSet<QString> connectedClients() const { return m_Connected; }
    // The directory user whose chat address is the bare form of `jid`; empty when none.
    QString directoryIdOf(const QString& jid) const;
    QString jidOfDirectoryUser(const QString& directoryId) const;
    // The account whose chat address is the bare form of `jid`, signed in or not; empty when none.
    QString accountWithAddress(const QString& jid) const;

    // ---- presence
    // Who sees whose presence.
    Subscriptions& subscriptions() const { return *m_Subscriptions; }
    // What the connected clients said of their own presence.
    ClientPresences& clientPresences() const { return *m_Presences; }
    // The directory user asks to see the account's presence: the request waits on the server
    // until the account answers, and goes to the account's clients now (the others hear it when
    // they come online). False when the user or the account is not known.
    bool requestPresence(const QString& account, const QString& fromId);

    // ---- stanzas from the simulated world (the driver checks the users and rooms); false, with a
    // log record, when no client can receive them
    bool sendChat(const QString& fromId, const QString& text);
    bool sendChatState(const QString& fromId, int state);
    bool offerFile(const QString& fromId, const QString& fileName, qint64 size);
    bool sendRoomMessage(const QString& account, const QString& roomId, const QString& fromId, const QString& text);
    // A directory user's presence in a room (unavailable when `left`), to the account's clients in it.
    bool sendRoomPresence(const QString& account, const QString& roomId, const QString& fromId, bool left);
    // The room's owner changes a member's standing: 0 kick, 1 promote to moderator, 2 demote; the
    // account's clients in the room are told.
    bool moderateRoomMember(const QString& account, const QString& roomId, const QString& memberId, int change);
    bool inviteToRoom(const QString& account, const QString& roomId, const QString& fromId, const QString& reason);
    // Closes the stream of every connected client, as a server that lets its clients go does:
    // they sign in afresh.
    void dropClients();
    // Resets every client's connection under its stream (or those of one address), as a network
    // that fails does: a stream with resumption enabled waits for its client to resume it (XEP-0198).
    void cutClientConnections(const QString& address = QString());
    // Ends at once the streams that wait for their clients, as their time running out does.
    void endWaitingStreams();
    // Writes an element that never ends to every client stream, as a server that sent broken
    // XML would: the stream stays open but nothing after it can be read.
    void breakClientStreams();
    // Writes raw bytes to every client stream, as a server routing a peer's stanza unchanged would.
    void writeToClientStreams(const QByteArray& bytes);
    // Any stanza, as the server would route it (tests: a stanza from a JID nobody knows).
    bool send(const QXmppStanza& stanza);

private:
    explicit XmppHost(Server* server);
    void acceptStream(QSslSocket* socket);
    // Puts a guard before each stream made since the last call.
    void guardNewStreams();
    bool sendToAccounts(const QString& fromJid, const std::function<void(const QString& to)>& sendOne,
        const QString& account = QString());

    QPointer<Server> m_Server;
    std::unique_ptr<SecretChecker> m_Checker; // outlives the server, which asks it
    QXmppServer* m_Xmpp;
    RoomExtension* m_Rooms = nullptr;
    QHash<QString, QString> m_Secrets; // JID user part -> secret of the current session
    QHash<QString, QString> m_Accounts; // JID user part -> account
    QSet<QString> m_Connected;
    std::unique_ptr<Subscriptions> m_Subscriptions;
    std::unique_ptr<ClientPresences> m_Presences;
    std::unique_ptr<RecentMessageIds> m_RecentMessageIds; // outlives the server's streams, which ask it
    int m_NextFileId = 1;
};

} // namespace Simulation
} // namespace Zelcor
