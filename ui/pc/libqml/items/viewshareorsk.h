#pragma once
// The QML item "ViewShareOrsk": shows a screen share.

#include <QQuickItem>

namespace QML {

class ViewShareOrsk : public QQuickItem
{
    Q_OBJECT
public:
    explicit ViewShareOrsk(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};

} // namespace QML
