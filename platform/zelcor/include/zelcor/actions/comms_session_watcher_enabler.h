#pragma once
// Follows the session's communications: no new communication may start while the limit of open
// ones is reached, and a call or share started while another runs needs the user's confirmation.
// It counts the sessions of the communication-session controller it watches (or is told the
// counts).

#include "zelcor/actions/enabler.h"

#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Actions {

class CommsSessionWatcherEnabler : public Enabler
{
    Q_OBJECT
public:
    // Open communications a session may hold at once.
    static const int DefaultMaxSessions = 20;

    explicit CommsSessionWatcherEnabler(int maxSessions = DefaultMaxSessions, QObject* parent = nullptr);

    // False for the actions that start a new communication while the limit is reached.
    bool isEnabled(int id) const override;
    // Call actions while a call is active, and a share while another share runs.
    bool requiresConfirmation(int id) const override;

    int maxSessions() const { return m_MaxSessions; }
    int sessionCount() const { return m_Sessions; }

    // Counts the controller's sessions from now on, once each new session is ready and whenever a
    // session's calls or shares change or it goes. The limit is checked after the new session's
    // own announcements have run, so the program has seen it before one is closed.
    void watch(Controllers::CommsSessionController* controller);

public slots:
    void setSessionCount(int count);
    void setActiveCallCount(int count) { m_ActiveCalls = count; }
    void setActiveShareCount(int count) { m_ActiveShares = count; }

signals:
    // More communications are open than the limit allows; the controller closes one it can spare.
    void commsSessionsLimitExceeded();

private:
    void follow(Controllers::CommunicationSession* session);
    void countSessions();

    QPointer<Controllers::CommsSessionController> m_Controller;
    int m_MaxSessions;
    int m_Sessions = 0;
    int m_ActiveCalls = 0;
    int m_ActiveShares = 0;
};

} // namespace Actions
} // namespace Zelcor
