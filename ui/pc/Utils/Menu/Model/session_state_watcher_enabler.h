#pragma once
// One enabled flag for whatever needs the server behind it: true while one kind of the session's
// sub-sessions is connected and the session is not reconnecting. A kind the session does not run
// (or has switched off) never holds anything back.

#include "Utils/app_logging.h"
#include "zelcor/sessions/sub_session.h"

#include <QObject>
#include <type_traits>

class QAction;

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class AggregationEnabler;
namespace Settings {
class SettingsItem;
}

class SessionStateWatcherEnabler : public QObject
{
    Q_OBJECT
public:
    // The kinds the core library's sub-sessions report.
    enum Type { ESipSession = 0, EXmppSession = 1, EQviSession = 2 };
    Q_ENUM(Type)

    SessionStateWatcherEnabler(Zelcor::Sessions::SessionManagerBase* session, Type type, QObject* parent);

    Type type() const { return m_Type; }
    bool isEnabled() const { return m_Up && !m_Reconnecting; }

    // Votes the flag into the enabler now and on every change.
    void connect(AggregationEnabler* enabler);
    // Shows the action while enabled, now and on every change.
    void connect(QAction* action);
    // A settings item only follows later changes: its page sets the present state from isEnabled.
    template <typename Setting, typename = std::enable_if_t<std::is_same<Setting, Settings::SettingsItem>::value>>
    void connect(Setting* setting)
    {
        if (setting)
            CHECKED_CONNECT(this, &SessionStateWatcherEnabler::sessionEnabled, setting, &Setting::setEnabled);
    }

signals:
    // Once per change of isEnabled.
    void sessionEnabled(bool enabled);

public slots:
    void cbSubSessionStateChanged(Zelcor::Sessions::SessionManagerBase* session,
        const Zelcor::Sessions::SubSession* subSession, Zelcor::Sessions::SubSession::State state);
    void cbReconnectionStateChanged(Zelcor::Sessions::SessionManagerBase* session, bool reconnecting);

private:
    void announceChange(bool wasEnabled);

    Type m_Type;
    bool m_Up = false;
    bool m_Reconnecting = true;
};

} // namespace Utils
