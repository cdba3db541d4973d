#pragma once
// The QML item "DragArea": starts a drag of its data.

#include <QQuickItem>

class DeclarativeDragArea : public QQuickItem
{
    Q_OBJECT
public:
    explicit DeclarativeDragArea(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};
