/*
 * Shows the sub-sessions to Qt views as a flat list in the order they were added. Each added
 * sub-session is watched through two signals: a state change refreshes its row, and its
 * destruction removes it. Both find the row by comparing pointers.
 */
#include "zelcor/sessions/session_model.h"

#include "zelcor/sessions/sub_session.h"

namespace Zelcor {
namespace Sessions {

SessionModel::SessionModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void SessionModel::addSubSession(SubSession* subSession)
{
    // A second entry for the same sub-session would also connect its signals twice.
    if (!subSession || m_SubSessions.contains(subSession))
        return;
    // The new row's number is the size before the append: with two rows present it is 2, as first
    // and last.
    beginInsertRows(QModelIndex(), m_SubSessions.size(), m_SubSessions.size());
    m_SubSessions.append(subSession);
    endInsertRows();
    connect(subSession, &SubSession::stateChanged, this, [this](const SubSession* changed) {
        // Looked up on each signal, because removing an earlier row shifts those after it.
        const int row = rowOf(changed);
        // The display text contains the state, so it changes along with StateRole.
        if (row >= 0)
            emit dataChanged(index(row), index(row), { Qt::DisplayRole, StateRole });
    });
    connect(subSession, &QObject::destroyed, this, &SessionModel::removeSubSession);
}

void SessionModel::removeSubSession(QObject* subSession)
{
    // The object may be half destroyed here, so its address is compared and nothing is called on
    // it.
    const int row = rowOf(subSession);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_SubSessions.removeAt(row);
    endRemoveRows();
}

int SessionModel::rowOf(const QObject* subSession) const
{
    for (int row = 0; row < m_SubSessions.size(); ++row) {
        if (m_SubSessions.at(row) == subSession)
            return row;
    }
    return -1;
}

int SessionModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : m_SubSessions.size();
}

QVariant SessionModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // A sub-session being destroyed has left QObject's part only; read it as a QObject until
    // the destroyed signal removes the row.
    auto* subSession = qobject_cast<SubSession*>(m_SubSessions.at(index.row()));
    switch (role) {
    case SubSessionRole:
        return QVariant::fromValue(m_SubSessions.at(index.row()));
    case StateRole:
        return subSession ? QVariant(int(subSession->getState())) : QVariant();
    case TypeRole:
        return subSession ? QVariant(int(subSession->getType())) : QVariant();
    case Qt::DisplayRole:
        return subSession ? SubSession::enumToString(subSession->getType()) + QStringLiteral(": ")
                + SubSession::enumToString(subSession->getState())
                          : QVariant();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SessionModel::roleNames() const
{
    // This replaces Qt's default names, so Qt::DisplayRole cannot be reached by name.
    return { { SubSessionRole, QByteArrayLiteral("subSession") }, { StateRole, QByteArrayLiteral("state") },
        { TypeRole, QByteArrayLiteral("type") } };
}

} // namespace Sessions
} // namespace Zelcor
