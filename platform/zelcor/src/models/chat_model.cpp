/*
 * Holds the messages of one chat context for a view and saves new ones in the database if they are
 * to be kept. appendMessage() adds at the end, appendMessagesByAge() puts older stored messages in
 * front, and clearRows() empties the list after a deletion. init() must run for deletions
 * announced by the database to reach the model. Unread messages are counted from the rows, not
 * held as a number.
 */
#include "zelcor/models/chat_model.h"

#include "zelcor/databases/comms.h"
#include "zelcor/models/smileys_model.h"

#include <algorithm>

namespace Zelcor {
namespace Models {

using Data::Message::Direction;

ChatModel::ChatModel(
    Databases::Comms* database, SmileysModel* smileys, qint64 contextId, bool keepMessages, QObject* parent)
    : QAbstractListModel(parent)
    , m_Database(database)
    , m_Smileys(smileys)
    , m_ContextId(contextId)
    , m_KeepMessages(keepMessages)
{ }

void ChatModel::init()
{
    if (!m_Database)
        return;
    // The signal carries the context it concerns; deletions in other chats must leave these rows
    // alone.
    connect(m_Database, &Databases::Comms::historyDeleted, this, [this](qint64 contextId) {
        if (contextId == m_ContextId)
            clearRows();
    });
}

int ChatModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Messages.size();
}

QVariant ChatModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Data::Message::Data& message = m_Messages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return message.getText();
    case SenderRole:
        return message.getSender();
    case LocalTimeRole:
        return message.getTime().toLocalTime();
    case UtcTimeRole:
        return message.getTime();
    case DirectionRole:
        return int(message.getDirection());
    default:
        return QVariant();
    }
}

QString ChatModel::replaceSmileysAndEmojis(const QString& text) const
{
    return m_Smileys ? m_Smileys->replaceSmileys(text) : text;
}

QHash<int, QByteArray> ChatModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SenderRole, "sender");
    names.insert(LocalTimeRole, "timestamp");
    names.insert(UtcTimeRole, "utcTime");
    names.insert(DirectionRole, "direction");
    names.insert(TextRole, "messageText");
    return names;
}

void ChatModel::appendMessage(const Data::Message::Data& message)
{
    // appendMessagesByAge() counts on the shown messages being stored as well, so saving belongs
    // together with adding the row.
    if (m_KeepMessages && m_Database)
        m_Database->addMessage(m_ContextId, message);
    const int row = m_Messages.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Messages.append(message);
    endInsertRows();
    // Sent after endInsertRows(), so a receiver already finds the new row in the model.
    emit messageAdded(message);
    if (message.getDirection() == Direction::Incoming) {
        m_LastReceived = message.getTime();
        emit lastMessageReceivedChanged();
        emit unreadMessageCountChanged();
    }
}

void ChatModel::appendMessagesByAge(int age)
{
    if (!m_KeepMessages || !m_Database || age == m_LoadedAge)
        return;
    m_LoadedAge = age;
    // The limit is local midnight, age days back, in UTC: 0 means since the start of today, 1
    // since the start of yesterday. A negative age leaves since invalid, which lets every message
    // through.
    QDateTime since;
    if (age >= 0)
        since = QDateTime(QDate::currentDate().addDays(-age), QTime(0, 0)).toUTC();
    QList<Data::Message::Data> kept;
    for (const Data::Message::Data& message : m_Database->messages(m_ContextId)) {
        if (!since.isValid() || message.getTime() >= since)
            kept << message;
    }
    // The rows shown are the newest of the kept messages; the older ones go before them.
    const int missing = kept.size() - m_Messages.size();
    // With 20 kept messages and 5 shown, 15 are missing and go in as rows 0 to 14. If no more are
    // kept than shown, the rows stay as they are.
    if (missing <= 0)
        return;
    beginInsertRows(QModelIndex(), 0, missing - 1);
    m_Messages = kept.mid(0, missing) + m_Messages;
    endInsertRows();
}

int ChatModel::getUnreadMessageCount() const
{
    return int(std::count_if(m_Messages.cbegin(), m_Messages.cend(), [](const Data::Message::Data& message) {
        return message.getDirection() == Direction::Incoming && !message.isRead();
    }));
}

void ChatModel::setMessagesRead(const QDateTime* until)
{
    bool changed = false;
    for (Data::Message::Data& message : m_Messages) {
        if (message.getDirection() != Direction::Incoming || message.isRead())
            continue;
        // A message from exactly the time given is still marked; a null until sets no limit.
        if (until && message.getTime() > until->toUTC())
            continue;
        message.setRead(true);
        changed = true;
    }
    if (changed)
        emit unreadMessageCountChanged();
}

void ChatModel::deleteHistory()
{
    if (m_Database && m_KeepMessages)
        m_Database->deleteHistory(m_ContextId); // empties this model through historyDeleted
    // Covers messages that were never stored and a model whose init() has not run. If
    // historyDeleted has emptied the list already, this returns at once.
    clearRows();
}

void ChatModel::clearRows()
{
    if (m_Messages.isEmpty())
        return;
    // Counted before the rows go, since afterwards the answer would be 0 in any case.
    const bool hadUnread = getUnreadMessageCount() > 0;
    beginRemoveRows(QModelIndex(), 0, m_Messages.size() - 1);
    m_Messages.clear();
    endRemoveRows();
    if (hadUnread)
        emit unreadMessageCountChanged();
}

} // namespace Models
} // namespace Zelcor
