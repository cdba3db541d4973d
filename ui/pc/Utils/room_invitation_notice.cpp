/*
 * Shows a non-modal box for an invitation to a chat room and opens the room when the user accepts.
 * The chat controller's signal reaches onInvitation(), which looks up readable names and then
 * either refreshes the room's open box or builds a new one. m_Notices decides between the two: it
 * maps the lower-case room address to its box, and an entry turns null once its box is deleted.
 */
#include "Utils/room_invitation_notice.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/chat_room_actions.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModel>
#include <QPushButton>

namespace Utils {

RoomInvitationNotice::RoomInvitationNotice(
    Zelcor::Sessions::SessionManagerBase* session, ChatRoomActions* roomActions, bool stayOnTop, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_RoomActions(roomActions)
    , m_StayOnTop(stayOnTop)
{
    // The signal is connected once, to the controller the session has at this moment; a null
    // session, controller or roomActions leaves the object idle.
    Zelcor::Controllers::XmppChatController* chats = session ? session->xmppChatController() : nullptr;
    if (chats && roomActions)
        CHECKED_CONNECT(chats, &Zelcor::Controllers::XmppChatController::roomInvitationReceived, this,
            &RoomInvitationNotice::onInvitation);
}

RoomInvitationNotice::~RoomInvitationNotice()
{
    // The boxes have no parent, so nothing else here would close them along with this object.
    for (const QPointer<Dialogs::MessageWindow>& open : qAsConst(m_Notices)) {
        if (open)
            open->close();
    }
}

void RoomInvitationNotice::onInvitation(const QString& roomJid, const QString& inviterJid, const QString& reason)
{
    // The lower-case address is the key of m_Notices, so "Team@rooms" and "team@rooms" share one
    // box.
    const QString room = roomJid.toLower();
    if (room.isEmpty())
        return;
    LOG_INFO << "Invitation to room " << room << " from " << inviterJid;
    // Both names come from outside: the box shows them as plain text.
    QString text = tr("%1 invites you to the chat room \"%2\".").arg(inviterName(inviterJid), roomName(room));
    if (!reason.trimmed().isEmpty())
        text += QStringLiteral("\n\n") + reason.trimmed();
    // value() gives null both for a room without an entry and for one whose box is gone. An open
    // box takes the newest inviter and reason.
    if (Dialogs::MessageWindow* open = m_Notices.value(room)) {
        open->setMessageText(text);
        open->raise();
        open->activateWindow();
        return;
    }
    auto* box = new Dialogs::MessageWindow(
        nullptr, tr("Chat Room Invitation"), text, false, QDialogButtonBox::NoButton, m_StayOnTop, false, false, true);
    box->setObjectName(QStringLiteral("roomInvitationNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(tr("Join"), QDialogButtonBox::AcceptRole, true);
    box->addButton(tr("Ignore"), QDialogButtonBox::RejectRole, false);
    box->setModal(false, Qt::NonModal);
    // With this as context the connection ends with the notice object. The room actions may be
    // destroyed while the box is open, hence the check at the time of the click.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, [this, room]() {
        if (m_RoomActions)
            m_RoomActions->openRoom(room);
    });
    m_Notices.insert(room, box);
    box->show();
}

QString RoomInvitationNotice::roomName(const QString& roomJid) const
{
    Zelcor::Controllers::XmppChatController* chats = m_Session ? m_Session->xmppChatController() : nullptr;
    const QAbstractItemModel* rooms = chats ? chats->getChatRoomsFilter() : nullptr;
    for (int row = 0; rooms && row < rooms->rowCount(); ++row) {
        const QModelIndex index = rooms->index(row, 0);
        // The address passed in is already lower-case while the model's may not be, so case is
        // ignored. A match with an empty name does not end the search; without a named match
        // "team@rooms" yields "team".
        if (index.data(Zelcor::Models::ChatRoomsModel::JidRole).toString().compare(roomJid, Qt::CaseInsensitive) != 0)
            continue;
        const QString name = index.data(Zelcor::Models::ChatRoomsModel::NameRole).toString();
        if (!name.isEmpty())
            return name;
    }
    // A room the user is not in yet: its address names it.
    return roomJid.section(QLatin1Char('@'), 0, 0);
}

QString RoomInvitationNotice::inviterName(const QString& inviterJid) const
{
    const auto contacts
        = m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    const Zelcor::Contacts::ContactPtr contact
        = contacts ? contacts->getContactByJid(inviterJid) : Zelcor::Contacts::ContactPtr();
    if (contact && !contact->displayName().isEmpty())
        return contact->displayName();
    return inviterJid;
}

} // namespace Utils
