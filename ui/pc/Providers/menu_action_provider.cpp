/*
 * Owns one QAction per MenuActionId and keeps its text, visibility, enabled state and check mark
 * in step with the session, the settings and the language. The constructor makes bare actions,
 * initialize links some of them to core actions, and updateSessionActions and
 * updateContactListActions show or hide them from the session's configuration and handlers. Menus
 * receive the same QAction objects, so later state changes also reach menus already built. Texts
 * have to be refreshed after visibility changes, because the labels for retrieving a parked call
 * depend on which of the two actions are visible.
 */
#include "Providers/menu_action_provider.h"

#include "Dialogs/message_window.h"
#include "Providers/accepted_actions.h"
#include "Providers/menu_action_provider_win.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "application.h"
#include "zelcor/actions/email_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/models/helper.h"
#include "zelcor/services/call_center_agent_handler.h"
#include "zelcor/services/xmpp/xmpp_guest_handler.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace Providers {
namespace {

namespace Ids = Zelcor::Configuration::Ids;
using CoreId = Zelcor::Actions::Action;

// The application actions that stand for core actions, in the order they are linked.
const QList<QPair<MenuActionId, CoreId::Id>> coreLinks = {
    { MenuActionId::ActionCallParkRetrieveSIP, CoreId::CallParkRetrieve },
    { MenuActionId::ActionCallParkRetrieveQVI, CoreId::CallParkRetrieveQvi },
    { MenuActionId::ActionCallPull, CoreId::CallPull },
    { MenuActionId::ActionAddContact, CoreId::AddContact },
    { MenuActionId::ActionTestCall, CoreId::TestCall },
    { MenuActionId::ActionCopyGuestLink, CoreId::CopyGuestLink },
    { MenuActionId::ActionEmailGuestLink, CoreId::EmailGuestLink },
    { MenuActionId::ActionResetGuestLink, CoreId::ResetGuestLink },
    { MenuActionId::ActionCallCenterQueues, CoreId::CallCenterQueues },
};

// These three share visibility and enabling, except that invitationReady enables only the first
// two.
const MenuActionId guestLinkActions[]
    = { MenuActionId::ActionCopyGuestLink, MenuActionId::ActionEmailGuestLink, MenuActionId::ActionResetGuestLink };

} // namespace

MenuActionProvider* MenuActionProvider::create(Application* application)
{
    return new MenuActionProviderWin(application);
}

// The actions start without text; updateActionTexts fills it in, so one of the update methods has
// to run before a menu is shown.
MenuActionProvider::MenuActionProvider(QObject* parent)
    : Zelcor::Actions::Source(parent)
    , m_AcceptedActions({ CoreId::CallParkRetrieve, CoreId::CallParkRetrieveQvi, CoreId::CallPull, CoreId::AddContact,
          CoreId::TestCall, CoreId::CallCenterQueues })
{
    for (int id = 0; id < static_cast<int>(MenuActionId::MenuActionCount); ++id)
        addAction(static_cast<MenuActionId>(id), new QAction(this));
}

MenuActionProvider::~MenuActionProvider()
{
    // The provider goes first, so it does not outlive the actions linked to it or this object,
    // which is its action source.
    delete m_Provider;
    qDeleteAll(m_Actions);
}

QList<Zelcor::Actions::ActionData> MenuActionProvider::getActions()
{
    return offeredActions(m_AcceptedActions);
}

QAction* MenuActionProvider::getAction(MenuActionId id) const
{
    return m_Actions.value(static_cast<int>(id), nullptr);
}

// Takes ownership and deletes the action held under this id before, so pointers from getAction
// must not be kept across a replacement. The new action is not linked to a core action here; that
// happens when initialize runs.
void MenuActionProvider::addAction(MenuActionId id, QAction* action)
{
    delete m_Actions.take(static_cast<int>(id));
    m_Actions.insert(static_cast<int>(id), action);
}

