/*
 * Carries file transfers in chat from offer to Finished or Failed, keeping them in one model per
 * bare address. An incoming offer is judged, listed and left until it is accepted; receive then
 * writes simulated content or hands a shared link to LinkDownload. An outgoing file either goes
 * out as an offer message or, when the session is outside the server, through HttpUpload. Links,
 * offers and uploads draw their ids from the same counter, and later steps find a transfer's link
 * by that id.
 */
#include "zelcor/controllers/ft_controller.h"

#include "controllers/http_upload.h"
#include "controllers/link_download.h"
#include "services/xmpp/file_offer.h"
#include "services/xmpp/iq_requests.h"
#include "services/xmpp/server_discovery.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor/utils/received_file_name.h"
#include "zelcor_logging.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmppClient.h>
#include <QXmppMessage.h>

namespace Zelcor {
namespace Controllers {

namespace {
// The chat type of a one-to-one conversation in the communications store.
const int OneToOneChat = 0;
} // namespace

FtController::FtController(
    Sessions::XmppSession* session, Databases::Comms* database, const Configuration::Config* config, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Database(database)
    , m_Config(config)
{ }

Models::FTModel* FtController::getCreateFTModel(const QString& jid)
{
    const QString bare = Utils::bareJid(jid);
    if (bare.isEmpty())
        return nullptr;
    // The reference is into the map itself: an unknown address gets a null entry here, which the
    // block below fills, so later calls for the same bare address return the same model.
    Models::FTModel*& model = m_Models[bare];
    if (!model) {
        // Without a database the model is given -1 as its context.
        const qint64 context = m_Database ? m_Database->getContextId(bare, OneToOneChat) : -1;
        model = new Models::FTModel(bare, context, this);
    }
    return model;
}

bool FtController::isAcceptedFile(const QString& path) const
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || Data::FTAdapter::isFileSizeTooLarge(m_Config, file.size(), true))
        return false;
    if (!m_Config)
        return true;
    // A setting that is absent counts as enabled; only a valid value that converts to false blocks
    // the file. Without a configuration, the tests above decide alone.
    const QVariant enabled = m_Config->value(Configuration::Ids::FileTransferEnabled);
    if (enabled.isValid() && !enabled.toBool())
        return false;
    return !isForbiddenType(file.fileName());
}

bool FtController::isForbiddenType(const QString& fileName) const
{
    if (!m_Config)
        return false;
    // Only the text after the last dot counts: "a.tar.GZ" is judged as "gz", and the list entries
    // "gz", ".GZ" and " gz " all match it.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (QString forbidden : m_Config->value(Configuration::Ids::ForbiddenFileExtensions).toStringList()) {
        forbidden = forbidden.trimmed().toLower();
        if (forbidden.startsWith(QLatin1Char('.')))
            forbidden.remove(0, 1);
        // An empty entry, such as one that held only a dot, would equal the suffix of a name
        // without a dot and so forbid all those files.
        if (!forbidden.isEmpty() && forbidden == suffix)
            return true;
    }
    return false;
}

bool FtController::isAcceptableOffer(const QString& fileName) const
{
    // A path of any kind ("../x", "a/b", "C:\\x") could place the file outside the download folder.
    const bool plainName = !fileName.trimmed().isEmpty() && fileName != QLatin1String(".")
        && fileName != QLatin1String("..") && !fileName.contains(QLatin1Char('/'))
        && !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QLatin1Char(':'))
        && !fileName.contains(QChar(0));
    if (!plainName)
        return false;
    // The type is judged on the name as it is saved: "x.ex<ZWSP>e" is saved as "x.exe".
    const QString saved = Utils::receivedFileName(fileName);
    return !saved.isEmpty() && !isForbiddenType(saved);
}

QString FtController::downloadFolder() const
{
    const QString configured = !m_DownloadFolder.isEmpty()
        ? m_DownloadFolder
        : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A received file never lands in the home folder itself, next to the shell's start files.
    if (configured.isEmpty() || QDir(configured) == QDir::home())
        return QDir::home().filePath(QStringLiteral("Downloads"));
    return configured;
}

