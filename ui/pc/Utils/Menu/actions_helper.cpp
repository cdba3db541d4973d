/*
 * Finds the communication session behind an action provider and words the menu entries to match
 * what that session is doing. getCommunicationSession() is the base: the state tests ask it for
 * the session and treat a missing one as nothing active. getActionText() builds on those tests, so
 * the same action id can read as starting, adding or ending a medium. The functions keep no state
 * of their own, so a text is right only for the moment it was asked for.
 */
#include "Utils/Menu/actions_helper.h"

#include "Utils/string_helper.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/actions/source_composite.h"
#include "zelcor/controllers/communication_session.h"

namespace Utils {
namespace {

using Zelcor::Actions::Action;
using Zelcor::Controllers::CommunicationSession;

// Video counts only within an active call, so a session that has no call gives false even if it is
// not marked as audio only.
bool callHasVideo(const CommunicationSession* session)
{
    return session && session->callActive() && !session->isOnlyAudioCall();
}

} // namespace

// Accepts a source that is itself a session, or an active-communications composite holding exactly
// one. Two selected sessions, or a composite of another type, give null, since no single session
// could answer for them.
CommunicationSession* ActionsHelper::getCommunicationSession(Zelcor::Actions::Provider* provider)
{
    Zelcor::Actions::Source* source = provider ? provider->getActionSource() : nullptr;
    if (!source)
        return nullptr;
    // The composite has to be tested first, because the plain cast at the end would not look
    // inside it.
    if (auto* composite = qobject_cast<Zelcor::Actions::SourceComposite*>(source)) {
        const QList<Zelcor::Actions::Source*> sources = composite->getSources();
        if (sources.size() == 1 && composite->getSourceType() == Zelcor::Actions::Source::ActiveCommsComposite)
            return qobject_cast<CommunicationSession*>(sources.first());
        return nullptr;
    }
    return qobject_cast<CommunicationSession*>(source);
}

// Ids with no medium behind them, such as Email or Transfer, count as inactive, as does a null
// session.
bool ActionsHelper::isMediaActive(int actionId, const CommunicationSession* session)
{
    if (!session)
        return false;
    switch (actionId) {
    case Action::Chat:
        return session->chatActive();
    case Action::Call:
        return session->callActive();
    case Action::VideoCall:
        return callHasVideo(session);
    case Action::QviCall:
        return session->qviCallActive();
    case Action::Webcollab:
        return session->webCollabActive();
    default:
        return false;
    }
}

bool ActionsHelper::isActionActive(int actionId, Zelcor::Actions::Provider* provider)
{
    return isMediaActive(actionId, getCommunicationSession(provider));
}

bool ActionsHelper::isCallWithoutVideo(Zelcor::Actions::Provider* provider)
{
    const CommunicationSession* session = getCommunicationSession(provider);
    // Not simply the opposite of an active video call: with no call at all both are false.
    // getActionText() needs the difference to choose between "Add Video" and "Video Call".
    return session && session->callActive() && !callHasVideo(session);
}

bool ActionsHelper::isMyRoomLiveMeeting(Zelcor::Actions::Provider* provider)
{
    const CommunicationSession* session = getCommunicationSession(provider);
    return session && session->isMyRoomSession() && session->isLiveMeetingSession();
}

// `add` asks for the wording that adds a medium to a running conversation. For calls, video and
// calls from the phone an active medium comes first, so a running call reads "Hang Up" even with
// `add` set. An id not listed gives an empty string.
QString ActionsHelper::getActionText(int actionId, Zelcor::Actions::Provider* provider, bool add)
{
    switch (actionId) {
    case Action::AnswerCall:
        return tr("Answer Call");
    case Action::AnswerCallFromPhone:
        return tr("Answer Call from Phone");
    case Action::Chat:
        return add ? tr("Add Chat") : tr("Chat");
    case Action::Call:
        if (isActionActive(actionId, provider))
            return tr("Hang Up");
        if (add)
            return tr("Add Call");
        // Reached only with no active call and without `add`; a live meeting in My Room is then
        // something to connect to, not someone to call.
        return isMyRoomLiveMeeting(provider) ? tr("Connect with Audio") : tr("Call");
    case Action::VideoCall:
        if (isActionActive(actionId, provider))
            return tr("Remove Video");
        // An audio-only call reads "Add Video" even without `add`. With video running the text is
        // "Remove Video", and with no call it is "Video Call", or "Connect with Video" in a live
        // My Room meeting.
        if (add || isCallWithoutVideo(provider))
            return tr("Add Video");
        return isMyRoomLiveMeeting(provider) ? tr("Connect with Video") : tr("Video Call");
    case Action::QviCall:
        if (isActionActive(actionId, provider))
            return tr("Hang Up");
        return add ? tr("Add Call from Phone") : tr("Call from Phone");
    case Action::Webcollab:
        // Sharing has just two wordings and ignores `add`.
        return isActionActive(actionId, provider) ? tr("End Sharing") : tr("Start Sharing");
    case Action::JoinRoom:
        return tr("Join Room");
    case Action::InviteToMyRoom:
        return tr("Invite to My Room");
    case Action::JoinHangout:
        return tr("Join Hangout");
    case Action::Email:
        return tr("Email");
    case Action::ViewOstrel:
        return tr("View %1").arg(StringHelper::ostrelName(true));
    case Action::CopyDetail:
        return tr("Copy Phone Number");
    case Action::AddFavourite:
        return tr("Set as Favorite");
    case Action::RemoveFavourite:
        return tr("Remove from Favorites");
    case Action::ViewProfile:
        return tr("View Profile");
    case Action::EditProfile:
        return tr("Edit Profile");
    case Action::AddContact:
        return tr("Add to Contacts");
    case Action::Subscribe:
        return tr("Subscribe");
    case Action::Unsubscribe:
        return tr("Unsubscribe");
    case Action::OpenWebAddress:
        return tr("Open Web Address");
    case Action::RemoveContact:
        return tr("Delete Contact");
    case Action::EndAllCalls:
        return tr("End All Calls");
    case Action::EndAllChats:
        return tr("End All Chats");
    case Action::Conference:
        return tr("Conference");
    case Action::Transfer:
        return tr("Transfer");
    default:
        return QString();
    }
}

} // namespace Utils
