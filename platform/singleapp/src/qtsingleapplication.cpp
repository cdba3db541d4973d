#include "qtsingleapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The server name is private to the user: it is derived from the identifier and the user id,
// and the socket lives in the user's runtime folder.
QString serverName(const QString& id)
{
    const QByteArray key = id.toUtf8() + '-' + QByteArray::number(static_cast<qulonglong>(::getuid()));
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("qtsingleapp-") + hash);
}

bool writeMessage(QLocalSocket& socket, const QString& message, int timeout)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << message;
    socket.write(frame);
    if (!socket.waitForBytesWritten(timeout))
        return false;
    // The receiver answers with one byte once it has the whole message.
    return socket.waitForReadyRead(timeout) && socket.read(1) == "1";
}

} // namespace

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), m_Id(id)
{
}

QtSingleApplication::~QtSingleApplication() = default;

QString QtSingleApplication::id() const
{
    return m_Id;
}

bool QtSingleApplication::isRunning()
{
    if (m_Server)
        return false;
    const QString name = serverName(m_Id);

    // The lock serialises two starts racing for the server name.
    QLockFile lock(name + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(5000))
        return true;

    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(1000))
        return true;

    QLocalServer::removeServer(name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        delete server;
        return false;
    }
    m_Server = server;
    connect(server, &QLocalServer::newConnection, this, [this]() {
        while (QLocalSocket* socket = m_Server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
                QDataStream in(socket);
                in.startTransaction();
                QString message;
                in >> message;
                if (!in.commitTransaction())
                    return; // wait for the rest
                socket->write("1");
                socket->flush();
                emit messageReceived(message);
            });
        }
    });
    return false;
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_Id));
    if (!socket.waitForConnected(timeout))
        return false;
    const bool delivered = writeMessage(socket, message, timeout);
    socket.disconnectFromServer();
    return delivered;
}
