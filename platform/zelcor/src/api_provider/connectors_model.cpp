/*
 * Lists the connected connectors as a flat Qt model, with one row for each client id. The model
 * owns the connectors it has accepted and turns their state changes into dataChanged. Callers look
 * connectors up by client id, since row numbers shift when an earlier row is removed.
 */
#include "zelcor/api_provider/connectors_model.h"

#include "zelcor/api_provider/connector_data.h"

namespace Zelcor {
namespace ApiProvider {

ConnectorsModel::ConnectorsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int ConnectorsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Connectors.size();
}

QVariant ConnectorsModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes and rows out of range, so at() below cannot go past the end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    ConnectorData* connector = m_Connectors.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return connector->name();
    case ModelDataRole:
    case ConnectorRole:
        return QVariant::fromValue<QObject*>(connector);
    case ConnectorDataRole:
        return QVariant::fromValue(connector);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ConnectorsModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { ModelDataRole, "modelData" }, { ConnectorRole, "connector" } };
}

int ConnectorsModel::rowOf(int clientId) const
{
    for (int row = 0; row < m_Connectors.size(); ++row) {
        if (m_Connectors.at(row)->clientId() == clientId)
            return row;
    }
    return -1;
}

ConnectorData* ConnectorsModel::connector(int clientId) const
{
    const int row = rowOf(clientId);
    return row < 0 ? nullptr : m_Connectors.at(row);
}

bool ConnectorsModel::addConnector(ConnectorData* connector)
{
    if (!connector || rowOf(connector->clientId()) >= 0)
        return false;
    // Ownership passes only here, after the checks: when false is returned the caller still has to
    // delete the connector.
    connector->setParent(this);
    // First and last are the same new row: with three connectors present, row 3 is inserted.
    beginInsertRows(QModelIndex(), m_Connectors.size(), m_Connectors.size());
    m_Connectors.append(connector);
    endInsertRows();
    connect(connector, &ConnectorData::stateChanged, this, [this, connector] {
        // The row is looked up when the signal arrives, because removals may have moved the
        // connector since it was added.
        const QModelIndex changed = index(m_Connectors.indexOf(connector));
        emit dataChanged(changed, changed, { ConnectorRole });
    });
    return true;
}

bool ConnectorsModel::removeConnector(int clientId)
{
    const int row = rowOf(clientId);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    ConnectorData* connector = m_Connectors.takeAt(row);
    endRemoveRows();
    // Deletion waits for the event loop, so a slot of the connector that is still running does not
    // lose its object.
    connector->deleteLater();
    return true;
}

} // namespace ApiProvider
} // namespace Zelcor
