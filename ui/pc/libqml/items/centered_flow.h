#pragma once
// The QML item "CenteredFlow": lays its children out in centred rows.

#include <QQuickItem>

class CenteredFlow : public QQuickItem
{
    Q_OBJECT
public:
    explicit CenteredFlow(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};
