#pragma once
// The stack of desktop notification popups at the bottom-right corner of the main window's screen:
// one popup per session and type (guests aside). Call popups go to the bottom, the others on top;
// when one goes, the popups above it slide down into the gap. Popups never take the focus.
//
// At most MaximumOpen popups are open at once: a session's popup beyond them waits, in order, and
// opens when one closes (unless its session went or its call no longer rings meanwhile), so a
// flood of calls costs a few windows, not one each.

#include "libqml/components/communication_notification.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QTimeLine;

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
    using ContactPtr = QML::CommunicationNotification::ContactPtr;

    // How long the popups above a removed one take to slide down.
    static constexpr int SlideMilliseconds = 350;
    // About as many as a screen's height shows.
    static constexpr int MaximumOpen = 8;

    explicit NotificationManager(QObject* parent = nullptr);
    // The popups still open go with the stack.
    ~NotificationManager() override;

    void setProvidersFactory(Providers::Factory* factory);
    // The session UI helper the popups hand to their documents (the provider factory's).
    void setCommunicationSessionUiHelper(QObject* helper);

    // False when a popup of that type is open for the session; guests may always ask.
    bool canShowNotification(const QObject* session, int type) const;
    QML::CommunicationNotification* findNotification(const QObject* session, int type) const;
    // Opens the session's popup of that type; null when one is open already or it cannot load.
    QML::CommunicationNotification* showNotification(Utils::CommunicationSessionUiData* uiData, NotificationType type);
    // Opens the personal-room popup of a contact; null when one is open for that contact.
    QML::CommunicationNotification* showUCaaSMyRoomNotification(const ContactPtr& contact);
    bool hasUCaaSMyRoomNotification(const ContactPtr& contact) const;
    void closeCallNotification(const QObject* session);
    // Closes the session's guest popup of that contact at once and closes the gap.
    void hideGuestNotification(const QObject* session, const ContactPtr& contact);
    // The open popups, bottom first.
    QList<QML::CommunicationNotification*> notifications() const;
    // Popups waiting for room in the stack.
    int waitingCount() const { return m_Waiting.size(); }

signals:
    // A popup that waited for room opened; its caller ties it to what it announces.
    void waitingNotificationShown(QML::CommunicationNotification* popup);

public slots:
    // Closes every popup of the stack.
    void removeNotifications();
    // A popup went: it leaves the stack and the ones above it slide down.
    void closed(QObject* popup);
    void moveNotifications(int frame);
    // Lays the whole stack out from the corner and shows it.
    void repositionNotifications();

private:
    // A popup and its height at the last lay-out: a popup that reaches closed() from its
    // destructor can no longer be asked.
    struct Entry
    {
        QML::CommunicationNotification* popup;
        int height;
    };

    struct Waiting
    {
        QPointer<Utils::CommunicationSessionUiData> uiData;
        NotificationType type;
    };

    QML::CommunicationNotification* openNotification(Utils::CommunicationSessionUiData* uiData, NotificationType type);
    void addNotification(QML::CommunicationNotification* popup, bool atBottom);
    int indexOf(const QObject* popup) const;
    bool isWaiting(const QObject* session, int type) const;
    // Opens waiting popups while there is room.
    void showWaiting();

    QList<Entry> m_Notifications;
    QList<Waiting> m_Waiting;
    int m_RemovedIndex = 0;
    QTimeLine* m_TimeLine;
    int m_LastFrame = 0;
    QPointer<Providers::Factory> m_Factory;
    QPointer<QObject> m_SessionUiHelper;
};
