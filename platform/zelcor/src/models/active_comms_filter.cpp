#include "zelcor/models/active_comms_filter.h"

#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/active_comms_model.h"

namespace Zelcor {
namespace Models {

ActiveCommsFilter::ActiveCommsFilter(bool callsFirst, bool meetings, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_CallsFirst(callsFirst)
    , m_Meetings(meetings)
{
    setDynamicSortFilter(true);
    sort(0, Qt::DescendingOrder);
}

bool ActiveCommsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const uint state = index.data(ActiveCommsModel::StateRole).toUInt();
    if (state == Controllers::CommunicationSession::None)
        return false;
    // Meetings are the sessions titled as rooms (personal rooms, own or joined) and live meetings;
    // everything else is a call or chat of the other list.
    const auto* session = qobject_cast<const Controllers::CommunicationSession*>(
        index.data(ActiveCommsModel::SessionRole).value<QObject*>());
    const bool meeting
        = (state & Controllers::CommunicationSession::Room) || (session && session->isLiveMeetingSession());
    return meeting == m_Meetings;
}

bool ActiveCommsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Sorted descending: "less" is what comes lower in the list.
    if (m_CallsFirst) {
        const bool leftCall
            = left.data(ActiveCommsModel::StateRole).toUInt() & Controllers::CommunicationSession::CallState;
        const bool rightCall
            = right.data(ActiveCommsModel::StateRole).toUInt() & Controllers::CommunicationSession::CallState;
        if (leftCall != rightCall)
            return rightCall;
    }
    return left.data(ActiveCommsModel::SequenceRole).toInt() < right.data(ActiveCommsModel::SequenceRole).toInt();
}

} // namespace Models
} // namespace Zelcor
