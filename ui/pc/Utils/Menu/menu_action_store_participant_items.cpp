// MenuActionStore: the entries that moderate a conference or a group communication and those that
// act on one participant (in a participant's own store). Every trigger ends in the session's
// participant menu actions, which read the participant and the room from the item; the votes
// here only hide what the user may not do, the slots and the service check again.

#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Menu/menu_action_store.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

namespace Utils {
namespace {

using Actions::ParticipantMenuActions;
using MenuBar::ActionId;
using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Utils::PropertyNotifier;

// The client's configuration entry that shows participant entries also for those not in the chat.
constexpr int AbsentParticipantActions = 395;

// The changed signal is overloaded, and a bare &PropertyNotifier::changed would be ambiguous in a
// connect. The cast settles on the bool overload, which the votes use.
const auto boolChanged = static_cast<void (PropertyNotifier::*)(bool)>(&PropertyNotifier::changed);

// The notifier's reading votes the item hidden, now and on every change.
void voteHidden(Menu::MenuItem* item, PropertyNotifier* notifier)
{
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(item);
    // The signal tells only of later changes, so the present reading is voted at once. It is
    // negated by hand here, whereas setHidden takes the reading as it comes: a reading of true
    // hides the item by either way.
    aggregator->setVisibleBySender(!notifier->getAsBool(), notifier);
    CHECKED_CONNECT(notifier, boolChanged, aggregator, &AggregationEnabler::setHidden);
}

// The lower bound is exclusive and the upper one inclusive, so NoAffiliation fails and RoomOwner
// passes. This and the comparisons of rank further down depend on the enum's values rising with
// the rank.
bool isValidAffiliation(int affiliation)
{
    return affiliation > CommsSessionParticipant::NoAffiliation && affiliation <= CommsSessionParticipant::RoomOwner;
}

} // namespace

// Chooses the wiring by id. Entries for the whole conference connect straight to the participant
// menu actions, while the mute and moderation entries of one participant go on to helpers that
// also vote on when the item shows. Ids without a case are left alone.
void MenuActionStore::connectParticipantMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    switch (id) {
    case ActionId::ELockAudioConference:
    case ActionId::EUnlockAudioConference:
    case ActionId::EMuteAllParticipants:
    case ActionId::EUnmuteAllParticipants: {
        if (!m_ParticipantMenuActions) {
            LOG_ERROR << "(m_ParticipantMenuActions) failed. \"Signal receiver must not be NULL because it causes a "
                         "crash.\"";
            break;
        }
        // EUnmuteAllParticipants is the branch without a test, so another id added to these labels
        // would unmute everybody unless it gets a condition of its own.
        void (ParticipantMenuActions::*slot)() = id == ActionId::ELockAudioConference
            ? &ParticipantMenuActions::lockConferenceTriggered
            : id == ActionId::EUnlockAudioConference ? &ParticipantMenuActions::unlockConferenceTriggered
            : id == ActionId::EMuteAllParticipants   ? &ParticipantMenuActions::muteAllTriggered
                                                     : &ParticipantMenuActions::unmuteAllTriggered;
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_ParticipantMenuActions.data(), slot);
        break;
    }
    case ActionId::EDismissAllParticipants:
        connectDismissAll(menuItem);
        break;
    case ActionId::ECopyMyRoomAttendees:
        // The connect below does not use the session, yet the entry is wired only in a store that
        // has one.
        if (!m_Session) {
            LOG_ERROR << "m_Session failed. break with failed assertion";
            break;
        }
        if (!m_ParticipantMenuActions) {
            LOG_ERROR << "m_ParticipantMenuActions failed. break with failed assertion";
            break;
        }
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_ParticipantMenuActions.data(),
            &ParticipantMenuActions::copyAttendeesTriggered);
        break;
    case ActionId::EMuteParticipant:
    case ActionId::EUnmuteParticipant:
        connectParticipantMute(menuItem, id == ActionId::EUnmuteParticipant);
        break;
    case ActionId::EPrivateChat:
        // Chosen from the menu bar it does nothing; it shows in group sessions.
        if (m_Session) {
            // The notifier is a child of the item, so it keeps voting for as long as the item
            // exists and goes with it. Without a session no vote is cast.
            auto* isGroup = new PropertyNotifier(m_Session, "isGroup", QMetaType::Bool, menuItem);
            voteVisible(menuItem, isGroup);
        }
        break;
    case ActionId::EDismissParticipant:
    case ActionId::EPromoteToModerator:
    case ActionId::EDemoteFromModerator:
        connectParticipantModeration(menuItem, id);
        break;
    default:
        break;
    }
}

