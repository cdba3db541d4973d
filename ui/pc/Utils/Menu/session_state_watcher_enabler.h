#pragma once
// An enabled flag that follows whether one kind of the session's sub-sessions is connected,
// cast as a vote into aggregation enablers.

#include <QObject>

namespace Zelcor {
namespace Actions {
class SessionStateWatcherEnabler;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class AggregationEnabler;

class SessionStateWatcherEnabler : public QObject
{
    Q_OBJECT
public:
    // subSessionType: 0 phone line, 1 chat, 2 web services (Zelcor::Actions::SessionStateWatcherEnabler::Type).
    SessionStateWatcherEnabler(Zelcor::Sessions::SessionManagerBase* session, int subSessionType, QObject* parent);

    bool isEnabled() const { return m_Enabled; }
    // Votes the flag into the enabler now and on every change.
    void connect(AggregationEnabler* enabler);

signals:
    void enabledChanged(bool enabled);

private:
    void update();

    Zelcor::Actions::SessionStateWatcherEnabler* m_Watcher;
    bool m_Enabled = false;
};

} // namespace Utils
