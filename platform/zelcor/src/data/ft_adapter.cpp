/*
 * Tracks the state of one file transfer and turns user choices and outcomes into signals; it moves
 * no bytes itself. Accepting, declining and cancelling are guarded by direction and state, whereas
 * reject() and reportPartial() apply in whatever state the transfer is. Where a method changes the
 * state, stateChanged comes before its more specific signal.
 */
#include "zelcor/data/ft_adapter.h"

#include "zelcor_logging.h"

#include <QFileInfo>

namespace Zelcor {
namespace Data {

FTAdapter::FTAdapter(const QString& id, Direction direction, const QString& remoteAddress, const QString& fileName,
    qint64 size, const QString& localPath, QObject* parent)
    : QObject(parent)
    , m_Id(id)
    , m_Direction(direction)
    , m_RemoteAddress(remoteAddress)
    , m_FileName(fileName)
    , m_Size(size)
    , m_LocalPath(localPath)
    , m_Time(QDateTime::currentDateTimeUtc())
    , m_Unread(direction == Incoming)
{ }

bool FTAdapter::isFileSizeTooLarge(const Configuration::Config*, qint64 size, bool)
{
    // The limit is inclusive: a file of exactly MaxFileSize bytes passes, one byte more does not.
    return size > MaxFileSize;
}

bool FTAdapter::checkFileExistence() const
{
    return !m_LocalPath.isEmpty() && QFileInfo(m_LocalPath).isFile();
}

void FTAdapter::setState(State state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged(state);
}

void FTAdapter::accept()
{
    // The state stays Pending here, so a second call before setState() moves it on emits the
    // request again.
    if (m_Direction == Incoming && m_State == Pending)
        emit acceptRequested();
}

void FTAdapter::decline()
{
    if (m_Direction != Incoming || m_State != Pending)
        return;
    setState(Declined);
    emit declineRequested();
}

bool FTAdapter::isCancellable() const
{
    if (m_Direction != Outgoing)
        return false;
    switch (m_State) {
    case Initializing:
    case Offering:
    case Connecting:
    case Transferring:
    case Paused:
    case Pending:
        return true;
    default:
        return false;
    }
}

void FTAdapter::cancel()
{
    if (!isCancellable())
        return;
    ZELCOR_LOG_INFO << "Transfer " << m_Id << " cancelled by the user";
    setState(Cancelled);
    emit cancelled();
}

void FTAdapter::reject(RejectReason reason)
{
    ZELCOR_LOG_INFO << "Transfer " << m_Id << " rejected: " << int(reason);
    setState(Rejected);
    emit transferRejected(reason);
}

void FTAdapter::reportPartial(PartialReason reason)
{
    ZELCOR_LOG_INFO << "Transfer " << m_Id << " partial: " << int(reason);
    // A partial transfer ends as Failed; the reason is carried only by the signal.
    setState(Failed);
    emit transferPartial(reason);
}

} // namespace Data
} // namespace Zelcor
