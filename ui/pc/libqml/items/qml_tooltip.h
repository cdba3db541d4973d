#pragma once
// The QML item "ToolTip": shows a text in the one tooltip window while the pointer rests.

#include <QQuickItem>

namespace QML {

class QmlToolTip : public QQuickItem
{
    Q_OBJECT
public:
    explicit QmlToolTip(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};

} // namespace QML
