/*
 * Runs an XMPP server on the loopback address for one simulated Server, so that chat clients can
 * sign in and simulated directory users can write to them. Each new socket becomes a resumable
 * stream with a guard in acceptStream, and sign-ins are decided by checkSignIn. The connected and
 * disconnected signals keep m_Connected, the full addresses that the send methods walk through
 * sendToAccounts. m_Accounts leads from the user part of an address back to its account and is
 * filled by issueSecret or a password sign-in. Room traffic goes to m_Rooms. Clients find the port
 * only after listen has succeeded.
 */
#include "zelcor/simulation/xmpp_host.h"

#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/records.h"
#include "zelcor/utils/bare_jid.h"

#include "zelcor/services/xmpp/chat_presence.h"

#include "services/xmpp/file_offer.h"
#include "services/xmpp/stream_guard.h"
#include "simulation/simulation_log.h"
#include "simulation/xmpp/chat_extension.h"
#include "simulation/xmpp/client_presences.h"
#include "simulation/xmpp/directory_extension.h"
#include "simulation/xmpp/encodable_stanza.h"
#include "simulation/xmpp/recent_message_ids.h"
#include "simulation/xmpp/resumable_client_stream.h"
#include "simulation/xmpp/room_extension.h"
#include "simulation/xmpp/secret_checker.h"
#include "simulation/xmpp/service_extension.h"
#include "simulation/xmpp/subscription_extension.h"
#include "simulation/xmpp/subscriptions.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QXmppIncomingClient.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>
#include <QXmppServer.h>
#include <QXmppUtils.h>

#include <memory>

