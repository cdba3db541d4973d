// The driver's pushes that reach one communication session of the client: by the directory user
// the session is with.

#include "zelcor/simulation/driver.h"

#include "simulation/simulation_log.h"

namespace Zelcor {
namespace Simulation {

// Only the target user is looked up here. The call id goes out as given, so the caller must take
// it from an open call, as the script does through ScriptEventFields::openCall. True means the
// signal was emitted, not that the client acted on it.
bool Driver::transferCallAway(int callId, const QString& toId)
{
    if (!knownUser(toId, "Driver::transferCallAway"))
        return false;
    emit callTransferRequested(callId, toId);
    return true;
}

bool Driver::requestOstrelVisibility(const QString& withId, bool visible)
{
    if (!knownUser(withId, "Driver::requestOstrelVisibility"))
        return false;
    emit ostrelVisibilityRequested(withId, visible);
    return true;
}

bool Driver::failConferenceControl(const QString& withId, int error)
{
    if (!knownUser(withId, "Driver::failConferenceControl"))
        return false;
    // The same range is checked when a script is read, in the "conferenceControlError" event; keep
    // both in step.
    if (error < 0 || error > 4) {
        SIMULATION_LOG_WARNING << "Not sent: no conference control error " << error;
        return false;
    }
    emit conferenceControlFailed(withId, error);
    return true;
}

bool Driver::joinHostedConference(const QString& withId, const QStringList& memberIds)
{
    if (!knownUser(withId, "Driver::joinHostedConference"))
        return false;
    // All members are checked before anything is emitted, so one unknown id stops the whole push.
    // An empty list passes.
    for (const QString& member : memberIds) {
        if (!knownUser(member, "Driver::joinHostedConference"))
            return false;
    }
    emit hostedConferenceJoined(withId, memberIds);
    return true;
}

bool Driver::dismissFromSession(const QString& withId, uint where, const QString& byId)
{
    // An empty byId means nobody is named and skips the lookup; any other value must be a known
    // user.
    if (!knownUser(withId, "Driver::dismissFromSession")
        || (!byId.isEmpty() && !knownUser(byId, "Driver::dismissFromSession")))
        return false;
    if (where != DismissedFromChat && where != DismissedFromShare && where != DismissedFromMeeting) {
        SIMULATION_LOG_WARNING << "Not sent: no place " << where << " to be dismissed from";
        return false;
    }
    emit dismissalRequested(withId, where, byId);
    return true;
}

} // namespace Simulation
} // namespace Zelcor
