// The entries that moderate a conference or a group communication and those that act on one
// participant (in a participant's own store). Every trigger ends in the session's participant
// menu actions, which read the participant and the room from the item; the votes here only hide
// what the user may not do, the slots and the service check again.

#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

namespace Utils {
namespace MenuEntries {
namespace {

using Actions::ParticipantMenuActions;
using MenuBar::ActionId;
using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Utils::PropertyNotifier;
namespace Ids = Zelcor::Configuration::Ids;

// The client's configuration entry that shows participant entries also for those not in the chat.
constexpr int AbsentParticipantActions = 395;

// The cast selects the overload of changed that carries a bool. The bare member name would not
// tell the compiler which signal the connects below mean.
const auto boolChanged = static_cast<void (PropertyNotifier::*)(bool)>(&PropertyNotifier::changed);

// Shared by the lock, unlock, mute and unmute rows, both for the whole conference and for one
// participant. The id is unused but belongs to the ShownRule signature.
bool moderatorControlsEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::ConferenceModeratorControls);
}

// Chat alone keeps the dismiss rows. Without chat both other flags are needed: with calling from
// the phone on and moderator controls off, the rows are dropped.
bool dismissEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::ChatEnabled)
        || (filter.flag(Ids::CallFromPhoneEnabled) && filter.flag(Ids::ConferenceModeratorControls));
}

bool moderationEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    // Promoting and demoting change a standing in a chat room, so chat without project rooms is
    // not enough to keep these rows.
    return filter.flag(Ids::ChatEnabled) && filter.flag(Ids::ProjectRoomsEnabled);
}

// The notifier's reading votes the item hidden, now and on every change.
void voteHidden(Menu::MenuItem* item, PropertyNotifier* notifier)
{
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(item);
    // The connection below delivers only later changes, so the present reading has to be voted
    // here first. It is negated because this call takes visibility, while setHidden takes the
    // reading as it is: a reading of true votes false here.
    aggregator->setVisibleBySender(!notifier->getAsBool(), notifier);
    CHECKED_CONNECT(notifier, boolChanged, aggregator, &AggregationEnabler::setHidden);
}

bool isValidAffiliation(int affiliation)
{
    // The lower bound is excluded and the upper one included: NoAffiliation fails, RoomOwner
    // passes, and a number above RoomOwner fails too.
    return affiliation > CommsSessionParticipant::NoAffiliation && affiliation <= CommsSessionParticipant::RoomOwner;
}

// Lock, unlock, mute all and unmute all go straight to the participant menu actions.
template <void (ParticipantMenuActions::*slot)()> void wireConferenceWide(const Wiring& w)
{
    // The slot is a template argument, not a function parameter, so each instantiation keeps the
    // plain WireFunction signature that a row can store.
    Menu::MenuItem* menuItem = w.item;
    ParticipantMenuActions* participantMenuActions = w.store.getParticipantMenuActions();
    // Without a receiver the item stays unconnected: the problem is logged and choosing the entry
    // has no effect from here.
    if (!participantMenuActions) {
        LOG_ERROR << "(m_ParticipantMenuActions) failed. \"Signal receiver must not be NULL because it causes a "
                     "crash.\"";
        return;
    }
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, participantMenuActions, slot);
}

void wireCopyMyRoomAttendees(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    // The session is only tested, not used: an item in a store without one is left unconnected.
    ASSERT_RETURN_LOGGING(w.store.getSession(), "m_Session failed. break with failed assertion");
    ParticipantMenuActions* participantMenuActions = w.store.getParticipantMenuActions();
    ASSERT_RETURN_LOGGING(participantMenuActions, "m_ParticipantMenuActions failed. break with failed assertion");
    CHECKED_CONNECT(
        menuItem, &Menu::MenuItem::triggered, participantMenuActions, &ParticipantMenuActions::copyAttendeesTriggered);
}

