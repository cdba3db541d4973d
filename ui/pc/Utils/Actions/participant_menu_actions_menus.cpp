// Utils::Actions::ParticipantMenuActions: the popup menus of the selected participants and of the
// user's own participant. Their entries end in the slots of participant_menu_actions.cpp.

#include "Providers/menu_action_provider.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/orsk_handler.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace Actions {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Utils::ContactCardModes;

namespace {
// Configuration entries of the actions provider.
const int ParticipantCallControls = 94;
const int ModeratorPromotion = 86;
// The Configure My Room entry needs this key and ConfigureMyRoomAlso set and ConfigureMyRoomOff
// clear; a set ConfigureMyRoomOff hides it whatever the other two say.
const int ConfigureMyRoomOn = 111;
const int ConfigureMyRoomOff = 92;
const int ConfigureMyRoomAlso = 84;
const int SharingOverXmpp = 364;
// Works together with SharingOverXmpp: the share entry needs both flags and a share handler that
// is an OrskHandler.
const int ParticipantShareControl = 344;
// The share room's name for a request to allow or forbid the participants' shares.
const QLatin1String ParticipantShareRequest("participant share");
// Core action ids.
const int ChatAction = 3;
// Asked only whether it is enabled; the Add to Contacts entry is connected to
// participantProfileTriggered, not to this core action.
const int AddToContactsAction = 20;

// A My Room session does not count, even during a group call. Where this holds, a participant menu
// is built without a chat, and Dismiss needs no moderating rank.
bool isUCaaSGroupCall(const CommunicationSession* session)
{
    return Zelcor::Setting::Settings::isUCaaSVariant() && session->isGroup() && !session->isMyRoomSession()
        && session->callActive();
}

// The simulated service has no conferences of the other room kind.
bool isVindelSession(const CommunicationSession*)
{
    // As long as this returns false, its terms in callControlsKeptOut() and addDismissAction()
    // change nothing. A real test here would let call controls into such chat rooms and enable
    // Dismiss without a chat.
    return false;
}

// A chat room keeps call controls out of the menus, unless the session is a meeting of its own.
bool callControlsKeptOut(const CommunicationSession* session)
{
    // Without a chat interface the controls are not kept out, so a pure call session can get its
    // mute entries. A multi-user chat room that is not a live meeting loses them.
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    return chat && chat->isMultiUserRoom() && !isVindelSession(session) && !session->isLiveMeetingSession();
}

// Keeps a separator from opening the menu or following another one. It looks at the last entry
// alone, so it belongs right before a new group of entries.
void addSeparatorWhenNeeded(QMenu* menu)
{
    // The emptiness test has to come first: constLast() must not be called on an empty list.
    if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
        menu->addSeparator();
}

// Null entries are skipped and an empty list gives false, so addMuteActions() offers nothing when
// nobody in the list is in a call.
bool hasParticipantInCall(const QList<CommsSessionParticipant*>& participants)
{
    for (const CommsSessionParticipant* participant : participants) {
        if (participant && participant->inCall())
            return true;
    }
    return false;
}
} // namespace

// A missing provider, session manager or configuration reads as false, so entries that need a flag
// stay out of the menu.
bool ParticipantMenuActions::configFlag(int key) const
{
    // The session's own configuration where the provider carries none.
    const Zelcor::Configuration::Config* config = m_ActionsProvider ? m_ActionsProvider->getConfig() : nullptr;
    // The fallback concerns the whole configuration, not the key: a key that the provider's
    // configuration lacks is not looked up in the session manager's.
    if (!config && m_SessionManager)
        config = m_SessionManager->config();
    return config && config->value(key).toBool();
}

