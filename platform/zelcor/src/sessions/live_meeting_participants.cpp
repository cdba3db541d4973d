/*
 * Shows a meeting's participants as a flat Qt list model and keeps the rows in step with the
 * objects. The model holds plain pointers that it does not own: append subscribes to each
 * participant's signals, changes come back through rowChanged, and a participant about to be
 * destroyed removes its own row.
 */
#include "zelcor/sessions/live_meeting_participants.h"

#include "zelcor/sessions/live_meeting_participant.h"

namespace Zelcor {
namespace Sessions {

LiveMeetingParticipants::LiveMeetingParticipants(QObject* parent)
    : QAbstractListModel(parent)
{ }

int LiveMeetingParticipants::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : m_Participants.size();
}

QVariant LiveMeetingParticipants::data(const QModelIndex& index, int role) const
{
    // Refuses an index that is invalid, out of range, from another model or below a parent, which
    // keeps at() within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const LiveMeetingParticipant* participant = m_Participants.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return participant->getName();
    case IdRole:
        return participant->getId();
    case OwnerRole:
        return participant->isOwner();
    case MutedRole:
        return participant->isMuted();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LiveMeetingParticipants::roleNames() const
{
    // Starts from the base names, so the name shown under Qt::DisplayRole stays reachable as
    // "display".
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "participantId");
    names.insert(OwnerRole, "isOwner");
    names.insert(MutedRole, "muted");
    return names;
}

void LiveMeetingParticipants::append(LiveMeetingParticipant* participant)
{
    // A second append of the same participant would give it two rows and double connections.
    if (!participant || m_Participants.contains(participant))
        return;
    // First and last are the same new row: with 3 participants it is row 3. The list may change
    // only between the begin and end calls.
    beginInsertRows(QModelIndex(), m_Participants.size(), m_Participants.size());
    m_Participants.append(participant);
    endInsertRows();
    connect(participant, &LiveMeetingParticipant::nameChanged, this, [this, participant] { rowChanged(participant); });
    connect(participant, &LiveMeetingParticipant::mutedChanged, this, [this, participant] { rowChanged(participant); });
    // Without this the list would keep a pointer to a deleted participant.
    connect(
        participant, &LiveMeetingParticipant::aboutToBeDestroyed, this, [this, participant] { remove(participant); });
    emit countChanged();
}

// Takes the row out but leaves the object alive; deleting it is up to the caller.
void LiveMeetingParticipants::remove(LiveMeetingParticipant* participant)
{
    const int row = m_Participants.indexOf(participant);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Participants.removeAt(row);
    endRemoveRows();
    // A removed participant's later changes, and its destruction, no longer reach this model.
    disconnect(participant, nullptr, this, nullptr);
    emit countChanged();
}

LiveMeetingParticipant* LiveMeetingParticipants::find(const QString& id) const
{
    for (LiveMeetingParticipant* participant : m_Participants) {
        if (participant->getId() == id)
            return participant;
    }
    return nullptr;
}

void LiveMeetingParticipants::rowChanged(LiveMeetingParticipant* participant)
{
    // Looked up at each change, because earlier removals shift the rows.
    const int row = m_Participants.indexOf(participant);
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace Sessions
} // namespace Zelcor