namespace Zelcor {
namespace Simulation {

namespace {
// The constructor gives the host this object name and XmppHost::of searches for it, so both must
// use the same constant.
const char* const HostName = "zelcor-xmpp-host";
// Any process of this machine may open a stream on the loopback port: one that has not signed in
// within this time is closed.
const int UnauthenticatedStreamMs = 10000;
// A stream that reads nothing for this long is closed (the client's pings keep it open).
const int InactiveStreamSeconds = 120;

// Equal texts in a time that does not tell how much of them matched.
bool sameSecret(const QString& a, const QString& b)
{
    // Hashing first gives both sides 32 bytes, so the loop below takes the same number of steps
    // for a short guess as for a full-length one.
    const QByteArray left = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray right = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
    unsigned char difference = 0;
    // Differing bits are collected over all bytes with no early exit. The result stays 0 only if
    // every pair of bytes is equal.
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}
} // namespace

// Returns the one host of a server. The first call creates it as a child of the server, and later
// calls find it there by its object name. A null server gives null.
XmppHost* XmppHost::of(Server* server)
{
    if (!server)
        return nullptr;
    auto* host = server->findChild<XmppHost*>(QLatin1String(HostName), Qt::FindDirectChildrenOnly);
    return host ? host : new XmppHost(server);
}

// Builds the whole server but opens no port, which is left to listen. The host is a child of the
// simulated server and ends with it at the latest.
XmppHost::XmppHost(Server* server)
    : QObject(server)
    , m_Server(server)
    , m_Checker(new SecretChecker(this))
    , m_Xmpp(new QXmppServer(this))
    , m_Subscriptions(new Subscriptions(server->domain()))
    , m_Presences(new ClientPresences(this))
    , m_RecentMessageIds(new RecentMessageIds)
{
    // Without this name the next call of XmppHost::of would not find this host and would create a
    // second one.
    setObjectName(QLatin1String(HostName));
    m_Xmpp->setDomain(server->domain());
    m_Xmpp->setPasswordChecker(m_Checker.get());
    m_Rooms = new RoomExtension(this);
    const QList<QXmppServerExtension*> extensions { m_Rooms, new DirectoryExtension(this), new ChatExtension(this),
        new ServiceExtension(this), new SubscriptionExtension(this) };
    for (QXmppServerExtension* extension : extensions) {
        m_Xmpp->addExtension(extension);
        extension->setParent(m_Xmpp); // they go with the server
    }
    // The set holds full addresses, so two clients of one account are two entries.
    connect(m_Xmpp, &QXmppServer::clientConnected, this, [this](const QString& jid) { m_Connected.insert(jid); });
    connect(m_Xmpp, &QXmppServer::clientDisconnected, this, [this](const QString& jid) {
        // A client that signed in again under the same address may be connected before the old
        // stream's end is reported: the address stays while one of its streams is open.
        for (const QXmppIncomingClient* client : m_Xmpp->findChildren<QXmppIncomingClient*>()) {
            if (client->isConnected() && client->jid() == jid)
                return;
        }
        // Only reached when no open stream has this address any more. Rooms and presences then
        // forget the client together with the set, so that the three agree on who is there.
        m_Connected.remove(jid);
        m_Rooms->removeOccupant(jid);
        m_Presences->dropped(jid);
    });
}

XmppHost::~XmppHost()
{
    // The server's streams go before the checker they ask; their ends are not broadcast.
    m_Xmpp->disconnect(this);
    // As a child object the server would otherwise be deleted by the QObject destructor, which
    // runs after the members of this class, the checker and the recent message ids among them, are
    // already destroyed.
    delete m_Xmpp;
    m_Xmpp = nullptr;
}

// This may be null, so the methods that reach through m_Server test it first.
Server* XmppHost::server() const
{
    return m_Server.data();
}

QString XmppHost::domain() const
{
    return m_Xmpp->domain();
}

QString XmppHost::roomDomain() const
{
    return QStringLiteral("conference.") + domain();
}

// Opens a port chosen by the system, which port() then tells. A repeated call changes nothing and
// returns true, so the port stays the same while the server listens.
bool XmppHost::listen()
{
    if (port() != 0)
        return true;
    // The loopback address only: nothing outside this machine reaches the simulated server.
    if (!m_Xmpp->listenForClients(QHostAddress::LocalHost, 0)) {
        SIMULATION_LOG_ERROR << "The XMPP server found no loopback port";
        return false;
    }
    SIMULATION_LOG_INFO << "The XMPP server listens on loopback port " << port();
    // Each connection gets a stream of ours, which the server's own would not be: one with stream
    // management.
    for (QXmppSslServer* listener : m_Xmpp->findChildren<QXmppSslServer*>()) {
        // The server's own slot is detached first. Otherwise it would take the same socket as
        // acceptStream does, and two streams would read from one connection. This has to come
        // after listenForClients, which creates the listener.
        disconnect(listener, &QXmppSslServer::newConnection, m_Xmpp, nullptr);
        connect(listener, &QXmppSslServer::newConnection, this, &XmppHost::acceptStream);
    }
    return true;
}

// Turns an accepted socket into a stream of the server. The timeout and the checker are set before
// the stream is added, and the guard is installed last but still within this call, before the
// event loop can deliver data.
void XmppHost::acceptStream(QSslSocket* socket)
{
    // The peer may have hung up before this call. Such a socket gets no stream and is deleted once
    // control is back in the event loop.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }
    auto* stream = new ResumableClientStream(socket, domain(), m_Xmpp, m_RecentMessageIds.get());
    // The stream owns its socket from here on, so the socket is deleted together with it.
    socket->setParent(stream);
    stream->setInactivityTimeout(InactiveStreamSeconds);
    stream->setPasswordChecker(m_Checker.get());
    m_Xmpp->addIncomingClient(stream);
    // It is guarded before it reads a byte.
    guardNewStreams();
}

// Installs a guard and a sign-in timer on each stream that has no guard yet. It may run any number
// of times: streams that are guarded already are passed over and get no second timer.
void XmppHost::guardNewStreams()
{
    for (QXmppIncomingClient* client : m_Xmpp->findChildren<QXmppIncomingClient*>()) {
        if (Services::Xmpp::StreamGuard::of(client))
            continue;
        Services::Xmpp::StreamGuard* guard = Services::Xmpp::StreamGuard::install(client);
        // A stream that cannot be guarded is not served at all.
        if (!guard) {
            client->disconnectFromHost();
            continue;
        }
        // A stream the guard closed for what it read is not kept for its client to resume.
        if (auto* resumable = qobject_cast<ResumableClientStream*>(client))
            connect(
                guard, &Services::Xmpp::StreamGuard::closedByGuard, resumable, &ResumableClientStream::endOnDisconnect);
        // The guard is the context object of the timer. If it is destroyed within the 10 seconds,
        // the lambda does not run and its captured pointers are not used.
        QTimer::singleShot(UnauthenticatedStreamMs, guard, [client, guard] {
            // For an incoming client, being connected means that it has signed in and has a
            // resource, not merely that its socket is open.
            if (client->isConnected())
                return;
            SIMULATION_LOG_WARNING << "An XMPP stream that did not sign in within " << UnauthenticatedStreamMs
                                   << " ms is closed";
            guard->close(QStringLiteral("connection-timeout"));
        });
    }
}

// Returns 0 while nothing listens. listen relies on this to recognise its first call.
quint16 XmppHost::port() const
{
    const auto* listener = m_Xmpp->findChild<QTcpServer*>();
    return listener && listener->isListening() ? listener->serverPort() : 0;
}

// Gives the bare address under which an account signs in. The directory's address is used if it
// has a user part and lies in this server's domain. Otherwise the address is made from the account
// name in lower case: an account Blue whose directory address is in another domain becomes blue at
// this domain. An unknown account gives an empty text.
QString XmppHost::accountJid(const QString& account) const
{
    if (!m_Server || !m_Server->accounts().contains(account))
        return QString();
    const QString jid
        = Zelcor::Utils::bareJid(m_Server->directory().user(m_Server->accounts().account(account).directoryId).jid);
    if (QXmppUtils::jidToDomain(jid) == domain() && !QXmppUtils::jidToUser(jid).isEmpty())
        return jid;
    return account.toLower() + QLatin1Char('@') + domain();
}

// Creates a fresh sign-in secret and stores it under the user part of the account's address. A
// secret issued earlier for the same user is replaced and no longer accepted. An unknown account
// gets an empty text and nothing is stored.
QString XmppHost::issueSecret(const QString& account)
{
    const QString jid = accountJid(account);
    if (jid.isEmpty())
        return QString();
    // 32 random bytes become 44 characters of URL-safe Base64, padding included.
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QString secret = QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding));
    const QString user = QXmppUtils::jidToUser(jid);
    m_Secrets.insert(user, secret);
    // This entry lets accountOf name the account later. It is not removed when the secret is
    // revoked.
    m_Accounts.insert(user, account);
    return secret;
}