void wireDismissAll(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    Zelcor::Controllers::CommunicationSession* storeSession = w.store.getSession();
    ASSERT_RETURN_LOGGING(storeSession, "m_Session failed. break with failed assertion");
    ASSERT_RETURN_LOGGING(
        w.store.getParticipantMenuActions(), "m_ParticipantMenuActions failed. break with failed assertion");
    // Two notifiers are chained: the first reads the session's chat, the second reads chatId
    // through the first and not from a fixed chat object. Both become children of the menu item,
    // so they are deleted together with it.
    auto* chat = new PropertyNotifier(storeSession, "chat", QMetaType::QObjectStar, menuItem);
    auto* chatId = new PropertyNotifier(chat, "chatId", QMetaType::QString);
    chatId->setParent(menuItem);
    // The lambda runs whenever the user chooses the entry, which can be after the session or the
    // actions were destroyed. A QPointer turns null then, and the test in the lambda makes the
    // trigger do nothing. The chatId notifier can be captured as a raw pointer because it has the
    // same parent as the functor.
    const QPointer<Zelcor::Controllers::CommunicationSession> session = storeSession;
    const QPointer<ParticipantMenuActions> actions = w.store.getParticipantMenuActions();
    // The room and the share are those of the moment the entry is chosen.
    auto* functor = new Functor(
        [session, actions, chatId]() {
            if (session && actions)
                actions->dismissAllTriggered(chatId->getAsString(), session->getWebCollab());
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
}

// Chosen from the menu bar Private Chat does nothing; it shows in group sessions.
void wirePrivateChat(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    // Without a session no vote is cast, so this function leaves the item's visibility as it was.
    if (Zelcor::Controllers::CommunicationSession* session = w.store.getSession()) {
        auto* isGroup = new PropertyNotifier(session, "isGroup", QMetaType::Bool, menuItem);
        MenuActionStore::voteVisible(menuItem, isGroup);
    }
}

// The store's participant, named on the item for the receiving slot; null (logged) without it
// or without the participant commands.
CommsSessionParticipant* markedParticipant(const Wiring& w)
{
    // Both tests come before the item is marked, so a null result means the item carries no
    // participant from here. Callers have to stop on null and need not log again.
    if (!w.store.getParticipantMenuActions()) {
        LOG_ERROR << "m_ParticipantMenuActions failed. break with failed assertion";
        return nullptr;
    }
    CommsSessionParticipant* participant = w.store.getParticipant();
    if (!participant) {
        LOG_ERROR << "participant failed. break with failed assertion";
        return nullptr;
    }
    // The property takes a list, because the same slots can read several participants; here it
    // holds exactly one.
    ParticipantMenuActions::setParticipantIdsProperty(w.item, { participant });
    return participant;
}

template <bool unmute> void wireParticipantMute(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    Zelcor::Controllers::CommunicationSession* session = w.store.getSession();
    ASSERT_RETURN_LOGGING(session, "m_Session failed. break with failed assertion");
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(menuItem);
    // In this variant, muting one participant is offered only in a My Room session. Elsewhere the
    // item is voted hidden in the store's name and the function ends before marking a participant
    // or connecting the trigger.
    if (Zelcor::Setting::Settings::isUCaaSVariant() && !session->isMyRoomSession()) {
        aggregator->setVisibleBySender(false, &w.store);
        return;
    }
    CommsSessionParticipant* participant = markedParticipant(w);
    if (!participant)
        return;
    // The entry depends on three readings: the participant is in the call, the user owns the
    // session, and the mute state fits the entry. Each has its own notifier owned by the item, so
    // a change in one updates only its own vote.
    MenuActionStore::voteVisible(menuItem, new PropertyNotifier(participant, "inCall", QMetaType::Bool, menuItem));
    MenuActionStore::voteVisible(menuItem, new PropertyNotifier(session, "isSessionOwner", QMetaType::Bool, menuItem));
    // Mute shows while the participant is not muted, Unmute while it is.
    auto* muted = new PropertyNotifier(participant, "muted", QMetaType::Bool, menuItem);
    // One reading drives both entries in opposite directions. With muted at true, Unmute votes
    // itself visible and Mute votes itself hidden; at false it is the other way round, so the two
    // votes never agree.
    if (unmute)
        MenuActionStore::voteVisible(menuItem, muted);
    else
        voteHidden(menuItem, muted);
    // Mute and Unmute share one toggling slot, which is not told which entry was chosen. The muted
    // vote above is what makes the label match the effect.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, w.store.getParticipantMenuActions(),
        &ParticipantMenuActions::toggleParticipantMute);
}

// Dismiss, promote and demote one participant.
template <void (ParticipantMenuActions::*slot)()> void wireParticipantModeration(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    // The id is copied because the affiliation getter below captures it and runs long after this
    // call, while w is only borrowed for the call.
    const ActionId::Value id = w.id;
    Zelcor::Controllers::CommunicationSession* session = w.store.getSession();
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(menuItem);
    const bool dismiss = id == ActionId::EDismissParticipant;
    // Promote and demote are hidden in a My Room session, and the trigger stays unconnected.
    // Dismiss passes this test and goes on below.
    if (!dismiss && session && session->isMyRoomSession()) {
        aggregator->setVisibleBySender(false, &w.store);
        return;
    }
    CommsSessionParticipant* participant = markedParticipant(w);
    if (!participant)
        return;
    ParticipantMenuActions* participantMenuActions = w.store.getParticipantMenuActions();

    // Dismissing has two forms. This one looks at the call and takes no account of room
    // affiliations; it returns at its end so that none of the chat-room votes below are added. A
    // My Room session takes the chat-room form even in this variant.
    if (dismiss && Zelcor::Setting::Settings::isUCaaSVariant() && session && !session->isMyRoomSession()) {
        // The call-based form: the owner dismisses a participant with its own leg of the call.
        MenuActionStore::voteVisible(
            menuItem, new PropertyNotifier(session, "isSessionOwner", QMetaType::Bool, menuItem));
        MenuActionStore::voteVisible(menuItem, new PropertyNotifier(participant, "inCall", QMetaType::Bool, menuItem));
        auto* callHalf = new PropertyNotifier11(participant, "callHalfId", QMetaType::QString, menuItem);
        // The property is a string, but the vote needs a bool, so the getter translates it: an
        // empty id reads false, any other id reads true.
        callHalf->setBoolGetter([callHalf]() { return !callHalf->getAsString().isEmpty(); });
        // The missing leg votes on enabled and not on visible, so by this vote the entry stays in
        // the menu but cannot be chosen. The present value is voted first, since the connection
        // reports only changes.
        aggregator->setEnabledBySender(callHalf->getAsBool(), callHalf);
        CHECKED_CONNECT(callHalf, boolChanged, aggregator, &AggregationEnabler::setEnabled);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, participantMenuActions, slot);
        return;
    }
    if (dismiss && !session) {
        LOG_ERROR << "m_Session failed. break with failed assertion";
        return;
    }

    // The chat-room form: the room's id rides on the item, the own affiliation decides.
    auto* chat = new PropertyNotifier(session, "chat", QMetaType::QObjectStar, menuItem);
    // The id is read through the chat notifier and not from a chat object, as the session's chat
    // is itself a watched property.
    auto* chatId = new PropertyNotifier(chat, "chatId", QMetaType::QString);
    chatId->setParent(menuItem);
    // The setter writes the room id into a property of the menu item, where the receiving slot
    // looks for it. The value starts as an empty string, and the chatId notifier supplies the real
    // one.
    auto* roomJid
        = new Zelcor::Utils::PropertySetter(menuItem, ParticipantMenuActions::RoomJidProperty, QVariant(QString()));
    roomJid->setParent(menuItem);
    roomJid->setNotifier(chatId);
    auto* ownAffiliation = new PropertyNotifier11(chat, "ownAffiliation", QMetaType::Int);
    ownAffiliation->setParent(menuItem);
    // The two kinds of command ask for different standing. Dismiss accepts ModeratingAffiliation
    // and anything above it, while promote and demote accept exactly OwnerAffiliation, so a
    // moderating user who is not the owner sees neither of them.
    ownAffiliation->setBoolGetter([ownAffiliation, dismiss]() {
        const int own = ownAffiliation->getAsInt();
        return dismiss ? own >= ParticipantMenuActions::ModeratingAffiliation
                       : own == ParticipantMenuActions::OwnerAffiliation;
    });
    // Only the dismiss item carries the share, and it is the one the session has at wiring time.
    // Dismissing everyone differs here, as it asks the session when the entry is chosen.
    if (dismiss && session)
        menuItem->setProperty(ParticipantMenuActions::WebcollabProperty, QVariant::fromValue(session->getWebCollab()));
    MenuActionStore::voteVisible(menuItem, ownAffiliation);

    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    // Each link of the chain may be null. Without a configuration the presence vote below is not
    // cast at all, just as when the configuration entry is switched on.
    const Zelcor::Configuration::Config* clientConfig
        = application && application->getClient() ? application->getClient()->getConfig() : nullptr;
    if (clientConfig && !clientConfig->value(AbsentParticipantActions).toBool()) {
        auto* state = new PropertyNotifier11(participant, "state", QMetaType::Int, menuItem);
        // The state is a set of bits and only InChatBit counts: the result is zero, read as false,
        // when that bit is clear, whatever the other bits say.
        state->setBoolGetter([state]() { return state->getAsInt() & CommsSessionParticipant::InChatBit; });
        MenuActionStore::voteVisible(menuItem, state);
    }

    auto* affiliation = new PropertyNotifier11(participant, "chatAffiliation", QMetaType::Int, menuItem);
    // The getter compares the participant's standing with what the command needs. It reads both
    // notifiers anew on each call, so it works with the values of that moment. Both are children
    // of the menu item, which lets it hold them as raw pointers.
    affiliation->setBoolGetter([affiliation, ownAffiliation, id]() {
        const int value = affiliation->getAsInt();
        // Values outside the valid range, outcasts and service parties are never offered for
        // dismissal or promotion.
        const bool moderated = isValidAffiliation(value) && value != CommsSessionParticipant::Outcast
            && value != CommsSessionParticipant::ServiceParty;
        // The comparison is strict, so equals cannot dismiss each other: if both the user and the
        // participant are RoomModerator, value < own is false and the entry is voted hidden.
        if (id == ActionId::EDismissParticipant)
            return moderated && value < ownAffiliation->getAsInt();
        // Someone who already has RoomModerator or a higher standing has nothing to gain, so
        // promotion is offered only below that value.
        if (id == ActionId::EPromoteToModerator)
            return moderated && value < CommsSessionParticipant::RoomModerator;
        // Demote remains as the last case. It needs no range test, because equality with
        // RoomModerator already rules out every other value, a room owner's included.
        return value == CommsSessionParticipant::RoomModerator;
    });
    // A change of the own standing re-reads the participant's.
    affiliation->connectNotifier(ownAffiliation);
    MenuActionStore::voteVisible(menuItem, affiliation);
    // The slot comes from the template argument and the id from the wiring, so a row must pair
    // them correctly: dismissTriggered belongs with EDismissParticipant, since the id alone
    // decides which votes apply.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, participantMenuActions, slot);
}

} // namespace