// Returns null where no menu applies, otherwise a new menu without a parent, which the caller has
// to dispose of. With one participant the menu also deletes itself when that participant is
// destroyed, so a plain pointer to it can go stale. The menu can come back without entries.
QMenu* ParticipantMenuActions::createParticipantMenu(
    CommunicationSession* session, QList<CommsSessionParticipant*> participants)
{
    if (!session)
        return nullptr;
    if (!session->getChatInterface() && !session->isLiveMeetingSession() && !isUCaaSGroupCall(session))
        return nullptr;
    // The list is the method's own copy. Nulls leave before the size picks the kind of menu: one
    // null and one participant give the single-participant menu, while nulls alone end in the else
    // branch.
    participants.removeAll(nullptr);
    auto* menu = new QMenu();
    const int own = ownAffiliation(session);
    if (participants.size() == 1) {
        CommsSessionParticipant* participant = participants.first();
        const int affiliation = participant->getChatAffiliation();
        const bool protectedParty
            = affiliation == CommsSessionParticipant::Outcast || affiliation == CommsSessionParticipant::ServiceParty;
        // Ranks are compared as numbers and the participant's must be strictly lower, so an owner
        // gets no Dismiss for another owner here. Such a pair can still reach the UCaaS branch
        // below.
        if (own >= ModeratingAffiliation && affiliation < own) {
            if (!protectedParty
                && (participant->inChat() || (participant->inCall() && m_CallActionsHandler)
                    || session->isLiveMeetingSession()))
                addDismissAction(session, menu, false);
            if (!callControlsKeptOut(session))
                addCallSpecificActions(menu, participant);
        } else if (isUCaaSGroupCall(session) && !participant->getCallHalfId().isEmpty()) {
            // In a UCaaS group call a participant with a call half id can be dismissed even if the
            // rank test above failed, but no mute entry comes with it.
            addDismissAction(session, menu, false);
        }
        addModeratorAction(menu, session, participant, own);
        const bool contactEntries
            = affiliation != CommsSessionParticipant::Outcast && affiliation != CommsSessionParticipant::RoomGuest;
        // A live meeting offers the contact entries in the UCaaS variant alone; other sessions
        // offer them in either variant.
        if (contactEntries && (Zelcor::Setting::Settings::isUCaaSVariant() || !session->isLiveMeetingSession())) {
            // Called for other sessions too, although the entry is for My Room: it also makes the
            // contact the provider's action source.
            addPrivateChatAction(menu, participant->getContact(), session->isMyRoomSession());
            if (session->isGroup())
                addProfileActions(menu, participant->getContact());
        }
        // The menu names this participant only while it exists.
        CHECKED_CONNECT(participant, &QObject::destroyed, menu, &QObject::deleteLater);
    } else {
        if (own >= ModeratingAffiliation || isUCaaSGroupCall(session)) {
            addDismissAction(session, menu, false);
            if (!callControlsKeptOut(session))
                addMuteActions(menu, participants, false, session->isMyRoomSession());
            menu->addSeparator();
        }
        if (!session->isLiveMeetingSession()) {
            QAction* chat = menu->addAction(tr("Private Group Chat"));
            // Without an active chat the entry stays visible but greyed.
            chat->setEnabled(session->chatActive());
            CHECKED_CONNECT(chat, &QAction::triggered, this, &ParticipantMenuActions::privateGroupChatTriggered);
        }
    }
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    // Runs last so that it reaches all actions added above. The slots are shared by many entries,
    // so the room and the participants travel with the action as properties; an entry added after
    // this loop would lack the participant ids.
    for (QAction* action : menu->actions()) {
        if (chat)
            action->setProperty(RoomJidProperty, chat->property("chatId"));
        setParticipantIdsProperty(action, participants);
    }
    return menu;
}

// Adds one entry at most. It is for owners, outside My Room, and for a participant present in the
// chat; outcasts, service parties and other owners are left alone.
void ParticipantMenuActions::addModeratorAction(
    QMenu* menu, CommunicationSession* session, CommsSessionParticipant* participant, int own)
{
    const int affiliation = participant->getChatAffiliation();
    if (!configFlag(ModeratorPromotion) || !participant->inChat() || session->isMyRoomSession()
        || own != OwnerAffiliation || affiliation == CommsSessionParticipant::Outcast
        || affiliation == CommsSessionParticipant::ServiceParty || affiliation == OwnerAffiliation)
        return;
    QAction* action = nullptr;
    // Affiliations are ordered: Member and lower can be promoted. What remains above Member, with
    // owners already sorted out, can be demoted.
    if (affiliation <= CommsSessionParticipant::Member) {
        action = menu->addAction(tr("Promote to Moderator"));
        CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::promoteTriggered);
    } else {
        action = menu->addAction(tr("Demote from Moderator"));
        CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::demoteTriggered);
    }
    action->setEnabled(session->getChat() != nullptr);
}

