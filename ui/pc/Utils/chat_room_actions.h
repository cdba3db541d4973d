#pragma once
// The popup menu of a chat room in the main window's rooms list: join, edit or delete the room.
// Each menu's actions carry their room ("roomJid", "roomName"); the choice becomes a request to
// the communication sessions, the XMPP chat controller or the chat helper.

#include "zelcor/controllers/chat_types.h"

#include <QObject>

class QMenu;

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class XmppChatController;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

class WindowManagerChatHelper;

class ChatRoomActions : public QObject
{
    Q_OBJECT
public:
    // A missing receiver is logged and its entry then does nothing.
    ChatRoomActions(Zelcor::Controllers::CommsSessionController* commsController,
        Zelcor::Controllers::XmppChatController* chatCtrl, WindowManagerChatHelper* chatHelper,
        QObject* parent = nullptr);

    // A new menu without parent: the caller owns and opens it.
    QMenu* createRoomMenu(const QString& roomJid, const QString& roomName);
    // Opens the room's conversation, as the menu's join entry does.
    void openRoom(const QString& roomJid);

signals:
    void requestRoomConfig(const QString& roomJid);
    void createGroupChat(const QString& roomJid, Zelcor::Controllers::ChatType::Value type);
    void deleteRoom(const QString& roomJid, const QString& roomName);

public slots:
    void joinRoom();
    void editRoom();
    void onDeleteRoom();

private:
    // The room of the action that sent the signal; empty when there is none.
    QString senderProperty(const char* name) const;
};

} // namespace Utils
