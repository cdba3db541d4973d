/*
 * Runs the calls of one account against a simulated server, taking both the user's actions and the
 * events of the far end. addCall lists each call and connects its signals; when a call reports
 * closed, forget writes its history entry and takes it off the list. User actions that change a
 * call are recorded first and mostly take effect in a later step on the simulation clock, while
 * the remote methods change the state at once. A call can end or vanish during such a delay, so
 * delayed steps hold a QPointer and check it, often with the state, before acting.
 */
#include "zelcor/media_engine/call_controller.h"

#include "web_pop_address.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QTimer>

namespace Zelcor {
namespace MediaEngine {

namespace {
// Call ids are unique in the process, so a stale id never reaches a newer call.
int nextCallId()
{
    // The first id is 1, so 0 never names a call.
    static int last = 0;
    return ++last;
}

const char* typeName(int type)
{
    return type == CallBasePtr::Video || type == CallBasePtr::VideoConference ? "video"
        : type == CallBasePtr::Qvi                                            ? "phone"
                                                                              : "audio";
}

// How long the server's announcement that there is no call to pull plays before it hangs up.
const int announcementMs = 4000;
} // namespace

CallController::CallController(Simulation::Server* server, const QString& account, QObject* parent)
    : CallControllerBase(parent)
    , m_Server(server)
    , m_Account(account)
    , m_MediaHandler(new MediaHandlerBase(server, this))
    , m_ReleaseEnded(new QTimer(this))
{
    // With an interval of zero the timer fires once control is back in the event loop. Calls that
    // end in the same turn are released together.
    m_ReleaseEnded->setSingleShot(true);
    m_ReleaseEnded->setInterval(0);
    connect(m_ReleaseEnded, &QTimer::timeout, this, [this] { m_Ended.clear(); });
}

CallController::~CallController()
{
    // Calls handed out may outlive the controller; they must not reach back into it.
    m_Calls.clear();
    m_Ended.clear();
}

IMediaHandlerAudio* CallController::GetMediaHandlerAudio() const
{
    return m_MediaHandler->audio();
}

IMediaHandlerVideo* CallController::GetMediaHandlerVideo() const
{
    return m_MediaHandler->video();
}

Call CallController::getActiveCall() const
{
    // Returns the first match in the order the calls were added, or an empty handle. Held calls
    // are passed over unless isActive counts them.
    for (const Call& call : m_Calls) {
        if (call->isActive())
            return call;
    }
    return Call();
}

Call CallController::getCall(int callId) const
{
    // Ended calls are not found, even while m_Ended still keeps them alive, because forget has
    // already moved them off this list.
    for (const Call& call : m_Calls) {
        if (call->getCallId() == callId)
            return call;
    }
    return Call();
}

Call CallController::addCall(bool incoming, int type, const QString& address, const QString& displayName)
{
    Call call(new CallBasePtr(this, nextCallId(), incoming, type, address, displayName));
    // Set before the call gets its first state, because applyState reads the mode to decide
    // whether recording starts by itself.
    call->setCallRecordMode(m_RecordMode);
    if (m_Server)
        call->setRemotePartyInfoUrl(webPopAddress(*m_Server, incoming, address));
    m_Calls.append(call);
    // The connection below captures the plain pointer. A shared handle stored there would be held
    // by the call's own connection and keep the call alive.
    CallBasePtr* raw = call.get();
    connect(raw, &CallBasePtr::callStateChanged, this, &CallController::announceActivity);
    connect(raw, &CallBasePtr::closed, this, [this, raw] { forget(raw); });
    return call;
}

void CallController::record(const QString& kind, CallBasePtr* call, QVariantMap details)
{
    // Without a server there is no recorder, so calls still work but leave no record.
    if (!m_Server)
        return;
    details.insert(QStringLiteral("call"), call->getCallId());
    // A call's sound goes out and comes in on the devices chosen when it starts.
    if (kind == QLatin1String("call placed") || kind == QLatin1String("call answered")) {
        // The devices are added by matching the two texts above, so rewording "call placed" or
        // "call answered" elsewhere would silently drop them.
        if (IMediaHandlerAudio* audio = m_MediaHandler ? m_MediaHandler->audio() : nullptr) {
            details.insert(QStringLiteral("output"), QString::fromUtf8(audio->playbackDevice()));
            details.insert(QStringLiteral("input"), QString::fromUtf8(audio->inputDevice()));
        }
    }
    m_Server->recorder()->record(kind, details);
}

void CallController::moveTo(CallBasePtr* call, int state, CallBasePtr::EndReason reason)
{
    // The call may be destroyed before the step runs; the pointer is then null and nothing
    // happens. If the call has ended in the meantime, applyState ignores the change.
    QPointer<CallBasePtr> guard(call);
    Simulation::Clock::later(this, [guard, state, reason] {
        if (guard)
            guard->applyState(state, reason);
    });
}

Call CallController::placeCall(const QString& address, int type, const QString& displayName)
{
    // Addresses are tried in order: first the code that pulls a call from another device, then the
    // pick-up of a ringing line, and last an ordinary call that rings at the far end.
    const QString to = address.trimmed();
    if (to.isEmpty()) {
        ZELCOR_LOG_WARNING << "No address to call";
        return Call();
    }
    const QString pullCode = m_Server ? m_Server->behaviour().callPullCode() : QString();
    if (!pullCode.isEmpty() && to == pullCode)
        return pullCall(to, type);
    // A pick-up of a ringing line connects the user with that line's caller at once.
    const Simulation::DirectoryUser line = m_Server
        ? m_Server->directory().ringingLineFor(to, m_Server->behaviour().callPickupCode())
        : Simulation::DirectoryUser();
    const QString lineCaller = line.id.isEmpty() ? QString() : m_Server->directory().busyLampCaller(line.id);
    // For a pick-up, the name of the line's caller replaces the one passed in, since that is who
    // the user will be talking to.
    Call call = addCall(false, type, to, lineCaller.isEmpty() ? displayName : lineCaller);
    record(QStringLiteral("call placed"), call.get(), { { "to", to }, { "type", QString(typeName(type)) } });
    // The state is set before outgoingCall is sent, so listeners receive a call that is already in
    // Calling. What the far end does is arranged only afterwards.
    call->applyState(CallBasePtr::Calling);
    emit outgoingCall(call);
    if (!line.id.isEmpty()) {
        pickUpLine(call.get(), line.id);
        return call;
    }
    ringThenAnswer(call.get());
    return call;
}

Call CallController::pullCall(const QString& code, int type)
{
    // The call the account has on another device comes over here, with its party; with none,
    // the server's announcement answers and hangs up.
    const QString partyId = m_Server->callOnOtherDevice(m_Account);
    const QString name
        = partyId.isEmpty() ? QStringLiteral("No call to pull") : m_Server->resolveParty(partyId).displayName;
    Call call = addCall(false, type, code, name);
    record(QStringLiteral("call placed"), call.get(), { { "to", code }, { "type", QString(typeName(type)) } });
    call->applyState(CallBasePtr::Calling);
    emit outgoingCall(call);
    // Cleared now, not in the delayed step. partyId was read beforehand, so the steps below still
    // know whether there was a call.
    m_Server->setCallOnOtherDevice(m_Account, QString());
    record(partyId.isEmpty() ? QStringLiteral("call pull refused") : QStringLiteral("call pulled"), call.get(),
        { { "from", partyId } });
    QPointer<CallBasePtr> guard(call.get());
    Simulation::Clock::later(this, [this, guard, partyId] {
        // The user may have hung up before the server answers.
        if (!guard || guard->isEnded())
            return;
        // The call is answered in both cases; without a party it connects to the announcement and
        // is ended by the timer below.
        answered(guard);
        if (!partyId.isEmpty())
            return;
        // The playing time goes through the clock's scaling, as the answer delay does, so both
        // follow the speed of the simulation.
        Simulation::Clock::later(this, Simulation::Clock::scaled(announcementMs), [guard] {
            if (guard && !guard->isEnded())
                guard->applyState(CallBasePtr::Disconnected, CallBasePtr::RemoteHangUp);
        });
    });
    return call;
}

void CallController::pickUpLine(CallBasePtr* call, const QString& lineId)
{
    record(QStringLiteral("line picked up"), call, { { "line", lineId } });
    QPointer<CallBasePtr> guard(call);
    Simulation::Clock::later(this, [this, guard, lineId] {
        // If the user gave up first, the line is left as it was and goes on ringing.
        if (!guard || guard->isEnded())
            return;
        // The caller leaves the line for the user: it stops ringing.
        m_Server->directory().setBusyLampState(lineId, 2);
        answered(guard);
    });
}

void CallController::ringThenAnswer(CallBasePtr* call)
{
    const QString to = call->getPhoneNumber();
    // The far end's behaviour is read when the call is placed, so changing the settings later does
    // not affect a call under way. Without a server the far end is neither busy nor silent and
    // answers with no delay.
    const bool busy = m_Server && m_Server->behaviour().isBusy(to);
    const bool unanswered = m_Server && m_Server->behaviour().isUnanswered(to);
    const int answerDelay = m_Server ? Simulation::Clock::scaled(m_Server->behaviour().answerDelayMs(to)) : 0;
    QPointer<CallBasePtr> guard(call);
    Simulation::Clock::later(this, [this, guard, busy, unanswered, answerDelay] {
        if (!guard || guard->isEnded())
            return;
        // A busy far end never rings: the call goes from Calling straight to Failed.
        if (busy) {
            guard->applyState(CallBasePtr::Failed, CallBasePtr::Busy);
            return;
        }
        guard->applyState(CallBasePtr::RemoteRinging);
        // An unanswered call stays in RemoteRinging until the user hangs up or a remote event
        // moves it on.
        if (unanswered)
            return;
        Simulation::Clock::later(this, answerDelay, [this, guard] {
            // Checks for the exact state, not just for a live call: remoteAnswer may have
            // connected it already, and answering twice would send it through Answered again.
            if (guard && guard->getCallState() == CallBasePtr::RemoteRinging)
                answered(guard);
        });
    });
}

void CallController::answered(CallBasePtr* call)
{
    // The others are held first, so that they have left InACall by the time this call enters it.
    holdOthers(call);
    // Two separate steps, so listeners of the state see Answered before InACall.
    call->applyState(CallBasePtr::Answered);
    call->applyState(CallBasePtr::InACall);
}

void CallController::holdOthers(CallBasePtr* except)
{
    // Only calls in InACall are touched; one the far end holds, or one already held here, keeps
    // its state. The hold applies at once instead of through moveTo, because callers count on it
    // being done when this returns.
    for (const Call& other : qAsConst(m_Calls)) {
        if (other.get() != except && other->getCallState() == CallBasePtr::InACall) {
            record(QStringLiteral("call held"), other.get());
            other->applyState(CallBasePtr::LocalHold);
        }
    }
}

Call CallController::receiveCall(
    const QString& address, const QString& displayName, bool video, const QString& divertedFrom, bool executive)
{
    Call call = addCall(true, video ? CallBasePtr::Video : CallBasePtr::Audio, address, displayName);
    // Set before the call is announced, so whoever handles incomingCall can already read the
    // diversion.
    call->setDiversion(divertedFrom, executive);
    // The new call is already in the list and counts itself. If the limit were 2, a third call
    // would make the size 3 and be refused.
    if (m_Calls.size() > Actions::CommsSessionWatcherEnabler::DefaultMaxSessions) {
        // No room for another communication: the caller hears busy, the call history keeps it
        // as missed, and no window or toast opens for it.
        ZELCOR_LOG_WARNING << "Incoming call " << call->getCallId()
                           << " refused: " << Actions::CommsSessionWatcherEnabler::DefaultMaxSessions
                           << " calls are open";
        record(QStringLiteral("call refused"), call.get(), { { "reason", QStringLiteral("busy") } });
        call->applyState(CallBasePtr::Failed, CallBasePtr::Busy);
        return call;
    }
    call->applyState(CallBasePtr::Incoming);
    emit incomingCall(call);
    return call;
}

Call CallController::receiveServerCall(const QString& address, const QString& displayName)
{
    // The call gets no state here and no incomingCall is sent. isOffered recognises it by its kind
    // while it is in NotInACall.
    Call call = addCall(true, CallBasePtr::Qvi, address, displayName);
    record(QStringLiteral("server call offered"), call.get(), { { "from", address } });
    return call;
}

bool CallController::isOffered(const CallBasePtr* call)
{
    // A server call can be answered or declined without ringing, so its resting state counts as an
    // offer. For a SIP call the same state does not.
    const bool serverOffer
        = call->getCallKind() != CallBasePtr::SipKind && call->getCallState() == CallBasePtr::NotInACall;
    return call->isIncoming() && (call->isRinging() || serverOffer);
}

void CallController::answer(CallBasePtr* call, bool audioOnly)
{
    // Tested first because a video request belongs to a call that is already running; isOffered
    // would turn it away as not ringing.
    if (call->isVideoOffered()) {
        record(QStringLiteral("video request answered"), call, { { "video", !audioOnly } });
        QPointer<CallBasePtr> guard(call);
        Simulation::Clock::later(this, [guard, audioOnly] {
            if (guard)
                guard->applyVideoAnswer(!audioOnly);
        });
        return;
    }
    if (!isOffered(call)) {
        ZELCOR_LOG_INFO << "Call " << call->getCallId() << " is not ringing here; nothing to answer";
        return;
    }
    const Call active = getActiveCall();
    // With another call active, nothing is answered yet. The call waits in IncomingWaiting, which
    // still counts as ringing, so that confirmIncoming accepts it once the user agrees.
    if (active && active.get() != call) {
        // The user says whether the active call may be held first.
        call->applyState(CallBasePtr::IncomingWaiting);
        // getCall turns the plain pointer back into the shared handle that the signal carries.
        emit confirmIncomingCall(getCall(call->getCallId()), active);
        return;
    }
    record(QStringLiteral("call answered"), call, { { "audioOnly", audioOnly } });
    // Turned off before the call connects, so the feeds do not start for a moment. The call type
    // stays as it was.
    if (audioOnly)
        call->setVideoState(CallBasePtr::NoVideo);
    QPointer<CallBasePtr> guard(call);
    Simulation::Clock::later(this, [this, guard] {
        // Checked again because the caller may have given up between the click and this step.
        if (guard && isOffered(guard))
            answered(guard);
    });
}

void CallController::confirmIncoming(CallBasePtr* call)
{
    // Unlike answer, this does not look for an active call: the user has agreed, and answered puts
    // that call on hold.
    if (!call->isIncoming() || !call->isRinging())
        return;
    record(QStringLiteral("call answered"), call, { { "audioOnly", false } });
    QPointer<CallBasePtr> guard(call);
    Simulation::Clock::later(this, [this, guard] {
        if (guard && guard->isRinging())
            answered(guard);
    });
}

void CallController::decline(CallBasePtr* call)
{
    // A call that is not on offer, such as an outgoing or running one, cannot be declined and is
    // hung up instead, with 0 as its reason.
    if (!isOffered(call)) {
        hangUp(call, 0);
        return;
    }
    record(QStringLiteral("call declined"), call);
    moveTo(call, CallBasePtr::Failed, CallBasePtr::Declined);
}

void CallController::hangUp(CallBasePtr* call, int reason)
{
    if (call->isEnded())
        return;
    // The reason only reaches the record; the call itself ends with LocalHangUp whatever the
    // value.
    record(QStringLiteral("call closed"), call, { { "reason", reason } });
    moveTo(call, CallBasePtr::Disconnected, CallBasePtr::LocalHangUp);
}

void CallController::toggleHold(CallBasePtr* call)
{
    int target;
    // The user's hold and the far end's are separate. If the far end holds first, the call goes
    // from RemoteHold to BothHold when the user holds, and back to RemoteHold, not to InACall,
    // when the user resumes.
    switch (call->getCallState()) {
    case CallBasePtr::InACall:
        target = CallBasePtr::LocalHold;
        break;
    case CallBasePtr::LocalHold:
        target = CallBasePtr::InACall;
        break;
    case CallBasePtr::RemoteHold:
        target = CallBasePtr::BothHold;
        break;
    case CallBasePtr::BothHold:
        target = CallBasePtr::RemoteHold;
        break;
    default:
        ZELCOR_LOG_INFO << "Call " << call->getCallId() << " in state " << call->getCallState()
                        << " cannot be held or resumed";
        return;
    }
    const bool holding = target == CallBasePtr::LocalHold || target == CallBasePtr::BothHold;
    record(holding ? QStringLiteral("call held") : QStringLiteral("call resumed"), call);
    // Other calls need to give way only when this one really runs again; going back to RemoteHold
    // carries no conversation.
    if (target == CallBasePtr::InACall)
        holdOthers(call);
    moveTo(call, target);
}

bool CallController::sendDtmf(CallBasePtr* call, const QString& tones)
{
    static const QString allowed = QStringLiteral("0123456789*#ABCD");
    if (!call->isActive() || tones.isEmpty())
        return false;
    // All tones are checked before any is recorded, so "12x" sends nothing at all. Lower-case a to
    // d pass and are recorded as typed.
    for (const QChar tone : tones) {
        if (!allowed.contains(tone.toUpper()))
            return false;
    }
    record(QStringLiteral("tones sent"), call, { { "tones", tones } });
    return true;
}

void CallController::changeRecording(CallBasePtr* call, int state)
{
    const int current = call->getCallRecordingState();
    // Asking for the state the recording already has leaves no record, and neither does asking
    // while recording is unavailable.
    if (current == CallBasePtr::RecordingUnavailable || current == state)
        return;
    if (state == CallBasePtr::RecordingPaused && call->getCallRecordMode() != CallBasePtr::RecordOnDemandWithPause)
        return;
    // Indexed by state, so the order must follow the values of RecordingStopped, Recording and
    // RecordingPaused. The call's own methods pass only these three.
    static const char* const kinds[] = { "call recording stopped", "call recording started", "call recording paused" };
    QString kind = QString::fromLatin1(kinds[state]);
    if (state == CallBasePtr::Recording && current == CallBasePtr::RecordingPaused)
        kind = QStringLiteral("call recording resumed");
    record(kind, call, { { "folder", GetMediaHandlerAudio()->recordingFolder() } });
    QPointer<CallBasePtr> guard(call);
    Simulation::Clock::later(this, [guard, state] {
        // The call shows the new state only now. Until this step runs, it still reports the old
        // one.
        if (guard)
            guard->setCallRecordingState(state);
    });
}

bool CallController::transfer(CallBasePtr* call, const QString& target)
{
    const QString to = target.trimmed();
    if (to.isEmpty() || !(call->isActive() || call->isOnHold()))
        return false;
    record(QStringLiteral("call transferred"), call, { { "to", to } });
    // The target is stored before the end is arranged, so it can be read when closed arrives.
    call->applyTransfer(to);
    moveTo(call, CallBasePtr::Disconnected, CallBasePtr::Transferred);
    // True means the transfer was accepted; the call itself ends in a later step.
    return true;
}

bool CallController::addParticipants(CallBasePtr* call, const QStringList& addresses)
{
    if (addresses.isEmpty() || call->isEnded())
        return false;
    record(QStringLiteral("participants added"), call, { { "participants", addresses } });
    QPointer<CallBasePtr> guard(call);
    // Built from the call id, so adding more people later gives the same address. Call 7 without a
    // server becomes sip:conference-7@localhost.
    const QString conference = QStringLiteral("sip:conference-%1@%2")
                                   .arg(call->getCallId())
                                   .arg(m_Server ? m_Server->domain() : QStringLiteral("localhost"));
    Simulation::Clock::later(this, [this, guard, conference, addresses] {
        if (!guard)
            return;
        for (const QString& address : addresses) {
            // Busy participants are reported one by one, but they do not stop the call from
            // becoming a conference.
            if (m_Server && m_Server->behaviour().isBusy(address))
                emit addingParticipantCallToConferenceFailed(403, address);
        }
        guard->applyConference(conference);
    });
    return true;
}

bool CallController::knownCall(int callId, const char* what)
{
    // Each remote method asks this first, so the handle it then gets from getCall is not empty.
    if (getCall(callId))
        return true;
    ZELCOR_LOG_WARNING << "Ignored " << what << ": no call " << callId;
    return false;
}

bool CallController::remoteAnswer(int callId)
{
    if (!knownCall(callId, "remote answer"))
        return false;
    Call call = getCall(callId);
    // Incoming calls are refused because only the user can answer those; the far end answers calls
    // placed from here.
    if (call->isIncoming() || !call->isRinging()) {
        ZELCOR_LOG_WARNING << "Ignored remote answer: call " << callId << " is not ringing at the far end";
        return false;
    }
    // Takes effect at once. The timed answer from ringThenAnswer, if still waiting, finds the call
    // out of RemoteRinging and does nothing.
    answered(call.get());
    return true;
}

bool CallController::remoteHangUp(int callId)
{
    if (!knownCall(callId, "remote hang-up"))
        return false;
    Call call = getCall(callId);
    // An incoming call the far end gives up on was not answered here.
    call->applyState(call->isRinging() && call->isIncoming() ? CallBasePtr::Failed : CallBasePtr::Disconnected,
        call->isRinging() && call->isIncoming() ? CallBasePtr::NoAnswer : CallBasePtr::RemoteHangUp);
    return true;
}

bool CallController::remoteTransfer(int callId, const QString& target)
{
    if (!knownCall(callId, "remote transfer"))
        return false;
    Call call = getCall(callId);
    if (!(call->isActive() || call->isOnHold())) {
        ZELCOR_LOG_WARNING << "Ignored remote transfer: call " << callId << " is not connected";
        return false;
    }
    // Must come before applyState, which emits closed before it returns; listeners would otherwise
    // find no target.
    call->applyTransfer(target);
    call->applyState(CallBasePtr::Disconnected, CallBasePtr::Transferred);
    return true;
}

bool CallController::remoteHold(int callId, bool hold)
{
    if (!knownCall(callId, "remote hold"))
        return false;
    Call call = getCall(callId);
    const int state = call->getCallState();
    // Starts as the present state, so a request that does not fit leaves it unchanged and is
    // refused below. A hold turns LocalHold into BothHold, and a resume turns BothHold back into
    // LocalHold, leaving the user's own hold in place.
    int target = state;
    if (hold)
        target = state == CallBasePtr::InACall ? CallBasePtr::RemoteHold
            : state == CallBasePtr::LocalHold  ? CallBasePtr::BothHold
                                               : state;
    else
        target = state == CallBasePtr::RemoteHold ? CallBasePtr::InACall
            : state == CallBasePtr::BothHold      ? CallBasePtr::LocalHold
                                                  : state;
    if (target == state) {
        ZELCOR_LOG_WARNING << "Ignored remote " << (hold ? "hold" : "resume") << ": call " << callId << " is in state "
                           << state;
        return false;
    }
    call->applyState(target);
    return true;
}

bool CallController::remoteStateChange(int callId, int state)
{
    if (!knownCall(callId, "state change"))
        return false;
    // Checks only the two ends of the range, so it relies on the call states being numbered from
    // NotInACall to WaitingForUs without gaps.
    if (state < CallBasePtr::NotInACall || state > CallBasePtr::WaitingForUs) {
        ZELCOR_LOG_WARNING << "Ignored state change: " << state << " is no call state";
        return false;
    }
    // The far end asks to add video only to a running call without video.
    const Call call = getCall(callId);
    if (state == CallBasePtr::WaitingForUs && (call->getCallState() != CallBasePtr::InACall || call->isVideoCall())) {
        ZELCOR_LOG_WARNING << "Ignored video request: call " << callId << " is no running call without video";
        return false;
    }
    // A reason is passed with every state, but applyState keeps it only if the state ends the
    // call.
    getCall(callId)->applyState(
        state, state == CallBasePtr::Failed ? CallBasePtr::Declined : CallBasePtr::RemoteHangUp);
    // True means the request was valid; a call already in that state is left as it is.
    return true;
}

void CallController::forget(CallBasePtr* call)
{
    for (int i = 0; i < m_Calls.size(); ++i) {
        if (m_Calls.at(i).get() == call) {
            // Written while the call is still in the list. A call not found there gets no entry,
            // so a call cannot enter the history twice.
            addHistoryEntry(*call);
            // `closed` is still being delivered: the handle is let go on the next turn.
            m_Ended.append(m_Calls.takeAt(i));
            m_ReleaseEnded->start();
            break;
        }
    }
    // Runs after the removal, so the ended call no longer counts as activity.
    announceActivity();
}

void CallController::announceActivity()
{
    // Done on every call, before the early return below, because the current call can change while
    // the overall activity does not.
    updateInCallCallObject();
    bool active = false;
    for (const Call& call : qAsConst(m_Calls))
        active = active || call->isActive() || call->isOnHold();
    // The signal goes out only when the answer flips. With two calls open, ending one sends
    // nothing; ending the second sends false. Held calls count, so putting the only call on hold
    // sends nothing either.
    if (active == m_Active)
        return;
    m_Active = active;
    emit activeCalls(active);
}

} // namespace MediaEngine
} // namespace Zelcor
