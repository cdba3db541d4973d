/*
 * Lists file transfers as a flat Qt list model, in the order they were added. Adding a transfer
 * makes the model its parent and ties the transfer's state changes to its row, so that views
 * refresh it. The unread count is not stored but counted on request, and its change signal goes
 * out from the methods here that add, mark or remove transfers.
 */
#include "zelcor/models/ft_model.h"

#include "zelcor/data/ft_adapter.h"

#include <algorithm>

namespace Zelcor {
namespace Models {

FTModel::FTModel(const QString& jid, qint64 contextId, QObject* parent)
    : QAbstractListModel(parent)
    , m_Jid(jid)
    , m_ContextId(contextId)
{ }

int FTModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Transfers.size();
}

QVariant FTModel::data(const QModelIndex& index, int role) const
{
    // Turns away an invalid, foreign or out-of-range index, so that at() below stays inside the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Data::FTAdapter* transfer = m_Transfers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return transfer->getFileName();
    case SenderRole:
        return transfer->getRemoteAddress();
    case LocalTimeRole:
        return transfer->getTime().toLocalTime();
    case UtcTimeRole:
        return transfer->getTime();
    case DirectionRole:
        return transfer->getDirection();
    case TransferRole:
        // The const method sees a const transfer, so the pointer is first raised to QObject and
        // then stripped of const, giving the plain QObject* that QML can use.
        return QVariant::fromValue(const_cast<QObject*>(static_cast<const QObject*>(transfer)));
    case AttachmentRole:
        return false;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FTModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SenderRole, "sender");
    names.insert(LocalTimeRole, "timestamp");
    names.insert(UtcTimeRole, "utcTime");
    names.insert(DirectionRole, "direction");
    names.insert(TextRole, "fileName");
    names.insert(TransferRole, "transfer");
    names.insert(AttachmentRole, "attachment");
    return names;
}

void FTModel::addTransfer(Data::FTAdapter* transfer)
{
    if (!transfer || m_Transfers.contains(transfer))
        return;
    // Through this parent link the model owns the transfer; null and already listed ones were
    // turned away before it.
    transfer->setParent(this);
    connect(transfer, &Data::FTAdapter::stateChanged, this, [this, transfer] { transferChanged(transfer); });
    const int row = m_Transfers.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Transfers.append(transfer);
    endInsertRows();
    // Sent after endInsertRows, so a listener already finds the transfer in the list and through
    // getLastFt().
    emit newFTAdded(transfer);
    if (transfer->isUnread())
        emit unreadFTCountChanged();
}

Data::FTAdapter* FTModel::getFt(const QString& id) const
{
    const auto found = std::find_if(m_Transfers.cbegin(), m_Transfers.cend(),
        [&id](const Data::FTAdapter* transfer) { return transfer->getId() == id; });
    return found == m_Transfers.cend() ? nullptr : *found;
}

Data::FTAdapter* FTModel::getLastFt() const
{
    return m_Transfers.isEmpty() ? nullptr : m_Transfers.last();
}

int FTModel::getUnreadFTCount() const
{
    return int(std::count_if(m_Transfers.cbegin(), m_Transfers.cend(),
        [](const Data::FTAdapter* transfer) { return transfer->isUnread(); }));
}

void FTModel::setFTUnread(bool unread)
{
    bool changed = false;
    for (Data::FTAdapter* transfer : qAsConst(m_Transfers)) {
        // Only a received transfer is ever unread.
        if (transfer->isIncoming() && transfer->isUnread() != unread) {
            transfer->setUnread(unread);
            changed = true;
        }
    }
    if (changed)
        emit unreadFTCountChanged();
}

void FTModel::loadTransfersFrom(int)
{ }

void FTModel::removeAllTransfers()
{
    if (m_Transfers.isEmpty())
        return;
    // Has to be read before the list is emptied, as the count is zero afterwards.
    const bool hadUnread = getUnreadFTCount() > 0;
    beginRemoveRows(QModelIndex(), 0, m_Transfers.size() - 1);
    // The copy keeps the pointers for deletion after the rows are gone; deleteLater then leaves
    // the objects alive until control returns to the event loop.
    const QList<Data::FTAdapter*> gone = m_Transfers;
    m_Transfers.clear();
    endRemoveRows();
    for (Data::FTAdapter* transfer : gone)
        transfer->deleteLater();
    if (hadUnread)
        emit unreadFTCountChanged();
}

void FTModel::transferChanged(Data::FTAdapter* transfer)
{
    const int row = m_Transfers.indexOf(transfer);
    // A removed transfer can still signal while it waits for deletion; indexOf then gives -1 and
    // no row is reported.
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace Models
} // namespace Zelcor
