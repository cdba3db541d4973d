#pragma once
// Sends a file by HTTP upload (XEP-0363): asks the server's upload service for a slot, puts the
// file there over https (or http to the marked loopback host), then sends the peer a message
// whose body and out-of-band link are the file's address.

#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QXmppClient;

namespace Zelcor {
namespace Services {
namespace Xmpp {
class IqRequests;
}
} // namespace Services
namespace Controllers {

class HttpUpload : public QObject
{
    Q_OBJECT
public:
    HttpUpload(QXmppClient* client, Services::Xmpp::IqRequests* requests, QNetworkAccessManager* network,
        QObject* parent = nullptr);
    ~HttpUpload() override;
    // `finished` follows in any case.
    void start(const QString& service, const QString& path, const QString& peerJid, const QString& plainHost);

signals:
    void finished(bool sent);

private:
    void put(const QUrl& putUrl, const QMap<QString, QString>& headers, const QUrl& getUrl);
    void done(bool sent, const QString& why = QString());

    QPointer<QXmppClient> m_Client;
    QPointer<Services::Xmpp::IqRequests> m_Requests;
    QNetworkAccessManager* m_Network;
    QFile* m_File = nullptr;
    QPointer<QNetworkReply> m_Reply;
    QString m_Peer;
    QString m_PlainHost;
    bool m_Done = false;
};

} // namespace Controllers
} // namespace Zelcor
