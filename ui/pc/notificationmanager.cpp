#include "notificationmanager.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_data.h"
#include "Utils/windowmanager.h"

namespace {
// Space between the stack and the available area's bottom and right edges, and between popups.
constexpr int BottomMargin = 8;
constexpr int RightMargin = 6;
constexpr int Spacing = 2;
} // namespace

NotificationManager::NotificationManager(QObject* parent)
    : QObject(parent)
{ }

NotificationManager::~NotificationManager()
{
    const QList<QML::CommunicationNotification*> open = notifications();
    m_Notifications.clear();
    qDeleteAll(open);
}

void NotificationManager::setProvidersFactory(Providers::Factory* factory)
{
    m_Factory = factory;
}

void NotificationManager::setCommunicationSessionUiHelper(QObject* helper)
{
    m_SessionUiHelper = helper;
}

QList<QML::CommunicationNotification*> NotificationManager::notifications() const
{
    QList<QML::CommunicationNotification*> open;
    for (const QPointer<QML::CommunicationNotification>& notification : m_Notifications) {
        if (notification)
            open.append(notification.data());
    }
    return open;
}

QML::CommunicationNotification* NotificationManager::findNotification(
    const Zelcor::Controllers::CommunicationSession* session, int type) const
{
    for (QML::CommunicationNotification* notification : notifications()) {
        if (notification->getType() == type && notification->session() == session)
            return notification;
    }
    return nullptr;
}

bool NotificationManager::canShowNotification(const Zelcor::Controllers::CommunicationSession* session, int type) const
{
    return type == QML::CommunicationNotification::GuestNotification || !findNotification(session, type);
}

QML::CommunicationNotification* NotificationManager::showNotification(
    Utils::CommunicationSessionUiData* uiData, NotificationType type)
{
    ASSERT_RETURN_VALUE(uiData, nullptr);
    if (findNotification(uiData->getSession(), type))
        return nullptr;
    auto* notification = new QML::CommunicationNotification(
        uiData, type, m_SessionUiHelper.data(), QML::CommunicationNotification::ContactPtr(), nullptr);
    CHECKED_CONNECT(
        uiData, &Utils::CommunicationSessionUiData::callNotificationAccepted, notification, &QWindow::close);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::callNotificationIgnored, notification, &QWindow::close);
    CHECKED_CONNECT(
        uiData, &Utils::CommunicationSessionUiData::chatNotificationAccepted, notification, &QWindow::close);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::chatNotificationIgnored, notification, &QWindow::close);
    if (Zelcor::Controllers::CommunicationSession* session = uiData->getSession())
        CHECKED_CONNECT(session, &QObject::destroyed, notification, &QWindow::close);
    return open(notification);
}

QML::CommunicationNotification* NotificationManager::showUCaaSMyRoomNotification(
    const QML::CommunicationNotification::ContactPtr& contact)
{
    for (QML::CommunicationNotification* notification : notifications()) {
        if (notification->getType() == QML::CommunicationNotification::UCaaSMyRoomNotification
            && notification->getUCaaSMyRoomContact() == contact)
            return nullptr;
    }
    return open(new QML::CommunicationNotification(
        nullptr, QML::CommunicationNotification::UCaaSMyRoomNotification, nullptr, contact, nullptr));
}

QML::CommunicationNotification* NotificationManager::open(QML::CommunicationNotification* notification)
{
    if (!notification->load()) {
        LOG_ERROR << "The popup document of type " << notification->getType() << " did not load";
        delete notification;
        return nullptr;
    }
    m_Notifications.append(notification);
    CHECKED_CONNECT(notification, &QObject::destroyed, this, &NotificationManager::restack);
    restack();
    notification->show();
    return notification;
}

void NotificationManager::closeCallNotification(const Zelcor::Controllers::CommunicationSession* session)
{
    if (QML::CommunicationNotification* notification
        = findNotification(session, QML::CommunicationNotification::CallNotification))
        notification->close();
}

void NotificationManager::removeNotifications()
{
    for (QML::CommunicationNotification* notification : notifications())
        notification->close();
}

// Newest at the bottom right corner, the older ones above it.
void NotificationManager::restack()
{
    m_Notifications.removeAll(QPointer<QML::CommunicationNotification>());
    const QRect available = Utils::WindowManager::mainWindowAvailableGeometry();
    int bottom = available.bottom() - BottomMargin;
    const QList<QML::CommunicationNotification*> open = notifications();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QML::CommunicationNotification* notification = *it;
        notification->setPosition(
            available.right() - RightMargin - notification->width() + 1, bottom - notification->height() + 1);
        bottom -= notification->height() + Spacing;
    }
}
