#pragma once
// The small popup ("toaster") that announces an incoming call, a chat, a file transfer, shared
// content, a guest asking to join the user's room, or activity in a colleague's personal room.
// The notification manager makes one per session and type, loads it and stacks it.

#include "libqml/window/qml_window.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/shared_pointer.h"

#include <QPoint>
#include <QPointer>

namespace Utils {
class CommunicationSessionUiData;
}

namespace QML {

class CommunicationNotification : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session NOTIFY sessionChanged)
    Q_PROPERTY(NotificationType type READ getType CONSTANT)
    Q_PROPERTY(QPoint mousePos READ mousePos)
    Q_PROPERTY(QObject* contact READ guestContact NOTIFY guestContactChanged)
    Q_PROPERTY(QObject* uCaaSMyRoomContact READ uCaaSMyRoomContactObject CONSTANT)
    Q_PROPERTY(QObject* commsSessionUiHelper READ commsSessionUiHelper CONSTANT)
    Q_PROPERTY(bool isGuest READ isGuest NOTIFY guestContactChanged)
public:
    enum NotificationType {
        CallNotification = 0,
        ChatNotification = 1,
        FiletransferNotification = 2,
        GuestNotification = 3,
        UCaaSMyRoomNotification = 4,
        ShareNotification = 5
    };
    Q_ENUM(NotificationType)

    using ContactPtr = Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact>;

    // uiData is null for the personal-room popup, which has its contact instead.
    CommunicationNotification(QObject* uiData, NotificationType type, QObject* commsSessionUiHelper,
        const ContactPtr& uCaaSMyRoomContact, QWindow* parent = nullptr);

    // The document of a type; empty for a number that names no type.
    static QString documentFor(int type);
    // Loads the document of the popup's type; false when it cannot be loaded.
    bool load();

    QObject* session() const;
    NotificationType getType() const { return m_Type; }
    QPoint mousePos() const;
    QObject* guestContact() const { return m_GuestContact.data(); }
    QObject* uCaaSMyRoomContactObject() const { return m_UCaaSMyRoomContact.data(); }
    ContactPtr getUCaaSMyRoomContact() const { return m_UCaaSMyRoomContact; }
    QObject* commsSessionUiHelper() const { return m_CommsSessionUiHelper; }
    bool isGuest() const { return m_IsGuest; }
    Utils::CommunicationSessionUiData* getUiData() const;

    void setGuestContact(const ContactPtr& contact, bool isGuest);

signals:
    void sessionChanged();
    void guestContactChanged();
    void uCaaSMyRoomNotificationAccepted(QObject* contact);

private:
    QPointer<QObject> m_UiData;
    NotificationType m_Type;
    ContactPtr m_GuestContact;
    ContactPtr m_UCaaSMyRoomContact;
    QObject* m_CommsSessionUiHelper;
    bool m_IsGuest = true;
};

} // namespace QML
