/*
 * Keeps the open popups in a list ordered from the bottom up and lays them out from the screen
 * corner. A request passes the duplicate checks, then either opens a popup or joins the waiting
 * queue. Closing a popup does not take it off the list; its destruction does, through closed(),
 * which starts the slide and schedules the queue. The slide moves popups by small steps, and the
 * full lay-out at its end settles the exact positions.
 */
#include "notificationmanager.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimeLine>
#include <QTimer>

#include <algorithm>

namespace {
// The stack keeps 5 pixels from the available area's last row and column, and 2 pixels between
// popups, so the bottom popup's edges lie 8 and 6 pixels inside the area.
constexpr int CornerMargin = 5;
constexpr int Spacing = 2;
} // namespace

NotificationManager::NotificationManager(QObject* parent)
    : QObject(parent)
    , m_TimeLine(new QTimeLine(SlideMilliseconds, this))
{
    m_TimeLine->setEasingCurve(QEasingCurve::InCurve);
    CHECKED_CONNECT(m_TimeLine, &QTimeLine::frameChanged, this, &NotificationManager::moveNotifications);
    CHECKED_CONNECT(m_TimeLine, &QTimeLine::finished, this, &NotificationManager::repositionNotifications);
    // A change of the screens or of their free area moves the stack into the new corner.
    auto followScreen = [this](QScreen* screen) {
        CHECKED_CONNECT(
            screen, &QScreen::availableGeometryChanged, this, &NotificationManager::repositionNotifications);
    };
    // The cast gives null under a plain QCoreApplication, which has no screens to follow.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (QScreen* screen : QGuiApplication::screens())
            followScreen(screen);
        CHECKED_CONNECT(application, &QGuiApplication::screenAdded, this, [this, followScreen](QScreen* screen) {
            followScreen(screen);
            repositionNotifications();
        });
        CHECKED_CONNECT(
            application, &QGuiApplication::screenRemoved, this, &NotificationManager::repositionNotifications);
    }
}

NotificationManager::~NotificationManager()
{
    // The list is emptied before the popups are deleted. Each deletion emits destroyed, and
    // closed() must then find nothing and return, not start a slide in a manager that is going
    // away.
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
    for (const Entry& entry : m_Notifications)
        open.append(entry.popup);
    return open;
}

QML::CommunicationNotification* NotificationManager::findNotification(const QObject* session, int type) const
{
    for (const Entry& entry : m_Notifications) {
        if (entry.popup->getType() == type && entry.popup->session() == session)
            return entry.popup;
    }
    return nullptr;
}

bool NotificationManager::canShowNotification(const QObject* session, int type) const
{
    return type == QML::CommunicationNotification::GuestNotification || !findNotification(session, type);
}

QML::CommunicationNotification* NotificationManager::showNotification(
    Utils::CommunicationSessionUiData* uiData, NotificationType type)
{
    ASSERT_RETURN_VALUE(uiData, nullptr);
    Zelcor::Controllers::CommunicationSession* session = uiData->getSession();
    if (!canShowNotification(session, type)) {
        LOG_INFO << "A popup of type " << type << " is open for the session already";
        return nullptr;
    }
    // A request repeated while the stack is full must not queue twice. Guests are exempt, so
    // several guest popups of one session can wait together.
    if (type != QML::CommunicationNotification::GuestNotification && isWaiting(session, type))
        return nullptr;
    if (m_Notifications.size() >= MaximumOpen) {
        LOG_INFO << "The popup stack is full; a popup of type " << type << " waits (" << m_Waiting.size() + 1
                 << " waiting)";
        // The caller gets null as for a refused popup; if this one opens later,
        // waitingNotificationShown reports it.
        m_Waiting.append({ uiData, type });
        return nullptr;
    }
    return openNotification(uiData, type);
}

