/*
 * Lists a controller's communication sessions, one row each, in the order they were added.
 * Sessions reach add() from the controller's current list and its sessionCreated signal, and leave
 * through remove(), on sessionDestroyed or when the object itself is destroyed. In between, a
 * session's signals lead to changed(), which announces its row. A row keeps the session both as a
 * guarded pointer for reading and as a plain key for comparing, so it can still be found once the
 * object is gone.
 */
#include "zelcor/models/active_comms_model.h"

#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

namespace Zelcor {
namespace Models {

using Controllers::CommunicationSession;

ActiveCommsModel::ActiveCommsModel(Controllers::CommsSessionController* controller, QObject* parent)
    : QAbstractListModel(parent)
{
    if (!controller)
        return;
    for (CommunicationSession* session : controller->commsList())
        add(session);
    connect(controller, &Controllers::CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* session) { add(session); });
    connect(controller, &Controllers::CommsSessionController::sessionDestroyed, this, &ActiveCommsModel::remove);
}

int ActiveCommsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rows.size();
}

namespace {
// The item type of an active communication among the core's list rows.
constexpr int ActiveCommunicationItem = 2;
} // namespace

QVariant ActiveCommsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row& row = m_Rows.at(index.row());
    CommunicationSession* session = row.session.data();
    // The guarded pointer is null once the session is destroyed; until its row is removed, such a
    // row answers with empty values.
    if (!session)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return displayName(session);
    case SessionRole:
        return QVariant::fromValue<QObject*>(session);
    case ItemTypeRole:
        return ActiveCommunicationItem;
    case StateRole:
        return session->getState();
    case CallStateRole:
        return session->getCall() ? session->getCall()->getCallState() : 0;
    case SequenceRole:
        return row.sequence;
    case IncomingRole:
        return session->isIncoming();
    default:
        return QVariant();
    }
}

QString ActiveCommsModel::displayName(const CommunicationSession* session)
{
    // A room is listed by its name (or what its chat goes by), not by its address.
    const Controllers::ChatInterface* chat = session->getChatInterface();
    if (chat && chat->isMultiUserRoom() && !session->isMyRoomSession() && !chat->getTitle().isEmpty())
        return chat->getTitle();
    if (session->getContact() && !session->getContact()->displayName().isEmpty())
        return session->getContact()->displayName();
    return session->uri();
}

QHash<int, QByteArray> ActiveCommsModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { SessionRole, "session" }, { ItemTypeRole, "itemType" },
        { StateRole, "state" }, { CallStateRole, "callState" }, { SequenceRole, "sequence" },
        { IncomingRole, "incoming" } };
}

int ActiveCommsModel::rowOf(const CommunicationSession* session) const
{
    for (int i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows.at(i).key == session)
            return i;
    }
    return -1;
}

void ActiveCommsModel::add(CommunicationSession* session)
{
    // A session that is already listed keeps its row and its connections; adding it a second time
    // changes nothing.
    if (!session || rowOf(session) >= 0)
        return;
    beginInsertRows(QModelIndex(), m_Rows.size(), m_Rows.size());
    // Sequence numbers are not closed up after a removal: with 4, 5 and 6, removing 5 leaves 4 and
    // 6, and the next session gets 7. ActiveCommsFilter sorts by them.
    m_Rows.append({ session, session, m_NextSequence++ });
    endInsertRows();
    connect(session, &CommunicationSession::stateChanged, this, [this, session] { changed(session); });
    connect(session, &CommunicationSession::contactChanged, this, [this, session] { changed(session); });
    connect(session, &CommunicationSession::callStateChanged, this, [this, session] { changed(session); });
    connect(session, &CommunicationSession::chatChanged, this, [this, session] { followChat(session); });
    // chatChanged is connected too late to tell of a chat the session already has.
    followChat(session);
    connect(session, &CommunicationSession::opened, this, [this, session] {
        const int row = rowOf(session);
        if (row >= 0)
            emit selectActiveSession(row);
    });
    // By the time destroyed is emitted the guarded pointers are cleared, and remove() uses the
    // address just to compare it with the row keys.
    connect(session, &QObject::destroyed, this, [this, session] { remove(session); });
    emit countChanged();
}

void ActiveCommsModel::remove(CommunicationSession* session)
{
    const int row = rowOf(session);
    if (row < 0)
        return;
    // A session that lives on must be cut off here, or its later signals would still call in, and
    // adding it again would connect it twice.
    if (CommunicationSession* alive = m_Rows.at(row).session.data())
        disconnect(alive, nullptr, this, nullptr);
    beginRemoveRows(QModelIndex(), row, row);
    m_Rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void ActiveCommsModel::followChat(CommunicationSession* session)
{
    changed(session);
    if (Controllers::ChatInterface* chat = session->getChatInterface())
        connect(
            chat, &Controllers::ChatInterface::subjectChanged, this, [this, session] { changed(session); },
            Qt::UniqueConnection);
}

void ActiveCommsModel::changed(CommunicationSession* session)
{
    // Row numbers shift as sessions leave, so the row is looked up at each signal. Without a list
    // of roles, dataChanged makes views reread all of them.
    const int row = rowOf(session);
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace Models
} // namespace Zelcor