// Appends to a menu that the caller supplies. The blocks appear in the order of the code and test
// their own conditions, so a separator depends on what the blocks before it have added.
void ParticipantMenuActions::addOwnParticipantMenuActions(
    QMenu* menu, CommunicationSession* session, bool hasPendingParticipants)
{
    ASSERT_RETURN(session);
    ASSERT_RETURN(menu);
    // Guards the conference lock as well as Mute All and Dismiss All: with the flag clear, even an
    // owner gets none of them here.
    const bool callControls = configFlag(ParticipantCallControls);
    if (callControls && session->getMeetMeConferenceStarted()) {
        // The lock state is read while the menu is built, so just one of the two entries appears,
        // and it does not switch while the menu is open.
        if (session->getMeetMeConferenceLocked()) {
            QAction* unlock = menu->addAction(tr("Unlock Audio Conference"));
            CHECKED_CONNECT(unlock, &QAction::triggered, this, &ParticipantMenuActions::unlockConferenceTriggered);
        } else {
            QAction* lock = menu->addAction(tr("Lock Audio Conference"));
            CHECKED_CONNECT(lock, &QAction::triggered, this, &ParticipantMenuActions::lockConferenceTriggered);
        }
        menu->addSeparator();
    }
    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    // Without application services My Room loses the room lock, pending participants and Configure
    // My Room entries; the rest of the menu is still built.
    Providers::MenuActionProvider* menuActions = application ? application->getMenuActionProvider() : nullptr;
    if (session->isMyRoomSession()) {
        if (menuActions) {
            addModeratedRoomActions(menu, menuActions);
            if (hasPendingParticipants)
                addPendingParticipantsAction(session, menu);
            if (Zelcor::Setting::Settings::isDesktopCollaborateMode() && configFlag(ConfigureMyRoomOn)
                && !configFlag(ConfigureMyRoomOff) && configFlag(ConfigureMyRoomAlso)) {
                QAction* preferences = menuActions->getAction(Providers::MenuActionId::ActionPreferences);
                if (preferences) {
                    menu->addSeparator();
                    QAction* configure = menu->addAction(tr("Configure My Room"));
                    // The action is also the connection's context, so Qt drops the connection when
                    // the action is destroyed.
                    const QPointer<QAction> target(preferences);
                    // The place in the settings is set when the entry is chosen, so that closing
                    // the menu leaves File > Preferences as it was.
                    CHECKED_CONNECT(configure, &QAction::triggered, preferences, [target] {
                        if (!target)
                            return;
                        // trigger() runs directly connected handlers before it returns, so the
                        // three properties must be in place first.
                        target->setProperty("SettingsPageTypeProperty", 7);
                        target->setProperty("SettingsSectionTypeProperty", 22);
                        target->setProperty("SettingsItemTextIdProperty", 145);
                        target->trigger();
                    });
                }
            }
        }
        addSeparatorWhenNeeded(menu);
    } else if (hasPendingParticipants && session->isGroup() && session->isSessionOwner()) {
        addPendingParticipantsAction(session, menu);
    }
    // Mute All and Dismiss All concern the others; a user who is alone gets neither.
    const QList<CommsSessionParticipant*> others = everybodyElse();
    if (callControls && !others.isEmpty()) {
        if (!callControlsKeptOut(session))
            addMuteActions(menu, others, true, session->isMyRoomSession());
        addSeparatorWhenNeeded(menu);
        // Not held back by callControlsKeptOut(): a chat room without mute entries can still offer
        // Dismiss All.
        addDismissAction(session, menu, true);
    }
    if (session->isMyRoomSession()) {
        QAction* copy = menu->addAction(tr("Copy Recent Attendee List"));
        CHECKED_CONNECT(copy, &QAction::triggered, this, &ParticipantMenuActions::copyAttendeesTriggered);
    }
    // Another kind of share handler, or none, casts to null and leaves the share entry out.
    auto* orsk = qobject_cast<Zelcor::Controllers::OrskHandler*>(session->getShareHandler());
    if (configFlag(SharingOverXmpp) && configFlag(ParticipantShareControl) && orsk)
        addAllowParticipantShareAction(menu, orsk);
}

