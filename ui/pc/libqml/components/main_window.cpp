#include "libqml/components/main_window.h"

#include "Models/dialpad_buttons_model.h"
#include "Models/error_info_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/media_audio_helper.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/call_settings_toolbar_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/badge_handler.h"
#include "Utils/chat_room_actions.h"
#include "Utils/presence_helper.h"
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
#include "libqml/components/MainWindow/ostrel_section.h"
#include "libqml/components/blf_window.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/client.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/active_comms_filter.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/groups.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

} // namespace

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
    // Without a client (a window built over a session alone) the factory's session is the one.
    m_Session = client ? client->currentSession() : (factory ? factory->getSessionManager() : nullptr);
    const bool chatPresence = configFlag(Ids::XmppEnabled);
    m_MyRoomEntries = new MyRoomEntries(session(), clientConfig(), this);
    m_Executives = new ExecutiveCalls(session(), configFlag(Ids::ExecutivesEnabled), this);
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
    m_BlfWindowHolder = new BlfWindowHolder(this, session(), clientConfig());
    m_Chat = new ChatState(session(), clientConfig(), this);
    CHECKED_CONNECT(m_Chat, &ChatState::connectStateChanged, this, &MainWindow::xmppConnectStateChanged);
    CHECKED_CONNECT(m_Chat, &ChatState::offlineModeChanged, this, &MainWindow::offlineModeChanged);

    connectSessionSignals(chatPresence);
    setTitle(QCoreApplication::applicationName());
    createCallSettingsToolbarHelper();
    createWebButtons();
    connectWindowSignals();
    createActiveCommsModels();
    createContactModels();
    m_AddressDialer = new AddressDialer(session(), m_ProvidersFactory, clientConfig(), this);
    createActionSources();
    createSearchManager();
    createContactMouseOver();
    createTimeline();
    m_Selections->setLists({ m_ContactSelectionHandler, m_ActiveComms->communications().handler,
        m_ActiveComms->meetings().handler, m_History->selectionHandler() });
    createLeftPane();
    Zelcor::Controllers::XmppChatController* chats = session() ? session()->xmppChatController() : nullptr;
    if (chats)
        m_ChatRoomsFilter = chats->getChatRoomsFilter();
    Zelcor::Sessions::XmppSession* chat = session() ? session()->getXmppSession() : nullptr;
    if (chat && sessionConfigFlag(Ids::ProjectRoomsEnabled))
        CHECKED_CONNECT(chat, &Zelcor::Sessions::XmppSession::mucServerChanged, this, &MainWindow::clearAndFetchRooms);
    connectMenuActions(menuActionProvider, chatPresence);
    m_MenuActionProvider = menuActionProvider;
    Utils::ChatRoomActions* chatRoomActions = nullptr;
    if (chats && m_CommsWindowManager) {
        // The chat-room popup actions live as long as the window.
        chatRoomActions = new Utils::ChatRoomActions(
            session()->commsSessionController(), chats, m_CommsWindowManager->getChatHelper(), this);
        // Invitations to a chat room show as a notice whose Join opens the room.
        new Utils::RoomInvitationNotice(session(), chatRoomActions, alwaysOnTop, this);
    }
    createMenuHandler(menuActionProvider, chatRoomActions, alwaysOnTop);
    createMenuBar();
    m_BlfWindowHolder->setHelpers(m_MenuHandler, m_ProvidersFactory, m_CommsWindowManager.data());
    m_AddressDialer->setSelectionsToClear({ m_ContactSelectionHandler, m_History->selectionHandler() });

    connectBackgroundActivation();
    m_DialpadButtonsModel = new Models::DialpadButtonsModel(this);
    m_DialpadButtonsModel->setSourceModel(m_StatusBarActionsProvider);
    m_DialpadButtonsModel->sort(0, Qt::AscendingOrder);

    m_SearchField = new SearchField(this);
    CHECKED_CONNECT(m_SearchField->delay(), &QTimer::timeout, this, &MainWindow::searchTextChangedDelayed);
    CHECKED_CONNECT(m_SearchField, &SearchField::presenceSearchChanged, this, &MainWindow::isPresenceSearchChanged);
    if (Zelcor::Sessions::SessionManagerBase* current = session()) {
        // The session may have its presence on demand before the window is made (the roster came
        // during the sign-in): the results follow it at once then.
        if (Zelcor::Presence::PresenceOnDemandHandler* handler = current->getPresenceOnDemandHandler())
            onPresenceOnDemandFeatureEnabled(handler);
        CHECKED_CONNECT(current, &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled, this,
            &MainWindow::onPresenceOnDemandFeatureEnabled);
    }

    createOstrelLoader();
    addDebugShortcuts();
    m_History->timeline()->setLastCallLogsVisitedTime(QDateTime::currentDateTime());
    if (Zelcor::Communications::ImSyncHandler* sync = session() ? session()->imSyncHandler() : nullptr)
        CHECKED_CONNECT(sync, &Zelcor::Communications::ImSyncHandler::fetchTimestampChanged, this,
            &MainWindow::chatHistoryLastUpdatedChanged);
    if (Utils::PresenceHelper* presence = m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr)
        CHECKED_CONNECT(presence, &Utils::PresenceHelper::openAdvancedPresenceDialog, this,
            &MainWindow::onOpenAdvancedPresenceDialog);
}

