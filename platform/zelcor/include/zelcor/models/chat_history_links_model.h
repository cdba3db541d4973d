#pragma once
// The links above a chat that choose how far back its history shows: one row per age, from
// today to everything, each with its name.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Databases {
class Comms;
}
namespace Models {

class ChatHistoryLinksModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { AgeRole = Qt::UserRole + 1, NameRole };

    // `contextId` and `ftContextId` name the conversation's messages and transfers in the store
    // (-1: none). With `retentionDays` above 0 the server keeps no older messages, so no link
    // reaches further back than that (but "All").
    ChatHistoryLinksModel(qint64 contextId, qint64 ftContextId, bool roomTransfers, Databases::Comms* database,
        int retentionDays, bool initialize, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    qint64 messageContextId() const { return m_ContextId; }
    void setMessageContextId(qint64 contextId) { m_ContextId = contextId; }
    // Offers the links the retention allows.
    Q_INVOKABLE void initializeLinks();

private:
    qint64 m_ContextId;
    qint64 m_FtContextId;
    QPointer<Databases::Comms> m_Database;
    int m_RetentionDays;
    QList<int> m_Ages; // HistoryLink values, one per row
};

} // namespace Models
} // namespace Zelcor