// Removes the secret only if it is still the current one. If a first session got S1 and a second
// one S2, revoking S1 compares it with S2, finds them different and leaves S2 valid.
void XmppHost::revokeSecret(const QString& account, const QString& secret)
{
    const QString user = QXmppUtils::jidToUser(accountJid(account));
    // A later session of the account has a secret of its own, which stays.
    if (sameSecret(m_Secrets.value(user), secret))
        m_Secrets.remove(user);
}

// An unknown user and an empty secret both fail, so an empty password cannot match anything.
bool XmppHost::checkSecret(const QString& jidUser, const QString& secret) const
{
    const auto found = m_Secrets.constFind(jidUser);
    return found != m_Secrets.cend() && !secret.isEmpty() && sameSecret(found.value(), secret);
}

// Accepts either the secret issued for the user or the password of the account itself. The secret
// is tried first because it needs no search through the accounts.
bool XmppHost::checkSignIn(const QString& jidUser, const QString& password)
{
    if (checkSecret(jidUser, password))
        return true;
    if (!m_Server || password.isEmpty())
        return false;
    const Accounts& accounts = m_Server->accounts();
    for (const QString& account : accounts.names()) {
        // Accounts are compared by the user part of their derived address, since the account name
        // may differ from it. The first match decides: if its password is wrong, no further
        // account is tried.
        if (QXmppUtils::jidToUser(accountJid(account)) != jidUser)
            continue;
        if (!accounts.checkPassword(account, password))
            return false;
        // A client that signs in by password may never have been issued a secret, so the entry
        // that accountOf needs is made here.
        m_Accounts.insert(jidUser, account);
        return true;
    }
    return false;
}

// Names the account behind an address of this domain, or gives an empty text. An address with a
// resource must be one of the connected clients, while a bare address goes straight to the lookup
// in m_Accounts.
QString XmppHost::accountOf(const QString& jid) const
{
    if (QXmppUtils::jidToDomain(jid) != domain())
        return QString();
    const QString user = QXmppUtils::jidToUser(jid);
    // Only a client that signed in here speaks for the account.
    const QString full = QXmppUtils::jidToResource(jid).isEmpty() ? QString() : jid;
    if (!full.isEmpty() && !m_Connected.contains(full))
        return QString();
    return m_Accounts.value(user);
}

// The user found counts only if its address is the one asked for, ignoring case. Any other result
// of the search gives an empty id.
QString XmppHost::directoryIdOf(const QString& jid) const
{
    if (!m_Server)
        return QString();
    const QString bare = Zelcor::Utils::bareJid(jid);
    const DirectoryUser user = m_Server->directory().find(bare);
    return user.jid.compare(bare, Qt::CaseInsensitive) == 0 ? user.id : QString();
}