MainWindow::~MainWindow()
{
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
    delete m_ContactMouseOver.data();
    // The team telephony window has no parent: it goes with this window.
    m_BlfWindowHolder->deleteWindow();
    m_ContactSearch->deleteLists();
}

void MainWindow::connectSessionSignals(bool chatPresence)
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    if (!current)
        return;
    if (Zelcor::Services::CallSettingsHandler* services = current->getCallSettingsHandler())
        CHECKED_CONNECT(services, &Zelcor::Services::CallSettingsHandler::servicesReady, this,
            &MainWindow::onCallSettingsServicesReady);
    Zelcor::Sessions::XmppSession* chat = current->getXmppSession();
    if (chatPresence && chat) {
        CHECKED_CONNECT(
            chat, &Zelcor::Sessions::SubSession::stateChanged, this, &MainWindow::onXmppConnectStateChanged);
        if (configFlag(Ids::PresenceRulesEnabled))
            CHECKED_CONNECT(
                chat, &Zelcor::Sessions::XmppSession::presenceRulesEnabled, this, &MainWindow::presenceRulesEnabled);
    }
}

void MainWindow::createCallSettingsToolbarHelper()
{
    m_CallSettingsToolbarHelper = new Utils::CallSettingsToolbarHelper(
        session(), m_ProvidersFactory ? m_ProvidersFactory->getMediaAudioHelper() : nullptr, this);
    CHECKED_CONNECT(m_CallSettingsToolbarHelper, &Utils::CallSettingsToolbarHelper::openCallSettings, this,
        &MainWindow::openSettingsPage);
}

void MainWindow::createWebButtons()
{
    m_WebButtons = new WebButtons(session(), clientConfig(), this);
    for (Utils::WebButtonUiHelper* helper : m_WebButtons->uiHelpers()) {
        CHECKED_CONNECT(helper, &Utils::WebButtonUiHelper::keloLinkClicked, this, &MainWindow::keloLinkClicked);
        CHECKED_CONNECT(helper, &Utils::WebButtonUiHelper::openLinkInTab, this, &MainWindow::onOpenLinkInTab);
    }
}

void MainWindow::connectWindowSignals()
{
    if (Zelcor::Controllers::CommsSessionController* comms
        = session() ? session()->commsSessionController() : nullptr) {
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::chatChanged, this,
            &MainWindow::handleChatChangedActivityToDisableMinimize);
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::chatActivityChanged, this,
            &MainWindow::disableAutoMinimize);
    }
    CHECKED_CONNECT(this, &Window::alwaysOnTopChanged, this, &MainWindow::windowAlwaysOnTopChanged);
    CHECKED_CONNECT(this, &Window::isFullscreenChanged, this, &MainWindow::windowFullScreenChanged);
    // Without a window manager both rows log their null receiver and reach no one.
    Utils::CommunicationsWindowManager* commsWin = m_CommsWindowManager.data();
    CHECKED_CONNECT(this, &MainWindow::checkVoiceMails, commsWin, &Utils::CommunicationsWindowManager::checkVoiceMails);
    // Sessions' participant lists follow the contact list's order.
    CHECKED_CONNECT(this, &MainWindow::primarySortFieldChanged, commsWin,
        &Utils::CommunicationsWindowManager::primarySortFieldChanged);
    const auto contacts
        = session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    if (m_Client)
        CHECKED_CONNECT(
            m_Client, &Zelcor::Client::xmppRosterReceivedChanged, this, &MainWindow::xmppRosterReceivedChanged);
    else if (contacts)
        CHECKED_CONNECT(
            contacts.data(), &Zelcor::Contacts::Contacts::rosterReceived, this, &MainWindow::xmppRosterReceivedChanged);
    // The group headers come and go with the roster's groups.
    if (contacts) {
        CHECKED_CONNECT(
            contacts.data(), &Zelcor::Contacts::Contacts::rosterReceived, this, &MainWindow::hasGroupsChanged);
        CHECKED_CONNECT(contacts.data(), &Zelcor::Contacts::Contacts::groupAdded, this, &MainWindow::hasGroupsChanged);
        CHECKED_CONNECT(
            contacts.data(), &Zelcor::Contacts::Contacts::groupRemoved, this, &MainWindow::hasGroupsChanged);
    }
}