// Returns the text in the current language. The ampersand marks the mnemonic letter. An id without
// a case, MenuActionCount included, is logged and gives an empty string.
QString MenuActionProvider::getActionText(int id) const
{
    const QString appName = QCoreApplication::applicationName();
    switch (static_cast<MenuActionId>(id)) {
    case MenuActionId::ActionAbout:
        //: In File/ and application_name/ menus, %1 is the application name
        return tr("&About %1").arg(appName);
    case MenuActionId::ActionPreferences:
        //: In File/ and application_name/ menus
        return tr("&Options...");
    case MenuActionId::ActionCallCenterQueues:
        //: In Window/ menu
        return tr("Call Ce&nter");
    case MenuActionId::ActionSettingsIncomingCalls:
        //: In Calls/ menu
        return tr("Incoming Calls");
    case MenuActionId::ActionSettingsOutgoingCalls:
        //: In Calls/ menu
        return tr("Outgoing Calls");
    case MenuActionId::ActionOpenApplication:
        return tr("Open Application");
    case MenuActionId::ActionAddContact:
        return tr("Add to Contacts");
    case MenuActionId::ActionCallParkRetrieveSIP:
    case MenuActionId::ActionCallParkRetrieveQVI: {
        const QAction* sip = getAction(MenuActionId::ActionCallParkRetrieveSIP);
        const QAction* qvi = getAction(MenuActionId::ActionCallParkRetrieveQVI);
        // When both are visible they sit in a submenu that already says what they do, so the
        // labels only tell them apart. With just one visible, either id gets the full label.
        if (sip && qvi && sip->isVisible() && qvi->isVisible()) {
            if (static_cast<MenuActionId>(id) == MenuActionId::ActionCallParkRetrieveSIP)
                //: In ../Retrieve Parked Call/ menu, %1 is the application name
                return tr("With %1").arg(appName);
            //: In ../Retrieve Parked Call/ menu
            return tr("With Phone");
        }
        //: In Calls/ menu
        return tr("&Retrieve Parked Call");
    }
    case MenuActionId::ActionCallPull:
        //: In Calls/ menu
        return tr("&Pull Call");
    case MenuActionId::ActionContactSortByFirstName:
        //: In Contacts/ menu
        return tr("Sort by First Name");
    case MenuActionId::ActionContactSortByLastName:
        //: In Contacts/ menu
        return tr("Sort by Last Name");
    case MenuActionId::ActionContactShowOfflineContacts:
        //: In Contacts/ menu
        return tr("Show Offline Contacts");
    case MenuActionId::ActionContactShowProfilePhotos:
        //: In Contacts/ menu
        return tr("Show Profile Photos");
    case MenuActionId::ActionSignOut:
        return tr("&Sign Out");
    case MenuActionId::ActionQuit:
        return tr("Exit");
    case MenuActionId::ActionHelp:
        //: In Help/ menu
        return tr("&Help");
    case MenuActionId::ActionUpdateEmergencyAddress:
        //: In File/ and application_name/ menus
        return tr("Update Emergency Address");
    case MenuActionId::ActionAlwaysOnTop:
        return tr("Always on Top");
    case MenuActionId::ActionNewMyRoomInvitation:
        //: In ../My Room Invitations/ menu
        return tr("New &Invitation");
    case MenuActionId::ActionCopyGuestLink:
        //: In ../My Room Invitations/ menu
        return tr("Copy &Guest Link");
    case MenuActionId::ActionEmailGuestLink:
        //: In ../My Room Invitations/ menu
        return tr("&Email Guest Link");
    case MenuActionId::ActionResetGuestLink:
        //: In ../My Room Invitations/ menu
        return tr("Generate &New Guest Link");
    case MenuActionId::ActionModeratedRoomLockedForGuest:
        return tr("Require only &guests to request access");
    case MenuActionId::ActionModeratedRoomLockedForAll:
        return tr("Require &everyone to request access");
    case MenuActionId::ActionModeratedRoomNotLocked:
        return tr("Allow everyone to &join automatically");
    case MenuActionId::ActionAcceptAllPendingParticipants:
        return tr("Accept All Pending Participants");
    case MenuActionId::ActionDeclineAllPendingParticipants:
        return tr("Decline All Pending Participants");
    case MenuActionId::ActionTestCall:
        //: In Calls/ menu
        return tr("&Test Call");
    case MenuActionId::MenuActionCount:
        break;
    }
    LOG_ERROR << "no such action: " << id;
    return QString();
}

// Asks for every text anew, so it serves both a language change and a visibility change.
void MenuActionProvider::updateActionTexts()
{
    for (auto it = m_Actions.constBegin(); it != m_Actions.constEnd(); ++it)
        it.value()->setText(getActionText(it.key()));
}