bool NotificationManager::isWaiting(const QObject* session, int type) const
{
    // An entry whose uiData was deleted matches nothing; showWaiting drops it when its turn comes.
    return std::any_of(m_Waiting.cbegin(), m_Waiting.cend(), [session, type](const Waiting& waiting) {
        return waiting.type == type && waiting.uiData && waiting.uiData->getSession() == session;
    });
}

void NotificationManager::showWaiting()
{
    // A dropped entry takes no place, so the loop goes on to the next. With 7 open and 3 waiting,
    // the first of which lost its session, the second opens as the eighth and the third keeps
    // waiting. The test is less-than because personal-room popups open without a check for room
    // and can take the stack past the limit.
    while (m_Notifications.size() < MaximumOpen && !m_Waiting.isEmpty()) {
        const Waiting next = m_Waiting.takeFirst();
        Utils::CommunicationSessionUiData* uiData = next.uiData.data();
        Zelcor::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
        if (!session)
            continue;
        if (next.type == QML::CommunicationNotification::CallNotification) {
            // A call that was answered, refused or ended while it waited has nothing to announce.
            const Zelcor::MediaEngine::CallBasePtr* call = session->getCall();
            if (!call || call->isEnded() || call->getAlertingIndicator() == 0)
                continue;
        }
        if (QML::CommunicationNotification* popup = openNotification(uiData, next.type))
            emit waitingNotificationShown(popup);
    }
}

QML::CommunicationNotification* NotificationManager::openNotification(
    Utils::CommunicationSessionUiData* uiData, NotificationType type)
{
    Zelcor::Controllers::CommunicationSession* session = uiData->getSession();
    // The popup has no parent, so a failed load must delete it here; once added, it belongs to the
    // stack.
    auto* popup = new QML::CommunicationNotification(uiData, type, m_SessionUiHelper.data(), ContactPtr(), nullptr);
    if (!popup->load()) {
        LOG_ERROR << "The popup document of type " << type << " did not load";
        delete popup;
        return nullptr;
    }
    // The popup is the receiver of these connections, so Qt drops them when it is deleted, even if
    // uiData lives on.
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::chatNotificationAccepted, popup, &QWindow::close);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::callNotificationAccepted, popup, &QWindow::close);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::chatNotificationIgnored, popup, &QWindow::close);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::callNotificationIgnored, popup, &QWindow::close);
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, popup, &QWindow::close);
    addNotification(popup, type == QML::CommunicationNotification::CallNotification);
    return popup;
}

bool NotificationManager::hasUCaaSMyRoomNotification(const ContactPtr& contact) const
{
    for (const Entry& entry : m_Notifications) {
        if (entry.popup->getType() == QML::CommunicationNotification::UCaaSMyRoomNotification
            && entry.popup->getUCaaSMyRoomContact() == contact)
            return true;
    }
    return false;
}

QML::CommunicationNotification* NotificationManager::showUCaaSMyRoomNotification(const ContactPtr& contact)
{
    if (hasUCaaSMyRoomNotification(contact))
        return nullptr;
    auto* popup = new QML::CommunicationNotification(
        nullptr, QML::CommunicationNotification::UCaaSMyRoomNotification, nullptr, contact, nullptr);
    if (!popup->load()) {
        LOG_ERROR << "The personal-room popup did not load";
        delete popup;
        return nullptr;
    }
    addNotification(popup, false);
    return popup;
}

void NotificationManager::addNotification(QML::CommunicationNotification* popup, bool atBottom)
{
    const Entry entry { popup, popup->height() };
    // Index 0 is the place nearest the corner. A new call popup pushes all the others up; any
    // other popup goes on top and moves none.
    if (atBottom)
        m_Notifications.prepend(entry);
    else
        m_Notifications.append(entry);
    // destroyed comes from the QObject destructor, when the popup's own part is already gone, so
    // closed() may compare the pointer but not call the popup.
    CHECKED_CONNECT(popup, &QObject::destroyed, this, &NotificationManager::closed);
    CHECKED_CONNECT(popup, &QWindow::heightChanged, this, &NotificationManager::repositionNotifications);
    repositionNotifications();
}