void MainWindow::createActiveCommsModels()
{
    m_ActiveComms = new ActiveCommsLists(session() ? session()->commsSessionController() : nullptr, this);
    CHECKED_CONNECT(m_ActiveComms->model(), &Zelcor::Models::ActiveCommsModel::countChanged, this,
        &MainWindow::activeCallsCountChanged);
    const QList<
        QPair<const ActiveCommsLists::List*, void (MainWindow::*)(const QItemSelection&, const QItemSelection&)>>
        lists { { &m_ActiveComms->communications(), &MainWindow::activeCommsSelectionChanged },
            { &m_ActiveComms->meetings(), &MainWindow::activeMeetingsSelectionChanged } };
    for (const auto& list : lists) {
        CHECKED_CONNECT(list.first->selection, &QItemSelectionModel::selectionChanged, this, list.second);
        CHECKED_CONNECT(this, &MainWindow::selectActiveSession, list.first->handler,
            &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);
    }
}

void MainWindow::createContactModels()
{
    m_ContactSearch = new ContactSearch(session(), clientConfig(), this);
    Zelcor::Models::SelectionHandler* contactList = m_ContactSearch->contactModel();
    auto* selection = new QItemSelectionModel(contactList, this);
    m_ContactSelectionHandler = new Utils::ContactSelectionHandler(contactList, selection,
        session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(), this);
    CHECKED_CONNECT(selection, &QItemSelectionModel::selectionChanged, this, &MainWindow::contactSelectionChanged);
    contactList->setSelectionModel(selection);
    m_ContactSearch->searchContactModel()->setSelectionModel(selection);
    m_ContactOperations = new ContactOperations(session(), m_ProvidersFactory, m_ContactSelectionHandler, this);
}

void MainWindow::createActionSources()
{
    const auto contacts
        = session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    const auto own = contacts ? contacts->getContact(0) : Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact>();
    m_Selections = new ListSelections(clientConfig(), own ? own->displayName() : QString(), this);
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
    m_AddressDialer->setCallTargets(m_Selections->contactSources(), m_StatusBarActionsProvider);
}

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
    CHECKED_CONNECT(this, &MainWindow::fetchCallLogs, timeline, &Zelcor::Models::Timeline::fetchCallLogs);
    CHECKED_CONNECT(m_History, &HistorySection::fetchCallLogs, this, &MainWindow::fetchCallLogs);
    CHECKED_CONNECT(m_History, &HistorySection::filterChanged, this, &MainWindow::timelineFilterFlagChanged);
    if (sessionConfigFlag(Ids::VisualVoicemailEnabled)) {
        CHECKED_CONNECT(
            timeline, &Zelcor::Models::Timeline::voicemailDeleteFailed, this, &MainWindow::deleteVoicemailsFailed);
        CHECKED_CONNECT(timeline, &Zelcor::Models::Timeline::voicemailSetReadStatusFailed, this,
            &MainWindow::settingVoicemailsReadStatusFailed);
    }
    m_History->openOnFirstTab();

    showOfflineContactsTriggered(Settings(SettingKey::User).value(Keys::ShowOfflineContacts, true).toBool());

    CHECKED_CONNECT(m_History->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &MainWindow::timelineSelectionChanged);

    const bool badges = configFlag(Ids::PresenceEnabled) || configFlag(Ids::ChatEnabled)
        || configFlag(Ids::AudioCallsEnabled) || configFlag(Ids::VideoCallsEnabled);
    m_BadgeHandler = new Utils::BadgeHandler(badges ? timeline : nullptr, QQmlImageProviderBase::Pixmap, this);
    CHECKED_CONNECT(m_BadgeHandler, &QObject::destroyed, this, [this]() { m_BadgeHandler = nullptr; });
}

void MainWindow::createLeftPane()
{
    m_LeftPane = new LeftPane(
        session(), m_ProvidersFactory ? m_ProvidersFactory->getCommsSessionWatcherEnabler() : nullptr, this);
    CHECKED_CONNECT(
        m_LeftPane->errors(), &Models::ErrorInfoModel::settingsActivated, this, &MainWindow::openSettingsPage);
    // Without a directory the directory view shows an empty list.
    if (m_LeftPane->buttons()->lastActiveView() == Models::LeftPaneButtonsModel::DirectoryButton)
        m_ContactSearch->showDirectory();
}