void MenuActionProvider::updateSortActions()
{
    // Names read by their reading aid have no first or last name to sort by.
    const bool furigana = Zelcor::Models::Helper::furiganaSelected(QVariant(QStringLiteral("en")));
    // Both sort entries are hidden together; the texts are refreshed in either case, which is why
    // languageChanged needs no more than this method.
    setActionVisible(MenuActionId::ActionContactSortByFirstName, !furigana);
    setActionVisible(MenuActionId::ActionContactSortByLastName, !furigana);
    updateActionTexts();
}

void MenuActionProvider::setSessionActive(bool)
{ }

void MenuActionProvider::languageChanged()
{
    updateSortActions();
}

// Sets the actions that depend on the session and connects to its handlers. It accepts a null
// session: the configuration flags then read as false and no handler is found, so the actions
// handled here are hidden.
void MenuActionProvider::updateSessionActions(Zelcor::Sessions::SessionManagerBase* session)
{
    // Has to come first, because configFlag reads the configuration through m_Session.
    m_Session = session;
    const bool audio = configFlag(Ids::AudioCallsEnabled);
    const bool retrieve = configFlag(Ids::CallParkRetrieveEnabled);
    const bool fromPhone = configFlag(Ids::CallFromPhoneEnabled);
    const bool pull = configFlag(Ids::CallPullEnabled);
    const bool testCall = configFlag(Ids::TestCallEnabled);
    // With audio calls and retrieving on but calls from the phone off, only the SIP action shows
    // and carries the full label; with calls from the phone on as well, both show and move to the
    // submenu.
    setActionVisible(MenuActionId::ActionCallParkRetrieveSIP, audio && retrieve);
    setActionVisible(MenuActionId::ActionCallParkRetrieveQVI, fromPhone && retrieve);
    setActionVisible(MenuActionId::ActionCallPull, audio && pull);
    setActionVisible(MenuActionId::ActionTestCall, audio && testCall);
    // Hidden unless the agent handler below reports an assigned service.
    setActionVisible(MenuActionId::ActionCallCenterQueues, false);

    if (Zelcor::Services::CallCenterAgentHandler* agent = session ? session->callCenterAgentHandler() : nullptr) {
        // Takes the present state first; the signal connected next covers an assignment that
        // arrives or ends later.
        setActionVisible(MenuActionId::ActionCallCenterQueues, agent->isServiceAssigned());
        UNIQUE_CONNECT(agent, &Zelcor::Services::CallCenterAgentHandler::callCenterServiceAssigned, this,
            &MenuActionProvider::showCallCenterAction);
    }
    setActionVisible(MenuActionId::ActionNewMyRoomInvitation, configFlag(Ids::MyRoomEnabled));
    Zelcor::Services::Xmpp::XmppGuestHandler* guestHandler = session ? session->guestHandler() : nullptr;
    // Visible as soon as a guest handler exists, but disabled further down until that handler
    // reports through invitationReady or enableGuestActions.
    for (MenuActionId id : guestLinkActions)
        setActionVisible(id, guestHandler != nullptr);
    setActionVisible(MenuActionId::ActionUpdateEmergencyAddress, configFlag(Ids::EmergencyAddressUpdateOffered));

    if (guestHandler) {
        UNIQUE_CONNECT(guestHandler, &Zelcor::Services::Xmpp::XmppGuestHandler::invitationGenerated, this,
            &MenuActionProvider::invitationReady);
        UNIQUE_CONNECT(guestHandler, &Zelcor::Services::Xmpp::XmppGuestHandler::enableFeatureActions, this,
            &MenuActionProvider::enableGuestActions);
        // Guest links wait until the handler can make them.
        enableGuestActions(false);
    }
    if (Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler* moderatedRoomHandler
        = session ? session->myRoomHandler() : nullptr) {
        // The three room lock choices are set only when the server's settings arrive, not from the
        // configuration.
        UNIQUE_CONNECT(moderatedRoomHandler, &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::serverSettingsReady,
            this, &MenuActionProvider::moderatedMyRoomSettingReady);
        UNIQUE_CONNECT(moderatedRoomHandler, &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::settingsChangeRefused,
            this, &MenuActionProvider::moderatedMyRoomChangeRefused);
    }
    // The retrieve texts depend on the visibility just set.
    updateActionTexts();
}

