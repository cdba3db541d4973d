/*
 * Tracks which of the controller's calls counts as the one in progress and passes mute requests on
 * to it. updateInCallCallObject makes the choice and announces a change; setInCallCallMute acts on
 * the last choice made.
 */
#include "zelcor/media_engine/call_controller_base.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace MediaEngine {

CallControllerBase::CallControllerBase(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Call>();
    qRegisterMetaType<Call>("Zelcor::MediaEngine::Call");
    qRegisterMetaType<IMediaHandlerAudio::AvailableAudioDevices>();
}

void CallControllerBase::setInCallCallMute(bool mute)
{
    CallBasePtr* call = m_InCallCall.data();
    if (!call) {
        ZELCOR_LOG_INFO << "No call in progress; microphone " << (mute ? "mute" : "unmute") << " ignored";
        return;
    }
    if (mute)
        call->muteMicrophone();
    else
        call->unmuteMicrophone();
}

void CallControllerBase::updateInCallCallObject()
{
    CallBasePtr* chosen = nullptr;
    const QList<Call> calls = getCalls();
    // The first active call ends the search, while a held one is only a fallback: with held A,
    // held B and active C, the choice is A until C replaces it.
    for (const Call& call : calls) {
        if (call->isActive()) {
            chosen = call.get();
            break;
        }
        if (!chosen && call->isOnHold())
            chosen = call.get();
    }
    if (chosen == m_InCallCall.data())
        return;
    m_InCallCall = chosen;
    emit inCallCallObjectChanged();
}

} // namespace MediaEngine
} // namespace Zelcor
