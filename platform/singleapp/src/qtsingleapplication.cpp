#include "qtsingleapplication.h"

#include "qor/core/file/file_lock.h"
#include "qor/core/logging/apache_logger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

#define SINGLEAPP_LOG_WARNING QOR_LOG(Qor::Core::Logging::LevelWarning, "AppLogger")
#define SINGLEAPP_LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "AppLogger")

namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_5_15;

// The server name is private to the user: it is derived from the identifier and the user id,
// and the socket lives in the user's runtime folder.
QString serverName(const QString& id)
{
    const QByteArray key = id.toUtf8() + '-' + QByteArray::number(static_cast<qulonglong>(::getuid()));
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("qtsingleapp-") + hash);
}

// The other end of a connected local socket runs as this user.
bool peerIsThisUser(const QLocalSocket& socket)
{
#ifdef SO_PEERCRED
    struct ucred credentials = {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    Q_UNUSED(socket)
    return true;
#endif
}

int remaining(const QDeadlineTimer& deadline)
{
    return static_cast<int>(deadline.remainingTime());
}

bool writeMessage(QLocalSocket& socket, const QString& message, const QDeadlineTimer& deadline)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << message;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining(deadline)))
            return false;
    }
    // The receiver answers with one byte once it has the whole message.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remaining(deadline)))
            return false;
    }
    return socket.read(1) == "1";
}

} // namespace

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_Id(id)
{ }

QtSingleApplication::~QtSingleApplication()
{
    // Closing the server removes its socket, while the application object still exists.
    delete m_Server;
    if (m_InstanceLock && m_InstanceLock->isLocked()) {
        QFile::remove(m_LockPath + QStringLiteral(".socket"));
        m_InstanceLock->unlock();
    }
}

void QtSingleApplication::setInstanceLockFile(const QString& path)
{
    m_LockPath = path;
}

bool QtSingleApplication::lockInstance()
{
    if (m_LockPath.isEmpty())
        return true;
    // Only a live process keeps the lock: one that died leaves it to the next start.
    m_InstanceLock = std::make_unique<Qor::Core::File::FileLock>(m_LockPath);
    if (m_InstanceLock->tryLock(0))
        return true;
    if (m_InstanceLock->error() != Qor::Core::File::FileLock::Error::Held) {
        // A folder that cannot hold the lock must not stop the program from starting.
        SINGLEAPP_LOG_WARNING << "Cannot lock " << m_LockPath << " (" << m_InstanceLock->errorString() << ")";
        return true;
    }
    QFile socket(m_LockPath + QStringLiteral(".socket"));
    if (socket.open(QIODevice::ReadOnly))
        m_Target = QString::fromUtf8(socket.read(4096)).trimmed();
    SINGLEAPP_LOG_WARNING << "Another instance uses the data folder of " << m_LockPath;
    return false;
}

QString QtSingleApplication::id() const
{
    return m_Id;
}

bool QtSingleApplication::isRunning()
{
    if (m_Server)
        return false;
    const QString name = serverName(m_Id);

    // The lock serialises two starts racing for the server name. A lock that cannot be made at
    // all (runtime folder not writable) must not stop the program from starting.
    Qor::Core::File::FileLock lock(name + QStringLiteral(".lock"));
    if (!lock.tryLock(5000)) {
        if (lock.error() == Qor::Core::File::FileLock::Error::Held)
            return true;
        SINGLEAPP_LOG_WARNING << "Cannot lock " << lock.errorString() << ": " << name << ".lock";
    }

    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(1000)) {
        if (peerIsThisUser(probe))
            return true;
        SINGLEAPP_LOG_ERROR << "The instance socket belongs to another user: " << name;
        return false;
    }

    // Another instance with another runtime folder may use the same data folder.
    if (!lockInstance())
        return true;

    // Nobody answers: a socket file left by an instance that died is removed.
    QLocalServer::removeServer(name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        SINGLEAPP_LOG_ERROR << "Cannot listen on " << name << ": " << server->errorString();
        delete server;
        return false;
    }
    m_Server = server;
    connect(server, &QLocalServer::newConnection, this, &QtSingleApplication::onNewConnection);
    if (m_InstanceLock && m_InstanceLock->isLocked()) {
        QFile socket(m_LockPath + QStringLiteral(".socket"));
        if (!socket.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || socket.write(server->fullServerName().toUtf8()) < 0)
            SINGLEAPP_LOG_WARNING << "Cannot write " << socket.fileName();
    }
    return false;
}

void QtSingleApplication::onNewConnection()
{
    while (QLocalSocket* socket = m_Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            SINGLEAPP_LOG_WARNING << "Dropped a connection from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            QDataStream in(socket);
            in.setVersion(streamVersion);
            in.startTransaction();
            QString message;
            in >> message;
            if (!in.commitTransaction()) {
                if (in.status() == QDataStream::ReadPastEnd)
                    return; // wait for the rest
                SINGLEAPP_LOG_WARNING << "Dropped a connection with a malformed message";
                socket->abort();
                return;
            }
            socket->write("1");
            socket->flush();
            emit messageReceived(message);
        });
    }
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(m_Target.isEmpty() ? serverName(m_Id) : m_Target);
    if (!socket.waitForConnected(remaining(deadline)))
        return false;
    if (!peerIsThisUser(socket)) {
        SINGLEAPP_LOG_ERROR << "The instance socket belongs to another user";
        return false;
    }
    const bool delivered = writeMessage(socket, message, deadline);
    socket.disconnectFromServer();
    return delivered;
}
