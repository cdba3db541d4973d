#pragma once
// The QML item "FullScreenVideo": plays a video voicemail in its own full-screen window and hands
// the playback position back and forth.

#include "libqml/items/fullscreen_video_window.h"

#include <QPointer>
#include <QQuickItem>

namespace QML {

class FullScreenVideo : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject* entry READ entry WRITE setEntry NOTIFY entryChanged)
public:
    explicit FullScreenVideo(QQuickItem* parent = nullptr);
    ~FullScreenVideo() override;

    QObject* entry() const;
    void setEntry(QObject* entry);
    FullScreenVideoWindow* fullScreenWindow() const { return m_Window.data(); }

signals:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void entryChanged(QObject* entry);

private:
    QPointer<FullScreenVideoWindow> m_Window;
};

} // namespace QML
