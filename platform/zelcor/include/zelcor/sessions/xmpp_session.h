#pragma once
// The XMPP sub-session: chat, presence and contact data of the session. It owns a real XMPP
// client that signs in over the loopback address to the simulated server's XMPP side with a
// secret issued for this session, or, when the service data names an outside XMPP server and the
// account an address there, to that server with the password typed at sign-in; the sub-session's
// state follows the client's.

#include "zelcor/sessions/sub_session.h"

#include <QPointer>

#include <functional>
#include <memory>

class QXmppClient;

namespace Zelcor {
namespace Simulation {
class Server;
class XmppHost;
} // namespace Simulation
namespace Services {
namespace Xmpp {
class ChatRoster;
class ServerDiscovery;
struct ServerOffer;
class XmppContactDataService;
} // namespace Xmpp
} // namespace Services
namespace Sessions {

class OutsideServerSignIn;

class XmppSession : public SubSession
{
    Q_OBJECT
public:
    XmppSession(int id, bool enabled, const QString& host, Simulation::Server* server,
        const QString& account = QString(), QObject* parent = nullptr);
    ~XmppSession() override;

    // Signs the client in (Initialized, Connecting, then Connected when the server has bound it).
    void start() override;
    // Signs the client out (Disconnecting, then None). Until then a drop of the stream is answered
    // by signing in again (Reconnecting), after a wait that grows with each failed attempt.
    void stop() override;

    // Where the password for an outside server comes from (the credentials of the sign-in); it is
    // asked at each sign-in and never kept here.
    void setPasswordSource(std::function<QString()> source) { m_PasswordSource = std::move(source); }
    // Whether chat signs in to an outside server rather than the embedded one.
    bool isOutsideServer() const { return m_OutsideSignIn != nullptr; }
    // The host files may be fetched from over plain http: an outside server's host when it is a
    // marked loopback one; empty otherwise (https only).
    QString plainLinkHost() const;
    // What the server offers, as found at the last sign-in (outside servers only).
    const Services::Xmpp::ServerOffer& serverOffer() const { return *m_Offer; }

    // The vCard service; null while the sub-session is not connected.
    Services::Xmpp::XmppContactDataService* getXmppContactDataService() const;
    // The client; the XMPP console watches its stream (see XmppDebugConsoleStream).
    QXmppClient* getXmppClient() const { return m_Client; }
    // The peers of the chat server, on the client (which owns it).
    Services::Xmpp::ChatRoster* getChatRoster() const { return m_Roster; }
    // The account's bare JID ("user@domain"); empty without a server.
    QString getOwnJid() const;
    // The domain of the chat rooms ("conference.<domain>" on the embedded server, the one service
    // discovery found on an outside server); empty without a server or before it is known.
    QString getMucServer() const;

signals:
    // Each time the client signs in: the server keeps presence rules for the account (server
    // configuration 13).
    void presenceRulesEnabled();
    // The room server became known at sign-in, or is another one than at the last sign-in.
    void mucServerChanged(const QString& server);
    // An outside server's offer was found after a sign-in.
    void serverOfferFound();

private:
    // Whether a stanza from `from` is the server's own (no sender, the domain, or this account).
    bool isServerOwn(const QString& from) const;
    void connectClient(Simulation::XmppHost* host);
    bool connectOutside();
    void discoverOutsideServer();
    void onClientStateChanged(int state);
    void onClientError(int error);
    void scheduleReconnect();
    void announceServerFeatures();

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QString m_Secret; // of this session's sign-in; in memory only
    QXmppClient* m_Client;
    Services::Xmpp::XmppContactDataService* m_ContactDataService;
    Services::Xmpp::ChatRoster* m_Roster;
    bool m_Stopping = false;
    int m_ReconnectAttempts = 0;
    int m_ReconnectGeneration = 0; // a wait of an earlier start or stop signs nothing in
    QString m_MucServer;
    // Set for an outside server only.
    std::unique_ptr<OutsideServerSignIn> m_OutsideSignIn;
    QString m_OutsideJid;
    std::function<QString()> m_PasswordSource;
    Services::Xmpp::ServerDiscovery* m_Discovery = nullptr;
    std::unique_ptr<Services::Xmpp::ServerOffer> m_Offer;
};

} // namespace Sessions
} // namespace Zelcor
