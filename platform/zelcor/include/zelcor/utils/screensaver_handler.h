#pragma once
// The meeting-room screen's screensaver: active after a stretch without input, off at the next
// input. It stays off while an update is announced, so the countdown stays in view.

#include <QObject>
#include <QTimer>

namespace Zelcor {
namespace Utils {

class ScreensaverHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool screensaverActive READ isScreensaverActive NOTIFY screensaverActiveChanged)
public:
    static constexpr int DefaultIdleTimeoutMs = 10 * 60 * 1000;

    explicit ScreensaverHandler(QObject* parent = nullptr);

    bool isScreensaverActive() const { return m_Active; }
    void setIdleTimeout(int milliseconds);

public slots:
    void onInputEvent();
    void onUpdateAvailableChanged(bool available);

signals:
    void screensaverActiveChanged();

private:
    void setActive(bool active);

    QTimer m_IdleTimer;
    bool m_Active = false;
    bool m_UpdateAnnounced = false;
};

} // namespace Utils
} // namespace Zelcor
