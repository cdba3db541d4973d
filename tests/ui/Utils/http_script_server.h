#pragma once
// A small HTTP server on 127.0.0.1 for tests: answers each path from a queue of scripted replies.
// A reply is a list of body chunks, written with pauses between them, then the connection ends
// (no Content-Length), as a status stream does. Every request line is recorded.

#include <QMap>
#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QTcpServer>

class HttpScriptServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        QList<QByteArray> chunks;
        int status = 200;
        QByteArray extraHeaders; // "Name: value\r\n" lines
    };

    HttpScriptServer();
    bool listen();
    QString url(const QString& path) const;

    void enqueue(const QString& path, const Reply& reply) { m_Replies[path].enqueue(reply); }
    // Request lines ("GET /path HTTP/1.1") and full request heads, in order.
    QStringList requests() const { return m_Requests; }
    QList<QByteArray> heads() const { return m_Heads; }
    int count(const QString& path) const;

private:
    void onConnection();

    QTcpServer m_Server;
    QMap<QString, QQueue<Reply>> m_Replies;
    QStringList m_Requests;
    QList<QByteArray> m_Heads;
};