Data::FTAdapter* FtController::offerReceived(
    const QString& fromJid, const QString& id, const QString& fileName, qint64 size)
{
    Models::FTModel* model = getCreateFTModel(fromJid);
    if (!model)
        return nullptr;
    // The id comes from the caller and is looked up in the models of all peers, because links and
    // the messages to the peer identify a transfer by its id alone.
    if (hasTransfer(id)) {
        ZELCOR_LOG_WARNING << "File offer " << id << " refused: a transfer with that id exists";
        return nullptr;
    }
    // The peer names the file; only its last part is ever shown, never a path, and none of the
    // characters that would disguise it.
    const QString safeName = Utils::receivedFileName(QFileInfo(fileName).fileName());
    auto* transfer
        = new Data::FTAdapter(id, Data::FTAdapter::Incoming, Utils::bareJid(fromJid), safeName, size, QString());
    // Listed before it is judged, so a refused offer still appears in the conversation, as
    // rejected.
    model->addTransfer(transfer);
    // The name as offered is judged, not safeName, which has already lost its folders: "../x.txt"
    // would pass as "x.txt".
    if (Data::FTAdapter::isFileSizeTooLarge(m_Config, size, false) || !isAcceptableOffer(fileName)) {
        ZELCOR_LOG_WARNING << "File offer " << id << " refused: not a plain name of an allowed type, or too large";
        transfer->reject(Data::FTAdapter::FileTypeNotAllowed);
        return transfer;
    }
    // Connected only for an offer that passed, so accepting a rejected one does not reach receive.
    connect(transfer, &Data::FTAdapter::acceptRequested, this, [this, transfer] { receive(transfer); });
    connect(transfer, &Data::FTAdapter::declineRequested, this, [this, transfer] { refuse(transfer); });
    return transfer;
}

Data::FTAdapter* FtController::linkOfferReceived(const QString& fromJid, const QUrl& url)
{
    const QString id = QStringLiteral("link-%1").arg(m_NextId++);
    // Stored under the new id so that receive can tell this transfer from a peer's own offer and
    // find its address.
    m_Links.insert(id, url);
    // Percent codes are decoded first, so "a%2Eexe" is judged as "a.exe". The link tells no size,
    // hence 0; the limit is handed to the download in receiveLink instead.
    return offerReceived(fromJid, id, url.fileName(QUrl::FullyDecoded), 0);
}

bool FtController::hasTransfer(const QString& id) const
{
    for (const Models::FTModel* model : m_Models) {
        if (model->getFt(id))
            return true;
    }
    return false;
}

// Null means that nothing was started. A transfer that is returned may already be Failed, so the
// caller has to look at its state too.
Data::FTAdapter* FtController::sendFile(const QString& jid, const QString& path)
{
    // A client can only come from a session, so once the client is known to be set, m_Session
    // needs no test of its own.
    QXmppClient* client = m_Session ? m_Session->getXmppClient() : nullptr;
    if (!isAcceptedFile(path) || !client || !client->isConnected()) {
        ZELCOR_LOG_WARNING << "File not offered: not accepted, or chat is not connected";
        return nullptr;
    }
    if (m_Session->isOutsideServer())
        return sendByUpload(jid, path);
    const QFileInfo file(path);
    const QString id = QStringLiteral("ft-%1").arg(m_NextId++);
    QXmppMessage offer = Services::Xmpp::FileOffer::make(id, file.fileName(), file.size());
    offer.setTo(Utils::bareJid(jid));
    auto* transfer = new Data::FTAdapter(
        id, Data::FTAdapter::Outgoing, Utils::bareJid(jid), file.fileName(), file.size(), file.absoluteFilePath());
    // Added before the offer is sent, so an offer that cannot go out stays visible as Failed.
    getCreateFTModel(jid)->addTransfer(transfer);
    // The early return leaves the cancellation below unconnected: the peer got no offer, so there
    // is nothing to withdraw.
    if (!client->sendPacket(offer)) {
        transfer->setState(Data::FTAdapter::Failed);
        return transfer;
    }
    // The peer learns that the offer is withdrawn, so it cannot take the file any more.
    connect(transfer, &Data::FTAdapter::cancelled, this, [this, transfer] {
        // The client is fetched again because the cancellation may come long after the offer, when
        // the connection is no longer the same.
        QXmppClient* current = m_Session ? m_Session->getXmppClient() : nullptr;
        if (!current || !current->isConnected())
            return;
        QXmppMessage cancellation = Services::Xmpp::FileOffer::makeCancellation(transfer->getId());
        cancellation.setTo(transfer->getRemoteAddress());
        current->sendPacket(cancellation);
    });
    return transfer;
}

