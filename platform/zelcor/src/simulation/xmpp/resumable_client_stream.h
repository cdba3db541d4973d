#pragma once
// A client's stream at the simulated XMPP server, with stream management (XEP-0198): offered once
// the client signed in, it counts the stanzas each way, answers <r/>, takes <a/> and keeps what
// the client has not acknowledged. When the client asked for resumption, a connection that breaks
// without the stream being closed leaves the stream waiting for a while: its address, presence
// and rooms stay, what comes for it waits, and a new stream of the same account that resumes it
// (<resume previd=... h=.../>) takes its place and gets what the client missed. A stream that
// was closed (by either end) ends at once, and a resumption that finds nothing is refused
// (<failed/>), so the client signs in afresh; the messages its broken stream kept then go to the
// stream it signs in with under the same address.

#include <QPointer>
#include <QTimer>
#include <QXmppIncomingClient.h>

#include <deque>

class QSslSocket;

namespace Zelcor::Services::Xmpp {
class StreamGuard;
}

namespace Zelcor {
namespace Simulation {

class RecentMessageIds;

class ResumableClientStream : public QXmppIncomingClient
{
    Q_OBJECT
public:
    // `recentIds` (the host's, outliving the stream) tells messages sent again from new ones.
    ResumableClientStream(QSslSocket* socket, const QString& domain, QObject* server, RecentMessageIds* recentIds);

    // A stream waiting for its client counts as connected: what is routed to it waits.
    bool isConnected() const override;
    bool isWaitingForResumption() const { return m_Waiting; }
    // The connection's end, whenever it comes, ends the stream (one the server closed for cause).
    void endOnDisconnect();
    // Resets the connection under the stream, as a network that fails does.
    void cutConnection();
    // Ends a stream that waits for its client, as its time running out does.
    void endWaiting();

public slots:
    bool sendData(const QByteArray& data) override;
    void disconnectFromHost() override;

protected:
    void handleStream(const QDomElement& element) override;
    void handleStanza(const QDomElement& element) override;

private:
    void handleManagement(const QDomElement& element);
    void enable(const QDomElement& element);
    void resume(const QDomElement& element);
    ResumableClientStream* resumable(const QString& id) const;
    // The connection of the client's new stream becomes this stream's; `received` is how many
    // stanzas of this stream the client has.
    void takeConnection(QSslSocket* socket, Services::Xmpp::StreamGuard* guard, quint32 received);
    void keep(const QByteArray& stanza);
    void fail(const QString& condition);
    bool writeManagement(const QString& xml);
    void onConnectionLost();
    void end();
    // The messages the client never acknowledged, when it did not resume: to its new stream.
    void deliverKeptMessages();

    QPointer<QSslSocket> m_Socket;
    RecentMessageIds* m_RecentIds;
    QTimer m_WaitTimer;
    bool m_SignedIn = false;
    bool m_OfferManagement = false; // the next features are those after the sign-in
    bool m_Enabled = false;
    bool m_Closing = false;
    bool m_Waiting = false;
    bool m_Ended = false;
    bool m_HandedOver = false; // its connection went to the stream it resumed
    QPointer<ResumableClientStream> m_Successor;
    QString m_ResumptionId; // empty when the stream may not be resumed
    // Stanzas to the client since management was enabled: the first m_Forgotten are no longer
    // kept (the client has them, or they were too many), the others are.
    quint32 m_Forgotten = 0;
    std::deque<QByteArray> m_Unacknowledged;
    qint64 m_KeptBytes = 0;
    quint32 m_WaitingFrom = 0; // the first stanza kept while the stream waited
};

} // namespace Simulation
} // namespace Zelcor
