#pragma once
// The account's chat rooms as group chats of the "To" field's search results: the rows of the
// room list with the roles of a conversation with several people (GroupMessagingModel), no peers,
// and as each row's object an entry that names the room.

#include <QHash>
#include <QIdentityProxyModel>

namespace Zelcor {
namespace Models {

class ChatRoomsModel;
class GroupChatEntry;

class GroupChatRoomsModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit GroupChatRoomsModel(ChatRoomsModel* rooms, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QObject* entryOf(const QString& roomJid, const QString& name) const;

    mutable QHash<QString, GroupChatEntry*> m_Entries;
};

} // namespace Models
} // namespace Zelcor
