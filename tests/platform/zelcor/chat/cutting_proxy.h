#pragma once
// A TCP relay on loopback between chat clients and a server, whose connections a test cuts at
// once, as a network that fails would: neither end closes its stream, each sees its connection
// reset.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace Fixture {

class CuttingProxy : public QObject
{
    Q_OBJECT
public:
    explicit CuttingProxy(quint16 serverPort, QObject* parent = nullptr);

    bool listen();
    quint16 port() const { return m_Listener.serverPort(); }
    // Resets every connection relayed now; later ones are relayed again.
    void cut();
    // Connections relayed since the start.
    int connectionCount() const { return m_Count; }

private:
    struct Pair
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
    };
    void relay();

    const quint16 m_ServerPort;
    QTcpServer m_Listener;
    QList<Pair> m_Pairs;
    int m_Count = 0;
};

} // namespace Fixture
