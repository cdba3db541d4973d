#pragma once
// What the program asks of a chat, whatever carries it: its kind, its room facts, its latest
// message, and the signals of typing, joining and closing.

#include "zelcor/controllers/chat_types.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

namespace Zelcor {
namespace Controllers {

class ChatInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString contactName READ getTitle NOTIFY subjectChanged)
    Q_PROPERTY(bool isBroadcast READ isBroadcast CONSTANT)
    // The latest message and when it came, as the chat's popup shows them.
    Q_PROPERTY(QString reason READ getLatestMessageText NOTIFY latestMessageChanged)
    Q_PROPERTY(QDateTime timeStamp READ getLatestMessageTime NOTIFY latestMessageChanged)
public:
    explicit ChatInterface(QObject* parent = nullptr);

    virtual ChatType::Value getChatType() const = 0;
    virtual bool isBroadcast() const { return false; }
    // A group conversation (a room or an ad-hoc group chat).
    virtual bool isGroupChat() const = 0;
    // A multi-user room on the server.
    virtual bool isMultiUserRoom() const = 0;
    virtual bool isModeratedRoom() const { return false; }
    virtual bool isRoomModerator() const { return false; }
    virtual bool isOwner() const = 0;
    virtual QString getRoomName() const = 0;
    virtual QString getRoomId() const = 0;
    virtual QString getSecondRoomId() const { return QString(); }
    virtual QString getTitle() const = 0;
    // The text of the latest message; empty when there is none.
    virtual QString getLatestMessageText() const = 0;
    // When the latest message came; invalid when there is none.
    virtual QDateTime getLatestMessageTime() const { return QDateTime(); }
    virtual QStringList getParticipantJids() const = 0;
    // Asks whether the peer can take files: fileTransferSupportConfirmed or
    // noResourcesSupportingFileTransferFound follows (the latter here: no transfers).
    virtual void checkFileTransferSupport();

public slots:
    virtual void requestRoomConfiguration() = 0;
    virtual void changeRoomApprovalState(Zelcor::Controllers::RoomApprovalState::State state, bool approved);

signals:
    void typersChanged(const QStringList& typers);
    void ftRejectedByExtension();
    void authorizationFailed(const QString& roomJid, Zelcor::Controllers::ChatError::ChatRoomJoinError error);
    void closed();
    void noResourcesSupportingFileTransferFound();
    void fileTransferSupportConfirmed();
    void subjectChanged(const QString& subject);
    void latestMessageChanged();
    void roomOwnerChanged();
    void roomApprovalStateChange(const QString& roomJid, Zelcor::Controllers::RoomApprovalState::State state);
};

} // namespace Controllers
} // namespace Zelcor
