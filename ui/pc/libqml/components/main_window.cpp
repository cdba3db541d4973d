/*
 * Assembles the main window out of single-purpose helpers, wires them together and takes them
 * apart again in a set order. The constructor runs the create methods one after another, and later
 * ones use members that earlier ones filled, so their sequence is a chain of dependencies and not
 * a matter of taste. Much of the wiring passes a helper's signal on as a signal or slot of the
 * window, so that listeners need to know the window alone. The small readers at the end supply the
 * session and the configuration to all of this; they accept a missing client or session, and a
 * flag with no configuration behind it reads as false.
 */
#include "libqml/components/main_window.h"

#include "Models/dialpad_buttons_model.h"
#include "Models/error_info_model.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/badge_handler.h"
#include "Utils/chat_room_actions.h"
#include "Utils/property_notifier_11.h"
#include "Utils/room_invitation_notice.h"
#include "Utils/web_button_ui_helper.h"
#include "libqml/components/MainWindow/active_comms_lists.h"
#include "libqml/components/MainWindow/address_dialer.h"
#include "libqml/components/MainWindow/auto_minimize.h"
#include "libqml/components/MainWindow/blf_window_holder.h"
#include "libqml/components/MainWindow/contact_operations.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "libqml/components/MainWindow/history_section.h"
#include "libqml/components/MainWindow/left_pane.h"
#include "libqml/components/MainWindow/list_selections.h"
#include "libqml/components/MainWindow/menu_connections.h"
#include "libqml/components/MainWindow/ostrel_section.h"
#include "libqml/components/MainWindow/session_connections.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

} // namespace