// The vector is built on the first call and is the same object afterwards. The look-up table keeps
// pointers to its rows, so it must stay constant.
const std::vector<MenuEntry>& participantEntries()
{
    using Slots = ParticipantMenuActions;
    // Each row gives id, text, argument, rule, wiring and inertReason in the field order of
    // MenuEntry; macText and native keep their defaults. All rows here have a wiring, hence the
    // null reason at the end. The macro only marks the text and yields the source and comment
    // pair, so its context must equal the one used for translating. The rules written as lambdas
    // capture nothing, which lets them convert to plain function pointers.
    static const std::vector<MenuEntry> entries = {
        { ActionId::ELockAudioConference,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Lock Audio Conference", "In Communication/ and ../any_communication/ menus"),
            TextArgument::None, moderatorControlsEnabled, wireConferenceWide<&Slots::lockConferenceTriggered>,
            nullptr },
        { ActionId::EUnlockAudioConference,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Unlock Audio Conference",
                "In Communication/ and ../any_communication/ menus"),
            TextArgument::None, moderatorControlsEnabled, wireConferenceWide<&Slots::unlockConferenceTriggered>,
            nullptr },
        { ActionId::EDismissAllParticipants,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Dismiss All Participants",
                "In Communication/ and ../any_communication/ menus"),
            TextArgument::None, dismissEnabled, wireDismissAll, nullptr },
        { ActionId::EMuteAllParticipants,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Mute All Participants", "In Communication/ and ../any_communication/ menus"),
            TextArgument::None, moderatorControlsEnabled, wireConferenceWide<&Slots::muteAllTriggered>, nullptr },
        { ActionId::EUnmuteAllParticipants,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Unmute All Participants",
                "In Communication/ and ../any_communication/ menus"),
            TextArgument::None, moderatorControlsEnabled, wireConferenceWide<&Slots::unmuteAllTriggered>, nullptr },
        { ActionId::EMuteParticipant,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Mute Participant",
                "In Communication/any_participant/ and ../any_communication/any_participant/ menus"),
            TextArgument::None, moderatorControlsEnabled, wireParticipantMute<false>, nullptr },
        { ActionId::EUnmuteParticipant,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Unmute Participant",
                "In Communication/any_participant/ and ../any_communication/any_participant/ menus"),
            TextArgument::None, moderatorControlsEnabled, wireParticipantMute<true>, nullptr },
        { ActionId::EPrivateChat,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Private Chat",
                "In Communication/any_participant/ and ../any_communication/any_participant/ menus"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::ChatEnabled); },
            wirePrivateChat, nullptr },
        { ActionId::EDismissParticipant,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Dismiss Participant",
                "In Communication/any_participant/ and ../any_communication/any_participant/ menus"),
            TextArgument::None, dismissEnabled, wireParticipantModeration<&Slots::dismissTriggered>, nullptr },
        { ActionId::EPromoteToModerator,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Promote to Moderator",
                "In Communication/any_participant/ and ../any_communication/any_participant/ menus"),
            TextArgument::None, moderationEnabled, wireParticipantModeration<&Slots::promoteTriggered>, nullptr },
        { ActionId::EDemoteFromModerator,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Demote from Moderator",
                "In Communication/any_participant/ and ../any_communication/any_participant/ menus"),
            TextArgument::None, moderationEnabled, wireParticipantModeration<&Slots::demoteTriggered>, nullptr },
        { ActionId::ECopyMyRoomAttendees,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Copy Recent Attendee List to Clipboard",
                "In Communication/ and ../any_communication/ menus"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::MyRoomEnabled); },
            wireCopyMyRoomAttendees, nullptr },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
