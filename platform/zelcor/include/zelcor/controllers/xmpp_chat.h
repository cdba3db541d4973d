#pragma once
// One chat over XMPP: a one-to-one conversation with a peer, or a room on the server. It sends
// what the user writes, turns what arrives into its chat model's rows, and follows the peer's
// typing and, for a room, the join, subject and ownership.

#include "zelcor/controllers/chat_interface.h"

#include <QPointer>
#include <QSet>
#include <QXmppMessage.h>

class QXmppMessage;
class QXmppMucRoom;
class QXmppPresence;

namespace Zelcor {
namespace Data {
class FTAdapter;
}
namespace Models {
class ChatModel;
}
namespace Controllers {

class XmppChatController;

class XmppChat : public ChatInterface
{
    Q_OBJECT
    Q_PROPERTY(qint64 contextId READ getContextId CONSTANT)
    Q_PROPERTY(QString jid READ getJid CONSTANT)
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
    // The room's address (the peer's for a one-to-one chat).
    Q_PROPERTY(QString chatId READ getJid CONSTANT)
    // The user's own chat affiliation in the room (CommsSessionParticipant::ChatAffiliation); 0
    // outside a room.
    Q_PROPERTY(int ownAffiliation READ getOwnAffiliation NOTIFY ownAffiliationChanged)
    // The chat's messages, for views that show a message the way the chat does.
    Q_PROPERTY(QObject* messageModel READ messageModelObject CONSTANT)
public:
    enum State { Inactive = 0, Active = 1, Joining = 2, Joined = 3, CreateMode = 4, Left = 5 };
    Q_ENUM(State)

    // A room chat when `room` is set. The chat owns its model.
    XmppChat(XmppChatController* controller, const QString& jid, const QString& title, QXmppMucRoom* room,
        qint64 contextId, Models::ChatModel* model);
    ~XmppChat() override;

    QString getJid() const { return m_Jid; }
    qint64 getContextId() const { return m_ContextId; }
    Models::ChatModel* getChatModel() const { return m_Model; }
    QObject* messageModelObject() const;
    State getState() const { return m_State; }
    QXmppMucRoom* getRoom() const;
    int getOwnAffiliation() const { return m_OwnAffiliation; }
    // The room removed this occupant (room@server/nick) by a moderator's request; told once.
    void noteKicked(const QString& occupantJid) { m_Kicked.insert(occupantJid); }
    bool takeKicked(const QString& occupantJid) { return m_Kicked.remove(occupantJid); }

    // ---- ChatInterface
    ChatType::Value getChatType() const override;
    bool isGroupChat() const override { return m_IsRoom; }
    bool isMultiUserRoom() const override { return m_IsRoom; }
    bool isOwner() const override { return m_Owner; }
    // The room's name on the room service; empty for a room held for a chat of several people.
    QString getRoomName() const override;
    void setRoomName(const QString& name);
    QString getRoomId() const override;
    QString getTitle() const override;
    QString getLatestMessageText() const override;
    QDateTime getLatestMessageTime() const override;
    QStringList getParticipantJids() const override;
    // A peer takes files while the chat is connected; a room takes none.
    void checkFileTransferSupport() override;
    bool isModeratedRoom() const override { return m_Moderated; }
    bool isRoomModerator() const override { return m_Moderator; }
    // The room is moderated (someone's personal room); `moderator`: the user owns it.
    void setModeration(bool moderated, bool moderator);
    // The room tells its guest how the way in goes.
    void applyRoomApprovalState(Zelcor::Controllers::RoomApprovalState::State state);

    // ---- what the user does
    // False when it could not be sent (messageSendingFailed tells the program).
    Q_INVOKABLE bool sendMessage(const QString& text);
    Q_INVOKABLE void setTyping(bool typing);
    // Offers a file; null when the file is refused (ftRejectedByExtension) or cannot be offered.
    Data::FTAdapter* transferFile(const QString& path);
    // Joins the room (again) with `password`; a one-to-one chat has nothing to join.
    void join(const QString& password = QString());
    // Leaves a room; the chat ends (closed).
    Q_INVOKABLE void close();
    // The stream came back after a drop: a room the drop took the user out of is joined again.
    void rejoinAfterDrop();
    // The user signed out: a room the drop took the user out of stays left, and messages that
    // waited for the stream are not sent (messageSendingFailed).
    void forgetDrop();
    // The stream is back: the messages written while it was away go now, each once.
    void sendWaitingMessages();

public slots:
    void requestRoomConfiguration() override;
    // The guest asks to be let in (or gives up); roomApprovalAnswered carries it to the room.
    void changeRoomApprovalState(Zelcor::Controllers::RoomApprovalState::State state, bool approved) override;

    // ---- what the controller hands on
public:
    void handleMessage(const QXmppMessage& message);
    // A message another device of the user sent in this chat.
    void handleSentElsewhere(const QXmppMessage& message);
    void handleRoomPresence(const QXmppPresence& presence, const QString& ownNick);
    void handleSendingError();
    // The room refused the join (a stanza error condition).
    void handleJoinError(int condition);
    // The room this join made has its configuration now.
    void configurationDone();

signals:
    void messageSendingFailed();
    void roomApprovalAnswered(Zelcor::Controllers::RoomApprovalState::State state, bool approved);
    void stateChanged(int state);
    void ownAffiliationChanged(int affiliation);

private:
    void setState(State state);
    void setTypers(const QStringList& typers);
    void onRoomMessage(const QXmppMessage& message);
    void onRoomLeft();

    QPointer<XmppChatController> m_Controller;
    QString m_Jid;
    QString m_Title;
    QString m_RoomName;
    QPointer<QXmppMucRoom> m_Room;
    bool m_IsRoom;
    qint64 m_ContextId;
    Models::ChatModel* m_Model;
    State m_State;
    bool m_Owner = false;
    bool m_Moderated = false;
    bool m_Moderator = false;
    bool m_PasswordGiven = false;
    // The stream dropped while the user was in the room; the room is joined again when it is back.
    bool m_DroppedFromRoom = false;
    QStringList m_Typers;
    // Messages the user sent while coming into the room, sent once in.
    QStringList m_WaitingForJoin;
    // Messages of a one-to-one chat the user sent while the stream came back, shown already.
    QList<QXmppMessage> m_WaitingForStream;
    int m_OwnAffiliation = 0;
    QSet<QString> m_Kicked;
};

} // namespace Controllers
} // namespace Zelcor
