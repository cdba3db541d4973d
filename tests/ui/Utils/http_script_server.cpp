/*
 * Answers a connection with one scripted reply, driven by socket signals and timers, so the test's
 * event loop must run for anything to arrive. listen() has to succeed before url() is used, since
 * port 0 lets the system pick the port. A request takes the next queued reply of its path, and an
 * empty queue gives a 404 without a body.
 */
#include "http_script_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

HttpScriptServer::HttpScriptServer()
{
    connect(&m_Server, &QTcpServer::newConnection, this, &HttpScriptServer::onConnection);
}

bool HttpScriptServer::listen()
{
    return m_Server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
}

QString HttpScriptServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_Server.serverPort()).arg(path);
}

int HttpScriptServer::count(const QString& path) const
{
    int n = 0;
    // The query is cut off before the compare, so "GET /a?x=1 HTTP/1.1" counts for "/a".
    for (const QString& line : m_Requests)
        if (line.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('?'), 0, 0) == path)
            ++n;
    return n;
}

void HttpScriptServer::onConnection()
{
    while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto head = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, head]() {
            head->append(socket->readAll());
            if (!head->contains("\r\n\r\n") || socket->property("answered").toBool())
                return;
            // The flag keeps a socket to one reply, even if more bytes, such as a request body,
            // arrive later.
            socket->setProperty("answered", true);
            const QByteArray line = head->left(head->indexOf("\r\n"));
            m_Requests << QString::fromLatin1(line);
            m_Heads << *head;
            const QString path = QString::fromLatin1(line.split(' ').value(1)).section(QLatin1Char('?'), 0, 0);
            Reply reply;
            if (m_Replies.value(path).isEmpty())
                reply.status = 404;
            else
                reply = m_Replies[path].dequeue();
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: application/json\r\n"
                + reply.extraHeaders + "Connection: close\r\n\r\n";
            socket->write(out);
            QPointer<QTcpSocket> guard(socket);
            int delay = 100; // the head goes out on its own first
            for (const QByteArray& chunk : reply.chunks) {
                QTimer::singleShot(delay, socket, [guard, chunk]() {
                    if (guard)
                        guard->write(chunk);
                });
                // Delays add up from the same start: two chunks leave at 100 and 250 ms, and the
                // close follows at 400 ms.
                delay += 150;
            }
            QTimer::singleShot(delay, socket, [guard]() {
                if (guard)
                    guard->disconnectFromHost();
            });
        });
    }
}
