/*
 * Sends a file to a peer through the chat server's upload service. start asks for a slot, put
 * stores the file at the slot's address, and a chat message with the download link follows.
 * Failure and success alike end in done, which emits finished; deleting the object is left to its
 * owner.
 */
#include "controllers/http_upload.h"

#include "controllers/link_download.h"
#include "services/xmpp/iq_requests.h"
#include "zelcor_logging.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppHttpUploadIq.h>
#include <QXmppMessage.h>

namespace Zelcor {
namespace Controllers {

namespace {
const int TransferTimeoutMs = 60 * 1000;
} // namespace

HttpUpload::HttpUpload(
    QXmppClient* client, Services::Xmpp::IqRequests* requests, QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_Client(client)
    , m_Requests(requests)
    , m_Network(network)
{ }

HttpUpload::~HttpUpload()
{
    // The request reads its body from m_File, which is destroyed with this object, so a request
    // still under way is stopped first.
    if (m_Reply)
        m_Reply->abort();
}

void HttpUpload::start(const QString& service, const QString& path, const QString& peerJid, const QString& plainHost)
{
    m_Peer = peerJid;
    m_PlainHost = plainHost;
    m_File = new QFile(path, this);
    if (!m_File->open(QIODevice::ReadOnly) || !m_Requests) {
        // Reported from the event loop, so finished is not emitted while the caller is still
        // inside start.
        QTimer::singleShot(0, this, [this] { done(false, QStringLiteral("the file cannot be read")); });
        return;
    }
    QXmppHttpUploadRequestIq request;
    request.setTo(service);
    request.setFileName(QFileInfo(path).fileName());
    request.setSize(m_File->size());
    request.setContentType(QMimeDatabase().mimeTypeForFile(path));
    const bool sent = m_Requests->send(request, [this](const QDomElement& reply) {
        const QString error = Services::Xmpp::IqRequests::errorCondition(reply);
        if (!error.isEmpty()) {
            done(false, QStringLiteral("the upload service refused a slot: ") + error);
            return;
        }
        QXmppHttpUploadSlotIq slot;
        slot.parse(reply);
        put(slot.putUrl(), slot.putHeaders(), slot.getUrl());
    });
    if (!sent)
        QTimer::singleShot(0, this, [this] { done(false, QStringLiteral("chat is not connected")); });
}

void HttpUpload::put(const QUrl& putUrl, const QMap<QString, QString>& headers, const QUrl& getUrl)
{
    // Both links are checked before any of the file is sent: one receives the content, the other
    // is passed on to the peer.
    if (!LinkDownload::isAllowedLink(putUrl, m_PlainHost) || !LinkDownload::isAllowedLink(getUrl, m_PlainHost)) {
        done(false, QStringLiteral("the slot's links are neither https nor the server's loopback address"));
        return;
    }
    QNetworkRequest request(putUrl);
    // A redirect is not followed, as its target has not been through the link check. Its status is
    // then neither 200 nor 201, so the upload counts as failed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setHeader(QNetworkRequest::ContentLengthHeader, m_File->size());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // Only the headers the protocol lets a slot name.
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        // Lower case serves the comparison only; the header is sent as the slot spelled it.
        const QString name = it.key().toLower();
        if (name == QLatin1String("authorization") || name == QLatin1String("cookie")
            || name == QLatin1String("expires"))
            request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    m_Reply = m_Network->put(request, m_File);
    connect(m_Reply, &QNetworkReply::finished, this, [this, getUrl] {
        const int status = m_Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool stored = m_Reply->error() == QNetworkReply::NoError && (status == 200 || status == 201);
        m_Reply->deleteLater();
        if (!stored) {
            done(false, QStringLiteral("the upload service answered %1").arg(status));
            return;
        }
        // Sent only once the file is stored, so the peer gets no link to a missing file. The
        // address is in the body as well, for clients that ignore the out-of-band field.
        QXmppMessage link(QString(), m_Peer, getUrl.toString(QUrl::FullyEncoded));
        link.setType(QXmppMessage::Chat);
        link.setOutOfBandUrl(getUrl.toString(QUrl::FullyEncoded));
        // The text is used only if sending fails; done ignores it on success.
        done(m_Client && m_Client->sendPacket(link), QStringLiteral("chat is not connected"));
    });
}

void HttpUpload::done(bool sent, const QString& why)
{
    // The first outcome counts and later ones are dropped, so finished is emitted at most once.
    if (m_Done)
        return;
    m_Done = true;
    if (!sent)
        ZELCOR_LOG_WARNING << "File not sent by upload: " << why;
    emit finished(sent);
}

} // namespace Controllers
} // namespace Zelcor