// client, factory and windowManager may each be null: the body checks them before calling into
// them, and the session may be missing too. client and factory are kept as raw pointers, so they
// have to outlive the window, while the window manager, settings model and menu action provider
// sit in QPointers that turn null when their objects go.
MainWindow::MainWindow(Zelcor::Client* client, Providers::Factory* factory,
    Providers::MenuActionProvider* menuActionProvider, Utils::CommunicationsWindowManager* windowManager,
    QObject* settingsModel, bool alwaysOnTop, QWindow* parent)
    // The application's own windows carry its Quit, Sign out and Help keys; the main window does not.
    : Window(alwaysOnTop, false, parent)
    , m_ProvidersFactory(factory)
    , m_CommsWindowManager(windowManager)
    , m_Client(client)
    , m_SettingsModel(settingsModel)
    , m_MenuActionProvider(menuActionProvider)
{
    setObjectName(QStringLiteral("mainWindow"));
    // The switcher gets a function and not the root object itself, because there is no root object
    // until activate() has loaded the scene.
    m_Views = new ViewSwitcher([this]() { return rootObject(); }, this);
    m_HoverCard = new ContactHoverCard(m_ProvidersFactory, this, this);
    // Without a client (a window built over a session alone) the factory's session is the one.
    m_Session = client ? client->currentSession() : (factory ? factory->getSessionManager() : nullptr);
    // Read once and handed to both connectState and connectActions, so the session's and the
    // menus' wiring agree on whether chat is on. m_Session has to be set before this, since
    // without a client the configuration comes from the session.
    const bool chatPresence = configFlag(Ids::XmppEnabled);
    m_MyRoomEntries = new MyRoomEntries(session(), clientConfig(), this);
    m_Executives = new ExecutiveCalls(session(), configFlag(Ids::ExecutivesEnabled), this);
    // Like the forwards below, this ends at a NOTIFY signal of the window: the scene binds to the
    // window's properties, whose getters ask the helper, and would keep a stale value without it.
    CHECKED_CONNECT(m_Executives, &ExecutiveCalls::contactChanged, this, &MainWindow::executiveCallContactChanged);
    m_PresenceDialogs
        = new PresenceDialogs(session(), m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr, this);
    CHECKED_CONNECT(
        m_PresenceDialogs, &PresenceDialogs::advancedShownChanged, this, &MainWindow::showNordicPresenceDialogChanged);
    CHECKED_CONNECT(
        m_PresenceDialogs, &PresenceDialogs::recentNumbersChanged, this, &MainWindow::recentNumbersModelChanged);
    CHECKED_CONNECT(m_PresenceDialogs, &PresenceDialogs::presenceRulesAsked, this, &MainWindow::openPresenceRules);
    m_Geometry = new WindowGeometry(this, clientConfig());
    CHECKED_CONNECT(m_Geometry, &WindowGeometry::leftAreaWidthChanged, this, &MainWindow::leftAreaWidthChanged);
    CHECKED_CONNECT(
        m_Geometry, &WindowGeometry::communicationAreaWidthChanged, this, &MainWindow::communicationAreaWidthChanged);
    m_AutoMinimize = new AutoMinimize(this);
    // Made this early because ContactOrder takes the holder; its menu handler and other helpers
    // follow through setHelpers once the menus are built.
    m_BlfWindowHolder = new BlfWindowHolder(this, session(), clientConfig());
    m_Chat = new ChatState(session(), clientConfig(), this);
    CHECKED_CONNECT(m_Chat, &ChatState::connectStateChanged, this, &MainWindow::xmppConnectStateChanged);
    CHECKED_CONNECT(m_Chat, &ChatState::offlineModeChanged, this, &MainWindow::offlineModeChanged);

    // Comes after m_Chat is made, since the window's slot for chat connection changes calls m_Chat
    // without a null check.
    SessionConnections::connectState(this, chatPresence);
    setTitle(QCoreApplication::applicationName());
    createCallSettingsToolbarHelper();
    createWebButtons();
    createActiveCommsModels();
    createContactModels();
    // Needs the search and the selection handler from createContactModels, and must itself exist
    // before createTimeline, which applies the stored offline filter through it.
    m_ContactOrder = new ContactOrder(
        session(), { m_ContactSearch, m_Executives, m_BlfWindowHolder, m_ContactSelectionHandler }, this);
    CHECKED_CONNECT(m_ContactOrder, &ContactOrder::primarySortFieldChanged, this, &MainWindow::primarySortFieldChanged);
    CHECKED_CONNECT(
        m_ContactOrder, &ContactOrder::showOfflineContactsChanged, this, &MainWindow::showOfflineContactsChanged);
    // Has to stand before createActionSources, which connects to the dialer and gives it its call
    // targets.
    m_AddressDialer = new AddressDialer(session(), m_ProvidersFactory, clientConfig(), this);
    createActionSources();
    createSearchManager();
    createTimeline();
    // The first point at which all four handlers exist: m_Selections comes from
    // createActionSources and the history's handler from createTimeline.
    m_Selections->setLists({ m_ContactSelectionHandler, m_ActiveComms->communications().handler,
        m_ActiveComms->meetings().handler, m_History->selectionHandler() });
    createLeftPane();
    // Null without a session or without chat. The room filter then stays null and no chat-room
    // actions are made, so createMenuHandler receives a null pointer for them.
    Zelcor::Controllers::XmppChatController* chats = session() ? session()->xmppChatController() : nullptr;
    if (chats)
        m_ChatRoomsFilter = chats->getChatRoomsFilter();
    MenuConnections::connectActions(this, menuActionProvider, chatPresence);
    m_MenuActionProvider = menuActionProvider;
    Utils::ChatRoomActions* chatRoomActions = nullptr;
    if (chats && m_CommsWindowManager) {
        // The chat-room popup actions live as long as the window.
        chatRoomActions = new Utils::ChatRoomActions(
            session()->commsSessionController(), chats, m_CommsWindowManager->getChatHelper(), this);
        // Invitations to a chat room show as a notice whose Join opens the room.
        new Utils::RoomInvitationNotice(session(), chatRoomActions, alwaysOnTop, this);
    }
    // Goes before createMenuBar and setHelpers, which both pass m_MenuHandler on.
    createMenuHandler(menuActionProvider, chatRoomActions, alwaysOnTop);
    createMenuBar();
    m_BlfWindowHolder->setHelpers(m_MenuHandler, m_ProvidersFactory, m_CommsWindowManager.data());
    m_AddressDialer->setSelectionsToClear({ m_ContactSelectionHandler, m_History->selectionHandler() });

    // The source is the provider made in createActionSources. Without a factory there is no
    // provider, and the model is given a null source.
    m_DialpadButtonsModel = new Models::DialpadButtonsModel(this);
    m_DialpadButtonsModel->setSourceModel(m_StatusBarActionsProvider);
    m_DialpadButtonsModel->sort(0, Qt::AscendingOrder);

    m_SearchField = new SearchField(this);
    // The search text is acted on when this timer fires, not directly at each change the field
    // reports.
    CHECKED_CONNECT(m_SearchField->delay(), &QTimer::timeout, this, &MainWindow::searchTextChangedDelayed);
    CHECKED_CONNECT(m_SearchField, &SearchField::presenceSearchChanged, this, &MainWindow::isPresenceSearchChanged);

    // Must follow createLeftPane, because the Ostrel switch is connected to m_LeftPane.
    createOstrelLoader();
    addDebugShortcuts();
    m_History->timeline()->setLastCallLogsVisitedTime(QDateTime::currentDateTime());
    // Kept for last: the window's slots use the dialer, the history, the Ostrel section and other
    // helpers unchecked, so a request arriving earlier could meet a null member.
    SessionConnections::connectRequests(this);
}