void NotificationManager::closeCallNotification(const QObject* session)
{
    if (QML::CommunicationNotification* popup
        = findNotification(session, QML::CommunicationNotification::CallNotification))
        popup->close();
}

void NotificationManager::hideGuestNotification(const QObject* session, const ContactPtr& contact)
{
    for (const Entry& entry : m_Notifications) {
        QML::CommunicationNotification* popup = entry.popup;
        if (popup->getType() != QML::CommunicationNotification::GuestNotification || popup->session() != session
            || popup->guestContact() != contact.data())
            continue;
        popup->close();
        // The native window goes now, so the gap closes without waiting for the deferred delete.
        popup->destroy();
        closed(popup);
        // The loop must end here, because closed() has just taken an entry out of the list it
        // walks.
        return;
    }
}

void NotificationManager::removeNotifications()
{
    // The queue goes first, or the closing popups would make room for waiting ones. The loop below
    // walks a copy, so entries may leave the list meanwhile.
    m_Waiting.clear();
    for (QML::CommunicationNotification* popup : notifications())
        popup->close();
}

int NotificationManager::indexOf(const QObject* popup) const
{
    for (int i = 0; i < m_Notifications.size(); ++i) {
        // The stored pointer is converted up to QObject; casting the argument down would be wrong
        // for a popup that is already in its destructor.
        if (static_cast<const QObject*>(m_Notifications.at(i).popup) == popup)
            return i;
    }
    return -1;
}

void NotificationManager::closed(QObject* popup)
{
    // A popup that has left the list already gives -1, and no slide starts for it.
    const int index = indexOf(popup);
    m_RemovedIndex = index;
    m_LastFrame = 0;
    if (index < 0)
        return;
    // A second removal during a slide restarts it from the new gap; the end re-lays out anyway.
    m_TimeLine->stop();
    // After takeAt the removed index names the first popup above the gap. A popup 100 pixels high
    // gives a slide of 100; the 2 pixels of spacing are made up by the lay-out when the slide
    // finishes.
    m_TimeLine->setFrameRange(0, m_Notifications.takeAt(index).height);
    m_TimeLine->start();
    // Not while the popup that goes is being destroyed: a waiting one opens from the event loop.
    if (!m_Waiting.isEmpty())
        QTimer::singleShot(0, this, &NotificationManager::showWaiting);
}

void NotificationManager::moveNotifications(int frame)
{
    if (m_RemovedIndex < 0)
        return;
    // The frame is the whole distance since the slide began, so popups move by the difference
    // only: frame 55 after frame 40 moves them 15 pixels.
    const int step = frame - m_LastFrame;
    for (int i = m_RemovedIndex; i < m_Notifications.size(); ++i) {
        QWindow* popup = m_Notifications.at(i).popup;
        popup->setGeometry(popup->geometry().translated(0, step));
    }
    m_LastFrame = frame;
}

void NotificationManager::repositionNotifications()
{
    const QRect area = Utils::WindowManager::mainWindowAvailableGeometry();
    const int right = area.right() - CornerMargin;
    int bottom = area.bottom() - CornerMargin;
    // Showing popups can take the focus from the window the user works in, so that window is asked
    // to be active again afterwards. The guarded pointer covers its going away in between.
    QPointer<QWindow> focused = QGuiApplication::focusWindow();
    for (Entry& entry : m_Notifications) {
        QML::CommunicationNotification* popup = entry.popup;
        entry.height = popup->height();
        // In an area of 1920 x 1040 at the origin, bottom starts at 1034 and right is 1914. A
        // first popup of 300 x 100 gets position 1614, 932; one of height 80 above it gets y 850
        // and ends at row 929, two rows clear of the first.
        bottom -= entry.height + Spacing;
        popup->setPosition(right - popup->width(), bottom);
        popup->show();
    }
    if (focused)
        focused->requestActivate();
}