QString XmppHost::jidOfDirectoryUser(const QString& directoryId) const
{
    return m_Server ? Zelcor::Utils::bareJid(m_Server->directory().user(directoryId).jid) : QString();
}

// Unlike accountOf this searches all accounts by their derived address, so it also finds an
// account that has never signed in.
QString XmppHost::accountWithAddress(const QString& jid) const
{
    if (!m_Server)
        return QString();
    const QString bare = Zelcor::Utils::bareJid(jid);
    for (const QString& account : m_Server->accounts().names()) {
        if (accountJid(account) == bare)
            return account;
    }
    return QString();
}

// Records a contact request from a directory user and then announces it to connected clients. It
// returns false only if one of the two addresses is unknown. True means that the request is
// recorded, whether or not a client heard of it.
bool XmppHost::requestPresence(const QString& account, const QString& fromId)
{
    const QString from = jidOfDirectoryUser(fromId);
    const QString to = accountJid(account);
    if (!m_Server || from.isEmpty() || to.isEmpty())
        return false;
    PresenceRequest request;
    request.fromId = fromId;
    request.displayName = m_Server->directory().user(fromId).displayName;
    request.time = QDateTime::currentDateTimeUtc();
    // A request that waits already is not asked again.
    if (!m_Server->contacts().addPresenceRequest(account, request))
        return true;
    // The stanza goes to the bare address of the account, because the request concerns the account
    // and not one of its clients.
    QXmppPresence subscribe(QXmppPresence::Subscribe);
    subscribe.setFrom(from);
    subscribe.setTo(to);
    if (!request.displayName.isEmpty())
        subscribe.setExtensions({ Services::Xmpp::ChatPresence::nickElement(request.displayName) });
    // Every stream of the account's address; nobody connected hears it at the next sign-in.
    if (!m_Connected.isEmpty())
        sendEncodable(m_Xmpp, subscribe);
    return true;
}

// Calls sendOne with each connected client except those of the sender's own address. With an
// account given, only its clients are taken. If a/1, a/2 and b/1 are connected and a is the
// sender, only b/1 is called. The result tells whether anyone was addressed, not whether the
// message arrived. The set is walked in place, so sendOne must not add or remove connected
// clients.
bool XmppHost::sendToAccounts(
    const QString& fromJid, const std::function<void(const QString& to)>& sendOne, const QString& account)
{
    bool sent = false;
    for (const QString& client : qAsConst(m_Connected)) {
        if (Zelcor::Utils::bareJid(client) == Zelcor::Utils::bareJid(fromJid))
            continue;
        if (!account.isEmpty() && accountOf(client) != account)
            continue;
        sendOne(client);
        sent = true;
    }
    if (!sent)
        SIMULATION_LOG_WARNING << "Not sent: no client is signed in to chat";
    return sent;
}

// Sends a text to every matching client and collects their accounts on the way. An account with
// two clients gets two stanzas but one entry in the records.
bool XmppHost::sendChat(const QString& fromId, const QString& text)
{
    const QString from = jidOfDirectoryUser(fromId);
    QSet<QString> accounts;
    const bool sent = sendToAccounts(from, [this, &from, &text, &accounts](const QString& to) {
        QXmppMessage message(from, to, text);
        message.setType(QXmppMessage::Chat);
        message.setState(QXmppMessage::Active);
        sendEncodable(m_Xmpp, message);
        accounts.insert(accountOf(to));
    });
    // Once per account, however many of its clients took the message.
    for (const QString& account : qAsConst(accounts)) {
        if (m_Server && !account.isEmpty())
            m_Server->records().noteChatMessage(account, fromId, Direction::Incoming, text);
    }
    return sent;
}

// The message has no body and is not recorded. The number is cast without a check, so callers must
// pass a value of QXmppMessage::State.
bool XmppHost::sendChatState(const QString& fromId, int state)
{
    const QString from = jidOfDirectoryUser(fromId);
    return sendToAccounts(from, [this, &from, state](const QString& to) {
        QXmppMessage message(from, to);
        message.setType(QXmppMessage::Chat);
        message.setState(static_cast<QXmppMessage::State>(state));
        sendEncodable(m_Xmpp, message);
    });
}