// Children of the window are deleted by the QObject base destructor, after this body and after the
// window's own members are gone. Whatever still needs those members, or needs a certain order
// among the helpers, is therefore done here by hand.
MainWindow::~MainWindow()
{
    // Runs first, while the window and its helpers are still whole and the sizes can be read.
    m_Geometry->save();
    // The engine deletes the badge provider after this part of the window is gone.
    if (m_BadgeHandler)
        disconnect(m_BadgeHandler, &QObject::destroyed, this, nullptr);
    m_ContactSearch->clearSearch();
    // The helpers use their handlers until they go.
    m_WebButtons->deleteUiHelpers();
    // The contacts manager forgets its ad-hoc contacts when they go.
    delete m_AddressDialer;
    m_AddressDialer = nullptr;
    m_HoverCard->deleteCard();
    // The team telephony window has no parent: it goes with this window.
    m_BlfWindowHolder->deleteWindow();
    // Stays behind the steps above, so the dialer, the hover card and the team telephony window
    // are gone before the contact lists are.
    m_ContactSearch->deleteLists();
}

void MainWindow::createCallSettingsToolbarHelper()
{
    m_CallSettingsToolbarHelper = new Utils::CallSettingsToolbarHelper(
        session(), m_ProvidersFactory ? m_ProvidersFactory->getMediaAudioHelper() : nullptr, this);
    // Joins a signal to a signal. Connections by member pointer ignore default arguments, so
    // openCallSettings has to carry the page, section and item itself.
    CHECKED_CONNECT(m_CallSettingsToolbarHelper, &Utils::CallSettingsToolbarHelper::openCallSettings, this,
        &MainWindow::openSettingsPage);
}

// Links from all the buttons arrive at the same signal and slot, which carry just the link: a
// receiver cannot tell which button it came from.
void MainWindow::createWebButtons()
{
    m_WebButtons = new WebButtons(session(), clientConfig(), this);
    for (Utils::WebButtonUiHelper* helper : m_WebButtons->uiHelpers()) {
        CHECKED_CONNECT(helper, &Utils::WebButtonUiHelper::keloLinkClicked, this, &MainWindow::keloLinkClicked);
        CHECKED_CONNECT(helper, &Utils::WebButtonUiHelper::openLinkInTab, this, &MainWindow::onOpenLinkInTab);
    }
}

// Without a session the lists are built over a null controller, so the models exist in any case
// and the getters need no check.
void MainWindow::createActiveCommsModels()
{
    m_ActiveComms = new ActiveCommsLists(session() ? session()->commsSessionController() : nullptr, this);
    CHECKED_CONNECT(m_ActiveComms->model(), &Zelcor::Models::ActiveCommsModel::countChanged, this,
        &MainWindow::activeCallsCountChanged);
    // Pairs each list with the slot that reports its selection: a change among the communications
    // ends in ListSelections::communicationsChanged, one among the meetings in meetingsChanged.
    // The pointers refer to lists held by m_ActiveComms, so they are good only as long as it
    // lives.
    const QList<
        QPair<const ActiveCommsLists::List*, void (MainWindow::*)(const QItemSelection&, const QItemSelection&)>>
        lists { { &m_ActiveComms->communications(), &MainWindow::activeCommsSelectionChanged },
            { &m_ActiveComms->meetings(), &MainWindow::activeMeetingsSelectionChanged } };
    for (const auto& list : lists) {
        CHECKED_CONNECT(list.first->selection, &QItemSelectionModel::selectionChanged, this, list.second);
        // One emission of selectActiveSession reaches both handlers, and each looks for the active
        // session in its own list.
        CHECKED_CONNECT(this, &MainWindow::selectActiveSession, list.first->handler,
            &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);
    }
}

