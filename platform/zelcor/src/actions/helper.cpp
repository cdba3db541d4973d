/*
 * Answers from configuration flags whether an action or a group of actions is offered. The current
 * state of calls and connections plays no part; that is left to the enablers, and Provider
 * combines both answers. The checks read their settings through flag, so its treatment of a
 * missing configuration applies to actions and groups alike.
 */
#include "zelcor/actions/helper.h"

#include "zelcor/actions/action.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

namespace Zelcor {
namespace Actions {

namespace Ids = Configuration::Ids;

Helper::Helper(const Configuration::Config* config)
    : m_Config(config)
{ }

bool Helper::flag(int id) const
{
    // Without a configuration each flag counts as set. With one, a value that does not convert to
    // true, such as an invalid QVariant, counts as off.
    return !m_Config || m_Config->value(id).toBool();
}

bool Helper::isActionAvailable(int id) const
{
    switch (id) {
    case Action::AnswerCall:
        // Either kind of call is enough for answering: with audio off and video on, AnswerCall
        // stays available while Call does not.
        return flag(Ids::AudioCallsEnabled) || flag(Ids::VideoCallsEnabled);
    case Action::AnswerCallFromPhone:
    case Action::QviCall:
        return flag(Ids::CallFromPhoneEnabled);
    case Action::Chat:
    case Action::SendFile:
    case Action::EndAllChats:
        return flag(Ids::ChatEnabled);
    case Action::Call:
    case Action::EndAllCalls:
        return flag(Ids::AudioCallsEnabled);
    case Action::VideoCall:
        return flag(Ids::VideoCallsEnabled);
    // Joining a room works with either kind of room, whereas the guest link actions below need
    // MyRoomEnabled and JoinHangout needs ProjectRoomsEnabled.
    case Action::JoinRoom:
        return flag(Ids::MyRoomEnabled) || flag(Ids::ProjectRoomsEnabled);
    case Action::InviteToMyRoom:
    case Action::CopyGuestLink:
    case Action::EmailGuestLink:
    case Action::ResetGuestLink:
        return flag(Ids::MyRoomEnabled);
    case Action::JoinHangout:
        return flag(Ids::ProjectRoomsEnabled);
    case Action::ViewOstrel:
    case Action::HideOstrel:
        return flag(Ids::OstrelEnabled);
    case Action::Subscribe:
    case Action::Unsubscribe:
        return flag(Ids::XmppEnabled);
    case Action::CallPark:
        return flag(Ids::CallParkButtonEnabled);
    // Retrieval, pull and test call need two flags, the feature and the kind of call that carries
    // it. CallParkRetrieveEnabled alone offers neither retrieval action.
    case Action::CallParkRetrieve:
        return flag(Ids::AudioCallsEnabled) && flag(Ids::CallParkRetrieveEnabled);
    case Action::CallParkRetrieveQvi:
        return flag(Ids::CallFromPhoneEnabled) && flag(Ids::CallParkRetrieveEnabled);
    case Action::CallPull:
        return flag(Ids::AudioCallsEnabled) && flag(Ids::CallPullEnabled);
    case Action::TestCall:
        return flag(Ids::AudioCallsEnabled) && flag(Ids::TestCallEnabled);
    case Action::Conference:
        return flag(Ids::ConferenceButtonEnabled);
    case Action::Transfer:
        return flag(Ids::TransferEnabled);
    case Action::WebPop:
        return flag(Ids::WebPopEnabled);
    // Ids without a flag, such as CopyDetail, end here, and so do invalid ones; callers that may
    // hold an invalid id must check it themselves. A new action that depends on the configuration
    // needs its own case.
    default:
        return true;
    }
}

// The group decides first, and the requested media can then only narrow the answer. With
// CallFromPhoneEnabled as the one call flag set, CallGroup is offered, but asking for withAudio as
// well gives false.
bool Helper::isEnabledForGroup(int group, bool withAudio, bool withVideo, bool fromPhone) const
{
    bool offered = false;
    switch (group) {
    case ChatGroup:
        offered = flag(Ids::ChatEnabled);
        break;
    case CallGroup:
        offered = flag(Ids::AudioCallsEnabled) || flag(Ids::VideoCallsEnabled) || flag(Ids::CallFromPhoneEnabled);
        break;
    case MeetingGroup:
        offered = flag(Ids::MyRoomEnabled) || flag(Ids::ProjectRoomsEnabled);
        break;
    case ConferenceGroup:
        offered = flag(Ids::ConferenceButtonEnabled);
        break;
    case ShareGroup:
        offered = true;
        break;
    case GroupChatGroup:
        offered = flag(Ids::ChatEnabled) && flag(Ids::GroupMessagingEnabled);
        break;
    default:
        // An unknown group is refused, unlike an unknown action id in isActionAvailable.
        return false;
    }
    return offered && (!withAudio || flag(Ids::AudioCallsEnabled)) && (!withVideo || flag(Ids::VideoCallsEnabled))
        && (!fromPhone || flag(Ids::CallFromPhoneEnabled));
}

} // namespace Actions
} // namespace Zelcor
