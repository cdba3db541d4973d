#pragma once
// The file transfers of one conversation, oldest first.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Data {
class FTAdapter;
}
namespace Models {

class FTModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        SenderRole = 288,
        LocalTimeRole = 289,
        UtcTimeRole = 290,
        DirectionRole = 293, // 0 incoming, 1 outgoing
        TextRole = 312, // the file name
        TransferRole = 336, // the Data::FTAdapter
        AttachmentRole = 337 // a file sent along with a message; never here
    };

    FTModel(const QString& jid, qint64 contextId, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString getJid() const { return m_Jid; }
    qint64 getContextId() const { return m_ContextId; }
    // Takes the transfer (as its parent) and appends it.
    void addTransfer(Data::FTAdapter* transfer);
    // Null when there is none with that id.
    Data::FTAdapter* getFt(const QString& id) const;
    Data::FTAdapter* getLastFt() const;
    int getUnreadFTCount() const;
    void setFTUnread(bool unread);
    // Transfers live as long as the session; older ones are not kept, so there is nothing to load.
    void loadTransfersFrom(int age);
    void removeAllTransfers();
    void deleteHistory() { removeAllTransfers(); }

signals:
    void newFTAdded(Zelcor::Data::FTAdapter* transfer);
    void unreadFTCountChanged();

private:
    void transferChanged(Data::FTAdapter* transfer);

    QString m_Jid;
    qint64 m_ContextId;
    QList<Data::FTAdapter*> m_Transfers;
};

} // namespace Models
} // namespace Zelcor
