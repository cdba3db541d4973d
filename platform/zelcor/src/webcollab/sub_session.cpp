/*
 * Holds the state of a sub-session and emits stateChanged only when the state differs.
 */
#include "zelcor/webcollab/sub_session.h"

namespace Zelcor {
namespace Webcollab {

SubSession::SubSession(QObject* parent)
    : QObject(parent)
{ }

void SubSession::setState(State state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged(state);
}

} // namespace Webcollab
} // namespace Zelcor
