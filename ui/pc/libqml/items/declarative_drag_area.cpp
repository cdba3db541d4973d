/*
 * Turns mouse input on a row into signals and, past a distance, into a drag request. A press grabs
 * the mouse and records its screen position; moves are measured against it, and the first one far
 * enough sets m_Dragging, paints the contacts and emits startDrag. The release then emits clicked
 * only when no drag began. The drag itself is left to the application, and the picture lists the
 * contacts in the order setContacts sorted them into.
 */
#include "libqml/items/declarative_drag_area.h"

#include "Utils/app_logging.h"
#include "application.h"
#include "orsk/scraping_object_manager.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QQuickWindow>
#include <QtMath>

#include <algorithm>

namespace {

QString sortText(QObject* object)
{
    const auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object);
    return contact ? contact->sortText() : QString();
}

} // namespace

DeclarativeDragArea::DeclarativeDragArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QQuickItem::ItemIsFocusScope);
    auto* application = Application::current();
    // Queued, so mouseMoveEvent has returned before the application's slot runs and a drag's own
    // event loop does not nest inside the mouse handler. The arguments are copied for the wait.
    CHECKED_CONNECT(this, &DeclarativeDragArea::startDrag, application, &Application::startDrag, Qt::QueuedConnection);
}

void DeclarativeDragArea::setContacts(const QList<QObject*>& contacts)
{
    if (contacts != m_Contacts) {
        m_Contacts = contacts;
        // Bubble passes until none swaps: stable, and the lists are short.
        if (m_Contacts.size() > 1) {
            bool swapped = true;
            while (swapped) {
                swapped = false;
                for (int i = 0; i + 1 < m_Contacts.size(); ++i) {
                    // Strictly greater, so equal texts are not swapped and the loop ends. C, A, B
                    // becomes A, C, B and then A, B, C in the first pass; the second swaps nothing
                    // and stops.
                    if (QString::localeAwareCompare(sortText(m_Contacts.at(i)), sortText(m_Contacts.at(i + 1))) > 0) {
                        m_Contacts.swapItemsAt(i, i + 1);
                        swapped = true;
                    }
                }
            }
        }
    }
    emit contactsChanged();
}

void DeclarativeDragArea::setSource(QQuickItem* source)
{
    if (source == m_Source)
        return;
    m_Source = source;
    emit sourceChanged();
}

void DeclarativeDragArea::setEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit enabledChanged();
}

void DeclarativeDragArea::setSupportedActions(Qt::DropActions actions)
{
    if (actions == m_SupportedActions)
        return;
    m_SupportedActions = actions;
    emit supportedActionsChanged();
}

void DeclarativeDragArea::setDefaultAction(Qt::DropAction action)
{
    if (action == m_DefaultAction)
        return;
    m_DefaultAction = action;
    emit defaultActionChanged();
}

void DeclarativeDragArea::setHoverEnabled(bool enabled)
{
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    emit hoverEnabledChanged(enabled);
}

QQmlListProperty<QObject> DeclarativeDragArea::itemData()
{
    // The item's own "data" list, read through the base class's property.
    static const int index = QQuickItem::staticMetaObject.indexOfProperty("data");
    QQmlListProperty<QObject> list;
    int status = -1;
    int flags = 0;
    // A property index counts from the root of the class chain, so QQuickItem's index is valid for
    // this object too, although the class's own data property hides the base one by name. The
    // getter writes its result into list through the first pointer.
    void* argv[] = { &list, nullptr, &status, &flags };
    QMetaObject::metacall(this, QMetaObject::ReadProperty, index, argv);
    return list;
}

void DeclarativeDragArea::mousePressEvent(QMouseEvent* event)
{
    grabMouse();
    // Keeps a surrounding Flickable, such as a ListView, from taking over the grab once the
    // pointer moves, which would cut off the moves needed to detect a drag.
    setKeepMouseGrab(true);
    m_Dragging = false;
    m_PressScreenPosition = event->screenPos();
    emit pressed(event->button(), static_cast<int>(event->modifiers()), event->pos());
}

void DeclarativeDragArea::mouseReleaseEvent(QMouseEvent* event)
{
    setKeepMouseGrab(false);
    ungrabMouse();
    // m_Dragging stays set until the next press, so the release that follows a started drag is no
    // click.
    if (!m_Dragging)
        emit clicked(event->button(), static_cast<int>(event->modifiers()), event->pos());
}

void DeclarativeDragArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked(event->button(), static_cast<int>(event->modifiers()), event->pos());
}

void DeclarativeDragArea::hoverEnterEvent(QHoverEvent* event)
{
    m_ContainsMouse = true;
    emit containsMouseChanged();
    event->accept();
}

void DeclarativeDragArea::hoverLeaveEvent(QHoverEvent* event)
{
    m_ContainsMouse = false;
    emit containsMouseChanged();
    event->accept();
}

void DeclarativeDragArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Enabled || m_Dragging)
        return;
    // Straight-line distance: with a start distance of 10, a move from (100, 100) to (106, 107)
    // measures about 9.2 and is ignored, while (106, 108) measures 10 and starts the drag.
    if (QLineF(event->screenPos(), m_PressScreenPosition).length() < QApplication::startDragDistance())
        return;
    m_Dragging = true;
    QPixmap pixmap;
    if (!m_Contacts.isEmpty()) {
        const WId handle = window() ? window()->winId() : 0;
        pixmap = dragPicture(m_Contacts, OrskClient::ScrapingObjectManager::getScalingFactor(handle));
    }
    emit startDrag(m_MimeType, m_Data, pixmap);
}

QPixmap DeclarativeDragArea::dragPicture(const QList<QObject*>& contacts, double scale)
{
    if (contacts.isEmpty())
        return QPixmap();
    QFont font(QStringLiteral("Arial"));
    // At scale 1.5 the font has 14 points (13.5 rounded), a row is 27 pixels high, names start at
    // x 39 and avatars fit a square of 24.
    font.setPointSize(qRound(scale * 9));
    const int rowHeight = static_cast<int>(scale * 18);
    const double textColumn = scale * 26;
    const QFontMetrics metrics(font);
    int widestName = 0;
    for (QObject* object : contacts) {
        if (const auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object))
            widestName = std::max(widestName, metrics.horizontalAdvance(contact->displayName()));
    }
    // At least 200 scaled pixels wide: at scale 1.5 a widest name of 250 gives 289, so 300 is
    // used, while 280 gives 319.
    const int width = static_cast<int>(std::max(widestName + textColumn, scale * 200));
    QPixmap pixmap(width, contacts.size() * rowHeight);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    const int avatarSize = static_cast<int>(scale * 16);
    int y = 0;
    for (QObject* object : contacts) {
        const auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object);
        if (!contact)
            continue;
        if (const Zelcor::Presence::PresenceData* presence = contact->getPresenceData()) {
            QPixmap avatar = presence->getAvatar();
            if (avatar.isNull())
                avatar = QPixmap(QStringLiteral(":/presence/avatar.png"));
            painter.drawPixmap(QPointF(3.0, y + 1),
                avatar.scaled(avatarSize, avatarSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        painter.drawText(static_cast<int>(textColumn), y + static_cast<int>(scale * 14), contact->displayName());
        y += rowHeight;
    }
    return pixmap;
}
