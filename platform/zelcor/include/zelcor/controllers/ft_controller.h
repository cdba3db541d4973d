#pragma once
// The session's file transfers: one model per conversation, offers received from peers, and
// files the user offers (checked against the server's rules first).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Data {
class FTAdapter;
}
namespace Databases {
class Comms;
}
namespace Models {
class FTModel;
}
namespace Services {
namespace Xmpp {
class IqRequests;
}
} // namespace Services
namespace Sessions {
class XmppSession;
}
namespace Controllers {

class FtController : public QObject
{
    Q_OBJECT
public:
    FtController(Sessions::XmppSession* session, Databases::Comms* database, const Configuration::Config* config,
        QObject* parent = nullptr);

    // The transfers of the conversation with `jid` (bare, any letter case); made on first ask.
    Models::FTModel* getCreateFTModel(const QString& jid);
    // Whether the file may be offered: a readable regular file, not too large, of a type the
    // server allows, while the server allows transfers.
    bool isAcceptedFile(const QString& path) const;

    // An offer from a peer, as the XMPP client received it; null when a transfer of that id
    // exists (the repeated offer is refused).
    Data::FTAdapter* offerReceived(const QString& fromJid, const QString& id, const QString& fileName, qint64 size);
    // A file a peer shared by link (HTTP upload on an outside server); fetched into the download
    // folder when accepted, if the link is https (or http to the marked loopback server).
    Data::FTAdapter* linkOfferReceived(const QString& fromJid, const QUrl& url);
    // Offers the file to `jid`; null (with a log record) when it is not accepted or XMPP is not connected.
    Data::FTAdapter* sendFile(const QString& jid, const QString& path);

    // Where received files are written: the user's download folder unless set, never the home
    // folder itself (its "Downloads" in its place).
    QString downloadFolder() const;
    void setDownloadFolder(const QString& folder) { m_DownloadFolder = folder; }
    // A name a peer offers is taken only as a plain file name of a type the server allows.
    bool isAcceptableOffer(const QString& fileName) const;

private:
    bool isForbiddenType(const QString& fileName) const;
    bool hasTransfer(const QString& id) const;
    // Receives an accepted offer into the download folder, under a name no file has yet.
    void receive(Data::FTAdapter* transfer);
    void receiveLink(Data::FTAdapter* transfer, const QUrl& url);
    // On an outside server: the file goes by the server's upload service, as a link.
    Data::FTAdapter* sendByUpload(const QString& jid, const QString& path);
    // Tells the sender the user refused their offer.
    void refuse(Data::FTAdapter* transfer);

    QPointer<Sessions::XmppSession> m_Session;
    QPointer<Databases::Comms> m_Database;
    QPointer<const Configuration::Config> m_Config;
    QHash<QString, Models::FTModel*> m_Models;
    int m_NextId = 1;
    QHash<QString, QUrl> m_Links; // of link offers, by transfer id
    QNetworkAccessManager* network();
    QPointer<Services::Xmpp::IqRequests> m_UploadRequests; // the client owns it
    QNetworkAccessManager* m_Network = nullptr; // made with the first link fetched or file sent
    QString m_DownloadFolder;
};

} // namespace Controllers
} // namespace Zelcor
