#pragma once
// The chat rooms the server lists for the user (asked of the room service), and a filter over
// them for the rooms view.

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Controllers {
class XmppChatController;
}
namespace Models {

class ChatRoomsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { NameRole = Qt::DisplayRole, JidRole = Qt::UserRole + 1 };

    explicit ChatRoomsModel(Controllers::XmppChatController* controller);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Asks the server for the list again; the rows follow the answer.
    void fetch();
    // The listed name of a room; empty when it is not listed.
    QString roomName(const QString& jid) const;
    // Rooms as they are now: JID and name.
    void update(const QList<QPair<QString, QString>>& rooms);

private:
    Controllers::XmppChatController* m_Controller;
    QList<QPair<QString, QString>> m_Rooms;
};

class ChatRoomsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ChatRoomsFilter(ChatRoomsModel* rooms, QObject* parent = nullptr);

public slots:
    void clearAndFetchRooms();

private:
    ChatRoomsModel* m_Rooms;
};

} // namespace Models
} // namespace Zelcor