// The tick follows the handler, not the click. Say isEnabled() is false and the user clicks: Qt
// ticks the entry and passes checked as true, the lambda sets the tick back to false and calls
// setEnabled(true), and participantShareEnabledChanged then sets it to the new isEnabled().
// setChecked() does not emit triggered, so no loop arises.
void ParticipantMenuActions::addAllowParticipantShareAction(QMenu* menu, Zelcor::Controllers::OrskHandler* orsk)
{
    addSeparatorWhenNeeded(menu);
    QAction* allow = menu->addAction(tr("Allow Participant to Share"));
    allow->setCheckable(true);
    allow->setChecked(orsk->isEnabled());
    // The tick shows what the service allows: its answer, or its refusal, while the menu is open.
    CHECKED_CONNECT(orsk, &Zelcor::Controllers::ShareHandler::participantShareEnabledChanged, allow,
        [allow, orsk] { allow->setChecked(orsk->isEnabled()); });
    const QPointer<Zelcor::Controllers::OrskHandler> handler(orsk);
    CHECKED_CONNECT(allow, &QAction::triggered, orsk, [this, allow, handler](bool checked) {
        if (!handler)
            return;
        allow->setChecked(handler->isEnabled());
        // Connected before setEnabled(), so that a refusal that comes at once is not missed. The
        // connection is unique because the entry can be chosen many times, and a doubled one would
        // repeat the notice.
        if (auto* webcollab = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(handler->parent()))
            UNIQUE_CONNECT(webcollab, &Zelcor::Webcollab::WebcollabNew::requestRefused, this,
                &ParticipantMenuActions::shareRequestRefused);
        handler->setEnabled(checked);
    });
}

void ParticipantMenuActions::shareRequestRefused(const QString& request)
{
    // The signal names the request that was refused; without this comparison the notice would also
    // show for refusals of other requests.
    if (request == ParticipantShareRequest)
        showModerationRefused();
}

// The entries are the provider's own actions, not new ones, so their ticks and connections outlast
// the menu. Nothing is added without a handler or with the feature off.
void ParticipantMenuActions::addModeratedRoomActions(QMenu* menu, Providers::MenuActionProvider* menuActions)
{
    using Providers::MenuActionId;
    using Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler;
    XmppModeratedMyRoomHandler* handler = m_SessionManager ? m_SessionManager->myRoomHandler() : nullptr;
    if (!handler || !handler->isModeratedRoomFeatureEnabled())
        return;
    // The server checks the right to lock the room and answers with the room's settings, which
    // check the entry that holds.
    const struct
    {
        MenuActionId id;
        void (XmppModeratedMyRoomHandler::*setter)(bool);
    } choices[]
        = { { MenuActionId::ActionModeratedRoomLockedForGuest, &XmppModeratedMyRoomHandler::setGuestJoinLocked },
              { MenuActionId::ActionModeratedRoomLockedForAll, &XmppModeratedMyRoomHandler::setAllJoinLocked },
              { MenuActionId::ActionModeratedRoomNotLocked, &XmppModeratedMyRoomHandler::setNoOneJoinLocked } };
    for (const auto& choice : choices) {
        QAction* action = menuActions->getAction(choice.id);
        if (!action)
            continue;
        action->setCheckable(true);
        // QMenu does not take ownership of an action added this way, so deleting the menu leaves
        // the provider's action alive.
        menu->addAction(action);
        // The action may still be connected from an earlier menu; a second plain connection would
        // call the setter twice for one click.
        UNIQUE_CONNECT(action, &QAction::triggered, handler, choice.setter);
    }
}

