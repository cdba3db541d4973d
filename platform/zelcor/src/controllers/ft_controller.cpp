#include "zelcor/controllers/ft_controller.h"

#include "services/xmpp/file_offer.h"
#include "utils/bare_jid.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor_logging.h"

#include <QFileInfo>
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
    Models::FTModel*& model = m_Models[bare];
    if (!model) {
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
    const QVariant enabled = m_Config->value(Configuration::Ids::FileTransferEnabled);
    if (enabled.isValid() && !enabled.toBool())
        return false;
    const QString suffix = file.suffix().toLower();
    for (QString forbidden : m_Config->value(Configuration::Ids::ForbiddenFileExtensions).toStringList()) {
        forbidden = forbidden.trimmed().toLower();
        if (forbidden.startsWith(QLatin1Char('.')))
            forbidden.remove(0, 1);
        if (!forbidden.isEmpty() && forbidden == suffix)
            return false;
    }
    return true;
}

Data::FTAdapter* FtController::offerReceived(
    const QString& fromJid, const QString& id, const QString& fileName, qint64 size)
{
    Models::FTModel* model = getCreateFTModel(fromJid);
    if (!model)
        return nullptr;
    // The peer names the file; only its last part is ever used, never a path.
    const QString safeName = QFileInfo(fileName).fileName();
    auto* transfer
        = new Data::FTAdapter(id, Data::FTAdapter::Incoming, Utils::bareJid(fromJid), safeName, size, QString());
    model->addTransfer(transfer);
    if (Data::FTAdapter::isFileSizeTooLarge(m_Config, size, false))
        transfer->reject(Data::FTAdapter::FileTypeNotAllowed);
    return transfer;
}

Data::FTAdapter* FtController::sendFile(const QString& jid, const QString& path)
{
    QXmppClient* client = m_Session ? m_Session->getXmppClient() : nullptr;
    if (!isAcceptedFile(path) || !client || !client->isConnected()) {
        ZELCOR_LOG_WARNING << "File not offered: not accepted, or chat is not connected";
        return nullptr;
    }
    const QFileInfo file(path);
    const QString id = QStringLiteral("ft-%1").arg(m_NextId++);
    QXmppMessage offer = Services::Xmpp::FileOffer::make(id, file.fileName(), file.size());
    offer.setTo(Utils::bareJid(jid));
    auto* transfer = new Data::FTAdapter(
        id, Data::FTAdapter::Outgoing, Utils::bareJid(jid), file.fileName(), file.size(), file.absoluteFilePath());
    getCreateFTModel(jid)->addTransfer(transfer);
    if (!client->sendPacket(offer))
        transfer->setState(Data::FTAdapter::Failed);
    return transfer;
}

} // namespace Controllers
} // namespace Zelcor
