#pragma once
// What an outside XMPP server offers, found by service discovery at each sign-in: the room
// (multi-user chat) service and the file upload service among the server's items, and the
// features of the server and of the account (carbons, the message archive).

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QXmppClient;
class QDomElement;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class IqRequests;

struct ServerOffer
{
    QString mucService; // empty: no room service
    QString uploadService; // empty: no HTTP upload
    qint64 uploadMaxBytes = -1; // -1: the service names no limit
    QSet<QString> serverFeatures;
    QSet<QString> accountFeatures; // of the account's bare address (the archive is there)
    bool offersCarbons() const;
    bool offersArchive() const;
};

class ServerDiscovery : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const ServerOffer& offer)>;
    // Adds its request handler to `client`, which owns it.
    explicit ServerDiscovery(QXmppClient* client, QObject* parent = nullptr);

    // Asks `domain` for its features and items, each item for its own, and `ownJid` for its
    // features; `done` once every answer (or error) is in. A newer call drops an older one's.
    void discover(const QString& domain, const QString& ownJid, Done done);

private:
    void ask(const QString& jid, bool items, std::function<void(const QDomElement&)> answer);
    void takeItemInfo(const QString& jid, const QDomElement& reply);
    void answered();

    IqRequests* m_Requests;
    int m_Generation = 0;
    int m_Pending = 0;
    ServerOffer m_Offer;
    Done m_Done;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
