/*
 * Streams an HTTP answer into a QSaveFile, chunk by chunk, and reports the end through finished.
 * Data flows from readyRead into takeData; the end of the reply goes to onFinished, which either
 * commits the file or fails. m_Done marks the outcome as settled, so late signals from the reply
 * are ignored. An object serves one download, and start does not check the link, so isAllowedLink
 * has to be asked beforehand.
 */
#include "controllers/link_download.h"

#include "zelcor_logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace Zelcor {
namespace Controllers {

namespace {
// A server that stops sending is given up on after this long without a byte.
const int TransferTimeoutMs = 60 * 1000;
} // namespace

// Links with a user name or password are refused whatever their scheme. The port plays no part:
// with plainHost "localhost", http to localhost on port 8080 passes, while http to another host
// does not.
bool LinkDownload::isAllowedLink(const QUrl& url, const QString& plainHost)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && !plainHost.isEmpty()
            && url.host().compare(plainHost, Qt::CaseInsensitive) == 0);
}

LinkDownload::LinkDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_Network(network)
{ }

LinkDownload::~LinkDownload()
{
    // Aborting a running reply makes it emit finished, which still reaches onFinished, so the file
    // must not be deleted before this.
    if (m_Reply)
        m_Reply->abort();
    delete m_File; // not committed: nothing is left behind
}

void LinkDownload::start(const QUrl& url, const QString& path, qint64 maxBytes)
{
    m_MaxBytes = maxBytes;
    m_File = new QSaveFile(path);
    if (!m_File->open(QIODevice::WriteOnly)) {
        // Reported from the event loop, so a caller that connects to finished right after start
        // still hears of it.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("the file cannot be written")); });
        return;
    }
    QNetworkRequest request(url);
    // A link that sends us elsewhere could leave the allowed hosts: it is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    m_Reply = m_Network->get(request);
    connect(m_Reply, &QNetworkReply::readyRead, this, &LinkDownload::takeData);
    connect(m_Reply, &QNetworkReply::finished, this, &LinkDownload::onFinished);
}

void LinkDownload::takeData()
{
    if (m_Done || !m_Reply)
        return;
    const QByteArray data = m_Reply->readAll();
    m_Received += data.size();
    // Checked before writing, so the chunk that crosses the limit never reaches the file. With a
    // limit of 1000 and 900 received, 100 more bytes pass and 101 fail.
    if (m_Received > m_MaxBytes) {
        fail(QStringLiteral("larger than allowed"));
        return;
    }
    if (m_File->write(data) != data.size()) {
        fail(QStringLiteral("the file cannot be written"));
        return;
    }
    emit progress(m_Received);
}

void LinkDownload::onFinished()
{
    if (m_Done || !m_Reply)
        return;
    // Fetches what arrived after the last readyRead. This may itself fail, hence the second look
    // at m_Done.
    takeData();
    if (m_Done)
        return;
    const int status = m_Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect that is not followed can end without a network error, so the status is needed to
    // refuse it. Without any HTTP answer the status reads 0.
    if (m_Reply->error() != QNetworkReply::NoError || status != 200) {
        fail(QStringLiteral("the server answered %1 (%2)").arg(status).arg(m_Reply->errorString()));
        return;
    }
    m_Done = true;
    const bool written = m_File->commit();
    if (!written)
        ZELCOR_LOG_WARNING << "A shared file could not be saved";
    m_Reply->deleteLater();
    emit finished(written);
}

void LinkDownload::fail(const QString& why)
{
    if (m_Done)
        return;
    m_Done = true;
    ZELCOR_LOG_WARNING << "A shared file was not received: " << why;
    if (m_Reply) {
        // Disconnected first, because abort emits finished.
        m_Reply->disconnect(this);
        m_Reply->abort();
        m_Reply->deleteLater();
    }
    m_File->cancelWriting();
    emit finished(false);
}

} // namespace Controllers
} // namespace Zelcor
