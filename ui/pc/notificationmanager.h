#pragma once
// The stack of desktop notification popups at the screen corner: one popup per session and type
// (guests aside), closed when the session goes or the user answers it.

#include "libqml/components/communication_notification.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace Utils {
class CommunicationSessionUiData;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

class NotificationManager : public QObject
{
    Q_OBJECT
public:
    using NotificationType = QML::CommunicationNotification::NotificationType;

    explicit NotificationManager(QObject* parent = nullptr);
    // The popups still open go with the stack.
    ~NotificationManager() override;

    // The factory whose actions the popups offer.
    void setProvidersFactory(Providers::Factory* factory);
    // The session UI helper the popups hand to their documents (the provider factory's).
    void setCommunicationSessionUiHelper(QObject* helper);

    // False when a popup of that type is open for the session; guests may always ask.
    bool canShowNotification(const Zelcor::Controllers::CommunicationSession* session, int type) const;
    QML::CommunicationNotification* findNotification(
        const Zelcor::Controllers::CommunicationSession* session, int type) const;
    // Opens the session's popup of that type; null when one is open already or it cannot load.
    QML::CommunicationNotification* showNotification(Utils::CommunicationSessionUiData* uiData, NotificationType type);
    // Opens the personal-room popup of a contact; null when one is open for that contact.
    QML::CommunicationNotification* showUCaaSMyRoomNotification(
        const QML::CommunicationNotification::ContactPtr& contact);
    void closeCallNotification(const Zelcor::Controllers::CommunicationSession* session);
    // The open popups, oldest first.
    QList<QML::CommunicationNotification*> notifications() const;

public slots:
    // Closes every popup of the stack.
    void removeNotifications();

private:
    QML::CommunicationNotification* open(QML::CommunicationNotification* notification);
    void restack();

    QPointer<Providers::Factory> m_Factory;
    QPointer<QObject> m_SessionUiHelper;
    QList<QPointer<QML::CommunicationNotification>> m_Notifications;
};
