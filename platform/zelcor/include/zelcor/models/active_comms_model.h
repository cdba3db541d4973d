#pragma once
// The open communication sessions of the controller, one row each, newest last. Rows come and go
// as sessions are created and let go; a change inside a session changes its row.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Models {

class ActiveCommsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        SessionRole = 340, // the session (QObject*), as the selection handlers read it
        ItemTypeRole = 316, // 2: every row is an active communication the lists may select
        StateRole = Qt::UserRole + 1,
        CallStateRole,
        SequenceRole, // the order sessions came in
        IncomingRole,
    };
    Q_ENUM(Role)

    explicit ActiveCommsModel(Controllers::CommsSessionController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // A session's call was answered: the views select it.
    void selectActiveSession(int row);

private:
    struct Row
    {
        QPointer<Controllers::CommunicationSession> session;
        const Controllers::CommunicationSession* key; // identity, also while it is destroyed
        int sequence;
    };
    void add(Controllers::CommunicationSession* session);
    void remove(Controllers::CommunicationSession* session);
    int rowOf(const Controllers::CommunicationSession* session) const;
    void changed(Controllers::CommunicationSession* session);
    void followChat(Controllers::CommunicationSession* session);
    static QString displayName(const Controllers::CommunicationSession* session);

    QList<Row> m_Rows;
    int m_NextSequence = 0;
};

} // namespace Models
} // namespace Zelcor