// Reads the configuration of the session passed in, not of m_Session, so it does not depend on
// updateSessionActions having run. Without a session or configuration, the two chat entries are
// hidden.
void MenuActionProvider::updateContactListActions(Zelcor::Sessions::SessionManagerBase* session)
{
    const Zelcor::Configuration::Config* config = session ? session->config() : nullptr;
    const bool chat = config && config->value(Ids::XmppEnabled).toBool();
    setActionVisible(MenuActionId::ActionContactShowOfflineContacts, chat);
    setActionVisible(MenuActionId::ActionContactShowProfilePhotos, chat);
    updateSortActions();
}

// Can be called again with a new factory: the old provider is deleted and a new one linked to the
// same actions, so menus holding them stay valid.
void MenuActionProvider::initialize(Factory* factory)
{
    delete m_Provider;
    // Cleared before the check, so that a null factory leaves no dangling pointer for the
    // destructor to delete a second time.
    m_Provider = nullptr;
    ASSERT_RETURN(factory);
    m_Provider = factory->createActionsProvider(this, true, nullptr);
    m_Provider->setAcceptedActions(m_AcceptedActions, false);
    for (const auto& link : coreLinks) {
        if (QAction* action = getAction(link.first))
            m_Provider->linkQAction(action, link.second);
    }
    m_Provider->setActionSource(this);
    // An enabler from an earlier call is kept when this factory has none.
    if (Zelcor::Actions::EmailEnabler* email = factory->getDefaultEmailAppEnabler())
        m_EmailEnabler = email;
}

// Adds the pull and retrieve actions to a menu. Whether a submenu is used and which action gets
// the shortcut is decided from the visibility at this moment, so updateSessionActions should have
// run before.
void MenuActionProvider::getCallPullAndParkMenuItems(QMenu* menu, QMenu* retrieveMenu)
{
    ASSERT_RETURN(menu);
    using Shortcuts = Utils::KeyboardShortcuts;
    if (QAction* pull = getAction(MenuActionId::ActionCallPull)) {
        pull->setShortcut(Shortcuts::getShortcut(Shortcuts::sPullCall));
        menu->addAction(pull);
    }
    QAction* sip = getAction(MenuActionId::ActionCallParkRetrieveSIP);
    QAction* qvi = getAction(MenuActionId::ActionCallParkRetrieveQVI);
    // The retrieve actions go straight into the menu unless both are visible. Then they go into
    // the caller's submenu or, if none was passed, into a new one that the menu owns.
    QMenu* target = menu;
    if (sip && qvi && sip->isVisible() && qvi->isVisible()) {
        if (retrieveMenu) {
            menu->addMenu(retrieveMenu);
            target = retrieveMenu;
        } else {
            target = menu->addMenu(tr("Retrieve Parked Call"));
        }
    }
    // A hidden action is added too, so that it appears without rebuilding the menu if it becomes
    // visible later.
    if (sip) {
        sip->setShortcut(Shortcuts::getShortcut(Shortcuts::sRetrieveParkedCall));
        target->addAction(sip);
    }
    if (qvi) {
        // Only one visible action may take the shortcut: Qt treats a key sequence shared by two
        // active actions as ambiguous and triggers neither. The phone action therefore gets it
        // only when the SIP one is missing or hidden.
        if (!sip || !sip->isVisible())
            qvi->setShortcut(Shortcuts::getShortcut(Shortcuts::sRetrieveParkedCall));
        target->addAction(qvi);
    }
    menu->addSeparator();
}

// Fills the given menu, or a new one if null is passed, and returns it. The check marks are read
// from the user settings on each call, so a menu reused later shows old marks until this runs
// again or the actions are updated.
QMenu* MenuActionProvider::getSortContactsMenuItems(QMenu* menu, QWidget* parent)
{
    if (!menu) {
        menu = new QMenu(tr("Sort Contacts"), parent);
        // A new menu without a parent deletes itself after it hides, so the caller must not keep
        // the pointer beyond that. With a parent, it lives as long as the parent does.
        if (!parent)
            CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    }
    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    // Read as the contact lists read it, so the check matches the order shown: only "last name"
    // sorts by the last name.
    const bool byLastName = userSettings
                                .value(Zelcor::Setting::Keys::PrimarySortField,
                                    QString::fromLatin1(Zelcor::Models::Helper::firstName()), false)
                                .toString()
        == QLatin1String(Zelcor::Models::Helper::lastName());
    // Marking an entry through setChecked does not emit triggered, so building the menu does not
    // set off the command behind it.
    const auto addChoice = [this, menu](MenuActionId id, bool checked) {
        if (QAction* action = getAction(id)) {
            menu->addAction(action);
            action->setCheckable(true);
            action->setChecked(checked);
        }
    };
    // The two conditions are opposites, so exactly one sort entry is checked; any stored value
    // other than the last name checks the first name.
    addChoice(MenuActionId::ActionContactSortByFirstName, !byLastName);
    addChoice(MenuActionId::ActionContactSortByLastName, byLastName);
    menu->addSeparator();
    // With nothing stored, offline contacts count as shown and profile photos as hidden.
    addChoice(MenuActionId::ActionContactShowOfflineContacts,
        userSettings.value(Zelcor::Setting::Keys::ShowOfflineContacts, true, false).toBool());
    addChoice(MenuActionId::ActionContactShowProfilePhotos,
        userSettings.value(Zelcor::Setting::Keys::ShowProfilePictures, false, false).toBool());
    return menu;
}

