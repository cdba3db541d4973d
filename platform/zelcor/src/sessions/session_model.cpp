#include "zelcor/sessions/session_model.h"

namespace Zelcor {
namespace Sessions {

SessionModel::SessionModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int SessionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_SubSessions.size();
}

QVariant SessionModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role == SubSessionRole || role == Qt::DisplayRole)
        return QVariant::fromValue(m_SubSessions.at(index.row()));
    return QVariant();
}

QHash<int, QByteArray> SessionModel::roleNames() const
{
    return { { SubSessionRole, QByteArrayLiteral("subSession") } };
}

} // namespace Sessions
} // namespace Zelcor
