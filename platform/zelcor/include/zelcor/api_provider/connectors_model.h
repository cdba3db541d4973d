#pragma once
// The add-in connectors that reached the local interface, one row each, in arrival order.
// Roles "modelData" and "connector" (and role 355, which the settings page reads) hold the row's
// ConnectorData; the display role its name.

#include <QAbstractListModel>
#include <QList>

namespace Zelcor {
namespace ApiProvider {

class ConnectorData;

class ConnectorsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { ModelDataRole = Qt::UserRole + 1, ConnectorRole, ConnectorDataRole = 355 };

    explicit ConnectorsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The connector of a client id; null when none.
    ConnectorData* connector(int clientId) const;
    // Takes ownership; a client id already listed is refused (false).
    bool addConnector(ConnectorData* connector);
    bool removeConnector(int clientId);

private:
    int rowOf(int clientId) const;

    QList<ConnectorData*> m_Connectors;
};

} // namespace ApiProvider
} // namespace Zelcor