// A generated invitation means there is a link to copy or email; both arguments are ignored, and
// the action for a new link keeps its state.
void MenuActionProvider::invitationReady(const QString&, const QString&)
{
    setActionEnabled(MenuActionId::ActionCopyGuestLink, true);
    setActionEnabled(MenuActionId::ActionEmailGuestLink, true);
}

// Switches all three guest link actions at once, both on the handler's signal and for the initial
// disabling in updateSessionActions.
void MenuActionProvider::enableGuestActions(bool enabled)
{
    for (MenuActionId id : guestLinkActions)
        setActionEnabled(id, enabled);
}

void MenuActionProvider::showCallCenterAction(bool assigned)
{
    setActionVisible(MenuActionId::ActionCallCenterQueues, assigned);
}

void MenuActionProvider::moderatedMyRoomSettingReady(bool allLocked, bool guestLocked)
{
    const MenuActionId choices[] = { MenuActionId::ActionModeratedRoomLockedForGuest,
        MenuActionId::ActionModeratedRoomLockedForAll, MenuActionId::ActionModeratedRoomNotLocked };
    // Everyone locked out wins over guests only.
    const MenuActionId current = allLocked ? MenuActionId::ActionModeratedRoomLockedForAll
        : guestLocked                      ? MenuActionId::ActionModeratedRoomLockedForGuest
                                           : MenuActionId::ActionModeratedRoomNotLocked;
    // Sets all three marks in one pass, so exactly one choice is marked: allLocked and guestLocked
    // both true mark only the choice for everyone, and both false mark the one that lets everyone
    // join.
    for (MenuActionId id : choices) {
        setActionEnabled(id, true);
        setActionChecked(id, id == current);
    }
}

// Only tells the user about the refusal. The marks are left alone here;
// moderatedMyRoomSettingReady sets them.
void MenuActionProvider::moderatedMyRoomChangeRefused()
{
    Dialogs::MessageWindow::showMessage(tr("Not Allowed"),
        tr("The server did not allow this: only the room's owner or a moderator may change who must ask to join."),
        false, QDialogButtonBox::Ok);
}

void MenuActionProvider::addActionIfPresent(QMenu* menu, MenuActionId id) const
{
    if (QAction* action = getAction(id))
        menu->addAction(action);
}

// False also for an id that has no action.
bool MenuActionProvider::isActionVisible(MenuActionId id) const
{
    const QAction* action = getAction(id);
    return action && action->isVisible();
}

// False without a session, without a configuration or when the value does not convert to true, so
// a feature stays hidden unless it is switched on explicitly. Reads m_Session, which
// updateSessionActions sets.
bool MenuActionProvider::configFlag(int id) const
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    return config && config->value(id).toBool();
}

// Like the two setters below, skips an id that has no action, so callers need not check.
void MenuActionProvider::setActionVisible(MenuActionId id, bool visible)
{
    if (QAction* action = getAction(id))
        action->setVisible(visible);
}

void MenuActionProvider::setActionEnabled(MenuActionId id, bool enabled)
{
    if (QAction* action = getAction(id))
        action->setEnabled(enabled);
}

// Sets the checked state only and does not make the action checkable, as getSortContactsMenuItems
// does for its own entries.
void MenuActionProvider::setActionChecked(MenuActionId id, bool checked)
{
    if (QAction* action = getAction(id))
        action->setChecked(checked);
}

} // namespace Providers
