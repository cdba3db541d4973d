#pragma once
// A small HTTP proxy on the loopback interface for one test: it notes the head of every request
// it gets and answers each itself (it forwards nothing), with "proxied" as the page. With
// credentials set it answers 407 until a request carries them (Basic).

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class LoopbackProxy : public QObject
{
    Q_OBJECT
public:
    LoopbackProxy();

    quint16 port() const { return m_Server.serverPort(); }
    // An empty user asks for none again.
    void requireCredentials(const QString& user, const QString& password);

    // The first line of every request, in order ("GET http://host/path HTTP/1.1").
    QStringList requestLines() const { return m_RequestLines; }
    // The requests that carried the credentials.
    int authorizedRequests() const { return m_Authorized; }
    void clear();

private:
    void onConnection();
    void answer(QTcpSocket* socket);

    QTcpServer m_Server;
    QByteArray m_Credentials;
    QStringList m_RequestLines;
    int m_Authorized = 0;
};
