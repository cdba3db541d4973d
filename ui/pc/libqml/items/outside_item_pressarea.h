#pragma once
// The QML item "OutsideItemPressArea": reports presses outside an item.

#include <QQuickItem>

namespace QML {

class OutsideItemPressArea : public QQuickItem
{
    Q_OBJECT
public:
    explicit OutsideItemPressArea(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};

} // namespace QML
