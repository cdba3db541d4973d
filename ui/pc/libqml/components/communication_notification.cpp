/*
 * Builds a frameless popup that stays on top and picks its QML document by notification type. The
 * constructor sets the flags, the resize mode and the context property, which load() needs in
 * place before it loads the document. The UI data is held by a guarded pointer, so the session
 * reads as null once that data is gone.
 */
#include "libqml/components/communication_notification.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/app_logging.h"

#include <QCursor>

namespace QML {

CommunicationNotification::CommunicationNotification(QObject* uiData, NotificationType type,
    QObject* commsSessionUiHelper, const ContactPtr& uCaaSMyRoomContact, QWindow* parent)
    : Window(false, true, parent)
    , m_UiData(uiData)
    , m_Type(type)
    , m_UCaaSMyRoomContact(uCaaSMyRoomContact)
    , m_CommsSessionUiHelper(commsSessionUiHelper)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setResizeMode(QQuickView::SizeViewToRootObject);
    setContextProperty(QStringLiteral("commsSessionUiData"), m_UiData.data());
    // QObject clears guarded pointers before it emits destroyed, so a binding that reads the
    // session again on this signal already gets null.
    if (uiData)
        CHECKED_CONNECT(uiData, &QObject::destroyed, this, &CommunicationNotification::sessionChanged);
}

QString CommunicationNotification::documentFor(int type)
{
    switch (type) {
    case CallNotification:
        return QStringLiteral("qrc:/windows/Notifications/CallAnswerNotification.qml");
    case GuestNotification:
        return QStringLiteral("qrc:/windows/Notifications/GuestNotification.qml");
    case UCaaSMyRoomNotification:
        return QStringLiteral("qrc:/windows/Notifications/UCaaSMyRoomNotification.qml");
    case ChatNotification:
    case FiletransferNotification:
    case ShareNotification:
        return QStringLiteral("qrc:/windows/Notifications/ChatNotification.qml");
    default:
        return QString();
    }
}

bool CommunicationNotification::load()
{
    return loadQML(documentFor(m_Type), true);
}

Utils::CommunicationSessionUiData* CommunicationNotification::getUiData() const
{
    // Null without UI data, and also when the object is of another type.
    return qobject_cast<Utils::CommunicationSessionUiData*>(m_UiData.data());
}

QObject* CommunicationNotification::session() const
{
    const Utils::CommunicationSessionUiData* uiData = getUiData();
    return uiData ? uiData->getSession() : nullptr;
}

QPoint CommunicationNotification::mousePos() const
{
    // Worked out at each read and without a change signal, so a QML binding does not follow the
    // mouse.
    return mapFromGlobal(QCursor::pos());
}

void CommunicationNotification::setGuestContact(const ContactPtr& contact, bool isGuest)
{
    if (contact != m_GuestContact)
        m_GuestContact = contact;
    m_IsGuest = isGuest;
    // One signal serves both the contact and the guest flag, so it is emitted even when the
    // contact is the same.
    emit guestContactChanged();
}

} // namespace QML
