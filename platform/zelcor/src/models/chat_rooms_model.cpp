/*
 * Keeps chat rooms as pairs of address and name for views, and puts a proxy on top that sorts and
 * filters them without regard to case. A fetch only passes the request to the controller; the rows
 * change when update() is handed a list. That list is merged row by row instead of resetting the
 * model, so rooms that stay keep their rows' identity in the views.
 */
#include "zelcor/models/chat_rooms_model.h"

#include "zelcor/controllers/xmpp_chat_controller.h"

#include <algorithm>

namespace Zelcor {
namespace Models {

ChatRoomsModel::ChatRoomsModel(Controllers::XmppChatController* controller)
    : QAbstractListModel(controller)
    , m_Controller(controller)
{ }

int ChatRoomsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rooms.size();
}

QVariant ChatRoomsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role == NameRole)
        return m_Rooms.at(index.row()).second;
    if (role == JidRole)
        return m_Rooms.at(index.row()).first;
    return QVariant();
}

QHash<int, QByteArray> ChatRoomsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(JidRole, "jid");
    return names;
}

void ChatRoomsModel::fetch()
{
    m_Controller->requestRoomList();
}

// An address that is not listed gives an empty string, which a caller cannot tell from a listed
// room with an empty name.
QString ChatRoomsModel::roomName(const QString& jid) const
{
    for (const auto& room : m_Rooms) {
        if (room.first == jid)
            return room.second;
    }
    return QString();
}

// The given list is complete: rooms missing from it are dropped, and an empty list empties the
// model. With a, b, c shown and a, c, d given, b leaves row 1 and d is appended at row 2. Rooms
// already shown keep their order, whatever order the list has.
void ChatRoomsModel::update(const QList<QPair<QString, QString>>& rooms)
{
    // Going from the last row up keeps the rows still to be visited at their numbers after a
    // removal.
    for (int row = m_Rooms.size() - 1; row >= 0; --row) {
        const QString jid = m_Rooms.at(row).first;
        const bool kept
            = std::any_of(rooms.cbegin(), rooms.cend(), [&jid](const auto& room) { return room.first == jid; });
        if (kept)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_Rooms.removeAt(row);
        endRemoveRows();
    }
    for (const auto& room : rooms) {
        // The search runs afresh for each room and so sees those just appended: an address given
        // twice makes one row, which ends up with the later name.
        const auto found = std::find_if(
            m_Rooms.begin(), m_Rooms.end(), [&room](const auto& shown) { return shown.first == room.first; });
        if (found == m_Rooms.end()) {
            beginInsertRows(QModelIndex(), m_Rooms.size(), m_Rooms.size());
            m_Rooms.append(room);
            endInsertRows();
        } else if (found->second != room.second) {
            found->second = room.second;
            const QModelIndex changed = index(int(found - m_Rooms.begin()));
            emit dataChanged(changed, changed, { NameRole });
        }
    }
}

ChatRoomsFilter::ChatRoomsFilter(ChatRoomsModel* rooms, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_Rooms(rooms)
{
    setSourceModel(rooms);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    sort(0);
}

void ChatRoomsFilter::clearAndFetchRooms()
{
    // The rows from the last update stay in the model, now unfiltered, until the next update()
    // changes them.
    setFilterRegExp(QString());
    m_Rooms->fetch();
}

} // namespace Models
} // namespace Zelcor