// Builds a small chain of notifiers, from the session to its chat to the chat's id, and reads its
// end only on the click. A chat that is replaced after wiring is therefore the one that gets
// dismissed.
void MenuActionStore::connectDismissAll(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN_LOGGING(m_Session, "m_Session failed. break with failed assertion");
    ASSERT_RETURN_LOGGING(m_ParticipantMenuActions, "m_ParticipantMenuActions failed. break with failed assertion");
    auto* chat = new PropertyNotifier(m_Session, "chat", QMetaType::QObjectStar, menuItem);
    // This notifier watches the object that the first one currently holds, not a fixed chat. It is
    // created without a parent, so the next line hands it to the item.
    auto* chatId = new PropertyNotifier(chat, "chatId", QMetaType::QString);
    chatId->setParent(menuItem);
    // The session and the actions do not belong to the item and may go before it, hence the
    // guarded pointers. chatId can be captured raw because it and the functor are children of the
    // same item.
    const QPointer<Zelcor::Controllers::CommunicationSession> session = m_Session;
    const QPointer<ParticipantMenuActions> actions = m_ParticipantMenuActions;
    // The room and the share are those of the moment the entry is chosen.
    auto* functor = new Functor(
        [session, actions, chatId]() {
            if (session && actions)
                actions->dismissAllTriggered(chatId->getAsString(), session->getWebCollab());
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
}

// Besides returning the store's participant, this writes the participant's id onto the item, where
// the slots look for it. A result that is not null also proves that m_ParticipantMenuActions is
// set, and the callers rely on this when they connect without checking again. On null they return
// and leave the item unwired.
CommsSessionParticipant* MenuActionStore::markedParticipant(Menu::MenuItem* menuItem) const
{
    ASSERT_RETURN_LOGGING(
        m_ParticipantMenuActions, "m_ParticipantMenuActions failed. break with failed assertion", nullptr);
    CommsSessionParticipant* participant = getParticipant();
    ASSERT_RETURN_LOGGING(participant, "participant failed. break with failed assertion", nullptr);
    ParticipantMenuActions::setParticipantIdsProperty(menuItem, { participant });
    return participant;
}

void MenuActionStore::connectParticipantMute(Menu::MenuItem* menuItem, bool unmute)
{
    ASSERT_RETURN_LOGGING(m_Session, "m_Session failed. break with failed assertion");
    AggregationEnabler* aggregator = getAggregator(menuItem);
    // In this variant muting one participant is offered only in My Room. Elsewhere the item is
    // voted hidden in the store's own name and never connected.
    if (Zelcor::Setting::Settings::isUCaaSVariant() && !m_Session->isMyRoomSession()) {
        aggregator->setVisibleBySender(false, this);
        return;
    }
    CommsSessionParticipant* participant = markedParticipant(menuItem);
    if (!participant)
        return;
    // The votes work together. For a session owner, a participant in the call with muted false
    // shows Mute and hides Unmute, and the two swap when muted turns true. Once the participant
    // leaves the call both disappear, whatever muted says.
    voteVisible(menuItem, new PropertyNotifier(participant, "inCall", QMetaType::Bool, menuItem));
    voteVisible(menuItem, new PropertyNotifier(m_Session, "isSessionOwner", QMetaType::Bool, menuItem));
    // Mute shows while the participant is not muted, Unmute while it is.
    auto* muted = new PropertyNotifier(participant, "muted", QMetaType::Bool, menuItem);
    if (unmute)
        voteVisible(menuItem, muted);
    else
        voteHidden(menuItem, muted);
    // Mute and Unmute share this slot. The unmute flag decides only when the item shows, not what
    // the click does.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_ParticipantMenuActions.data(),
        &ParticipantMenuActions::toggleParticipantMute);
}

// Serves dismissal, promotion and demotion in two forms. The call-based form is for dismissal in
// the UCaaS variant outside My Room and returns early; everything else takes the chat-room form,
// which weighs the own affiliation against the participant's.
void MenuActionStore::connectParticipantModeration(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    AggregationEnabler* aggregator = getAggregator(menuItem);
    const bool dismiss = id == ActionId::EDismissParticipant;
    // My Room has no promotion or demotion, so those two are hidden and left unwired there.
    // Dismissal goes on and, in My Room, always takes the chat-room form below.
    if (!dismiss && m_Session && m_Session->isMyRoomSession()) {
        aggregator->setVisibleBySender(false, this);
        return;
    }
    CommsSessionParticipant* participant = markedParticipant(menuItem);
    if (!participant)
        return;
    void (ParticipantMenuActions::*slot)() = dismiss ? &ParticipantMenuActions::dismissTriggered
        : id == ActionId::EPromoteToModerator        ? &ParticipantMenuActions::promoteTriggered
                                                     : &ParticipantMenuActions::demoteTriggered;

    if (dismiss && Zelcor::Setting::Settings::isUCaaSVariant() && m_Session && !m_Session->isMyRoomSession()) {
        // The call-based form: the owner dismisses a participant with its own leg of the call.
        voteVisible(menuItem, new PropertyNotifier(m_Session, "isSessionOwner", QMetaType::Bool, menuItem));
        voteVisible(menuItem, new PropertyNotifier(participant, "inCall", QMetaType::Bool, menuItem));
        // This votes on enabled, not on visible: while callHalfId is empty the entry stays in the
        // menu but cannot be chosen. The getter turns the id into that yes or no.
        auto* callHalf = new PropertyNotifier11(participant, "callHalfId", QMetaType::QString, menuItem);
        callHalf->setBoolGetter([callHalf]() { return !callHalf->getAsString().isEmpty(); });
        aggregator->setEnabledBySender(callHalf->getAsBool(), callHalf);
        CHECKED_CONNECT(callHalf, boolChanged, aggregator, &AggregationEnabler::setEnabled);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_ParticipantMenuActions.data(), slot);
        return;
    }
    // Only dismissal is stopped here for want of a session; promotion and demotion pass this check
    // either way.
    ASSERT_RETURN_LOGGING(!dismiss || m_Session, "m_Session failed. break with failed assertion");

    // The chat-room form: the room's id rides on the item, the own affiliation decides.
    auto* chat = new PropertyNotifier(m_Session, "chat", QMetaType::QObjectStar, menuItem);
    auto* chatId = new PropertyNotifier(chat, "chatId", QMetaType::QString);
    chatId->setParent(menuItem);
    // The setter copies the chat's id to the item's room property, starting from an empty string,
    // and the notifier set on it keeps the copy up to date. The slots read the room from there, as
    // they take no arguments.
    auto* roomJid
        = new Zelcor::Utils::PropertySetter(menuItem, ParticipantMenuActions::RoomJidProperty, QVariant(QString()));
    roomJid->setParent(menuItem);
    roomJid->setNotifier(chatId);
    auto* ownAffiliation = new PropertyNotifier11(chat, "ownAffiliation", QMetaType::Int);
    ownAffiliation->setParent(menuItem);
    // Dismissal needs at least ModeratingAffiliation, while promotion and demotion need exactly
    // OwnerAffiliation. Someone who moderates without being owner thus gets Dismiss but neither of
    // the others.
    ownAffiliation->setBoolGetter([ownAffiliation, dismiss]() {
        const int own = ownAffiliation->getAsInt();
        return dismiss ? own >= ParticipantMenuActions::ModeratingAffiliation
                       : own == ParticipantMenuActions::OwnerAffiliation;
    });
    if (dismiss && m_Session)
        menuItem->setProperty(
            ParticipantMenuActions::WebcollabProperty, QVariant::fromValue(m_Session->getWebCollab()));
    voteVisible(menuItem, ownAffiliation);

    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    const Zelcor::Configuration::Config* clientConfig
        = application && application->getClient() ? application->getClient()->getConfig() : nullptr;
    // The vote on presence is cast only when a configuration is there and its entry is off. With
    // no application, client or configuration the items are not limited to participants in the
    // chat.
    if (clientConfig && !clientConfig->value(AbsentParticipantActions).toBool()) {
        auto* state = new PropertyNotifier11(participant, "state", QMetaType::Int, menuItem);
        // The state is a set of bits, so the mask picks out one of them and any result other than
        // zero counts as true, whatever else is set.
        state->setBoolGetter([state]() { return state->getAsInt() & CommsSessionParticipant::InChatBit; });
        voteVisible(menuItem, state);
    }

    auto* affiliation = new PropertyNotifier11(participant, "chatAffiliation", QMetaType::Int, menuItem);
    // The getter also reads the own affiliation, which is a second source next to the property
    // watched here. That is why it has to be tied to ownAffiliation below; otherwise a change of
    // the own rank would leave the old vote standing.
    affiliation->setBoolGetter([affiliation, ownAffiliation, id]() {
        const int value = affiliation->getAsInt();
        const bool moderated = isValidAffiliation(value) && value != CommsSessionParticipant::Outcast
            && value != CommsSessionParticipant::ServiceParty;
        // The comparison is strict, so an equal rank is not enough: one moderator is not offered
        // the dismissal of another, nor of themselves.
        if (id == ActionId::EDismissParticipant)
            return moderated && value < ownAffiliation->getAsInt();
        // Promotion is for those below moderator and demotion for exactly that rank, so the two
        // never show together for one participant, and an owner gets neither.
        if (id == ActionId::EPromoteToModerator)
            return moderated && value < CommsSessionParticipant::RoomModerator;
        return value == CommsSessionParticipant::RoomModerator;
    });
    // A change of the own standing re-reads the participant's.
    affiliation->connectNotifier(ownAffiliation);
    voteVisible(menuItem, affiliation);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_ParticipantMenuActions.data(), slot);
}

} // namespace Utils