// Gives one toggle entry whose text comes from the mute state at this moment: a muted participant
// gets Unmute.
void ParticipantMenuActions::addCallSpecificActions(QMenu* menu, CommsSessionParticipant* participant)
{
    if (!configFlag(ParticipantCallControls) || !participant->inCall())
        return;
    QAction* action = menu->addAction(participant->getCallMuted() ? tr("Unmute") : tr("Mute"));
    CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::toggleParticipantMute);
    // Passes the participant's signal on as the action's own changed signal, which the last
    // connection takes to participantMuteChanged. Qt also emits changed when the action's text or
    // enabled state is altered, so that slot runs for those too.
    CHECKED_CONNECT(participant, &CommsSessionParticipant::participantMuteChanged, action, &QAction::changed);
    CHECKED_CONNECT(participant, &CommsSessionParticipant::participantCallClosed, action, &QObject::deleteLater);
    CHECKED_CONNECT(action, &QAction::changed, this, &ParticipantMenuActions::participantMuteChanged);
}

// The list decides only whether anybody is in a call; the entries themselves do not store it here.
void ParticipantMenuActions::addMuteActions(
    QMenu* menu, const QList<CommsSessionParticipant*>& participants, bool all, bool isMyRoom)
{
    if (!configFlag(ParticipantCallControls) || !hasParticipantInCall(participants))
        return;
    if (all) {
        // In the UCaaS variant Mute All and Unmute All are for My Room; other sessions get
        // neither.
        if (Zelcor::Setting::Settings::isUCaaSVariant() && !isMyRoom)
            return;
        QAction* muteAll = menu->addAction(tr("Mute All"));
        CHECKED_CONNECT(muteAll, &QAction::triggered, this, &ParticipantMenuActions::muteAllTriggered);
        QAction* unmuteAll = menu->addAction(tr("Unmute All"));
        CHECKED_CONNECT(unmuteAll, &QAction::triggered, this, &ParticipantMenuActions::unmuteAllTriggered);
        return;
    }
    // Nobody's mute state is looked at: a selection can hold muted and unmuted participants, so
    // both entries are offered.
    QAction* mute = menu->addAction(tr("Mute"));
    CHECKED_CONNECT(mute, &QAction::triggered, this, &ParticipantMenuActions::muteTriggered);
    QAction* unmute = menu->addAction(tr("Unmute"));
    CHECKED_CONNECT(unmute, &QAction::triggered, this, &ParticipantMenuActions::unmuteTriggered);
}

// Dismiss and Dismiss All end in the same slot, and DismissAllProperty tells them apart.
// One-to-one sessions get no entry.
void ParticipantMenuActions::addDismissAction(CommunicationSession* session, QMenu* menu, bool dismissAll)
{
    if (!session->isGroup())
        return;
    const bool ownConference = isVindelSession(session) || session->isLiveMeetingSession() || session->isMyRoomSession()
        || isUCaaSGroupCall(session);
    // For example, an ordinary chat room with an active share and dismissAll false gives "Dismiss
    // from Chat and Share"; in a live meeting the same share gives plain "Dismiss".
    QString text;
    if (ownConference)
        text = dismissAll ? tr("Dismiss All Participants") : tr("Dismiss");
    else if (session->webCollabActive())
        text = dismissAll ? tr("Dismiss All from Chat and Share") : tr("Dismiss from Chat and Share");
    else
        text = dismissAll ? tr("Dismiss All from Chat") : tr("Dismiss from Chat");
    QAction* action = menu->addAction(text);
    CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::dismissTriggered);
    if (session->webCollabActive())
        action->setProperty(WebcollabProperty, QVariant::fromValue(session->getWebCollab()));
    action->setProperty(DismissAllProperty, dismissAll);
    // createParticipantMenu() sets this again for its entries, but the user's own menu has no such
    // loop, so the room id has to be set here.
    if (const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface())
        action->setProperty(RoomJidProperty, chat->property("chatId"));
    action->setEnabled(session->getChat() || ownConference);
}

void ParticipantMenuActions::addPrivateChatAction(QMenu* menu, Zelcor::Contacts::IContact* contact, bool isMyRoom)
{
    if (!m_ActionsProvider || !contact)
        return;
    // Set first, since addProviderAction() then asks the same provider for the action and its
    // enabled state.
    m_ActionsProvider->setActionSource(contact);
    if (isMyRoom)
        addProviderAction(ChatAction, menu, tr("Private Chat"), true);
}