namespace {

// A name in `folder` that no file has: "name.ext", else "name (2).ext", "name (3).ext", ...
QString freePath(const QDir& folder, const QString& fileName)
{
    const QFileInfo name(fileName);
    // The number goes before the last suffix only: a second "a.tar.gz" becomes "a.tar (2).gz".
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QStringLiteral(".") + name.suffix();
    QString candidate = folder.filePath(fileName);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return candidate;
}

// What the simulated peer sends: a readable line repeated up to the offered size.
bool writePeerContent(QSaveFile* file, const QString& fileName, const QString& peer, qint64 size)
{
    const QByteArray line = QStringLiteral("%1 from %2\n").arg(fileName, peer).toUtf8();
    QByteArray chunk;
    // The chunk is made of whole lines, so one chunk follows another without a broken line. The
    // line holds at least " from " and a line end, so the loop is sure to finish.
    while (chunk.size() < 64 * 1024)
        chunk.append(line);
    for (qint64 left = size; left > 0;) {
        // The last part is cut to fit the size exactly. With a line of 30 bytes the chunk grows to
        // 65550, and a size of 100000 is written as 65550 and then 34450. A size of 0 skips the
        // loop and gives an empty file.
        const qint64 part = qMin<qint64>(left, chunk.size());
        if (file->write(chunk.constData(), part) != part)
            return false;
        left -= part;
    }
    // QSaveFile writes to a temporary file and gives it the final name only here, so a failed
    // write leaves no partial file under that name.
    return file->commit();
}

} // namespace

void FtController::refuse(Data::FTAdapter* transfer)
{
    QXmppClient* client = m_Session ? m_Session->getXmppClient() : nullptr;
    // Without a connection the peer is simply not told; the transfer's own state is not touched
    // here.
    if (!client || !client->isConnected())
        return;
    QXmppMessage refusal = Services::Xmpp::FileOffer::makeRefusal(transfer->getId());
    refusal.setTo(transfer->getRemoteAddress());
    client->sendPacket(refusal);
}

void FtController::receive(Data::FTAdapter* transfer)
{
    const QDir folder(downloadFolder());
    // The name is judged again because the configuration is asked anew, so a type forbidden since
    // the offer came fails here. mkpath creates the folder if needed and also succeeds when it
    // exists.
    if (!isAcceptableOffer(transfer->getFileName()) || !folder.mkpath(QStringLiteral("."))) {
        transfer->setState(Data::FTAdapter::Failed);
        return;
    }
    // Branches off before the acceptance is sent: a shared link is fetched from its address, and
    // no peer waits for an answer.
    if (m_Links.contains(transfer->getId())) {
        receiveLink(transfer, m_Links.value(transfer->getId()));
        return;
    }
    transfer->setState(Data::FTAdapter::Accepting);
    QXmppClient* client = m_Session ? m_Session->getXmppClient() : nullptr;
    // The acceptance is skipped when chat is not connected, but the transfer goes on, as the
    // content is produced locally.
    if (client && client->isConnected()) {
        QXmppMessage acceptance = Services::Xmpp::FileOffer::makeAcceptance(transfer->getId());
        acceptance.setTo(transfer->getRemoteAddress());
        client->sendPacket(acceptance);
    }
    transfer->setState(Data::FTAdapter::Transferring);
    const QString path = freePath(folder, transfer->getFileName());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !writePeerContent(&file, transfer->getFileName(), transfer->getRemoteAddress(), transfer->getSize())) {
        ZELCOR_LOG_WARNING << "Received file " << transfer->getId() << " could not be written";
        transfer->setState(Data::FTAdapter::Failed);
        return;
    }
    // Set before the state changes, so whoever reacts to Finished finds the path in place.
    transfer->setLocalFilePath(path);
    transfer->setState(Data::FTAdapter::Finished);
}

