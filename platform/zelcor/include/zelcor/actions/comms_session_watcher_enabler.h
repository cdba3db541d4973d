#pragma once
// Follows the session's communications: no new communication may start while the limit of open
// ones is reached, and a call or share started while another runs needs the user's confirmation.
// The communication-session controller tells it the counts.

#include "zelcor/actions/enabler.h"

namespace Zelcor {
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

public slots:
    void setSessionCount(int count);
    void setActiveCallCount(int count) { m_ActiveCalls = count; }
    void setActiveShareCount(int count) { m_ActiveShares = count; }

signals:
    // More communications are open than the limit allows; the controller closes one it can spare.
    void commsSessionsLimitExceeded();

private:
    int m_MaxSessions;
    int m_Sessions = 0;
    int m_ActiveCalls = 0;
    int m_ActiveShares = 0;
};

} // namespace Actions
} // namespace Zelcor
