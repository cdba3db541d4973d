/*
 * Builds room menus and turns their choices into signals that the constructor has wired to the
 * objects doing the work. The room travels as properties on each action, and the slots read it
 * back through sender(), so this object stores no current room and several menus can exist side by
 * side.
 */
#include "Utils/chat_room_actions.h"

#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/xmpp_chat_controller.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace Utils {

namespace {
const char* const RoomJidProperty = "roomJid";
const char* const RoomNameProperty = "roomName";
} // namespace

ChatRoomActions::ChatRoomActions(Zelcor::Controllers::CommsSessionController* commsController,
    Zelcor::Controllers::XmppChatController* chatCtrl, WindowManagerChatHelper* chatHelper, QObject* parent)
    : QObject(parent)
{
    CHECKED_CONNECT(this, &ChatRoomActions::requestRoomConfig, chatCtrl,
        &Zelcor::Controllers::XmppChatController::requestRoomConfiguration);
    CHECKED_CONNECT(this, &ChatRoomActions::createGroupChat, commsController,
        &Zelcor::Controllers::CommsSessionController::createGroupChat);
    CHECKED_CONNECT(this, &ChatRoomActions::deleteRoom, chatHelper, &WindowManagerChatHelper::deleteRoom);
}

QMenu* ChatRoomActions::createRoomMenu(const QString& roomJid, const QString& roomName)
{
    auto* menu = new QMenu;
    QAction* join = menu->addAction(tr("Join Room"));
    QAction* edit = menu->addAction(tr("Edit Room"));
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("Delete Room"));
    CHECKED_CONNECT(join, &QAction::triggered, this, &ChatRoomActions::joinRoom);
    CHECKED_CONNECT(edit, &QAction::triggered, this, &ChatRoomActions::editRoom);
    CHECKED_CONNECT(remove, &QAction::triggered, this, &ChatRoomActions::onDeleteRoom);
    for (QAction* action : { join, edit, remove }) {
        // An empty key sequence leaves the entry without a shortcut.
        action->setShortcut(QKeySequence());
        action->setProperty(RoomJidProperty, roomJid);
        action->setProperty(RoomNameProperty, roomName);
    }
    return menu;
}

QString ChatRoomActions::senderProperty(const char* name) const
{
    // Valid only while a slot runs on a signal, so this must be called from within the slot
    // itself. An action that lacks the property gives an empty string.
    const QObject* action = sender();
    ASSERT_RETURN_VALUE(action, QString());
    return action->property(name).toString();
}

void ChatRoomActions::joinRoom()
{
    openRoom(senderProperty(RoomJidProperty));
}

void ChatRoomActions::openRoom(const QString& roomJid)
{
    // Takes the room as an argument and not from the sender, so it can also be called outside a
    // menu. An empty room is ignored.
    if (!roomJid.isEmpty())
        emit createGroupChat(roomJid, Zelcor::Controllers::ChatType::JoinRoom);
}

void ChatRoomActions::editRoom()
{
    const QString roomJid = senderProperty(RoomJidProperty);
    if (!roomJid.isEmpty())
        emit requestRoomConfig(roomJid);
}

void ChatRoomActions::onDeleteRoom()
{
    const QString roomJid = senderProperty(RoomJidProperty);
    // Only an empty room address stops the request; an empty name is passed on as it is.
    if (!roomJid.isEmpty())
        emit deleteRoom(roomJid, senderProperty(RoomNameProperty));
}

} // namespace Utils
