#include "libqml/items/outside_item_pressarea.h"

#include "Utils/app_logging.h"

#include <QQuickWindow>

namespace QML {
namespace {

// Above every popup of the documents.
constexpr qreal stackingValue = 10001;

} // namespace

OutsideItemPressArea::OutsideItemPressArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setZ(stackingValue);
    CHECKED_CONNECT(this, &QQuickItem::windowChanged, this, &OutsideItemPressArea::onWindowChanged);
}

OutsideItemPressArea::~OutsideItemPressArea()
{
    // The base part leaves its window after this part is gone: its windowChanged must not reach us.
    disconnect(this, &QQuickItem::windowChanged, this, &OutsideItemPressArea::onWindowChanged);
}

void OutsideItemPressArea::setItem(QQuickItem* item)
{
    if (item == m_Item.data())
        return;
    m_Item = item;
    emit itemChanged(item);
}

void OutsideItemPressArea::onWindowChanged(QQuickWindow* win)
{
    if (!win)
        return;
    // The area may come back to a window it was in; Qt refuses the repeated connection, which is no fault.
    UNIQUE_CONNECT(win, &QWindow::activeChanged, this, &OutsideItemPressArea::onWindowActiveChanged);
}

void OutsideItemPressArea::onWindowActiveChanged()
{
    const auto* window = qobject_cast<QQuickWindow*>(sender());
    if (window && !window->isActive())
        emit windowDeactivated();
}

void OutsideItemPressArea::mousePressEvent(QMouseEvent* event)
{
    if (QQuickItem* watched = m_Item.data()) {
        const QPointF mapped = mapToItem(watched, QPointF(event->pos()));
        if (!watched->contains(mapped))
            emit pressOutsideItem(event->pos());
    }
    // Left unaccepted, so the press goes on to the items below.
    QQuickItem::mousePressEvent(event);
}

} // namespace QML
