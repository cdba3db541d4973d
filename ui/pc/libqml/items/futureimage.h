#pragma once
// The QML item "FutureImage": paints a picture that the screen-capture library delivers later.

#include <QQuickPaintedItem>

class FutureImage : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit FutureImage(QQuickItem* parent = nullptr)
        : QQuickPaintedItem(parent)
    { }

    void paint(QPainter*) override { }
};