// The core action does not go into the menu itself; a new entry with its own text triggers it. If
// the action is missing or disabled, not even the separator is added.
void ParticipantMenuActions::addProviderAction(int id, QMenu* menu, const QString& text, bool separatorBefore)
{
    Zelcor::Actions::Action* core = m_ActionsProvider ? m_ActionsProvider->getActionById(id) : nullptr;
    // A disabled core action gives no entry.
    if (!core || !core->isEnabled())
        return;
    if (separatorBefore)
        menu->addSeparator();
    QAction* action
        = menu->addAction(text.isEmpty() ? ActionsHelper::getActionText(id, m_ActionsProvider, false) : text);
    // The core action can be deleted while the menu is open; a click then does nothing.
    const QPointer<Zelcor::Actions::Action> guarded(core);
    CHECKED_CONNECT(action, &QAction::triggered, this, [guarded] {
        if (guarded)
            guarded->trigger();
    });
}

// A stored contact that is not read-only gets View Profile and Edit Profile. A search result that
// is not read-only gets View Profile and, if the core action is enabled, Add to Contacts.
void ParticipantMenuActions::addProfileActions(QMenu* menu, Zelcor::Contacts::IContact* contact)
{
    if (!contact)
        return;
    if (m_ActionsProvider)
        m_ActionsProvider->setActionSource(contact);
    const bool readOnly = contact->isReadOnly();
    const bool notStored = contact->isTemporary() || contact->isSearchResult();
    // The entries share one slot, so the mode of the contact card travels in a property.
    const auto add = [this, menu](const QString& text, ContactCardModes::Mode mode) {
        QAction* action = menu->addAction(text);
        action->setProperty(ContactCardModeProperty, int(mode));
        CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::participantProfileTriggered);
    };
    if (!readOnly)
        add(tr("View Profile"), ContactCardModes::ViewMode);
    const Zelcor::Actions::Action* addToContacts
        = m_ActionsProvider ? m_ActionsProvider->getActionById(AddToContactsAction) : nullptr;
    if (notStored && addToContacts && addToContacts->isEnabled() && !readOnly)
        add(tr("Add to Contacts"), ContactCardModes::AddMode);
    if (!notStored)
        add(tr("Edit Profile"), ContactCardModes::EditMode);
}

// Accept and Decline are shared actions of the provider. A click runs a slot of this object, while
// this object's signals acceptAllPendingParticipants and dismissAllPendingParticipants are what
// the session listens to.
void ParticipantMenuActions::addPendingParticipantsAction(CommunicationSession* session, QMenu* menu)
{
    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    Providers::MenuActionProvider* menuActions = application ? application->getMenuActionProvider() : nullptr;
    if (!session->isGroup() || !menuActions)
        return;
    addSeparatorWhenNeeded(menu);
    if (QAction* accept = menuActions->getAction(Providers::MenuActionId::ActionAcceptAllPendingParticipants)) {
        menu->addAction(accept);
        UNIQUE_CONNECT(
            accept, &QAction::triggered, this, &ParticipantMenuActions::acceptAllPendingParticipantsTriggered);
        // The session is known only when a menu is built, so it is connected here. Being unique,
        // the connection does not make the session handle one decision twice after a second menu.
        UNIQUE_CONNECT(this, &ParticipantMenuActions::acceptAllPendingParticipants, session,
            &CommunicationSession::handleAllPendingRequestsAccepted);
    }
    if (QAction* decline = menuActions->getAction(Providers::MenuActionId::ActionDeclineAllPendingParticipants)) {
        menu->addAction(decline);
        UNIQUE_CONNECT(
            decline, &QAction::triggered, this, &ParticipantMenuActions::dismissAllPendingParticipantsTriggered);
        UNIQUE_CONNECT(this, &ParticipantMenuActions::dismissAllPendingParticipants, session,
            &CommunicationSession::handleAllPendingRequestsRejected);
    }
}

} // namespace Actions
} // namespace Utils
