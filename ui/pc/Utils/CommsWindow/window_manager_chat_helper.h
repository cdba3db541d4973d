#pragma once
// The chat half of the communications window manager: gives a session's UI its chat models,
// decides how an incoming chat is announced (a toast of which kind, the message sound, or
// nothing), shows the guest and my-room toasts and the chat error boxes.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/utils/shared_pointer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QXmppDataForm.h>

class NotificationManager;

namespace Dialogs {
class ConfigureRoom;
class MessageWindow;
} // namespace Dialogs

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
class XmppChat;
class XmppChatController;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;
namespace Sounds {
class IncomingMessagePlayer;
}

class WindowManagerChatHelper : public QObject
{
    Q_OBJECT
public:
    WindowManagerChatHelper(NotificationManager* notificationManager, QObject* parent = nullptr);

    bool Initialize(Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory);

    // Gives the session's UI data its message model (its child) and its history links.
    bool setChatInComWin(CommunicationSessionUiData* uiData);
    void showChatNotification(CommunicationSessionUiData* uiData, bool screenShareOverlaps, bool soundWhileSharing);
    void showGuestNotification(
        CommunicationSessionUiData* uiData, const Zelcor::Contacts::ContactPtr& guest, bool isGuest, bool soundOnly);
    void playIncomingMessageSound();

    // The toast kind a chat gets (QML::CommunicationNotification::NotificationType).
    static int getChatNotificationType(const CommunicationSessionUiData* uiData);
    // A one-to-one chat toast: such chats still sound while a shared screen covers the window.
    static bool canShowChatNotification(const CommunicationSessionUiData* uiData);

signals:
    void chatAccepted(Zelcor::Controllers::CommunicationSession* session, bool forceShowWindow = false);
    void projectRoomCreated();
    // Room answers on their way to the XMPP chat controller; a password only travels here.
    void passwordEntered(const QString& roomJid, const QString& password);
    void passwordEnterCanceled(const QString& roomJid);
    void roomConfigured(const QString& roomJid, const QXmppDataForm& configuration);

public slots:
    // Room configuration, passwords and deletion (window_manager_chat_helper_rooms.cpp).
    void roomConfigAccepted(const QString& roomJid, const QXmppDataForm& configuration, bool createMode);
    void roomConfigDestroyed(QObject* window);
    void handleAuthFailError(const QString& roomJid, Zelcor::Controllers::ChatError::ChatRoomJoinError error);
    void xmppRoomConfigReceived(
        const QString& roomJid, const QXmppDataForm& configuration, Zelcor::Controllers::XmppChat* chat);
    void deleteRoom(const QString& roomJid, const QString& roomName);
    void roomDestructionFailed();
    void roomConfigurationForbidden();
    void onMemberListReceived(const QString& roomJid, const QStringList& members);

    void failedToAddContacts(const QStringList& contactNames);
    void onMessageSendingFailed();
    void showUCaaSMyRoomNotification(const Zelcor::Contacts::ContactPtr& uCaaSMyRoomContact);
    void chatNotificationAccepted();

private:
    // Configuration id 6 or 7 keeps chats quiet ("all" or "message").
    bool isSuppressed(int configurationId) const;
    bool isAlwaysOnTop() const;
    void connectRoomFlows(Zelcor::Controllers::XmppChatController* chats);
    // An error box that goes when the helper goes.
    void showRoomError(const QString& title, const QString& text);

    QPointer<NotificationManager> m_NotificationManager;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Sounds::IncomingMessagePlayer* m_IncomingMessagePlayer = nullptr;
    QPointer<Providers::Factory> m_Factory;
    QHash<QString, Dialogs::ConfigureRoom*> m_ConfigWindows; // by room JID, while open
    // The one sending-error box while it is open: a peer's stream of error stanzas raises it again.
    QPointer<Dialogs::MessageWindow> m_SendingFailedBox;
};

} // namespace Utils