bool XmppHost::offerFile(const QString& fromId, const QString& fileName, qint64 size)
{
    const QString from = jidOfDirectoryUser(fromId);
    // All clients get the same id for one offer. The counter also moves on when nobody is
    // connected, so an id is not used twice: offer-4 is followed by offer-5.
    const QString id = QStringLiteral("offer-%1").arg(m_NextFileId++);
    return sendToAccounts(from, [this, &from, &fileName, &id, size](const QString& to) {
        QXmppMessage offer = Services::Xmpp::FileOffer::make(id, fileName, size);
        offer.setFrom(from);
        offer.setTo(to);
        sendEncodable(m_Xmpp, offer);
    });
}

bool XmppHost::sendRoomMessage(
    const QString& account, const QString& roomId, const QString& fromId, const QString& text)
{
    if (!m_Rooms->sendFromMember(account, roomId, fromId, text)) {
        SIMULATION_LOG_WARNING << "Not sent: no client of '" << account << "' is in room " << roomId;
        return false;
    }
    return true;
}

bool XmppHost::sendRoomPresence(const QString& account, const QString& roomId, const QString& fromId, bool left)
{
    if (!m_Rooms->sendMemberPresence(account, roomId, fromId, left)) {
        SIMULATION_LOG_WARNING << "Not sent: no client of '" << account << "' is in room " << roomId;
        return false;
    }
    return true;
}

// Returns false if the change is out of range or the room extension refuses it.
bool XmppHost::moderateRoomMember(const QString& account, const QString& roomId, const QString& memberId, int change)
{
    // The range is checked before the cast and relies on Kick being the lowest and Demote the
    // highest value. A new kind of change must lie between them or the bounds must move.
    if (change < RoomExtension::Kick || change > RoomExtension::Demote
        || !m_Rooms->moderateMember(account, roomId, memberId, RoomExtension::Moderation(change))) {
        SIMULATION_LOG_WARNING << "Not changed: '" << memberId << "' is no member of room " << roomId
                               << " or no client of '" << account << "' is in it";
        return false;
    }
    return true;
}

// Sends the invitation in the name of the inviting user. An empty account invites the clients of
// all accounts, apart from the inviting user's own.
bool XmppHost::inviteToRoom(const QString& account, const QString& roomId, const QString& fromId, const QString& reason)
{
    const QString from = jidOfDirectoryUser(fromId);
    return sendToAccounts(
        from,
        [this, &from, &roomId, &reason](const QString& to) {
            QXmppMessage invitation(from, to);
            invitation.setType(QXmppMessage::Normal);
            invitation.setMucInvitationJid(roomId);
            invitation.setMucInvitationReason(reason);
            sendEncodable(m_Xmpp, invitation);
        },
        account);
}

void XmppHost::dropClients()
{
    const QList<QXmppIncomingClient*> clients = m_Xmpp->findChildren<QXmppIncomingClient*>();
    SIMULATION_LOG_INFO << "The XMPP server drops " << clients.size() << " client stream(s)";
    for (QXmppIncomingClient* client : clients)
        client->disconnectFromHost();
}

// Cuts the resumable streams of one address, or all of them if the address is empty. Bare
// addresses are compared, so every client of the address is hit even if the caller passes a full
// one.
void XmppHost::cutClientConnections(const QString& address)
{
    SIMULATION_LOG_INFO << "The XMPP server's connections to "
                        << (address.isEmpty() ? QStringLiteral("every client") : address) << " break";
    for (ResumableClientStream* stream : m_Xmpp->findChildren<ResumableClientStream*>()) {
        if (address.isEmpty() || Zelcor::Utils::bareJid(stream->jid()) == Zelcor::Utils::bareJid(address))
            stream->cutConnection();
    }
}

void XmppHost::endWaitingStreams()
{
    for (ResumableClientStream* stream : m_Xmpp->findChildren<ResumableClientStream*>())
        stream->endWaiting();
}

void XmppHost::breakClientStreams()
{
    SIMULATION_LOG_INFO << "The XMPP server breaks the client streams";
    // Both elements stay open, so whatever the stream sends next ends up inside them and the
    // closing of the stream no longer fits the XML.
    writeToClientStreams(QByteArrayLiteral("<message><body>"));
}

// Writes the bytes as they are, without building a stanza. Streams that have not signed in yet
// receive them too.
void XmppHost::writeToClientStreams(const QByteArray& bytes)
{
    for (QXmppIncomingClient* client : m_Xmpp->findChildren<QXmppIncomingClient*>())
        client->sendData(bytes);
}

bool XmppHost::send(const QXmppStanza& stanza)
{
    return sendEncodable(m_Xmpp, stanza);
}

} // namespace Simulation
} // namespace Zelcor
