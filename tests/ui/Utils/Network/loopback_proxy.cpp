/*
 * Answers HTTP requests from within the test's own event loop. Each new connection is wired to
 * answer(), which gathers bytes until a request head is complete, records its first line and
 * replies with a 407 or a fixed page. Unfinished heads are kept on their socket, so connections do
 * not mix, while the records and the credentials are shared by all connections.
 */
#include "loopback_proxy.h"

#include <QTcpSocket>

LoopbackProxy::LoopbackProxy()
{
    // No port is given, so the system picks a free one, which port() then reports.
    m_Server.listen(QHostAddress::LocalHost);
    connect(&m_Server, &QTcpServer::newConnection, this, &LoopbackProxy::onConnection);
}

// Keeps the whole header value, for example "Basic " plus the Base64 form of "ann:s3cret", so that
// answer() only has to compare bytes.
void LoopbackProxy::requireCredentials(const QString& user, const QString& password)
{
    // No user: no credentials asked for any more.
    m_Credentials = user.isEmpty() ? QByteArray() : "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

// Resets the records only; credentials asked for stay in force.
void LoopbackProxy::clear()
{
    m_RequestLines.clear();
    m_Authorized = 0;
}

void LoopbackProxy::onConnection()
{
    // One signal can stand for several waiting connections, hence the loop.
    while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

void LoopbackProxy::answer(QTcpSocket* socket)
{
    // A head may arrive in pieces, so the bytes kept from earlier reads come first.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("head", head);
        return;
    }
    // Skips the four bytes of the blank line and keeps what follows for the next read.
    socket->setProperty("head", head.mid(end + 4));
    const QList<QByteArray> lines = head.left(end).split('\n');
    m_RequestLines.append(QString::fromLatin1(lines.value(0).trimmed()));
    bool authorized = m_Credentials.isEmpty();
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "proxy-authorization"
            && line.mid(colon + 1).trimmed() == m_Credentials)
            authorized = true;
    }
    if (!m_Credentials.isEmpty() && authorized)
        ++m_Authorized;
    if (!authorized) {
        socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                      "Proxy-Authenticate: Basic realm=\"velmora\"\r\n"
                      "Content-Length: 0\r\n\r\n");
        // The connection stays open, so the client can repeat the request on it with credentials.
        return;
    }
    const QByteArray page = "<html><head><title>proxied</title></head><body>proxied</body></html>";
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(page.size()) + "\r\n\r\n" + page);
    // Closes only after the bytes written above have been sent.
    socket->disconnectFromHost();
}
