#pragma once
// An XMPP server of its own for one test: prosody (from Debian) on loopback, with its
// configuration, certificates, accounts and data in a temporary folder. The domain's certificate
// is signed by a test authority (caFile()) or, when asked, by itself, so a client sees the check
// refuse or pass. Rooms live at "rooms.<domain>" (not the usual name: a client must discover it)
// and files go up by HTTP upload at "upload.<domain>", served over plain http on loopback.

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

class ProsodyServer
{
public:
    enum class Certificate { SignedByTestAuthority, SelfSigned };
    explicit ProsodyServer(Certificate certificate = Certificate::SignedByTestAuthority);
    ~ProsodyServer();
    ProsodyServer(const ProsodyServer&) = delete;
    ProsodyServer& operator=(const ProsodyServer&) = delete;

    // Writes the setup and starts the server, waiting (bounded) until it takes connections. False,
    // with the reason in failure(), when it cannot start (not installed, say).
    bool start();
    // Ends the server (bounded); its accounts and archives stay for the next start.
    void stop();
    bool restart();
    bool isRunning() const { return m_Server.state() == QProcess::Running; }
    QString failure() const { return m_Failure; }

    // Before start(): an account, and a roster entry of `user` for `contact` (a bare address) with
    // presence subscribed both ways, as if the two had long since agreed.
    bool registerAccount(const QString& user, const QString& password);
    bool addRosterEntry(const QString& user, const QString& contact, const QString& name);

    QString domain() const { return QStringLiteral("chat.test"); }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_Port; }
    quint16 httpPort() const { return m_HttpPort; }
    QString roomService() const { return QStringLiteral("rooms.") + domain(); }
    // The test authority's certificate, to be trusted by a client (PEM).
    QString caFile() const { return m_Folder.filePath(QStringLiteral("ca.pem")); }
    // The server's log (debug level) so far.
    QString log() const;

private:
    bool prepare();
    bool makeCertificates();
    bool writeConfiguration();
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    QString configFile() const { return m_Folder.filePath(QStringLiteral("prosody.cfg.lua")); }

    Certificate m_Certificate;
    QTemporaryDir m_Folder;
    QProcess m_Server;
    quint16 m_Port = 0;
    quint16 m_HttpPort = 0;
    bool m_Prepared = false;
    QMap<QString, QStringList> m_Rosters; // by user: the entries in the server's own notation
    QString m_Failure;
};

} // namespace TestSupport
