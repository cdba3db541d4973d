#pragma once
// The chat half of the communications window manager: gives a session's UI its chat models,
// decides how an incoming chat is announced (a toast of which kind, the message sound, or
// nothing), shows the guest and my-room toasts and the chat error boxes.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class NotificationManager;

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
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
    void showGuestNotification(CommunicationSessionUiData* uiData, const Zelcor::Contacts::ContactPtr& guest,
        bool isGuest, bool soundOnly);
    void playIncomingMessageSound();

    // The toast kind a chat gets (QML::CommunicationNotification::NotificationType).
    static int getChatNotificationType(const CommunicationSessionUiData* uiData);
    // A one-to-one chat toast: such chats still sound while a shared screen covers the window.
    static bool canShowChatNotification(const CommunicationSessionUiData* uiData);

signals:
    void chatAccepted(Zelcor::Controllers::CommunicationSession* session, bool forceShowWindow = false);
    void projectRoomCreated();

public slots:
    void failedToAddContacts(const QStringList& contactNames);
    void onMessageSendingFailed();
    void showUCaaSMyRoomNotification(const Zelcor::Contacts::ContactPtr& uCaaSMyRoomContact);
    void chatNotificationAccepted();

private:
    // Configuration id 6 or 7 keeps chats quiet ("all" or "message").
    bool isSuppressed(int configurationId) const;
    bool isAlwaysOnTop() const;

    QPointer<NotificationManager> m_NotificationManager;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Sounds::IncomingMessagePlayer* m_IncomingMessagePlayer = nullptr;
    QPointer<Providers::Factory> m_Factory;
};

} // namespace Utils
