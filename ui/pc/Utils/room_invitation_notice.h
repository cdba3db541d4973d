#pragma once
// The notice of an invitation to a chat room: who invites the user to which room, and why when
// the inviter said, with Join and Ignore. Join opens the room's conversation as the rooms list
// does. One notice per room: a repeated invitation brings the open notice to the front.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Dialogs {
class MessageWindow;
}
namespace Zelcor {
namespace Controllers {
class XmppChatController;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class ChatRoomActions;

class RoomInvitationNotice : public QObject
{
    Q_OBJECT
public:
    // Without a chat controller or room actions no notice is ever shown.
    RoomInvitationNotice(Zelcor::Sessions::SessionManagerBase* session, ChatRoomActions* roomActions, bool stayOnTop,
        QObject* parent = nullptr);
    ~RoomInvitationNotice() override;

public slots:
    void onInvitation(const QString& roomJid, const QString& inviterJid, const QString& reason);

private:
    QString roomName(const QString& roomJid) const;
    QString inviterName(const QString& inviterJid) const;

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QPointer<ChatRoomActions> m_RoomActions;
    bool m_StayOnTop;
    QHash<QString, QPointer<Dialogs::MessageWindow>> m_Notices;
};

} // namespace Utils
