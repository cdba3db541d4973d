#include "cutting_proxy.h"

namespace Fixture {

CuttingProxy::CuttingProxy(quint16 serverPort, QObject* parent)
    : QObject(parent)
    , m_ServerPort(serverPort)
{
    connect(&m_Listener, &QTcpServer::newConnection, this, &CuttingProxy::relay);
}

bool CuttingProxy::listen()
{
    return m_Listener.listen(QHostAddress::LocalHost, 0);
}

void CuttingProxy::relay()
{
    while (QTcpSocket* client = m_Listener.nextPendingConnection()) {
        ++m_Count;
        auto* server = new QTcpSocket(client);
        // What the client writes before the server's end is up waits in the client's buffer.
        const auto toServer = [client, server] {
            if (server->state() == QAbstractSocket::ConnectedState)
                server->write(client->readAll());
        };
        connect(client, &QIODevice::readyRead, server, toServer);
        connect(server, &QAbstractSocket::connected, server, toServer);
        connect(server, &QIODevice::readyRead, client, [client, server] { client->write(server->readAll()); });
        // One end closing closes the other, as a plain connection would.
        connect(client, &QAbstractSocket::disconnected, server, &QAbstractSocket::disconnectFromHost);
        connect(server, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
        connect(server, &QAbstractSocket::errorOccurred, client, &QAbstractSocket::disconnectFromHost);
        connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
        server->connectToHost(QHostAddress::LocalHost, m_ServerPort);
        m_Pairs.append(Pair { client, server });
    }
}

void CuttingProxy::cut()
{
    const QList<Pair> pairs = m_Pairs;
    m_Pairs.clear();
    for (const Pair& pair : pairs) {
        if (!pair.client || !pair.server)
            continue;
        // Neither end hears of the other's reset as a close of its own.
        pair.client->disconnect(pair.server);
        pair.server->disconnect(pair.client);
        pair.server->abort();
        pair.client->abort();
        pair.client->deleteLater();
    }
}

} // namespace Fixture