void MainWindow::connectMenuActions(Providers::MenuActionProvider* menuActions, bool chatPresence)
{
    if (!menuActions)
        return;
    using Providers::MenuActionId;
    using Utils::Settings::SettingsPageType;
    // The settings open after the menu has closed.
    if (QAction* incoming = menuActions->getAction(MenuActionId::ActionSettingsIncomingCalls))
        CHECKED_CONNECT(
            incoming, &QAction::triggered, this, [this]() { emit openSettingsPage(SettingsPageType::IncomingCalls); },
            Qt::QueuedConnection);
    if (QAction* outgoing = menuActions->getAction(MenuActionId::ActionSettingsOutgoingCalls))
        CHECKED_CONNECT(
            outgoing, &QAction::triggered, this, [this]() { emit openSettingsPage(SettingsPageType::OutgoingCalls); },
            Qt::QueuedConnection);

    CHECKED_CONNECT(menuActions->getAction(MenuActionId::ActionAlwaysOnTop), &QAction::triggered, this,
        qOverload<bool>(&MainWindow::setAlwaysOnTop));
    CHECKED_CONNECT(menuActions->getAction(MenuActionId::ActionContactSortByFirstName), &QAction::triggered, this,
        &MainWindow::contactSortByFirstNameTriggered);
    CHECKED_CONNECT(menuActions->getAction(MenuActionId::ActionContactSortByLastName), &QAction::triggered, this,
        &MainWindow::contactSortByLastNameTriggered);
    if (chatPresence) {
        CHECKED_CONNECT(menuActions->getAction(MenuActionId::ActionContactShowOfflineContacts), &QAction::triggered,
            this, &MainWindow::showOfflineContactsTriggered);
        CHECKED_CONNECT(menuActions->getAction(MenuActionId::ActionContactShowProfilePhotos), &QAction::triggered,
            m_ProvidersFactory, &Providers::Factory::showProfilePhotosTriggered);
    }
    if (QAction* testCall = menuActions->getAction(MenuActionId::ActionTestCall))
        CHECKED_CONNECT(testCall, &QAction::triggered, this, &MainWindow::testCallTriggered);
    if (QAction* queues = menuActions->getAction(MenuActionId::ActionCallCenterQueues))
        CHECKED_CONNECT(queues, &QAction::triggered, this, &MainWindow::openCallCenterQueuesSettings);
    connectMyRoomMenuActions(menuActions);
}

void MainWindow::connectBackgroundActivation()
{
    Zelcor::Controllers::CommsSessionController* comms = session() ? session()->commsSessionController() : nullptr;
    if (!configFlag(Ids::ShowAudioOnlyCalls)) {
        LOG_OTHER << "Connect signaling for background activation.";
        if (comms)
            CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::handleBackgroundActivationChange, this,
                &MainWindow::handleBackgroundActivation);
    }
    if (comms)
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::droppedOnCommunication, this,
            &MainWindow::clearSearchField);
}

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
    CHECKED_CONNECT(m_Ostrel, &OstrelSection::enabledChanged, m_LeftPane, &LeftPane::ostrelEnabledChanged);
    CHECKED_CONNECT(m_Ostrel, &OstrelSection::viewAsked, this, [this]() { invokeSceneFunction("activateOstrelView"); });
}

void MainWindow::addDebugShortcuts()
{
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this]() { emit showCallDebugInfoWindow(); }, this));
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowLMSessionDebugWindow),
        new Utils::Functor([this]() { emit showLMSessionDebugWindow(); }, this));
}

Zelcor::Sessions::SessionManagerBase* MainWindow::session() const
{
    return m_Session.data();
}

void MainWindow::createContactMouseOver()
{
    // The card's actions come from the session's provider factory; without one there is no card.
    if (!m_ProvidersFactory)
        return;
    m_ContactMouseOver = new ContactMouseOver(m_ProvidersFactory, nullptr);
    m_ContactMouseOver->activate();
    m_ContactMouseOver->hide();
}

const Zelcor::Configuration::Config* MainWindow::clientConfig() const
{
    if (m_Client)
        return m_Client->getConfig();
    return session() ? session()->config() : nullptr;
}

bool MainWindow::configFlag(int id) const
{
    const Zelcor::Configuration::Config* config = clientConfig();
    return config && config->value(id).toBool();
}

bool MainWindow::sessionConfigFlag(int id) const
{
    const Zelcor::Configuration::Config* config = session() ? session()->config() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace QML
