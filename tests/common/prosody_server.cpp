/*
 * Runs a private prosody XMPP server on loopback ports, with its keys, configuration, data and
 * logs in one folder. prepare() sets these up until it has succeeded once; start, registerAccount
 * and addRosterEntry call it first, so accounts and rosters can be made before the server runs.
 * stop() ends only the process, so a restart finds the same ports, certificates and accounts.
 * Failures in preparing, starting and registering leave their reason in m_Failure.
 */
#include "prosody_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace TestSupport {

namespace {
const int StartTimeoutMs = 15000;
const int CommandTimeoutMs = 20000;

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    // Without a port number, listen lets the system pick a free one; the probe gives it up on
    // return so that the server can bind it.
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

bool takesConnections(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The short limit keeps one unanswered attempt from using up the time that start() allows.
    return socket.waitForConnected(200);
}
} // namespace

ProsodyServer::ProsodyServer(Certificate certificate)
    : m_Certificate(certificate)
{
    m_Server.setProcessChannelMode(QProcess::MergedChannels);
    // A file instead of a pipe: nobody has to drain it while the server runs, and start() can
    // quote it after a failure.
    m_Server.setStandardOutputFile(m_Folder.filePath(QStringLiteral("output.txt")));
}

ProsodyServer::~ProsodyServer()
{
    stop();
}

