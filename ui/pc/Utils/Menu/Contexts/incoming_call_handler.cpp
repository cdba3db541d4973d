/*
 * Tracks the incoming calls that still wait for the user and sets the menu entries from that list.
 * Calls come in through onIncomingCall, from the two controllers' signals or from the calls they
 * already hold at construction, and leave through onCallStateChanged or onCallDestroyed. Each of
 * these changes ends in processCalls, which works out what a single waiting call offers and
 * switches the entries. A chosen entry goes the other way: its id finds a row in
 * incomingCallEntries, whose member function runs on the call.
 */
#include "Utils/Menu/Contexts/incoming_call_handler.h"

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/qvi_call_controller.h"
#include "zelcor/media_engine/call_controller_base.h"
#include "zelcor/media_engine/imedia_handler_video.h"

#include <algorithm>

namespace Utils {
namespace {

using MenuBar::ActionId;
using Zelcor::MediaEngine::CallBasePtr;

// What the one waiting call offers: a call through the server, an ordinary call, video.
struct WaitingCall
{
    // server and ordinary exclude each other; with no waiting call, or several, all three are
    // false and no entry shows.
    bool server;
    bool ordinary;
    bool video;
};

// Each entry of the incoming call: what it does to the call, and when it is shown.
struct IncomingCallEntry
{
    ActionId::Value id;
    void (CallBasePtr::*answer)();
    // A plain function pointer, so the lambdas in the table cannot capture: what they need to know
    // of the call has to be a field of WaitingCall.
    bool (*shown)(const WaitingCall& call);
};

// For an ordinary video call with a camera present (server false, ordinary true, video true) the
// audio answer, the video answer and the decline show, while the server accept stays hidden.
const IncomingCallEntry incomingCallEntries[] = {
    { ActionId::EAcceptIncomingQviCall, &CallBasePtr::acceptAudioOnly,
        [](const WaitingCall& call) { return call.server; } },
    { ActionId::EAnswerIncomingCallWithAudio, &CallBasePtr::acceptAudioOnly,
        [](const WaitingCall& call) { return call.ordinary; } },
    { ActionId::EAnswerIncomingCallWithVideo, &CallBasePtr::accept,
        [](const WaitingCall& call) { return call.video; } },
    { ActionId::EDeclineIncomingCall, &CallBasePtr::decline,
        [](const WaitingCall& call) { return call.server || call.ordinary; } },
};

// Null for an id without a row; both callers test for it.
const IncomingCallEntry* incomingCallEntry(int id)
{
    for (const IncomingCallEntry& entry : incomingCallEntries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

bool hasCamera(const Zelcor::MediaEngine::IMediaHandlerVideo* video)
{
    // No video handler counts as no camera.
    if (!video)
        return false;
    QList<Zelcor::MediaEngine::IMediaHandlerVideo::Camera> cameras;
    video->getCameraList(cameras);
    return !cameras.isEmpty();
}

} // namespace

IncomingCallHandler::IncomingCallHandler(MenuActionStore* store, const MenuBarLayout& layout,
    Zelcor::MediaEngine::CallControllerBase* callController, Zelcor::Controllers::QviCallController* qviCallController,
    QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Layout(layout)
{
    connectMenuItems();
    if (callController) {
        CHECKED_CONNECT(callController, &Zelcor::MediaEngine::CallControllerBase::incomingCall, this,
            &IncomingCallHandler::onIncomingCall);
        // Calls that came in before this handler existed are passed through the same slot, which
        // drops those not waiting for an answer.
        for (const Zelcor::MediaEngine::Call& call : callController->getCalls())
            onIncomingCall(call);
        m_Video = callController->GetMediaHandlerVideo();
        if (m_Video) {
            m_VideoAvailable = hasCamera(m_Video);
            CHECKED_CONNECT(m_Video.data(), &Zelcor::MediaEngine::IMediaHandlerVideo::videoDeviceAvailabilityChanged,
                this, [this]() { onVideoDeviceAvailabilityChanged(hasCamera(m_Video)); });
        }
    }
    if (qviCallController) {
        CHECKED_CONNECT(qviCallController, &Zelcor::Controllers::QviCallController::incomingCall, this,
            &IncomingCallHandler::onIncomingCall);
        for (const Zelcor::MediaEngine::Call& call : qviCallController->getCalls())
            onIncomingCall(call);
    }
    // With no call found waiting, nothing has set the entries yet; this run hides and disables
    // them from the start.
    if (m_Calls.isEmpty())
        processCalls();
}

QList<CallBasePtr*> IncomingCallHandler::offeredCalls() const
{
    return m_Calls;
}

bool IncomingCallHandler::isServerCall(const CallBasePtr* call)
{
    return call->getCallType() == CallBasePtr::Qvi || call->getCallType() == CallBasePtr::QviConference;
}

// The one test for both entering and leaving m_Calls: onIncomingCall adds a call that passes it,
// onCallStateChanged drops a call that no longer does.
bool IncomingCallHandler::isWaitingForAnswer(const CallBasePtr* call)
{
    if (!call->isIncoming())
        return false;
    const int state = call->getCallState();
    if (isServerCall(call))
        return state == CallBasePtr::NotInACall;
    // Waiting for confirmation (another call is active) is still waiting for the user.
    return state == CallBasePtr::Incoming || state == CallBasePtr::IncomingWaiting;
}

void IncomingCallHandler::onIncomingCall(Zelcor::MediaEngine::Call call)
{
    CallBasePtr* raw = call.get();
    ASSERT_RETURN(raw);
    if (!isWaitingForAnswer(raw))
        return;
    // A call listed twice would count as two waiting calls and so hide its own entries, and its
    // signals would be connected twice.
    ASSERT_RETURN(!m_Calls.contains(raw));
    connectCall(raw);
    m_Calls.append(raw);
    processCalls();
}

void IncomingCallHandler::connectCall(CallBasePtr* call)
{
    // The lambda can hold the raw pointer because the connection ends with the call itself; this
    // as the context ends it with the handler too.
    CHECKED_CONNECT(call, &CallBasePtr::callStateChanged, this, [this, call]() { onCallStateChanged(call); });
    CHECKED_CONNECT(call, &QObject::destroyed, this, &IncomingCallHandler::onCallDestroyed);
}

void IncomingCallHandler::disconnectCall(CallBasePtr* call)
{
    // Drops both connections made in connectCall. Otherwise an answered or declined call would
    // still reach onCallDestroyed later, where its absence from the list is logged as an error.
    if (!call->disconnect(this))
        LOG_ERROR << "call->disconnect( this ) failed";
}

void IncomingCallHandler::connectMenuItems()
{
    ASSERT_RETURN(m_Store);
    for (const MenuBarLayoutItem& item : m_Layout.getFlattenedItems(true)) {
        ASSERT_CONTINUE(item.getType() == MenuBar::ItemType::EMenuBarAction);
        Menu::MenuItem* menuItem = m_Store->menuItem(item.getId());
        ASSERT_CONTINUE(menuItem);
        // Copied, because the lambda outlives the loop's item.
        const int id = item.getId();
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, this, [this, id]() { onEntryTriggered(id); });
    }
}

void IncomingCallHandler::onEntryTriggered(int id)
{
    // The count is tested here too, whatever the entries' visible state: with two calls waiting,
    // first() would pick the older one, whichever the user meant.
    if (m_Calls.size() != 1) {
        LOG_WARNING << "Incoming-call entry " << MenuBar::enumToString(ActionId::Value(id))
                    << " ignored: " << m_Calls.size() << " calls wait for an answer";
        return;
    }
    // The call is read from the list before its answer runs. If the answer changes the call's
    // state at once, onCallStateChanged may take it out of m_Calls; nothing here reads the list
    // afterwards.
    if (const IncomingCallEntry* entry = incomingCallEntry(id))
        (m_Calls.first()->*entry->answer)();
}

void IncomingCallHandler::processCalls()
{
    // Two waiting calls leave this null and turn the entries off; when one of them ends, the next
    // run finds the other alone and turns its entries on again.
    const CallBasePtr* single = m_Calls.size() == 1 ? m_Calls.first() : nullptr;
    const bool server = single && isServerCall(single);
    const bool ordinary = single && !server;
    // Judged apart from the kind of call, so a server call that is a video call can offer the
    // video answer as well.
    const bool video = single && single->isVideoCall() && m_VideoAvailable;
    const WaitingCall call { server, ordinary, video };
    ASSERT_RETURN(m_Store);
    for (const MenuBarLayoutItem& item : m_Layout.getFlattenedItems(true)) {
        ASSERT_CONTINUE(item.getType() == MenuBar::ItemType::EMenuBarAction);
        const IncomingCallEntry* entry = incomingCallEntry(item.getId());
        // A layout item without a row in the table is logged and left as it is; the items after it
        // are still handled.
        if (!entry) {
            LOG_ERROR << "invalid type: " << MenuBar::enumToString(item.getType());
            LOG_ERROR << "false failed";
            continue;
        }
        const bool value = entry->shown(call);
        Menu::MenuItem* menuItem = m_Store->menuItem(item.getId());
        ASSERT_CONTINUE(menuItem);
        AggregationEnabler* aggregator = menuItem->getAggregator();
        aggregator->setEnabledBySender(value, this);
        aggregator->setVisibleBySender(value, this);
    }
}

void IncomingCallHandler::onCallStateChanged(CallBasePtr* call)
{
    ASSERT_RETURN(call);
    // A change from Incoming to IncomingWaiting, for example, keeps the call listed and connected.
    if (isWaitingForAnswer(call))
        return;
    disconnectCall(call);
    if (m_Calls.removeAll(call) != 1)
        LOG_ERROR << "m_Calls.removeAll( call ) == 1 failed";
    processCalls();
}

void IncomingCallHandler::onCallDestroyed(QObject* call)
{
    // Compared as objects: the call is being destroyed, it is no call any more.
    const int before = m_Calls.size();
    m_Calls.erase(std::remove_if(m_Calls.begin(), m_Calls.end(),
                      [call](const CallBasePtr* tracked) { return static_cast<const QObject*>(tracked) == call; }),
        m_Calls.end());
    if (m_Calls.size() >= before)
        LOG_ERROR << "m_Calls.removeAll( static_cast< Zelcor::MediaEngine::CallBasePtr * > ( call )) > 0 failed";
    processCalls();
}

void IncomingCallHandler::onVideoDeviceAvailabilityChanged(bool available)
{
    // A camera that comes or goes while a video call waits changes the video entry without any
    // event from the call.
    m_VideoAvailable = available;
    processCalls();
}

} // namespace Utils
