#pragma once
// The messages of one conversation, oldest first. Live messages are appended as they come; older
// ones are loaded from the communications store by age (appendMessagesByAge). Rows change one
// insertion or removal at a time.

#include "zelcor/data/message.h"
#include "zelcor/models/smileys_model.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QSize>

namespace Zelcor {
namespace Databases {
class Comms;
}
namespace Models {

class ChatModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int unreadMessageCount READ getUnreadMessageCount NOTIFY unreadMessageCountChanged)
    Q_PROPERTY(QDateTime lastMessageReceived READ getLastMessageReceived NOTIFY lastMessageReceivedChanged)
public:
    enum Roles {
        SenderRole = 288, // the writer's address
        LocalTimeRole = 289,
        UtcTimeRole = 290, // what the chat view sorts by
        DirectionRole = 293, // 0 outgoing, 1 incoming
        TextRole = 312
    };

    // `keepMessages` false: a preview that neither keeps its messages nor loads the history.
    ChatModel(Databases::Comms* database, SmileysModel* smileys, qint64 contextId, bool keepMessages,
        QObject* parent = nullptr);

    // Follows the store (a history deleted elsewhere empties the model).
    void init();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    qint64 getContextId() const { return m_ContextId; }
    SmileysModel* getSmileysModel() const { return m_Smileys; }
    void setSmileysSize(const QSize& size) { m_SmileysSize = size; }
    QSize getSmileysSize() const { return m_SmileysSize; }
    // `text` with its smiley codes shown as their emoji, as the chat's messages show them.
    Q_INVOKABLE QString replaceSmileysAndEmojis(const QString& text) const;

    // A message sent or received now: kept in the store and appended.
    void appendMessage(const Data::Message::Data& message);
    // Adds the kept messages of the last `age` days (today's for 0, all for a negative age) that
    // the model does not show yet, before the others.
    void appendMessagesByAge(int age);
    QList<Data::Message::Data> getMessages() const { return m_Messages; }

    int getUnreadMessageCount() const;
    // Marks the incoming messages up to `until` read; all of them when null.
    void setMessagesRead(const QDateTime* until);
    QDateTime getLastMessageReceived() const { return m_LastReceived; }

public slots:
    // Removes the conversation's messages here and in the store (a request to the server).
    void deleteHistory();

signals:
    void messageAdded(const Zelcor::Data::Message::Data& message);
    void lastMessageReceivedChanged();
    void unreadMessageCountChanged();
    void showAddUsersInfo();

private:
    void clearRows();

    QPointer<Databases::Comms> m_Database;
    QPointer<SmileysModel> m_Smileys;
    qint64 m_ContextId;
    bool m_KeepMessages;
    QSize m_SmileysSize;
    QList<Data::Message::Data> m_Messages;
    QDateTime m_LastReceived;
    int m_LoadedAge = -2; // none loaded yet
};

} // namespace Models
} // namespace Zelcor
