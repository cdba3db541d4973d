/*
 * Holds the participants of a session as a list model that creates, owns and deletes its
 * participant objects. The user's own entry, once set, sits at row 0 and the remote ones follow,
 * which the methods that replace or add entries rely on. New entries go through one insertion path
 * that also subscribes to the participant's changes, so a later change finds its way back to the
 * right row. Addresses identify participants and are compared without regard to case.
 */
#include "zelcor/models/comms_session_participants.h"

#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/data/comms_session_participant.h"

namespace Zelcor {
namespace Models {
namespace {

// Shared by every instance of the model and not owned here; it is null until setStringProvider()
// is called.
Utils::StringProvider* provider = nullptr;

} // namespace

CommsSessionParticipants::CommsSessionParticipants(QObject* parent)
    : QAbstractListModel(parent)
{ }

void CommsSessionParticipants::setStringProvider(Utils::StringProvider* stringProvider)
{
    provider = stringProvider;
}

Utils::StringProvider* CommsSessionParticipants::stringProvider()
{
    return provider;
}

int CommsSessionParticipants::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Participants.size();
}

QVariant CommsSessionParticipants::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    Data::CommsSessionParticipant* participant = m_Participants.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return participant->name();
    // Both roles hand out the same object, but only ParticipantRole gets a name in roleNames().
    case ParticipantRole:
    case ParticipantObjectRole:
        return QVariant::fromValue<QObject*>(participant);
    case AddressRole:
        return participant->address();
    case OwnRole:
        return participant->isOwnParticipant();
    case PendingRole:
        return participant->isPending();
    case ContactRole:
        return QVariant::fromValue<QObject*>(participant->getContact());
    case CallRoleRole:
        return participant->getCallParticipantRole();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CommsSessionParticipants::roleNames() const
{
    return { { ParticipantRole, "participant" }, { NameRole, "name" }, { AddressRole, "address" }, { OwnRole, "own" },
        { PendingRole, "pending" }, { ContactRole, "contact" }, { CallRoleRole, "callRole" } };
}

// The result follows the order of the ids, not of the rows. Ids that match nobody are skipped and
// a repeated id repeats its participant, so ids 7, 3, 7 give three entries if both are present.
// The pointers stay owned by the model and die when the participant is removed.
QList<Data::CommsSessionParticipant*> CommsSessionParticipants::getParticipants(const QList<int>& ids) const
{
    QList<Data::CommsSessionParticipant*> chosen;
    for (const int id : ids) {
        for (Data::CommsSessionParticipant* participant : m_Participants) {
            if (participant->getId() == id) {
                chosen << participant;
                break;
            }
        }
    }
    return chosen;
}

QList<Data::CommsSessionParticipant*> CommsSessionParticipants::getParticipantsExcludeSelf() const
{
    QList<Data::CommsSessionParticipant*> others;
    for (Data::CommsSessionParticipant* participant : m_Participants) {
        if (!participant->isOwnParticipant())
            others << participant;
    }
    return others;
}

// Gives null until setOwnParticipant() has been called, so callers have to check.
Data::CommsSessionParticipant* CommsSessionParticipants::getOwnParticipant() const
{
    for (Data::CommsSessionParticipant* participant : m_Participants) {
        if (participant->isOwnParticipant())
            return participant;
    }
    return nullptr;
}

void CommsSessionParticipants::setCallActionsHandler(Communications::CallActionsHandler* handler)
{
    if (m_CallActionsHandler == handler)
        return;
    m_CallActionsHandler = handler;
    emit callActionsHandlerChanged();
}

// The owner is whoever has the Moderator call role, and the user's own entry counts as well.
bool CommsSessionParticipants::hasOwner() const
{
    for (const Data::CommsSessionParticipant* participant : m_Participants) {
        if (participant->getCallParticipantRole() == Data::CommsSessionParticipant::Moderator)
            return true;
    }
    return false;
}

int CommsSessionParticipants::remoteCount() const
{
    int count = 0;
    for (const Data::CommsSessionParticipant* participant : m_Participants)
        count += participant->isOwnParticipant() ? 0 : 1;
    return count;
}

int CommsSessionParticipants::indexOf(const QString& address) const
{
    for (int row = 0; row < m_Participants.size(); ++row) {
        if (m_Participants.at(row)->address().compare(address, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// The caller picks the row and must keep the user's entry at row 0. The model has to be the
// participant's parent or otherwise see to its deletion, since the list holds plain pointers.
void CommsSessionParticipants::insert(int row, Data::CommsSessionParticipant* participant)
{
    beginInsertRows(QModelIndex(), row, row);
    m_Participants.insert(row, participant);
    endInsertRows();
    // The lambda keeps the participant and not its row, because rows shift with later insertions
    // and removals. Qt drops the connection when either the participant or the model is destroyed.
    connect(
        participant, &Data::CommsSessionParticipant::changed, this, [this, participant] { rowChanged(participant); });
    emit participantsCountChanged();
}

void CommsSessionParticipants::rowChanged(Data::CommsSessionParticipant* participant)
{
    // The row is looked up at the time of the change: a participant added at row 0 moves to row 1
    // once the user's entry is put before it.
    const int row = m_Participants.indexOf(participant);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row));
    // The name signal goes out on every change of a participant with a contact, whether or not the
    // name is what changed. Participants without a contact have no id to report and are left out.
    const Contacts::IContact* contact = participant->getContact();
    if (contact)
        emit participantNameChanged(contact->id(), participant->name());
}

// Only the first call has an effect: later ones return early, even with another address or name.
void CommsSessionParticipants::setOwnParticipant(const QString& address, const QString& name)
{
    if (!m_Participants.isEmpty() && m_Participants.first()->isOwnParticipant())
        return;
    insert(0, new Data::CommsSessionParticipant(address, name, nullptr, true, this));
}

// Replaces the first remote participant and leaves further ones alone. With the user at row 0 and
// remote A and B behind, A at row 1 is deleted and the new party takes row 1, while B stays at row
// 2. A null contact with an empty address only removes.
void CommsSessionParticipants::setRemoteParty(Contacts::IContact* contact, const QString& address, const QString& name)
{
    const int first = !m_Participants.isEmpty() && m_Participants.first()->isOwnParticipant() ? 1 : 0;
    if (first < m_Participants.size()) {
        beginRemoveRows(QModelIndex(), first, first);
        delete m_Participants.takeAt(first);
        endRemoveRows();
    }
    // insert() reports the new count itself, so a replacement emits the signal once; the other
    // branch has to emit it for a plain removal.
    if (contact || !address.isEmpty())
        insert(first, new Data::CommsSessionParticipant(address, name, contact, false, this));
    else
        emit participantsCountChanged();
}

// Returns null, and creates nothing, for an empty address or one already listed, the user's own
// included. The returned participant belongs to the model.
Data::CommsSessionParticipant* CommsSessionParticipants::addParticipant(
    const QString& address, const QString& name, Contacts::IContact* contact, bool pending)
{
    if (address.isEmpty() || indexOf(address) >= 0)
        return nullptr;
    auto* participant = new Data::CommsSessionParticipant(address, name, contact, false, this);
    // Set before insert() so that views see the row with its pending state from the start.
    participant->setPending(pending);
    insert(m_Participants.size(), participant);
    return participant;
}

// True means that the address is listed, even if the participant had joined before. Nothing is
// emitted here: the row is refreshed through the participant's changed signal.
bool CommsSessionParticipants::setJoined(const QString& address)
{
    const int row = indexOf(address);
    if (row < 0)
        return false;
    m_Participants.at(row)->setPending(false);
    return true;
}

// The user's own entry is refused, which keeps row 0 as the other methods expect it.
bool CommsSessionParticipants::removeParticipant(const QString& address)
{
    const int row = indexOf(address);
    if (row < 0 || m_Participants.at(row)->isOwnParticipant())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    delete m_Participants.takeAt(row);
    endRemoveRows();
    emit participantsCountChanged();
    return true;
}

} // namespace Models
} // namespace Zelcor
