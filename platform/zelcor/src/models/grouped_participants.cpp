/*
 * Orders the participants of a session with joined ones first and pending ones after, and keeps a
 * flag telling whether anyone is pending. The source's pending role drives the order, the group
 * role and the flag alike.
 */
#include "zelcor/models/grouped_participants.h"

#include "zelcor/models/comms_session_participants.h"

namespace Zelcor {
namespace Models {

GroupedParticipants::GroupedParticipants(
    CommsSessionParticipants* participants, const Configuration::Config* config, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    Q_UNUSED(config)
    setSourceModel(participants);
    setDynamicSortFilter(true);
    sort(0);
    // These are the proxy's own signals, not the source's, so its rows are already up to date when
    // updatePending counts them.
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, signal, this, &GroupedParticipants::updatePending);
    connect(this, &QAbstractItemModel::dataChanged, this, &GroupedParticipants::updatePending);
    connect(this, &QAbstractItemModel::modelReset, this, &GroupedParticipants::updatePending);
    // The source may have had rows before the connections were made, so the flag is worked out
    // once here.
    updatePending();
}

QVariant GroupedParticipants::data(const QModelIndex& index, int role) const
{
    if (role == GroupRole)
        return QSortFilterProxyModel::data(index, CommsSessionParticipants::PendingRole).toBool() ? Pending : Joined;
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> GroupedParticipants::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(GroupRole, "group");
    return names;
}

bool GroupedParticipants::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftPending = left.data(CommsSessionParticipants::PendingRole).toBool();
    const bool rightPending = right.data(CommsSessionParticipants::PendingRole).toBool();
    // Joined sorts before pending, and within a group the source row decides: source rows 0
    // pending, 1 joined, 2 pending come out as 1, 0, 2.
    if (leftPending != rightPending)
        return !leftPending;
    return left.row() < right.row();
}

void GroupedParticipants::updatePending()
{
    bool pending = false;
    // Stops at the first pending row, since one is enough.
    for (int row = 0; row < rowCount() && !pending; ++row)
        pending = data(index(row, 0), GroupRole).toInt() == Pending;
    if (pending == m_HasPending)
        return;
    m_HasPending = pending;
    emit hasPendingParticipantsChanged();
}

} // namespace Models
} // namespace Zelcor