// Runs one command to its end and returns true only for a normal exit with code 0. A program that
// could not be started or exceeds the time limit gives false; the output collected so far is
// handed over in either case.
bool ProsodyServer::run(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(CommandTimeoutMs);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    if (!finished) {
        process.kill();
        process.waitForFinished(2000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool ProsodyServer::makeCertificates()
{
    const QString folder = m_Folder.path() + QLatin1Char('/');
    const QStringList ecKey { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes") };
    // Clients check the host against these names, so they cover the domain, its direct sub-domains
    // such as the rooms and upload hosts, and loopback by name and by address.
    const QString names = QStringLiteral("subjectAltName=DNS:%1,DNS:*.%1,DNS:localhost,IP:127.0.0.1").arg(domain());
    const QString subject = QStringLiteral("/CN=") + domain();
    const QString openssl = QStringLiteral("openssl");
    // The authority is made in both modes, so ca.pem exists either way; a self-signed server.pem
    // is signed with its own key and is not vouched for by it.
    bool made = run(openssl,
        QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + ecKey
            + QStringList { QStringLiteral("-keyout"), folder + QStringLiteral("ca.key"), QStringLiteral("-out"),
                folder + QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-subj"), QStringLiteral("/CN=Velmora test authority"), QStringLiteral("-addext"),
                QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                QStringLiteral("keyUsage=critical,keyCertSign,cRLSign") });
    if (m_Certificate == Certificate::SelfSigned) {
        return made
            && run(openssl,
                QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + ecKey
                    + QStringList { QStringLiteral("-keyout"), folder + QStringLiteral("server.key"),
                        QStringLiteral("-out"), folder + QStringLiteral("server.pem"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-subj"), subject, QStringLiteral("-addext"), names });
    }
    // Signing a request with "openssl x509 -req" does not take over the names by itself, so they
    // are handed to that step in an extensions file.
    QFile extensions(folder + QStringLiteral("names.cnf"));
    made = made && extensions.open(QIODevice::WriteOnly) && extensions.write(names.toUtf8() + '\n') > 0;
    // Closing writes the buffered text out before openssl reads the file.
    extensions.close();
    return made
        && run(openssl,
            QStringList { QStringLiteral("req") } + ecKey
                + QStringList { QStringLiteral("-keyout"), folder + QStringLiteral("server.key"),
                    QStringLiteral("-out"), folder + QStringLiteral("server.csr"), QStringLiteral("-subj"), subject })
        && run(openssl,
            { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                folder + QStringLiteral("server.csr"), QStringLiteral("-CA"), folder + QStringLiteral("ca.pem"),
                QStringLiteral("-CAkey"), folder + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                QStringLiteral("-out"), folder + QStringLiteral("server.pem"), QStringLiteral("-days"),
                QStringLiteral("2"), QStringLiteral("-extfile"), folder + QStringLiteral("names.cnf") });
}

bool ProsodyServer::writeConfiguration()
{
    // In the text below %1 is the folder, %2 the client port, %3 the HTTP port and %4 the domain.
    // Each arg() call fills the lowest marker left, so the calls must stay in that order.
    const QString folder = m_Folder.path();
    QDir(folder).mkpath(QStringLiteral("data"));
    QDir(folder).mkpath(QStringLiteral("certs"));
    // Lua strings: the folder is a temporary one of ours, without quotes or backslashes.
    const QString text = QStringLiteral(R"(-- A test's own server: loopback only, nothing of the machine's.
run_as_root = true
pidfile = "%1/prosody.pid"
data_path = "%1/data"
certificates = "%1/certs"
interfaces = { "127.0.0.1" }
c2s_ports = { %2 }
s2s_ports = { }
http_ports = { %3 }
http_interfaces = { "127.0.0.1" }
https_ports = { }
http_external_url = "http://127.0.0.1:%3/"
http_default_host = "upload.%4"
modules_enabled = { "roster", "saslauth", "tls", "disco", "carbons", "mam", "ping", "smacks", "vcard_legacy", "version" }
modules_disabled = { "s2s" }
log = { debug = "%1/prosody.log" }
authentication = "internal_hashed"
c2s_require_encryption = true
allow_unencrypted_plain_auth = false
default_archive_policy = true
smacks_hibernation_time = 120
ssl = { certificate = "%1/server.pem", key = "%1/server.key" }
VirtualHost "%4"
Component "rooms.%4" "muc"
  restrict_room_creation = false
Component "upload.%4" "http_file_share"
  http_file_share_size_limit = 10485760
)")
                             .arg(folder)
                             .arg(m_Port)
                             .arg(m_HttpPort)
                             .arg(domain());
    QFile file(configFile());
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

bool ProsodyServer::prepare()
{
    // Going on a second time would choose new ports and keys, which no longer match a running
    // server or what a client was told.
    if (m_Prepared)
        return true;
    const QString prosody = QStandardPaths::findExecutable(QStringLiteral("prosody"));
    if (prosody.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
        m_Failure = QStringLiteral("prosody or openssl is not installed (see scripts/packages.txt)");
        return false;
    }
    m_Port = freeLoopbackPort();
    m_HttpPort = freeLoopbackPort();
    // The second probe may be given the port that the first one released, so equal ports count as
    // a failure. The configuration comes last because the ports are written into it.
    if (!m_Folder.isValid() || m_Port == 0 || m_HttpPort == 0 || m_Port == m_HttpPort || !makeCertificates()
        || !writeConfiguration()) {
        m_Failure = QStringLiteral("the server's folder, ports or certificates could not be made");
        return false;
    }
    m_Prepared = true;
    return true;
}

bool ProsodyServer::start()
{
    if (isRunning())
        return true;
    if (!prepare())
        return false;
    // With -F prosody stays in the foreground, so the QProcess is the server itself and stop() can
    // end it.
    m_Server.start(QStandardPaths::findExecutable(QStringLiteral("prosody")),
        { QStringLiteral("--config"), configFile(), QStringLiteral("-F") });
    const QDeadlineTimer deadline(StartTimeoutMs);
    m_Server.waitForStarted(StartTimeoutMs);
    // A started process does not serve yet: success means that both the client and the HTTP port
    // take a connection, tried again after pauses of 50 ms for about 15 s at most.
    while (!deadline.hasExpired() && isRunning()) {
        if (takesConnections(m_Port) && takesConnections(m_HttpPort))
            return true;
        QThread::msleep(50);
    }
    QFile output(m_Folder.filePath(QStringLiteral("output.txt")));
    output.open(QIODevice::ReadOnly);
    // The printed output covers failures from before the log exists; both texts are cut to their
    // last 2000 characters.
    m_Failure
        = QStringLiteral("prosody did not start (%1): %2 %3")
              .arg(m_Server.errorString(), QString::fromLocal8Bit(output.readAll()).right(2000), log().right(2000));
    stop();
    return false;
}

void ProsodyServer::stop()
{
    if (m_Server.state() == QProcess::NotRunning)
        return;
    // The polite request gives prosody up to 5 s to shut down in order before it is killed. The
    // waits matter to the callers: restart() needs the ports released, and the destructor needs
    // the process out of the folder.
    m_Server.terminate();
    if (!m_Server.waitForFinished(5000)) {
        m_Server.kill();
        m_Server.waitForFinished(2000);
    }
}

bool ProsodyServer::restart()
{
    stop();
    return start();
}

bool ProsodyServer::registerAccount(const QString& user, const QString& password)
{
    if (!prepare())
        return false;
    QString output;
    // prosodyctl stores the account in the data folder named by the configuration, so the server
    // need not be running. prepare() does not look for this program; when it is missing, the empty
    // path makes run() fail.
    const bool done = run(QStandardPaths::findExecutable(QStringLiteral("prosodyctl")),
        { QStringLiteral("--config"), configFile(), QStringLiteral("register"), user, domain(), password }, &output);
    if (!done)
        m_Failure = QStringLiteral("prosodyctl register failed: ") + output;
    return done;
}

// Rewrites the user's whole roster file from the entries gathered in m_Rosters, so two calls for
// one user leave both contacts in it, while anything the server stored there itself is replaced.
// Only this user's side is written; for a mutual contact, call it again with the two swapped.
bool ProsodyServer::addRosterEntry(const QString& user, const QString& contact, const QString& name)
{
    if (!prepare())
        return false;
    // The names are the test's own plain addresses; the storage is prosody's Lua tables.
    m_Rosters[user] << QStringLiteral("\t[\"%1\"] = { [\"subscription\"] = \"both\"; [\"groups\"] = {}; "
                                      "[\"name\"] = \"%2\"; };\n")
                           .arg(contact, name);
    // Prosody encodes the dots of a host in its folder names: example.org is kept under
    // "example%2eorg".
    const QString folder = m_Folder.filePath(QStringLiteral("data/")
        + QString(domain()).replace(QLatin1Char('.'), QStringLiteral("%2e")) + QStringLiteral("/roster"));
    // Also makes the host's own folder, which need not exist before an account is registered.
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + user + QStringLiteral(".dat"));
    // The key false holds data about the roster itself; the contacts follow as further keys of the
    // same table.
    const QString text = QStringLiteral("return {\n\t[false] = { [\"version\"] = 1; [\"pending\"] = {}; };\n")
        + m_Rosters.value(user).join(QString()) + QStringLiteral("};\n");
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Reads the file anew on each call, and gives an empty text while prosody has not written one.
QString ProsodyServer::log() const
{
    QFile file(m_Folder.filePath(QStringLiteral("prosody.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace TestSupport