// The selection slots connected here and in createActiveCommsModels use m_Selections unchecked,
// and createActionSources makes that later. Nothing may change a selection in between.
void MainWindow::createContactModels()
{
    m_ContactSearch = new ContactSearch(session(), clientConfig(), this);
    Zelcor::Models::SelectionHandler* contactList = m_ContactSearch->contactModel();
    auto* selection = new QItemSelectionModel(contactList, this);
    m_ContactSelectionHandler = new Utils::ContactSelectionHandler(contactList, selection,
        session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(), this);
    CHECKED_CONNECT(selection, &QItemSelectionModel::selectionChanged, this, &MainWindow::contactSelectionChanged);
    contactList->setSelectionModel(selection);
    // The full list and the search results share one selection model, so a pick in either is the
    // same selection and is reported through the one connection above.
    m_ContactSearch->searchContactModel()->setSelectionModel(selection);
    m_ContactOperations = new ContactOperations(session(), m_ProvidersFactory, m_ContactSelectionHandler, this);
}

// Contact 0 supplies the display name given to ListSelections; the name is empty when the session,
// the contacts manager or that contact is missing.
void MainWindow::createActionSources()
{
    const auto contacts
        = session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    const auto own = contacts ? contacts->getContact(0) : Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact>();
    m_Selections = new ListSelections(clientConfig(), own ? own->displayName() : QString(), this);
    // Selecting contacts in a list takes back an address typed for dialling, so the two do not
    // compete as the target of a call.
    CHECKED_CONNECT(
        m_Selections, &ListSelections::contactsSelected, m_AddressDialer, &AddressDialer::withdrawTypedAddress);
    if (m_ProvidersFactory) {
        using Id = Zelcor::Actions::Action::Id;
        m_StatusBarActionsProvider = m_ProvidersFactory->createActionsProvider(this, true);
        m_StatusBarActionsProvider->setAcceptedActions(
            { Id(3), Id(4), Id(6), Id(5), Id(18), Id(19), Id(23), Id(8) }, false);
        m_StatusBarActionsProvider->setActionSource(m_Selections->contactSources());
        CHECKED_CONNECT(m_StatusBarActionsProvider, &Zelcor::Actions::Provider::actionTriggered, this,
            &MainWindow::commActionTriggered);
    }
    // Also runs without a factory; the dialer then gets the contact sources with a null actions
    // provider.
    m_AddressDialer->setCallTargets(m_Selections->contactSources(), m_StatusBarActionsProvider);
}

// The order of the condition matters: createDirectory() is not even tried when the flag is off,
// and searchManager() is used only after it has succeeded.
void MainWindow::createSearchManager()
{
    if (configFlag(Ids::DirectorySearchEnabled) && m_ContactSearch->createDirectory())
        CHECKED_CONNECT(m_ContactSearch->searchManager(), &Utils::Search::SearchManager::enterpriseSearching, this,
            &MainWindow::enterpriseSearchingChanged);
}

void MainWindow::createTimeline()
{
    m_History = new HistorySection(session(), m_ProvidersFactory, this);
    Zelcor::Models::Timeline* timeline = m_History->timeline();
    if (Zelcor::MediaEngine::CallController* calls = session() ? session()->callController() : nullptr)
        CHECKED_CONNECT(calls, &Zelcor::MediaEngine::CallControllerBase::callContactSynchronized, this,
            &MainWindow::onCallContactSynchronized);
    // Call log requests take two hops: the history section raises the window's fetchCallLogs, and
    // that drives the timeline. Emitting the window's signal from elsewhere therefore fetches as
    // well.
    CHECKED_CONNECT(this, &MainWindow::fetchCallLogs, timeline, &Zelcor::Models::Timeline::fetchCallLogs);
    CHECKED_CONNECT(m_History, &HistorySection::fetchCallLogs, this, &MainWindow::fetchCallLogs);
    CHECKED_CONNECT(m_History, &HistorySection::filterChanged, this, &MainWindow::timelineFilterFlagChanged);
    // Asks the session's configuration, unlike the other flags here, which prefer the client's.
    if (sessionConfigFlag(Ids::VisualVoicemailEnabled)) {
        CHECKED_CONNECT(
            timeline, &Zelcor::Models::Timeline::voicemailDeleteFailed, this, &MainWindow::deleteVoicemailsFailed);
        CHECKED_CONNECT(timeline, &Zelcor::Models::Timeline::voicemailSetReadStatusFailed, this,
            &MainWindow::settingVoicemailsReadStatusFailed);
    }
    // Placed after the filter connection, so a filter change made while the tab opens is already
    // passed on.
    m_History->openOnFirstTab();

    // Uses the same slot as the menu entry, so start-up and a later toggle take one path. Offline
    // contacts are shown when the user has stored no choice.
    showOfflineContactsTriggered(Settings(SettingKey::User).value(Keys::ShowOfflineContacts, true).toBool());

    // Connected only now, so a selection made while the first tab opens does not reach
    // m_Selections, whose lists are set after this method returns.
    CHECKED_CONNECT(m_History->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &MainWindow::timelineSelectionChanged);

    // One enabled flag is enough: with audio calls alone the handler gets the timeline. With all
    // four off it is still created, but with a null timeline.
    const bool badges = configFlag(Ids::PresenceEnabled) || configFlag(Ids::ChatEnabled)
        || configFlag(Ids::AudioCallsEnabled) || configFlag(Ids::VideoCallsEnabled);
    m_BadgeHandler = new Utils::BadgeHandler(badges ? timeline : nullptr, QQmlImageProviderBase::Pixmap, this);
    // The handler can be deleted by another owner, so the pointer is cleared at once and
    // badgeHandler() returns null from then on.
    CHECKED_CONNECT(m_BadgeHandler, &QObject::destroyed, this, [this]() { m_BadgeHandler = nullptr; });
}

