/*
 * Lists pointers to session UI data and hands each out through a single role. The model neither
 * creates nor deletes the objects, so an entry must be removed before its object goes away.
 */
#include "Models/communications_model.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/app_logging.h"

namespace Models {

CommunicationsModel::CommunicationsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int CommunicationsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Communications.size();
}

QVariant CommunicationsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, so the range test covers it as well.
    if (index.row() < 0 || index.row() >= m_Communications.size() || role != CommsSessionUiDataRole)
        return QVariant();
    return QVariant::fromValue(m_Communications.at(index.row()));
}

QHash<int, QByteArray> CommunicationsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CommsSessionUiDataRole, "commsSessionUiData");
    return names;
}

void CommunicationsModel::addCommunication(Utils::CommunicationSessionUiData* uiData)
{
    ASSERT_RETURN(uiData);
    // New entries go to the end, and one added twice gets two rows.
    const int row = m_Communications.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Communications.append(uiData);
    endInsertRows();
}

void CommunicationsModel::removeCommunication(Utils::CommunicationSessionUiData* uiData)
{
    int row = m_Communications.indexOf(uiData);
    ASSERT_RETURN(row >= 0);
    // Each occurrence is announced on its own, so views never see rows vanish unannounced.
    for (; row >= 0; row = m_Communications.indexOf(uiData)) {
        beginRemoveRows(QModelIndex(), row, row);
        m_Communications.removeAt(row);
        endRemoveRows();
    }
}

} // namespace Models
