#pragma once
// Fetches a file a peer shared by link (HTTP upload) into a path, no larger than a limit, written
// only once it is whole. The link must be https, or plain http to a host the caller allows.

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace Zelcor {
namespace Controllers {

class LinkDownload : public QObject
{
    Q_OBJECT
public:
    // Whether the link may be fetched: https, or http to `plainHost` (empty: none allowed).
    static bool isAllowedLink(const QUrl& url, const QString& plainHost);

    LinkDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~LinkDownload() override;
    // Starts fetching; `finished` follows (also when the file cannot be opened).
    void start(const QUrl& url, const QString& path, qint64 maxBytes);

signals:
    void progress(qint64 received);
    void finished(bool complete);

private:
    void fail(const QString& why);
    void takeData();
    void onFinished();

    QNetworkAccessManager* m_Network;
    QPointer<QNetworkReply> m_Reply;
    QSaveFile* m_File = nullptr;
    qint64 m_MaxBytes = 0;
    qint64 m_Received = 0;
    bool m_Done = false;
};

} // namespace Controllers
} // namespace Zelcor
