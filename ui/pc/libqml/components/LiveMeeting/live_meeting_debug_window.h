#pragma once
// The diagnostic window of a live meeting: what the meeting object tells of itself. It is opened
// from the meeting's communications window, once per session, and closes with the meeting.

#include "libqml/window/qml_window.h"

#include <QPointer>

namespace QML {

class LiveMeetingDebugWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* lmSession READ liveMeetingSession WRITE setLiveMeetingSession NOTIFY liveMeetingSessionChanged)
public:
    explicit LiveMeetingDebugWindow(QWindow* parent = nullptr);

    QObject* liveMeetingSession() const { return m_LiveMeetingSession.data(); }
    // The meeting shown (not owned; null once it is gone).
    void setLiveMeetingSession(QObject* session);
    // The window closes when the meeting object is destroyed.
    void setCloseOnSessionDestroyed();

signals:
    void liveMeetingSessionChanged(QObject* lmSession);

protected:
    QSize minimumWindowSize() override;

private:
    QPointer<QObject> m_LiveMeetingSession;
};

} // namespace QML
