#pragma once
// Enables the given actions only while one sub-session is connected (a meeting's own SIP
// session, say); other actions it leaves alone. The sub-session may be replaced.

#include "zelcor/actions/action.h"
#include "zelcor/actions/enabler.h"

#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SubSession;
}
namespace Actions {

class SingleSessionEnabler : public Enabler
{
    Q_OBJECT
public:
    SingleSessionEnabler(Sessions::SubSession* subSession, const QList<Action::Id>& ids, QObject* parent = nullptr);

    bool isEnabled(int id) const override;

public slots:
    // Follows `subSession` from now on (null: the actions stay disabled).
    void onSubSessionChanged(Zelcor::Sessions::SubSession* subSession);

private:
    void watch(Sessions::SubSession* subSession);

    QPointer<Sessions::SubSession> m_SubSession;
    QList<Action::Id> m_Ids;
};

} // namespace Actions
} // namespace Zelcor
