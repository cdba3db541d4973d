/*
 * Keeps a list that mirrors the item's children and rebuilds it on each layout pass, then has the
 * subclass's positionItems() place the entries and report the size they need, which becomes the
 * implicit size. A pass follows a new spacing, a child added or removed, or a change in a watched
 * child. Before the component is complete no pass runs.
 */
#include "libqml/items/declarative_base_positioner.h"

#include "Utils/app_logging.h"

namespace {

// An item of zero opacity, or one measuring 0 x 20, takes no room.
bool takesRoom(const QQuickItem* item)
{
    return item->opacity() > 0.0 && item->width() != 0.0 && item->height() != 0.0;
}

} // namespace

DeclarativeBasePositioner::DeclarativeBasePositioner(QQuickItem* parent)
    : QQuickItem(parent)
{ }

DeclarativeBasePositioner::~DeclarativeBasePositioner()
{
    // The children can outlive this object's derived parts and still emit signals while the base
    // destructors run, so they are disconnected first.
    for (const PositionedItem& entry : qAsConst(m_PositionedItems))
        unwatchItem(entry.item);
    m_PositionedItems.clear();
}

void DeclarativeBasePositioner::setSpacing(int spacing)
{
    if (spacing == m_Spacing)
        return;
    m_Spacing = spacing;
    // Laid out before the signal, so that its listeners find the new positions.
    prePositioning();
    emit spacingChanged();
}

void DeclarativeBasePositioner::componentComplete()
{
    QQuickItem::componentComplete();
    m_PositionedItems.reserve(childItems().size());
    prePositioning();
}

void DeclarativeBasePositioner::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange && data.item) {
        prePositioning();
    } else if (change == ItemChildRemovedChange && data.item) {
        for (int i = 0; i < m_PositionedItems.size(); ++i) {
            if (m_PositionedItems.at(i).item == data.item) {
                // Must happen before the pass below: that rebuilds the list from the current
                // children, and the removed one would drop out with its connections still in
                // place.
                unwatchItem(data.item);
                m_PositionedItems.remove(i);
                break;
            }
        }
        prePositioning();
    }
    QQuickItem::itemChange(change, data);
}

void DeclarativeBasePositioner::prePositioning()
{
    // Children added while the document is being built are left for the single pass in
    // componentComplete().
    if (!isComponentComplete())
        return;
    // The old entries tell which children are already watched; connecting those again would run
    // the layout several times for one change.
    const QVector<PositionedItem> oldItems = m_PositionedItems;
    m_PositionedItems.clear();
    for (QQuickItem* child : childItems()) {
        auto old = std::find_if(
            oldItems.cbegin(), oldItems.cend(), [child](const PositionedItem& entry) { return entry.item == child; });
        PositionedItem entry;
        entry.item = child;
        // A known child counts as new again when it reappears: going from opacity 0 to 1 sets
        // isNew for that pass, and the next pass clears it.
        if (old != oldItems.cend()) {
            entry = *old;
            if (!takesRoom(child)) {
                entry.isVisible = false;
            } else if (old->isVisible) {
                entry.isNew = false;
            } else {
                entry.isVisible = true;
                entry.isNew = true;
            }
        } else {
            watchItem(child);
            entry.isNew = true;
            entry.isVisible = takesRoom(child);
        }
        m_PositionedItems.append(entry);
    }
    // Starts at zero because positionItems() may only grow it, as CenteredFlow does with the
    // height.
    QSizeF contentSize(0, 0);
    positionItems(&contentSize);
    // Without an explicit height this changes the item's own height, which makes CenteredFlow
    // start another pass from in here; the list is complete by now, so that is possible.
    setImplicitHeight(contentSize.height());
    setImplicitWidth(contentSize.width());
}

void DeclarativeBasePositioner::graphicsWidgetGeometryChanged()
{
    prePositioning();
}

void DeclarativeBasePositioner::watchItem(QQuickItem* item)
{
    CHECKED_CONNECT(item, &QQuickItem::widthChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    CHECKED_CONNECT(item, &QQuickItem::heightChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    CHECKED_CONNECT(item, &QQuickItem::opacityChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    CHECKED_CONNECT(item, &QQuickItem::visibleChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
}

void DeclarativeBasePositioner::unwatchItem(QQuickItem* item)
{
    if (!item)
        return;
    // Mirrors watchItem(): a signal connected there needs its counterpart here.
    disconnect(item, &QQuickItem::widthChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    disconnect(item, &QQuickItem::heightChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    disconnect(item, &QQuickItem::opacityChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    disconnect(item, &QQuickItem::visibleChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
}