void MainWindow::createLeftPane()
{
    m_LeftPane = new LeftPane(
        session(), m_ProvidersFactory ? m_ProvidersFactory->getCommsSessionWatcherEnabler() : nullptr, this);
    // The switcher was built before the left pane existed, so this is where it learns the buttons
    // on which it records the current view.
    m_Views->setButtons(m_LeftPane->buttons());
    CHECKED_CONNECT(
        m_LeftPane->errors(), &Models::ErrorInfoModel::settingsActivated, this, &MainWindow::openSettingsPage);
    // Without a directory the directory view shows an empty list.
    if (m_LeftPane->buttons()->lastActiveView() == Models::LeftPaneButtonsModel::DirectoryButton)
        m_ContactSearch->showDirectory();
}

// The filter works on the layout in place, so it has to run before the handler is built from it.
// The actions exist before the handler is published, and publishing comes before activate() loads
// the scene that reads it.
void MainWindow::createMenuBar()
{
    Utils::MenuBarLayout layout(Utils::MenuBar::WindowContext::EMainWindow, Utils::MenuBar::Context::EInvalid);
    Utils::MenuBarLayoutFilter::filter(clientConfig(), layout);
    m_MenuBarHandler = new Utils::MenuBarHandler(layout, m_MenuHandler, this);
    m_MenuBarHandler->createActions();
    setContextProperty(QStringLiteral("menuBarHandler"), m_MenuBarHandler);
}

void MainWindow::createOstrelLoader()
{
    m_Ostrel = new OstrelSection(session(), clientConfig(), this);
    CHECKED_CONNECT(m_Ostrel, &OstrelSection::enabledChanged, this, &MainWindow::ostrelEnabledChanged);
    // The same change goes to the scene through the window's signal and directly to the left pane,
    // so the view and its button stay in step.
    CHECKED_CONNECT(m_Ostrel, &OstrelSection::enabledChanged, m_LeftPane, &LeftPane::ostrelEnabledChanged);
    // The scene function is found by its name at run time. Renaming it in the scene means changing
    // this string too, and the compiler will not notice a mismatch.
    CHECKED_CONNECT(m_Ostrel, &OstrelSection::viewAsked, this, [this]() { invokeSceneFunction("activateOstrelView"); });
}

// The shortcuts only emit signals of the window; opening the debug windows is left to whoever
// listens.
void MainWindow::addDebugShortcuts()
{
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this]() { emit showCallDebugInfoWindow(); }, this));
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowLMSessionDebugWindow),
        new Utils::Functor([this]() { emit showLMSessionDebugWindow(); }, this));
}

// Null when there was no session, and also once the session has been deleted, because m_Session is
// a QPointer. Callers test the result each time and do not keep it.
Zelcor::Sessions::SessionManagerBase* MainWindow::session() const
{
    return m_Session.data();
}

// A client takes precedence, even if its configuration is null. A window built over a session
// alone gets the session's configuration, and one with neither gets null.
const Zelcor::Configuration::Config* MainWindow::clientConfig() const
{
    if (m_Client)
        return m_Client->getConfig();
    return session() ? session()->config() : nullptr;
}

// False can mean either that the setting is off or that there is no configuration.
bool MainWindow::configFlag(int id) const
{
    const Zelcor::Configuration::Config* config = clientConfig();
    return config && config->value(id).toBool();
}

// Skips the client, so it can differ from configFlag for the same id when the client and the
// session hold different configurations. Without a session it is false even if there is a client.
bool MainWindow::sessionConfigFlag(int id) const
{
    const Zelcor::Configuration::Config* config = session() ? session()->config() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace QML
