/*
 * Places the visible children in one pass, collecting a row until the next child no longer fits,
 * then centring that row and starting another below it. Changes of the item's own size start a new
 * pass through the base class.
 */
#include "libqml/items/centered_flow.h"

#include "Utils/app_logging.h"

#include <QPair>
#include <QtMath>

#include <algorithm>

CenteredFlow::CenteredFlow(QQuickItem* parent)
    : DeclarativeBasePositioner(parent)
{
    CHECKED_CONNECT(this, &QQuickItem::widthChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    CHECKED_CONNECT(this, &QQuickItem::heightChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
}

void CenteredFlow::positionItems(QSizeF* contentSize)
{
    ASSERT_RETURN(contentSize);
    int rowOffset = 0;
    int top = 0;
    int rowHeight = 0;
    QVector<QPair<QQuickItem*, int>> row;

    // The row's used width is the row offset less the trailing spacing; half the rest goes left.
    const auto closeRow = [&]() {
        // Two items of 100 with spacing 10 in a width of 300 leave the offset at 220: the shift is
        // (300 - 220 + 10) / 2 = 45, placing them at 45 and 155.
        const int shift = static_cast<int>((width() - rowOffset + spacing()) * 0.5);
        for (const auto& placed : qAsConst(row))
            placed.first->setX(std::max(0, placed.second + shift));
        row.clear();
    };

    for (const PositionedItem& entry : qAsConst(m_PositionedItems)) {
        QQuickItem* item = entry.item;
        if (!item || !entry.isVisible)
            continue;
        // The offset test lets an item wider than the whole row stand alone instead of closing an
        // empty row before it.
        if (widthValid() && rowOffset != 0 && rowOffset + item->width() > width()) {
            closeRow();
            rowOffset = 0;
            top += spacing() + rowHeight;
            rowHeight = 0;
        }
        row.append(qMakePair(item, rowOffset));
        if (item->y() != top)
            item->setY(top);
        contentSize->setHeight(std::max(contentSize->height(), top + item->height()));
        rowOffset = static_cast<int>(rowOffset + item->width()) + spacing();
        rowHeight = std::max(rowHeight, qCeil(item->height()));
    }
    closeRow();
    contentSize->setWidth(width());
}
