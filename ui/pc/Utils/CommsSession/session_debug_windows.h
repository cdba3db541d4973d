#pragma once
// The debug windows of a session: the media statistics of its call, and the live meeting it
// belongs to. Each is made once and raised again after.

#include <QObject>
#include <QPointer>

namespace QML {
class CallDebugWindow;
class LiveMeetingDebugWindow;
} // namespace QML
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class TabData;

class SessionDebugWindows : public QObject
{
    Q_OBJECT
public:
    // `tab` shows the session and is this object's parent.
    SessionDebugWindows(TabData* tab, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager);

public slots:
    // For the tab the user looks at, unless its call runs through the user's phone.
    void showCallDebugInfoWindow();
    // Only a meeting guest's session (run mode 4) has a live-meeting controller.
    void showLMSessionDebugWindow();

private:
    TabData* m_Tab;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<QML::CallDebugWindow> m_CallDebugInfoWindow;
    QPointer<QML::LiveMeetingDebugWindow> m_LMSessionDebugWindow;
};

} // namespace Utils
