#pragma once
// The meeting guest's only window while no meeting session is open: the joining progress, why
// the last meeting ended, and the form in which a guest gives the name the others see.

#include "libqml/window/qml_window.h"
#include "zelcor/sessions/live_meeting.h"

#include <QPointer>

namespace Utils {
class MenuBarHandler;
}

namespace Zelcor {
namespace Sessions {
class LiveMeetingParticipant;
}
} // namespace Zelcor

namespace QML {

class LiveMeetingLoginWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* lmSession READ liveMeetingSession NOTIFY liveMeetingSessionChanged)
    Q_PROPERTY(QString guestName READ guestName WRITE setGuestName NOTIFY guestNameChanged)
    Q_PROPERTY(int closeCode READ closeCode NOTIFY closeCodeChanged)
    Q_PROPERTY(bool connectingAnimationVisibility READ connectingAnimationVisibility NOTIFY
            connectingAnimationVisibilityChanged)
public:
    explicit LiveMeetingLoginWindow(QWindow* parent = nullptr);
    ~LiveMeetingLoginWindow() override;

    QObject* liveMeetingSession() const { return m_LiveMeetingSession.data(); }
    QString guestName() const { return m_GuestName; }
    int closeCode() const { return m_CloseCode; }
    bool connectingAnimationVisibility() const { return m_ConnectingAnimationVisibility; }

    void setCloseCode(int closeCode);
    void setConnectingAnimationVisibility(bool visible);

public slots:
    // The meeting shown; the connections of the one before end.
    void setLiveMeetingSession(QObject* session);
    // Stores the name (application key 30) and hands it to every guest participant that asked.
    void setGuestName(const QString& name);
    void guestNameNeeded(Zelcor::Sessions::LiveMeetingParticipant* participant);

signals:
    void windowClosed();
    void askForGuestName();
    void liveMeetingSessionChanged(QObject* lmSession);
    void guestNameChanged(const QString& name);
    void closeCodeChanged(int closeCode);
    void connectingAnimationVisibilityChanged();

protected:
    bool canClose() override;
    QSize minimumWindowSize() override;

private:
    QPointer<QObject> m_LiveMeetingSession;
    QString m_GuestName;
    int m_CloseCode = Zelcor::Sessions::LiveMeeting::NoCloseCode;
    bool m_ConnectingAnimationVisibility = true;
    Utils::MenuBarHandler* m_MenuBarHandler = nullptr;
};

} // namespace QML
