/*
 * Presents a session's participants without the user, and adds to each row marks telling whether
 * the participant is in the call, owns the room and takes part in the web share. Rows come from
 * the session's participant model through the proxy, while the marks are computed on demand from
 * the participant and the session. Since the marks depend on session state that the source model
 * does not report, session signals are turned into data changes for all rows.
 */
#include "zelcor/models/conference_room_participants.h"

#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/webcollab/webcollab_new.h"

namespace Zelcor {
namespace Models {

ConferenceRoomParticipants::ConferenceRoomParticipants(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

void ConferenceRoomParticipants::setSession(Controllers::CommunicationSession* session)
{
    if (session == m_Session)
        return;
    if (m_Session) {
        // Drops every connection from the old session to this proxy, including the lambda on its
        // destruction. The participants are a separate sender and need their own disconnect.
        disconnect(m_Session, nullptr, this, nullptr);
        disconnect(m_Session->getParticipants(), &CommsSessionParticipants::hasOwnerChanged, this,
            &ConferenceRoomParticipants::hasOwnerChanged);
    }
    // The session is stored before the source is swapped, because resetting the source lets views
    // read marks that depend on it. The owner signal follows the swap, since hasOwner() asks the
    // source model.
    m_Session = session;
    setSourceModel(session ? session->getParticipants() : nullptr);
    emit hasOwnerChanged();
    if (!session)
        return;
    connect(session->getParticipants(), &CommsSessionParticipants::hasOwnerChanged, this,
        &ConferenceRoomParticipants::hasOwnerChanged);
    for (auto change : { &Controllers::CommunicationSession::callChanged,
             &Controllers::CommunicationSession::stateChanged, &Controllers::CommunicationSession::webCollabChanged })
        connect(session, change, this, &ConferenceRoomParticipants::refreshMarks);
    // The participants model comes from the session, so the proxy lets go of it when the session
    // is destroyed.
    connect(session, &QObject::destroyed, this, [this] { setSourceModel(nullptr); });
}

// Asks the unfiltered source, so the user counts as an owner too although the user's row is hidden
// here.
bool ConferenceRoomParticipants::hasOwner() const
{
    const auto* participants = qobject_cast<const CommsSessionParticipants*>(sourceModel());
    return participants && participants->hasOwner();
}

bool ConferenceRoomParticipants::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return !index.data(CommsSessionParticipants::OwnRole).toBool();
}

// Two roles are answered here and the rest pass through to the source. The participant role gives
// a map of marks here, where the source gives the object itself.
QVariant ConferenceRoomParticipants::data(const QModelIndex& index, int role) const
{
    if (role != ContactRole && role != ParticipantRole)
        return QSortFilterProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const auto* participant = qobject_cast<Data::CommsSessionParticipant*>(
        mapToSource(index).data(CommsSessionParticipants::ParticipantRole).value<QObject*>());
    if (!participant)
        return QVariant();
    if (role == ContactRole)
        return QVariant::fromValue<QObject*>(participant->getContact());

    // A joined participant is in the session's call and, while the session shares, in its share.
    const bool joined = !participant->isPending();
    const auto* share = m_Session ? qobject_cast<Webcollab::WebcollabNew*>(m_Session->getWebCollab()) : nullptr;
    // A pending participant is never marked as sharing, and a web collaboration in state None
    // counts as no share, which leaves the state mark at 0.
    const bool inShare = joined && share && share->getState() != Webcollab::WebcollabNew::None;
    return QVariantMap { { QStringLiteral("inCall"), joined && participant->inCall() },
        { QStringLiteral("isOwner"),
            participant->getCallParticipantRole() == Data::CommsSessionParticipant::Moderator },
        { QStringLiteral("state"), inShare ? int(Data::CommsSessionParticipant::Webcollab) : 0 } };
}

QHash<int, QByteArray> ConferenceRoomParticipants::roleNames() const
{
    // The source's own rows of these names give way to this model's.
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    // Without the removals two role numbers would carry the same name, and a view looking roles up
    // by name could get the source's.
    names.remove(CommsSessionParticipants::ParticipantRole);
    names.remove(CommsSessionParticipants::ContactRole);
    names.insert(ContactRole, "contact");
    names.insert(ParticipantRole, "participant");
    return names;
}

// Only the marks are announced as changed. An empty model has no valid first and last index to
// report, hence the check.
void ConferenceRoomParticipants::refreshMarks()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { ParticipantRole });
}

} // namespace Models
} // namespace Zelcor