void FtController::receiveLink(Data::FTAdapter* transfer, const QUrl& url)
{
    const QString plainHost = m_Session ? m_Session->plainLinkHost() : QString();
    if (!LinkDownload::isAllowedLink(url, plainHost)) {
        ZELCOR_LOG_WARNING << "Shared file " << transfer->getId() << " refused: its link is neither https nor the "
                           << "chat server's own loopback address";
        transfer->setState(Data::FTAdapter::Failed);
        return;
    }
    transfer->setState(Data::FTAdapter::Transferring);
    const QString path = freePath(QDir(downloadFolder()), transfer->getFileName());
    auto* download = new LinkDownload(network(), transfer);
    // With the transfer as context, the handler no longer runs once the transfer is deleted. The
    // download is still emitting its signal here, which is why it is deleted later and not at
    // once.
    connect(download, &LinkDownload::finished, transfer, [transfer, download, path](bool complete) {
        if (complete)
            transfer->setLocalFilePath(path);
        transfer->setState(complete ? Data::FTAdapter::Finished : Data::FTAdapter::Failed);
        download->deleteLater();
    });
    download->start(url, path, Data::FTAdapter::MaxFileSize);
}

QNetworkAccessManager* FtController::network()
{
    // Created on first use, then shared by link downloads and uploads; this controller owns it.
    if (!m_Network)
        m_Network = new QNetworkAccessManager(this);
    return m_Network;
}

Data::FTAdapter* FtController::sendByUpload(const QString& jid, const QString& path)
{
    // Relies on sendFile having checked that there is a session with a connected client, so
    // neither is tested here.
    const QString service = m_Session->serverOffer().uploadService;
    if (service.isEmpty()) {
        ZELCOR_LOG_WARNING << "File not offered: the chat server has no upload service";
        return nullptr;
    }
    // A server limit of 0 or less means that none was announced. With a limit of 1000 bytes, a
    // file of 1000 passes and one of 1001 is refused.
    if (Data::FTAdapter::isFileSizeTooLarge(m_Config, QFileInfo(path).size(), true)
        || (m_Session->serverOffer().uploadMaxBytes > 0
            && QFileInfo(path).size() > m_Session->serverOffer().uploadMaxBytes)) {
        ZELCOR_LOG_WARNING << "File not offered: larger than the chat server takes";
        return nullptr;
    }
    if (!m_UploadRequests) {
        // Made once for the client, which owns its extensions. Index 0 places it ahead of the
        // others, so it sees incoming stanzas before they do.
        m_UploadRequests = new Services::Xmpp::IqRequests;
        m_Session->getXmppClient()->insertExtension(0, m_UploadRequests);
    }
    const QFileInfo file(path);
    const QString id = QStringLiteral("ft-%1").arg(m_NextId++);
    auto* transfer = new Data::FTAdapter(
        id, Data::FTAdapter::Outgoing, Utils::bareJid(jid), file.fileName(), file.size(), file.absoluteFilePath());
    getCreateFTModel(jid)->addTransfer(transfer);
    // Goes straight to Transferring, since an upload does not wait for the peer to accept.
    transfer->setState(Data::FTAdapter::Transferring);
    auto* upload = new HttpUpload(m_Session->getXmppClient(), m_UploadRequests, network(), transfer);
    connect(upload, &HttpUpload::finished, transfer, [transfer, upload](bool sent) {
        transfer->setState(sent ? Data::FTAdapter::Finished : Data::FTAdapter::Failed);
        upload->deleteLater();
    });
    upload->start(service, file.absoluteFilePath(), Utils::bareJid(jid), m_Session->plainLinkHost());
    return transfer;
}

} // namespace Controllers
} // namespace Zelcor
