#pragma once
// Every communication session's UI data, in the order the sessions began.

#include <QAbstractListModel>
#include <QList>

namespace Utils {
class CommunicationSessionUiData;
}

namespace Models {

class CommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { CommsSessionUiDataRole = Qt::UserRole + 111 };

    explicit CommunicationsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addCommunication(Utils::CommunicationSessionUiData* uiData);
    // Logs and changes nothing for UI data that is not in the model.
    void removeCommunication(Utils::CommunicationSessionUiData* uiData);

private:
    QList<Utils::CommunicationSessionUiData*> m_Communications;
};

} // namespace Models
