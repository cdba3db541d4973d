#pragma once
// Enables every action only while one kind of the session's sub-sessions is connected (not
// connecting or reconnecting); without such a sub-session nothing is enabled.

#include "zelcor/actions/enabler.h"

#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
class SubSession;
} // namespace Sessions
namespace Actions {

class SessionStateWatcherEnabler : public Enabler
{
    Q_OBJECT
public:
    enum Type { Sip = 0, Xmpp = 1, Qvi = 2 };
    Q_ENUM(Type)

    SessionStateWatcherEnabler(Sessions::SessionManagerBase* session, Type type, QObject* parent = nullptr);

    bool isEnabled(int id) const override;
    Type type() const { return m_Type; }

private:
    Type m_Type;
    QPointer<Sessions::SubSession> m_SubSession;
};

} // namespace Actions
} // namespace Zelcor
