// The far end of calls: the client's call controller checks the call id and applies it.

#include "zelcor/simulation/driver.h"

namespace Zelcor {
namespace Simulation {

void Driver::answerCall(int callId)
{
    emit remoteCallAnswered(callId);
}

void Driver::hangUpCall(int callId)
{
    emit remoteCallHungUp(callId);
}

void Driver::holdCall(int callId, bool hold)
{
    emit remoteCallHeld(callId, hold);
}

void Driver::changeCallState(int callId, int state)
{
    emit callStateChangeRequested(callId, state);
}

} // namespace Simulation
} // namespace Zelcor
