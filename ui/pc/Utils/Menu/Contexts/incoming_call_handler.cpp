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

bool hasCamera(const Zelcor::MediaEngine::IMediaHandlerVideo* video)
{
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
    ASSERT_RETURN(!m_Calls.contains(raw));
    connectCall(raw);
    m_Calls.append(raw);
    processCalls();
}

void IncomingCallHandler::connectCall(CallBasePtr* call)
{
    CHECKED_CONNECT(call, &CallBasePtr::callStateChanged, this, [this, call]() { onCallStateChanged(call); });
    CHECKED_CONNECT(call, &QObject::destroyed, this, &IncomingCallHandler::onCallDestroyed);
}

void IncomingCallHandler::disconnectCall(CallBasePtr* call)
{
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
        const int id = item.getId();
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, this, [this, id]() { onEntryTriggered(id); });
    }
}

void IncomingCallHandler::onEntryTriggered(int id)
{
    if (m_Calls.size() != 1) {
        LOG_WARNING << "Incoming-call entry " << MenuBar::enumToString(ActionId::Value(id))
                    << " ignored: " << m_Calls.size() << " calls wait for an answer";
        return;
    }
    CallBasePtr* call = m_Calls.first();
    switch (id) {
    case ActionId::EAcceptIncomingQviCall:
    case ActionId::EAnswerIncomingCallWithAudio:
        call->acceptAudioOnly();
        break;
    case ActionId::EAnswerIncomingCallWithVideo:
        call->accept();
        break;
    case ActionId::EDeclineIncomingCall:
        call->decline();
        break;
    default:
        break;
    }
}

void IncomingCallHandler::processCalls()
{
    const CallBasePtr* single = m_Calls.size() == 1 ? m_Calls.first() : nullptr;
    const bool server = single && isServerCall(single);
    const bool ordinary = single && !server;
    const bool video = single && single->isVideoCall() && m_VideoAvailable;
    ASSERT_RETURN(m_Store);
    for (const MenuBarLayoutItem& item : m_Layout.getFlattenedItems(true)) {
        ASSERT_CONTINUE(item.getType() == MenuBar::ItemType::EMenuBarAction);
        bool value = false;
        switch (item.getId()) {
        case ActionId::EAcceptIncomingQviCall:
            value = server;
            break;
        case ActionId::EAnswerIncomingCallWithAudio:
            value = ordinary;
            break;
        case ActionId::EAnswerIncomingCallWithVideo:
            value = video;
            break;
        case ActionId::EDeclineIncomingCall:
            value = server || ordinary;
            break;
        default:
            LOG_ERROR << "invalid type: " << MenuBar::enumToString(item.getType());
            LOG_ERROR << "false failed";
            continue;
        }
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
    m_VideoAvailable = available;
    processCalls();
}

} // namespace Utils
