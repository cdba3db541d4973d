// The room side of the chat helper: the configuration dialog over a room's form, the password
// dialog after a refused join, the deletion question, and the server's refusals. The XMPP chat
// controller does the room work; this side only opens dialogs and routes their answers.

#include "Dialogs/configure_room_dialog.h"
#include "Dialogs/delete_room_dialog.h"
#include "Dialogs/message_window.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/app_logging.h"
#include "Widgets/xmpp_password_dialog.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/xmpp/xmpp_jid_validator.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"

namespace Utils {

using Zelcor::Controllers::XmppChat;
using Zelcor::Controllers::XmppChatController;

// The helper's signals carry the user's answers to the controller, and the controller's room
// events arrive in slots here. Two requests bypass this wiring: deleteRoom and the participant
// removal of the configuration dialog reach the controller directly. For a deletion, only the
// failure comes back through these connections.
void WindowManagerChatHelper::connectRoomFlows(XmppChatController* chats)
{
    CHECKED_CONNECT(
        this, &WindowManagerChatHelper::passwordEnterCanceled, chats, &XmppChatController::passwordEnterCanceled);
    CHECKED_CONNECT(this, &WindowManagerChatHelper::passwordEntered, chats, &XmppChatController::passwordEntered);
    CHECKED_CONNECT(
        chats, &XmppChatController::xmppRoomConfigReceived, this, &WindowManagerChatHelper::xmppRoomConfigReceived);
    CHECKED_CONNECT(this, &WindowManagerChatHelper::roomConfigured, chats, &XmppChatController::roomConfigured);
    CHECKED_CONNECT(
        chats, &XmppChatController::roomDestructionFailed, this, &WindowManagerChatHelper::roomDestructionFailed);
    CHECKED_CONNECT(chats, &XmppChatController::roomConfigurationForbidden, this,
        &WindowManagerChatHelper::roomConfigurationForbidden);
    CHECKED_CONNECT(
        chats, &XmppChatController::memberListReceived, this, &WindowManagerChatHelper::onMemberListReceived);
}

// The checks run from the most special case to the general one: a my-room chat, a room whose
// dialog is already open, a room of the GroupChat type, and only then a new dialog. Since an open
// dialog ends the method early, a room JID has at most one configuration dialog at a time.
void WindowManagerChatHelper::xmppRoomConfigReceived(
    const QString& roomJid, const QXmppDataForm& configuration, XmppChat* chat)
{
    Zelcor::MyRoom::Controller* myRoom = m_Session ? m_Session->myroomController() : nullptr;
    if (myRoom && myRoom->isMyRoomChat(roomJid)) {
        Dialogs::MessageWindow::showMessage(tr("Unable to Join"),
            tr("It seems the room you have selected has not been configured. We are sorry for the inconvenience."),
            isAlwaysOnTop(), QDialogButtonBox::Ok);
        // The chat may be null here. If there is one, it is closed, because no configuration
        // dialog is opened for a my-room chat.
        if (chat)
            chat->close();
        return;
    }
    // A second form for the same room only brings the open dialog forward. The new form is not
    // passed on to it, so what the user has entered there is not replaced.
    if (Dialogs::ConfigureRoom* open = m_ConfigWindows.value(roomJid)) {
        open->showAndActivate();
        return;
    }
    // Rooms of this type get neither a dialog nor an answer: the received form is dropped.
    if (Zelcor::Services::Xmpp::XmppJidValidator::getRoomType(roomJid)
        == Zelcor::Services::Xmpp::XmppJidValidator::GroupChat)
        return;

    // Without a chat the room counts as an existing one being edited. Create mode therefore
    // implies a chat that is not null, which the connection to XmppChat::close below depends on.
    const bool createMode = chat && chat->getState() == XmppChat::CreateMode;
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    // The limit is 0 when the session or its configuration is gone.
    const int maxHistory = config ? config->value(Zelcor::Configuration::Ids::RoomHistorySize).toInt() : 0;
    auto* dialog = new Dialogs::ConfigureRoom(roomJid, configuration, createMode, maxHistory, m_Contacts);
    if (Zelcor::Sessions::SubSession* xmpp = m_Session ? m_Session->getXmppSession() : nullptr)
        CHECKED_CONNECT(xmpp, &Zelcor::Sessions::SubSession::stateChanged, dialog,
            &Dialogs::ConfigureRoom::onXmppSessionStateChanged);
    CHECKED_CONNECT(
        dialog, &Dialogs::ConfigureRoom::roomConfigAccepted, this, &WindowManagerChatHelper::roomConfigAccepted);
    // m_ConfigWindows holds plain pointers, so this connection is what removes a dialog that has
    // been deleted. Without it, the next form for the room would find the old entry and call
    // showAndActivate on a dead object.
    CHECKED_CONNECT(dialog, &QObject::destroyed, this, &WindowManagerChatHelper::roomConfigDestroyed);
    XmppChatController* chats = m_Session ? m_Session->xmppChatController() : nullptr;
    if (createMode) {
        // A room whose creation is cancelled is left.
        CHECKED_CONNECT(dialog, &Dialogs::ConfigureRoom::roomConfigCanceled, chat, &XmppChat::close);
    } else {
        // Only an existing room is asked for its members. The list comes back through
        // onMemberListReceived, which finds the dialog again by its room JID.
        if (chats)
            chats->requestRoomMembers(roomJid);
        CHECKED_CONNECT(dialog, &Dialogs::ConfigureRoom::removeParticipants, chats,
            &XmppChatController::removeParticipantsFromChat);
    }
    // The lookup above has ruled out an entry for this JID, so the insertion cannot replace
    // another dialog's pointer.
    m_ConfigWindows.insert(roomJid, dialog);
    dialog->show();
}

// The list can arrive after the user has closed the dialog. The lookup then gives null without
// adding an entry, and the list is logged and dropped.
void WindowManagerChatHelper::onMemberListReceived(const QString& roomJid, const QStringList& members)
{
    Dialogs::ConfigureRoom* dialog = m_ConfigWindows.value(roomJid);
    if (!dialog) {
        LOG_WARNING << "Received member list for room without config window: " << roomJid;
        return;
    }
    dialog->setMembers(members);
}

// The form is sent out first, and only then is a new room announced. projectRoomCreated means that
// the form was handed over in create mode; the server's answer is not awaited here.
void WindowManagerChatHelper::roomConfigAccepted(
    const QString& roomJid, const QXmppDataForm& configuration, bool createMode)
{
    emit roomConfigured(roomJid, configuration);
    if (createMode)
        emit projectRoomCreated();
}

// QObject emits destroyed from its own destructor, when the dialog's derived part is already gone.
// The pointer may therefore only be compared, not cast back or asked for its room JID, which is
// why the map is searched by value. The loop ends right after the erase, since that invalidates
// the iterator.
void WindowManagerChatHelper::roomConfigDestroyed(QObject* window)
{
    for (auto it = m_ConfigWindows.begin(); it != m_ConfigWindows.end(); ++it) {
        if (it.value() == window) {
            m_ConfigWindows.erase(it);
            return;
        }
    }
}

// Only the two password errors give the user another try. A members-only room or a ban is final
// and gets an error box, and other join errors show nothing here.
void WindowManagerChatHelper::handleAuthFailError(
    const QString& roomJid, Zelcor::Controllers::ChatError::ChatRoomJoinError error)
{
    using namespace Zelcor::Controllers::ChatError;
    switch (error) {
    case PasswordRequired:
    case WrongPassword: {
        auto* dialog = new Widgets::Conference::XmppPasswordDialog(roomJid, error, false);
        // Both answers are relayed signal to signal: from the dialog to this helper, and from
        // there to the controller through connectRoomFlows. The password is not kept in a member
        // on the way.
        CHECKED_CONNECT(dialog, &Widgets::Conference::XmppPasswordDialog::passwordEnterCanceled, this,
            &WindowManagerChatHelper::passwordEnterCanceled);
        CHECKED_CONNECT(dialog, &Widgets::Conference::XmppPasswordDialog::passwordEntered, this,
            &WindowManagerChatHelper::passwordEntered);
        dialog->show();
        break;
    }
    case MembersOnly:
        // The second argument of tr is not shown to the user but is part of the key by which Qt
        // finds the translation. Rewording an "ERROR TITLE" or "ERROR DESCRIPTION" text detaches
        // it from the entries in the translation files, even if the visible text stays the same.
        showRoomError(tr("Private Room",
                          "ERROR TITLE for This private room is restricted to members only. Since you are not a "
                          "member of this room, you are not able to join."),
            tr("This private room is restricted to members only. Since you are not a member of this room, you are "
               "not able to join.",
                "ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of "
                "this room, you are not able to join."));
        break;
    case Banned:
        showRoomError(tr("Error joining room", "ERROR TITLE for You are banned from the room and cannot join"),
            tr("You are banned from the room and cannot join",
                "ERROR DESCRIPTION You are banned from the room and cannot join"));
        break;
    default:
        break;
    }
}

void WindowManagerChatHelper::deleteRoom(const QString& roomJid, const QString& roomName)
{
    XmppChatController* chats = m_Session ? m_Session->xmppChatController() : nullptr;
    // Without a controller nothing could be deleted: asking would only pretend.
    ASSERT_RETURN(chats);
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::User);
    // The question is the default: with no stored setting the value is true and the dialog opens.
    // Only a stored false deletes the room at once.
    if (!settings.value(Zelcor::Setting::Keys::AskBeforeDeletingRoom, true).toBool()) {
        chats->destroyRoom(roomJid);
        return;
    }
    auto* dialog = new Dialogs::DeleteRoomDialog(roomJid, roomName);
    // The dialog's consent goes straight to the controller, so nothing happens in this helper
    // between the answer and the deletion. A refusal comes back later through
    // roomDestructionFailed.
    CHECKED_CONNECT(dialog, &Dialogs::DeleteRoomDialog::accepted, chats, &XmppChatController::destroyRoom);
    dialog->show();
}

// The slot receives no room JID, so the box cannot say which room was refused.
void WindowManagerChatHelper::roomConfigurationForbidden()
{
    showRoomError(tr("Error Editing Room",
                      "ERROR TITLE for You are not the owner of this room. Only the owner can edit the room."),
        tr("You are not the owner of this room. Only the owner can edit the room.",
            "ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room."));
}

void WindowManagerChatHelper::roomDestructionFailed()
{
    showRoomError(tr("Error Deleting Room",
                      "ERROR TITLE for You are not the owner of this room. Only the owner can delete the room."),
        tr("You are not the owner of this room. Only the owner can delete the room.",
            "ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room."));
}

void WindowManagerChatHelper::showRoomError(const QString& title, const QString& text)
{
    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessage(title, text, isAlwaysOnTop(), QDialogButtonBox::Ok);
    // The box closes with the helper. If the user closes it earlier and it is deleted, Qt drops
    // the connection by itself.
    CHECKED_CONNECT(this, &QObject::destroyed, box, &Dialogs::MessageWindow::closeMessage);
}

} // namespace Utils
