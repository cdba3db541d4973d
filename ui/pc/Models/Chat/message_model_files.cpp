// The message model's file transfers, info lines, history and shares.

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"

#include "Utils/app_logging.h"
#include "application.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/utils/path.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Models {
namespace Chat {

namespace {

// Files the desktop would run rather than show: a received one is revealed in its folder instead
// of being opened, so one click on a peer's file never starts a program.
bool isRunnable(const QFileInfo& file)
{
    // Lower case and without the dot, to match the lowered suffix below. A new entry has to be
    // written the same way or it would never match.
    static const QStringList runnable = { "exe", "com", "bat", "cmd", "msi", "scr", "pif", "lnk", "vbs", "vbe", "js",
        "jse", "wsf", "ps1", "jar", "sh", "bash", "run", "bin", "desktop", "appimage", "py", "pl", "rb", "deb", "rpm" };
    // suffix() is only what follows the last dot: "photo.jpg.EXE" gives "EXE", lowered to "exe",
    // and is found. The permission test also catches executable files whose suffix is not listed.
    return file.isExecutable() || runnable.contains(file.suffix().toLower());
}

// A unique connection whose refusal only means the same connection exists already: a site that
// succeeded once counts as succeeding again while both ends live.
template <typename Sender, typename Signal, typename Slot>
void connectUnique(bool& siteSucceeded, Sender* sender, Signal signal, ChatInfoModel* receiver, Slot slot)
{
    // The callers pass the result of qobject_cast, so an object of the wrong type arrives as null
    // and is skipped here.
    if (!receiver || !sender)
        return;
    Utils::Logging::uniqueConnect(
        __FILE__, __LINE__, __PRETTY_FUNCTION__, siteSucceeded, sender, signal, receiver, slot);
}

} // namespace

// ---- file transfers

void MessageModel::addFiletransfer(Zelcor::Data::FTAdapter* ft)
{
    if (!ft)
        return;
    // Connected before the signal goes out, so a receiver that answers at once and causes a
    // rejection still gets its info line.
    connectFt(ft);
    if (ft->getDirection() == Zelcor::Data::FTAdapter::Incoming)
        emit incomingFTMessage(ft->getSender(), ft->getFileName(), ft->getSize());
}

void MessageModel::connectFt(Zelcor::Data::FTAdapter* ft)
{
    LOG_DEBUG << "Connecting " << ft << " when state: " << ft->getState();
    using State = Zelcor::Data::FTAdapter::State;
    static const QList<int> running
        = { State::Connecting, State::Transferring, State::Paused, State::Verifying, State::Pending, State::Accepting };
    // A transfer in another state gets no connections and so adds no rejection or corruption
    // lines.
    if (!running.contains(ft->getState()))
        return;
    CHECKED_CONNECT(ft, &Zelcor::Data::FTAdapter::transferRejected, this, &MessageModel::onFileTransferRejected);
    CHECKED_CONNECT(ft, &Zelcor::Data::FTAdapter::transferPartial, this, &MessageModel::onFileTransferPartial);
}

void MessageModel::onFileTransferRejected(Zelcor::Data::FTAdapter::RejectReason reason)
{
    // sender() is set only while a signal is being delivered; a direct call finds null and does
    // nothing.
    auto* ft = qobject_cast<Zelcor::Data::FTAdapter*>(sender());
    if (!ft)
        return;
    // The first reason concerns a file from the peer and names the peer; the second concerns the
    // user's own file and names the file. Other reasons add no line.
    if (reason == Zelcor::Data::FTAdapter::FileTypeNotAllowed)
        addInfoLineNow(tr("%1 tried to send a type of file that you are not allowed to receive.", "ERROR")
                           .arg(toBoldHtml(displayNameFor(ft->getRemoteAddress()))));
    else if (reason == Zelcor::Data::FTAdapter::FileInUse)
        addInfoLineNow(tr("You tried to send a file %1 that is being used by someone else.", "ERROR")
                           .arg(toBoldHtml(ft->getFileName())));
}

void MessageModel::onFileTransferPartial(Zelcor::Data::FTAdapter::PartialReason reason)
{
    auto* ft = qobject_cast<Zelcor::Data::FTAdapter*>(sender());
    if (ft && reason == Zelcor::Data::FTAdapter::Corrupted)
        addInfoLineNow(tr("Received file %1 appears to be corrupted.", "WARNING").arg(toBoldHtml(ft->getFileName())));
}

void MessageModel::onFtRejectedByExtension()
{
    // The true asks for the read more link, which the other lines added in this file leave out.
    addInfoLineNow(tr("Type of selected file(s) is not allowed to be sent."), true);
}

void MessageModel::onNoResourcesSupportingFileTransferFound()
{
    addInfoLineNow(tr("File transfer cancelled, contact unable to receive files."));
}

void MessageModel::onVideoCallDowngraded()
{
    addInfoLineNow(tr("Multi-party calls do not support video. Switching to voice call."));
}

void MessageModel::addInfoLineNow(const QString& text, bool showReadMoreLink)
{
    // The same moment is passed twice, first as local time and then as UTC; swapping the two would
    // still compile.
    m_ChatInfoMessageModel->addInfoMessage(
        text, QDateTime::currentDateTime(), QDateTime::currentDateTimeUtc(), showReadMoreLink);
}

void MessageModel::openFileClicked(const QVariant& id)
{
    // A missing transfer model and an unknown id both end up as null and share the warning below.
    Zelcor::Data::FTAdapter* ft = m_FtModel ? m_FtModel->getFt(id.toString()) : nullptr;
    if (!ft) {
        LOG_WARNING << "No file transfer " << id.toString();
        return;
    }
    const QString path = ft->getLocalFilePath();
    LOG_DEBUG << "File: " << path;
    // Checked before the runnable test, which reads the file's permissions from disk.
    if (!ft->checkFileExistence()) {
        LOG_DEBUG << "File does not exist";
        return;
    }
    // Applies to received files only: an incoming "setup.EXE" is shown in its folder, while the
    // same file sent by the user goes on to openUrl().
    if (ft->isIncoming() && isRunnable(QFileInfo(path))) {
        LOG_INFO << "Received file would run, showing its folder instead";
        Zelcor::Utils::Path::showInFolder(path);
        return;
    }
    // fromLocalFile() escapes characters such as # and %, which would otherwise be read as parts
    // of the URL. The result is only logged.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    LOG_DEBUG << "Opening file " << (opened ? "succeeded." : "failed.");
}

void MessageModel::showFileInFolderClicked(const QVariant& id)
{
    LOG_DEBUG << "id: " << id.toString() << " model: " << m_FtModel.data();
    if (!m_FtModel)
        return;
    Zelcor::Data::FTAdapter* ft = m_FtModel->getFt(id.toString());
    if (!ft) {
        LOG_WARNING << "ft is NULL";
        return;
    }
    LOG_DEBUG << "ft: " << ft;
    LOG_DEBUG << "Showing file in folder: " << ft->getLocalFilePath();
    // The path is handed to the file manager only while the file exists; a moved or deleted file
    // leaves just a log line.
    if (ft->checkFileExistence())
        Zelcor::Utils::Path::showInFolder(ft->getLocalFilePath());
    else
        LOG_DEBUG << "File does not exist";
}

bool MessageModel::isFileSizeTooLarge(qlonglong size, bool outgoing) const
{
    const auto* application = Application::current();
    // Without an application object a null configuration is passed on, and the decision is left to
    // FTAdapter.
    return Zelcor::Data::FTAdapter::isFileSizeTooLarge(
        application ? application->getConfig() : nullptr, size, outgoing);
}

bool MessageModel::isLastEntryFileTransfer() const
{
    if (!m_ChatModel || !m_FtModel)
        return false;
    const Zelcor::Data::FTAdapter* ft = m_FtModel->getLastFt();
    if (!ft || !ft->isIncoming() || ft->getState() != Zelcor::Data::FTAdapter::Pending)
        return false;
    const QList<Zelcor::Data::Message::Data> messages = m_ChatModel->getMessages();
    // The comparison is strict, so a message with the same time as the offer counts as newer. With
    // a last message at 10:00 an offer from 10:05 gives true; a message at 10:06 gives false. Info
    // lines are not considered.
    return messages.isEmpty() || messages.last().getTime() < ft->getTime();
}

void MessageModel::disconnectFTModel()
{
    if (!m_FtModel)
        return;
    // Has to come before the removal: the transfer model's own row signals would otherwise reach
    // the forwarding slots and announce the same rows a second time.
    disconnect(m_FtModel, nullptr, this, nullptr);
    disconnect(this, nullptr, m_FtModel, nullptr);
    const int transfers = ftRows();
    // beginRemoveRows() needs a range that is not empty, so an empty transfer model is simply
    // dropped.
    if (transfers > 0) {
        const int first = chatRows() + infoRows();
        // With 3 chat rows, 2 info rows and 2 transfers this removes rows 5 to 6. The range is
        // worked out while the transfers are still counted.
        beginRemoveRows(QModelIndex(), first, first + transfers - 1);
        m_FtModel->removeAllTransfers();
        endRemoveRows();
    }
    // From here on ftRows() gives 0 and the other methods take their path without transfers.
    m_FtModel = nullptr;
}

// ---- history and reading

QDateTime MessageModel::lastMessageReceived() const
{
    return m_ChatModel ? m_ChatModel->getLastMessageReceived() : QDateTime();
}

int MessageModel::unreadMessageCount() const
{
    return (m_FtModel ? m_FtModel->getUnreadFTCount() : 0) + (m_ChatModel ? m_ChatModel->getUnreadMessageCount() : 0);
}

void MessageModel::setCurrentHistoryAge(int age)
{
    if (age == m_CurrentHistoryAge)
        return;
    // Stored before the sources load, so code that runs during the loading already reads the new
    // age.
    m_CurrentHistoryAge = age;
    if (m_ChatModel)
        m_ChatModel->appendMessagesByAge(age);
    if (m_FtModel)
        m_FtModel->loadTransfersFrom(age);
    emit currentHistoryAgeChanged(age);
}

void MessageModel::deleteHistory()
{
    // Each source reports its own clearing through the connected signals, so no begin or end call
    // is needed here.
    m_ChatInfoMessageModel->clear();
    if (m_FtModel)
        m_FtModel->deleteHistory();
    if (m_ChatModel)
        m_ChatModel->deleteHistory();
}

void MessageModel::lastVisibleDateChanged(const QDateTime& localLastVisibleTime)
{
    // The address of the parameter is valid only during this call.
    if (m_ChatModel)
        m_ChatModel->setMessagesRead(&localLastVisibleTime);
    if (m_FtModel)
        m_FtModel->setFTUnread(false);
}

// ---- shares

void MessageModel::connectWebcollabSignals(QObject* webcollab, bool roomClosedOnly)
{
    auto* share = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(webcollab);
    using Zelcor::Webcollab::WebcollabNew;
    // One flag for this call site, shared by all instances of the model; the sharer connection
    // below keeps its own because its outcome is separate.
    static bool roomClosedSite = false;
    connectUnique(
        roomClosedSite, share, &WebcollabNew::roomClosed, m_ChatInfoMessageModel, &ChatInfoModel::onRoomClosed);
    // A later call with false can still add the sharer connection; the unique connection above is
    // not doubled by it.
    if (roomClosedOnly)
        return;
    static bool sharerSite = false;
    connectUnique(sharerSite, share, &WebcollabNew::currentSharerChanged, m_ChatInfoMessageModel,
        &ChatInfoModel::onCurrentSharerChanged);
}

void MessageModel::connectExternalWebcollabSignal(QObject* externalShare)
{
    using Zelcor::Webcollab::WebcollabExternal;
    static bool joinedSite = false;
    // The info model is the receiver itself, so these signals do not pass through this class.
    connectUnique(joinedSite, qobject_cast<WebcollabExternal*>(externalShare), &WebcollabExternal::joined,
        m_ChatInfoMessageModel, &ChatInfoModel::onExternalShareStarted);
}

void MessageModel::disconnectWebcollabSignals(QObject* webcollab)
{
    // Names the info model as receiver because the connections above end there. It drops every
    // connection from that object to it, whichever method made them.
    if (webcollab)
        disconnect(webcollab, nullptr, m_ChatInfoMessageModel, nullptr);
}

} // namespace Chat
} // namespace Models
