// The far end of calls: the client's call controller checks the call id and applies it.

#include "zelcor/simulation/driver.h"

#include "zelcor/simulation/server.h"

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

void Driver::dismissFromCall(int callId, const QString& byId)
{
    emit callDismissed(callId, byId);
}

void Driver::setCallLister(QObject* owner, std::function<CallList()> lister)
{
    // The owner is kept beside the lister because callWith() asks the lister only while the owner
    // is set.
    m_CallListOwner = owner;
    m_CallLister = std::move(lister);
}

// Finds a call by user: each entry's second value is looked up in the directory and the resulting
// id compared. Returns 0 when there is no such call.
int Driver::callWith(const QString& userId) const
{
    // An empty `userId` is turned away here, or it could match an entry whose lookup gives an
    // empty id.
    if (!m_Server || !m_CallListOwner || !m_CallLister || userId.isEmpty())
        return 0;
    const CallList calls = m_CallLister();
    // Searched from the end, so the later entry wins: with calls 1, 2 and 3 listed in that order,
    // and 1 and 3 with the user, the result is 3.
    for (auto call = calls.crbegin(); call != calls.crend(); ++call) {
        if (m_Server->directory().find(call->second).id == userId)
            return call->first;
    }
    return 0;
}

void Driver::changeAudioDevices(const AudioDeviceList& outputs, const AudioDeviceList& inputs)
{
    emit audioDevicesChanged(outputs, inputs);
}

void Driver::plugInDevice(MediaDevice kind, const QString& name, const QByteArray& identifier)
{
    // Without an identifier the UTF-8 name stands in, so two such devices with one name get the
    // same identifier.
    emit devicePluggedIn(int(kind), name, identifier.isEmpty() ? name.toUtf8() : identifier);
}

void Driver::unplugDevice(MediaDevice kind, const QByteArray& identifier)
{
    emit deviceUnplugged(int(kind), identifier);
}

void Driver::changeMicrophoneLevel(int level)
{
    emit microphoneLevelChanged(level);
}

void Driver::failMedia(MediaFailure failure)
{
    emit mediaFailed(int(failure));
}

void Driver::sendMediaDebugMessage(const QString& text, bool video)
{
    emit mediaDebugMessage(text, video);
}

} // namespace Simulation
} // namespace Zelcor
