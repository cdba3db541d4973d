#pragma once
// A meeting guest's session (run mode 4): made by Client::signin for one meeting link. It looks
// the meeting up at the simulated meeting service, asks the guest's name when the meeting wants
// one, and once the guest is in, calls into the meeting. The client opens and closes it.

#include "zelcor/sessions/live_meeting.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPointer>
#include <QUrl>

namespace Zelcor {
namespace MediaEngine {
class CallControllerBase;
}
namespace Simulation {
struct LiveMeetingPlan;
}
namespace Utils {
class NativeEventObserver;
}
namespace Sessions {

class LiveMeetingSessionManager : public SessionManagerBase
{
    Q_OBJECT
public:
    // The meeting is the link's last path segment.
    LiveMeetingSessionManager(Simulation::Server* server, const QUrl& url, QObject* parent = nullptr);
    ~LiveMeetingSessionManager() override;

    // The link the session was opened with.
    QUrl getUrl() const { return m_Url; }
    // The meeting; null until the meeting service answered the link.
    LiveMeetingSession* lmSession() const { return m_Meeting.data(); }

    // Whether a link may be followed: a meeting scheme ("dalvio", "dalvios"), one of `hosts`, no
    // user name or password, and no longer than MaxUrlLength.
    static bool isAllowedUrl(const QUrl& url, const QStringList& hosts);
    static constexpr int MaxUrlLength = 2048;

    // The call controller and configuration of the variant without a session (the settings
    // window's pages): made on first use, kept until destroyed.
    static MediaEngine::CallControllerBase* getCreateCallController(
        QObject* loggingSignalProvider, Utils::NativeEventObserver* observer);
    static Configuration::Config* getCreateConfig();
    static void destroyCallController();
    static void destroyConfig();

    // ---- driven by the client
    // Asks the meeting service for the meeting; meetingOpened or meetingEnded follow later.
    void join();
    // The guest's call into the open meeting.
    void startCall();

public slots:
    // Leaves the meeting: the client closes the session.
    void stop(Zelcor::Sessions::SessionManagerBase::Error error);

signals:
    void liveMeetingErrorChanged(bool error);
    void liveMeetingSessionChanged(Zelcor::Sessions::LiveMeetingSession* session);
    // To the client: the guest is in the meeting, or the session must close.
    void meetingOpened();
    void meetingEnded(Zelcor::Sessions::SessionManagerBase::Error error);

private:
    void answerLink();
    void enter();
    void end(LiveMeeting::CloseCode code);
    void setMeetingError(bool error);

    QUrl m_Url;
    QPointer<LiveMeetingSession> m_Meeting;
    QString m_DialIn;
    bool m_Entering = false;
    bool m_Ended = false;
};

} // namespace Sessions
} // namespace Zelcor
