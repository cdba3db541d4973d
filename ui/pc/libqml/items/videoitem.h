#pragma once
// The QML item "Video": shows the frames of a video renderer.

#include <QQuickItem>

namespace QML {

class VideoItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit VideoItem(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};

} // namespace QML
