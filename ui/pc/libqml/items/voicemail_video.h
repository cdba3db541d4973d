#pragma once
// The QML item "FullScreenVideo": plays a video voicemail, also in full screen.

#include <QQuickItem>

namespace QML {

class FullScreenVideo : public QQuickItem
{
    Q_OBJECT
public:
    explicit FullScreenVideo(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    { }
};

} // namespace QML
