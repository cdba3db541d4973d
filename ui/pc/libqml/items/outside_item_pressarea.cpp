#include "libqml/items/outside_item_pressarea.h"

#include "Utils/app_logging.h"

#include <QQuickWindow>

namespace QML {
namespace {

// Above every popup of the documents.
constexpr qreal stackingValue = 10001;

bool anyUniqueConnectionMade = false;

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
    // Several areas share a window; Qt refuses the repeated connection, which is no fault.
    const QMetaObject::Connection connection = connect(
        win, &QWindow::activeChanged, this, &OutsideItemPressArea::onWindowActiveChanged, Qt::UniqueConnection);
    if (connection)
        anyUniqueConnectionMade = true;
    else if (!anyUniqueConnectionMade)
        LOG_ERROR << "___uniq_conn4_chk___"
                  << " failed";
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
