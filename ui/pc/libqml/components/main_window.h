#pragma once
// The signed-in main window: the contact, history, dial-pad, directory, rooms, web-button and
// Ostrel views on the left, the communication tabs on the right. The constructor builds the models
// and helpers; activate() publishes them to the scene and loads it. The scene owns the view state:
// a show slot writes it, and the scene's state change comes back through activeViewChanged.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section_type.h"
#include "Utils/main_window_interface.h"
#include "libqml/components/MainWindow/address_dialer.h"
#include "libqml/components/MainWindow/auto_minimize.h"
#include "libqml/components/MainWindow/blf_window_holder.h"
#include "libqml/components/MainWindow/chat_state.h"
#include "libqml/components/MainWindow/contact_hover_card.h"
#include "libqml/components/MainWindow/contact_operations.h"
#include "libqml/components/MainWindow/contact_order.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "libqml/components/MainWindow/executive_calls.h"
#include "libqml/components/MainWindow/history_section.h"
#include "libqml/components/MainWindow/left_pane.h"
#include "libqml/components/MainWindow/list_selections.h"
#include "libqml/components/MainWindow/my_room_entries.h"
#include "libqml/components/MainWindow/ostrel_section.h"
#include "libqml/components/MainWindow/presence_dialogs.h"
#include "libqml/components/MainWindow/search_field.h"
#include "libqml/components/MainWindow/view_switcher.h"
#include "libqml/components/MainWindow/web_buttons.h"
#include "libqml/components/MainWindow/window_geometry.h"
#include "libqml/window/qml_window.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/utils/shared_pointer.h"

#include <QDateTime>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QVariant>

#include <array>
#include <functional>

class QAbstractItemModel;
class QItemSelection;

namespace Models {
class DialpadButtonsModel;
class ErrorInfoModel;
class LeftPaneButtonFilter;
class LeftPaneButtonsModel;
} // namespace Models
namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers
namespace Utils {
class ActiveSelectionHandler;
class BadgeHandler;
class CallSettingsToolbarHelper;
class ChatRoomActions;
class CommunicationsWindowManager;
class ContactSelectionHandler;
class MenuBarHandler;
class MenuHandler;
class SelectionHandlerBase;
class WebButtonUiHelper;
namespace Menu {
class MenuItem;
}
namespace Search {
class SearchManager;
}
} // namespace Utils
namespace Zelcor {
class Client;
namespace Actions {
class ActiveCommsSourceComposite;
class ContactSourceComposite;
class Provider;
class ActionData;
} // namespace Actions
namespace Configuration {
class Config;
}
namespace Contacts {
class IContact;
class IGroup;
} // namespace Contacts
namespace Controllers {
class CommunicationSession;
}
namespace Models {
class ActiveCommsFilter;
class ChatRoomsFilter;
class SelectionHandler;
class Timeline;
} // namespace Models
namespace Presence {
class PresenceOnDemandHandler;
}
namespace Services {
class WebButtonHandler;
}
namespace Sessions {
class SessionManagerBase;
class SubSession;
} // namespace Sessions
} // namespace Zelcor

namespace QML {

class ActiveCommsLists;
class BlfWindow;
class MenuConnections;
class SessionConnections;

class MainWindow : public Window, public Utils::MainWindowInterface
{
    Q_OBJECT
    Q_INTERFACES(Utils::MainWindowInterface)
    Q_PROPERTY(QObject* ownContact READ ownContact CONSTANT)
    Q_PROPERTY(Zelcor::Models::TimelineFilter::Type timelinefilterflag READ timelineFilterFlag NOTIFY
            timelineFilterFlagChanged)
    Q_PROPERTY(bool myRoomReady READ isMyRoomReady NOTIFY myRoomReadyChanged)
    Q_PROPERTY(bool isSearchView READ isSearchView NOTIFY isSearchViewChanged)
    Q_PROPERTY(bool isPresenceSearch WRITE setIsPresenceSearch)
    Q_PROPERTY(bool enterpriseSearching READ isEnterpriseSearching NOTIFY enterpriseSearchingChanged)
    Q_PROPERTY(bool hasMyRoom READ hasMyRoom CONSTANT)
    Q_PROPERTY(bool xmppConnected READ isXmppConnected NOTIFY xmppConnectStateChanged)
    Q_PROPERTY(bool xmppError READ hasXmppError NOTIFY xmppConnectStateChanged)
    Q_PROPERTY(bool rosterReceived READ isRosterReceived NOTIFY xmppRosterReceivedChanged)
    Q_PROPERTY(bool offlineMode READ isOfflineMode NOTIFY offlineModeChanged)
    Q_PROPERTY(bool showOfflineContacts READ showOfflineContacts NOTIFY showOfflineContactsChanged)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY hasGroupsChanged)
    Q_PROPERTY(QString lastDialedNumber READ lastDialedNumber CONSTANT)
    Q_PROPERTY(QObject* executiveCallContact READ executiveCallContact WRITE setExecutiveCallContact NOTIFY
            executiveCallContactChanged)
    Q_PROPERTY(int maxWidthExcludingTabs READ maxWidthExcludingTabs CONSTANT)
    Q_PROPERTY(int leftAreaWidth READ leftAreaWidth WRITE setLeftAreaWidth NOTIFY leftAreaWidthChanged)
    Q_PROPERTY(int communicationAreaWidth READ getCommunicationAreaWidth WRITE setCommunicationAreaWidth NOTIFY
            communicationAreaWidthChanged)
    Q_PROPERTY(int executiveSelectorHeight READ executiveSelectorHeight CONSTANT)
    Q_PROPERTY(QAbstractItemModel* activeCommsFilter READ activeCommsFilter CONSTANT)
    Q_PROPERTY(QAbstractItemModel* leftpaneButtonsSorted READ leftPaneButtonsSorted CONSTANT)
    Q_PROPERTY(QAbstractItemModel* leftpaneButtonsModel READ leftPaneButtonsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* timelinetabsSorted READ timelineTabsSorted CONSTANT)
    Q_PROPERTY(QAbstractItemModel* timelinetabsModel READ timelineTabsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* executivesModel READ executivesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* dialpadButtonsModel READ dialpadButtonsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* communicationsModel READ communicationsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* tabbedCommunicationsModel READ tabbedCommunicationsModel CONSTANT)
    Q_PROPERTY(QObject* callSettingsToolbarHelper READ callSettingsToolbarHelperObject CONSTANT)
    // The menu handler whose popups and buttons the call controls use (Utils::MenuHandler).
    Q_PROPERTY(QObject* callMenuHandler READ callMenuHandler CONSTANT)
    Q_PROPERTY(QObject* commsSessionUiHelper READ commsSessionUiHelper CONSTANT)
    Q_PROPERTY(QObject* configXml READ configXml CONSTANT)
    Q_PROPERTY(QObject* settingsModel READ settingsModel CONSTANT)
    Q_PROPERTY(QObject* ostrelUrlLoader READ ostrelUrlLoader CONSTANT)
    Q_PROPERTY(bool ostrelEnabled READ isOstrelEnabled NOTIFY ostrelEnabledChanged)
    Q_PROPERTY(QString webCachePath READ webCachePath CONSTANT)
    Q_PROPERTY(QString formCommunicationTitleChangeProperty READ formCommunicationTitleChangeProperty NOTIFY
            formCommunicationTitleChangePropertyChanged)
    Q_PROPERTY(QDateTime chatHistoryLastUpdated READ chatHistoryLastUpdated NOTIFY chatHistoryLastUpdatedChanged)
    Q_PROPERTY(bool showNordicPresenceDialog READ showNordicPresenceDialog WRITE setShowNordicPresenceDialog NOTIFY
            showNordicPresenceDialogChanged)
    Q_PROPERTY(QAbstractItemModel* recentNumbersModel READ recentNumbersModel NOTIFY recentNumbersModelChanged)
    // The signed-in user's name as the server knows it (the header of the scene).
    Q_PROPERTY(QString displayName READ displayName CONSTANT)

public:
    static constexpr int WebButtonCount = WebButtons::Count;
    static constexpr int MaxWidthExcludingTabs = WindowGeometry::MaxWidthExcludingTabs;
    static constexpr int ExecutiveSelectorHeight = WindowGeometry::ExecutiveSelectorHeight;

    // What the My Room entries ask of the My Room helper (my_room_entries.h).
    using MyRoomHelperCalls = MyRoomEntries::HelperCalls;
    static void setMyRoomHelperCalls(const MyRoomHelperCalls& calls) { MyRoomEntries::setHelperCalls(calls); }

    MainWindow(Zelcor::Client* client, Providers::Factory* factory, Providers::MenuActionProvider* menuActionProvider,
        Utils::CommunicationsWindowManager* windowManager, QObject* settingsModel, bool alwaysOnTop, QWindow* parent);
    // Saves the normal geometry and the two area widths.
    ~MainWindow() override;

    // Publishes the context properties, loads the scene, binds its view switcher and restores the
    // geometry; does not show the window. False when the scene did not load or could not be bound.
    bool activate();

    // The scene every main window loads; tests point it at a scene of their own.
    static QUrl sceneUrl();
    static void setSceneUrl(const QUrl& url);

    QObject* ownContact() const;
    Zelcor::Models::TimelineFilter::Type timelineFilterFlag() const
    {
        return Zelcor::Models::TimelineFilter::Type(m_History->filter());
    }
    bool isMyRoomReady() const { return m_MyRoomReady; }
    bool isSearchView() const { return m_ContactSearch->isSearchView(); }
    void setIsPresenceSearch(bool presenceSearch) { m_SearchField->setPresenceSearch(presenceSearch); }
    bool isEnterpriseSearching() const { return m_ContactSearch->isEnterpriseSearching(); }
    bool hasMyRoom() const { return m_MyRoomEntries->hasMyRoom(); }
    bool isXmppConnected() const { return m_Chat->isConnected(); }
    bool hasXmppError() const { return m_Chat->hasError(); }
    bool isRosterReceived() const { return m_Chat->isRosterReceived(); }
    bool isOfflineMode() const { return m_Chat->isOfflineMode(); }
    bool showOfflineContacts() const { return m_ContactOrder->showsOfflineContacts(); }
    bool hasGroups() const { return m_Chat->hasGroups(); }
    // The number the dial pad offers on Enter in an empty input.
    QString lastDialedNumber() const { return m_AddressDialer->lastDialedNumber(); }
    QObject* executiveCallContact() const { return m_Executives->contact(); }
    void setExecutiveCallContact(QObject* contact) { m_Executives->setContact(contact); }
    int maxWidthExcludingTabs() const { return MaxWidthExcludingTabs; }
    int leftAreaWidth() const { return m_Geometry->leftAreaWidth(); }
    void setLeftAreaWidth(int width) { m_Geometry->setLeftAreaWidth(width); }
    int getCommunicationAreaWidth() const { return m_Geometry->communicationAreaWidth(); }
    void setCommunicationAreaWidth(int width) { m_Geometry->setCommunicationAreaWidth(width); }
    int executiveSelectorHeight() const { return ExecutiveSelectorHeight; }
    QAbstractItemModel* activeCommsFilter() const;
    QAbstractItemModel* leftPaneButtonsSorted() const;
    QAbstractItemModel* leftPaneButtonsModel() const;
    QAbstractItemModel* timelineTabsSorted() const;
    QAbstractItemModel* timelineTabsModel() const;
    QAbstractItemModel* executivesModel() const { return m_Executives->model(); }
    QAbstractItemModel* dialpadButtonsModel() const;
    QAbstractItemModel* communicationsModel() const;
    QAbstractItemModel* tabbedCommunicationsModel() const;
    QObject* callSettingsToolbarHelperObject() const;
    QObject* commsSessionUiHelper() const;
    QObject* configXml() const;
    QObject* settingsModel() const { return m_SettingsModel.data(); }
    QObject* ostrelUrlLoader() const;
    bool isOstrelEnabled() const { return m_Ostrel->isEnabled(); }
    QString webCachePath() const;
    QString formCommunicationTitleChangeProperty() const { return QString(); }
    QDateTime chatHistoryLastUpdated() const;
    // The advanced presence dialog and its recent numbers (kept by PresenceDialogs).
    bool showNordicPresenceDialog() const { return m_PresenceDialogs->isAdvancedShown(); }
    void setShowNordicPresenceDialog(bool show) { m_PresenceDialogs->setAdvancedShown(show); }
    QAbstractItemModel* recentNumbersModel() const { return m_PresenceDialogs->recentNumbers(); }
    QString displayName() const;
    BlfWindow* blfWindow() const { return m_BlfWindowHolder->window(); }

    QString activeView() const { return m_Views->activeView(); }
    QDateTime activeViewChangedTime() const { return m_Views->changedTime(); }
    QString searchText() const { return m_SearchField->text(); }
    Utils::Search::SearchManager* searchManager() const { return m_ContactSearch->searchManager(); }
    const QTimer* searchTextChangedDelay() const { return m_SearchField->delay(); }
    Models::ErrorInfoModel* errorInfoModel() const { return m_LeftPane->errors(); }
    Utils::BadgeHandler* badgeHandler() const { return m_BadgeHandler; }
    Zelcor::Models::Timeline* getTimeline() const { return m_History->timeline(); }
    Utils::CallSettingsToolbarHelper* getCallSettingsToolbarHelper() const { return m_CallSettingsToolbarHelper; }
    Utils::MenuBarHandler* getMenuBarHandler() const { return m_MenuBarHandler; }
    Utils::MenuHandler* getMenuHandler() const override { return m_MenuHandler; }
    // The contacts selected in the window's lists, as one action source.
    Zelcor::Actions::ContactSourceComposite* getContactSourceComposite() const override;
    QWindow* mainWindowHandle() override { return this; }
    bool needsToMinimize() const { return m_AutoMinimize->needsToMinimize(); }
    void setNeedsToMinimize(bool needsToMinimize) { m_AutoMinimize->setNeedsToMinimize(needsToMinimize); }
    int defaultCallAction() const { return m_DefaultCallAction; }
    QVariant voiceMessages() const { return m_VoiceMessages; }
    QVariant videoMessages() const { return m_VideoMessages; }

    QString getHelpContext() override;

    Q_INVOKABLE QObject* getWebButtonHandler(int index) const;
    Q_INVOKABLE QObject* getWebButtonUiHelper(int index) const;
    Q_INVOKABLE void searchTextChanged(const QString& text, bool clearSelection = true);
    Q_INVOKABLE void triggerDefaultAction(const QString& text = QString(), bool fromSearchField = false);
    Q_INVOKABLE void moveSelection(bool up, bool contact = true, bool timeline = false)
    {
        m_Selections->moveSelection(up, contact, timeline);
    }
    Q_INVOKABLE void selectFirst(bool contact = true, bool timeline = false)
    {
        m_Selections->selectFirst(contact, timeline);
    }
    // Backspace edits text next to the list; only Delete removes.
    Q_INVOKABLE void triggerDeleteAction(int key)
    {
        if (key == Qt::Key_Delete)
            removeContactsTriggered();
    }
    // The contact card over a hovered row (kept by ContactHoverCard).
    Q_INVOKABLE void showContactMouseOver(const QVariant& item) { m_HoverCard->show(item); }
    void hideContactMouseOver() override { m_HoverCard->hideSoon(); }
    Q_INVOKABLE void setDialpadLastDialedNumber(const QString& number) { m_AddressDialer->setDialpadNumber(number); }
    // The size limits and the screen (kept by WindowGeometry).
    Q_INVOKABLE static int getImageWidth(const QString& imagePath) { return WindowGeometry::imageWidth(imagePath); }
    Q_INVOKABLE void ensureWindowFitsScreen(QSize newSize) { m_Geometry->ensureWindowFitsScreen(newSize); }
    Q_INVOKABLE QSize getScreenSize() const { return m_Geometry->screenSize(); }
    Q_INVOKABLE QSize getUsableScreenSize() const { return m_Geometry->usableScreenSize(); }
    Q_INVOKABLE qlonglong getCurrentScreen() const { return m_Geometry->currentScreen(); }
    Q_INVOKABLE int getMinimumHeight() const { return m_Geometry->minimumHeight(); }
    // The application's actions menu at a point of the scene (main_window_actions_menu.cpp).
    Q_INVOKABLE void showActionsMenu(int x, int y);
    // The popups of a call's More and transfer buttons (main_window_call_popups.cpp); the forms
    // with a window show them in that window.
    QObject* callMenuHandler() const;
    Q_INVOKABLE void showCallMoreMenu(QObject* session);
    Q_INVOKABLE void showCallTransferMenu(QObject* session);
    void showCallMoreMenu(Zelcor::Controllers::CommunicationSession* session, Window* shownIn);
    void showCallTransferMenu(Zelcor::Controllers::CommunicationSession* session, Window* shownIn);

signals:
    void keloLinkClicked(const QString& link);
    void timelineFilterFlagChanged();
    void myRoomReadyChanged();
    void enterpriseSearchingChanged();
    void isSearchViewChanged();
    void startMyRoom(const QString& chat);
    void isPresenceSearchChanged();
    void fetchCallLogs();
    void xmppConnectStateChanged();
    void xmppRosterReceivedChanged();
    void offlineModeChanged();
    void showOfflineContactsChanged();
    void hasGroupsChanged();
    void dialpadText(const QString& text);
    void checkVoiceMails();
    void primarySortFieldChanged();
    void selectActiveSession();
    void showSessionDebugWindow();
    void executiveCallContactChanged();
    void changeAvatar();
    void formCommunicationTitleChangePropertyChanged();
    // One signal: the shorter forms reach the same listeners.
    void openSettingsPage(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section = Utils::Settings::SettingsSectionType::Invalid,
        Utils::Settings::SettingsItemTextId::Value item = Utils::Settings::SettingsItemTextId::Invalid);
    void leftAreaWidthChanged(int width);
    void communicationAreaWidthChanged(int width);
    void ostrelEnabledChanged();
    void showCallDebugInfoWindow();
    void showLMSessionDebugWindow();
    void chatHistoryLastUpdatedChanged();
    void showNordicPresenceDialogChanged(bool show);
    void recentNumbersModelChanged();

public slots:
    // View switching: each writes the scene's view and records the left-pane button (ViewSwitcher).
    void showContactList() override { m_Views->show(ViewSwitcher::Contacts); }
    void showRoomsList() { m_Views->show(ViewSwitcher::Rooms); }
    void showCallHistory();
    void showChatHistory();
    void showDialpad() { m_Views->show(ViewSwitcher::Dialpad); }
    void showEnterpriseDirectory() { m_Views->show(ViewSwitcher::Directory); }
    void showWebLinks(int index) { m_Views->show(ViewSwitcher::WebButton, index); }
    void showOstrel() override { m_Views->show(ViewSwitcher::Ostrel); }
    void showSettings() { m_Views->show(ViewSwitcher::Settings); }
    void showEmojiPicker() { }

    // The "New..." tab in one of its modes (main_window_creation.cpp); openNewTab starts a chat
    // where chats with several people are offered, else a contact.
    void openNewTab();
    void onNewContactTriggered();
    void onNewGroupTriggered();
    void onNewMyRoomInvitationTriggered();
    void activeViewChanged(const QString& view);

    bool setAlwaysOnTop(bool onTop) override;
    void setAlwaysOnTop() { setAlwaysOnTop(true); }
    void setTimelineFilter(int type);
    void setOstrelEnabled(bool enabled) override { m_Ostrel->setEnabled(enabled); }
    // The contact lists' order and offline filter (kept by ContactOrder).
    void showOfflineContactsTriggered(bool checked) { m_ContactOrder->setShowOfflineContacts(checked); }
    void contactSortByFirstNameTriggered() { m_ContactOrder->setPrimarySortField(false, activeView()); }
    void contactSortByLastNameTriggered() { m_ContactOrder->setPrimarySortField(true, activeView()); }
    void clearSearchField();

    void cbSessionClosed();
    // The automatic minimising after a call placed from another program (kept by AutoMinimize).
    void disableAutoMinimize() override { m_AutoMinimize->disable(); }
    void activeCallsCountChanged();
    void handleAboutToMakeLyncCall(const QString& jid) { m_AutoMinimize->aboutToCallFromOutside(jid); }
    void handleChatChangedActivityToDisableMinimize(const QString& jid) { m_AutoMinimize->chatChanged(jid); }
    void onHandleCallAddedToDisableMinimize(const QString& jid) { m_AutoMinimize->callAdded(jid); }
    void windowAlwaysOnTopChanged(bool onTop);
    void windowFullScreenChanged();
    void handleBackgroundActivation();

    // Called by the application.
    void preferencesChanged();
    void onFuriganaSelectedChanged() { m_ContactOrder->furiganaSelectedChanged(); }
    // A dialling shortcut of another program: calls the address, after the user's confirmation
    // when the core library asks for one. The window takes every address, also one it then
    // refuses as not callable: the core library hands it to no one else.
    void onShortcutCallTriggered(const QString& addr, bool& accepted, bool confirmationRequired)
    {
        accepted = true;
        m_AddressDialer->callShortcutAddress(addr, confirmationRequired);
    }
    void onShortcutCallTriggeredDelayed(const QString& addr) { m_AddressDialer->callAddress(addr); }
    void testCallTriggered() { m_AddressDialer->callTestNumber(); }
    void customOstrelUrlClicked(const QString& url) { m_Ostrel->followCommandLink(url); }
    // The team telephony (busy-lamp) window (kept by BlfWindowHolder).
    void createBlfWindow(bool blfAvailable) { m_BlfWindowHolder->create(blfAvailable); }
    void showBlfWindow() { m_BlfWindowHolder->show(); }
    // The chat session offers presence rules: the availability menu gets its entry for them.
    void presenceRulesEnabled() { m_PresenceDialogs->addPresenceRulesEntry(); }
    void openPresenceRules();
    void openCallCenterQueuesSettings();
    void myRoomReady();
    void onMessages(const QVariant& voice, const QVariant& video);
    void setDefaultCallAction(int actionId);
    void setDefaultAction(int actionId);

    // Search field and lists (main_window_search.cpp).
    void setSearchFieldFocused();
    void roomsSelectionChanged(int) { m_Selections->roomSelected(); }

    // Contacts and groups of the selection (kept by ContactOperations).
    void removeContactsTriggered() { m_ContactOperations->removeSelectedContacts(); }
    void addContactsToGroupTriggered(int groupId) { m_ContactOperations->addSelectionToGroup(groupId); }
    void removeContactsFromGroupTriggered(int groupId) { m_ContactOperations->removeSelectionFromGroup(groupId); }

    // Voicemail deletion and the history's tabs (kept by HistorySection).
    void deleteVoiceMails() { m_History->deleteSelectedVoiceMails(); }
    void deleteVoicemailsConfirmed();
    void handleVoicemailDeleteKeyAction(int key)
    {
        if (key == Qt::Key_Delete)
            deleteVoiceMails();
    }
    void setFilterForTimelineTab(int index);
    void clearAndFetchRooms();

    // My Room, the guest link and the own card (MyRoomEntries), and executive calls (ExecutiveCalls).
    void emitStartMyRoom() { emit startMyRoom(QString()); }
    QString getMyRoomToolTip();
    void copyGuestLink() { m_MyRoomEntries->copyGuestLink(); }
    void emailGuestLink() { m_MyRoomEntries->emailGuestLink(); }
    void getInvitation() { m_MyRoomEntries->getInvitation(); }
    void resetGuestLink() { m_MyRoomEntries->resetGuestLink(); }
    void showOwnContactCard();
    void callAsExecutiveMenuTriggered(Utils::Menu::MenuItem* item) { m_Executives->chooseByMenuItem(item); }

    // The own contact's photo back to the default (main_window_menu_handler.cpp).
    void clearAvatar();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The close button never closes the main window: it hides (or minimises) it.
    bool canClose() override;
    QSize minimumWindowSize() override { return minimumSize(); }
    QSize maximumWindowSize() override { return m_Geometry->maximumSize(tabbedCommunicationsModel()); }

private slots:
    void onXmppConnectStateChanged() { m_Chat->update(); }
    void onCallSettingsServicesReady();
    void onCallContactSynchronized(Zelcor::Contacts::IContact* contact);
    void onOpenLinkInTab(const QString& url);
    void onOpenAdvancedPresenceDialog() { m_PresenceDialogs->openAdvanced(); }
    void onPresenceOnDemandFeatureEnabled(Zelcor::Presence::PresenceOnDemandHandler* handler)
    {
        m_ContactSearch->addPresenceOnDemand(handler);
    }
    // The lists' selection changes come through the window, which the scene's lists report to.
    void activeCommsSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
    {
        m_Selections->communicationsChanged(selected, deselected);
    }
    void activeMeetingsSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
    {
        m_Selections->meetingsChanged(selected, deselected);
    }
    void contactSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
    {
        m_Selections->contactsChanged(selected, deselected);
    }
    void timelineSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
    {
        m_Selections->historyChanged(selected, deselected);
    }
    void commActionTriggered(Zelcor::Actions::ActionData& data);
    void searchTextChangedDelayed();
    void deleteVoicemailsFailed() { m_History->showDeleteFailed(); }
    void settingVoicemailsReadStatusFailed() { m_History->showReadStateFailed(); }

private:
    // Connect the menus' and the session's signals to the window's slots.
    friend class MenuConnections;
    friend class SessionConnections;

    // Construction, in the order the constructor runs it.
    void createCallSettingsToolbarHelper();
    void createWebButtons();
    void createActiveCommsModels();
    void createContactModels();
    void createActionSources();
    void createSearchManager();
    void createTimeline();
    void createLeftPane();
    // The popup menus and what their requests reach (main_window_menu_handler.cpp).
    void createMenuHandler(
        Providers::MenuActionProvider* menuActions, Utils::ChatRoomActions* chatRoomActions, bool alwaysOnTop);
    // Binds the menu handler's requests to the window's operations, once.
    void connectMenuHandler();
    void createMenuBar();
    void createOstrelLoader();
    void addDebugShortcuts();

    int rowOfSession(const Zelcor::Controllers::CommunicationSession* session) const;
    // Runs show, whose popup opens in shownIn rather than here.
    void showIn(Window* shownIn, const std::function<void()>& show);
    bool invokeSceneFunction(const char* name);
    Zelcor::Sessions::SessionManagerBase* session() const;
    const Zelcor::Configuration::Config* clientConfig() const;
    bool configFlag(int id) const;
    bool sessionConfigFlag(int id) const;

    ViewSwitcher* m_Views = nullptr;
    Providers::Factory* m_ProvidersFactory = nullptr;
    QPointer<Utils::CommunicationsWindowManager> m_CommsWindowManager;
    Utils::ContactSelectionHandler* m_ContactSelectionHandler = nullptr;
    Zelcor::Actions::Provider* m_StatusBarActionsProvider = nullptr;
    Zelcor::Client* m_Client = nullptr;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    SearchField* m_SearchField = nullptr;
    bool m_MyRoomReady = false;
    // The active communications and the meetings, each with its selection.
    ActiveCommsLists* m_ActiveComms = nullptr;
    // The timeline, its tabs, filter, list and selection.
    HistorySection* m_History = nullptr;
    ChatState* m_Chat = nullptr;
    // The view buttons and the error banners above them.
    LeftPane* m_LeftPane = nullptr;
    ExecutiveCalls* m_Executives = nullptr;
    // The engine owns the handler once the scene's image provider: it may go first.
    Utils::BadgeHandler* m_BadgeHandler = nullptr;
    QPointer<Zelcor::Models::ChatRoomsFilter> m_ChatRoomsFilter;
    Models::DialpadButtonsModel* m_DialpadButtonsModel = nullptr;
    // The contact hover card; the application may close its windows before this one goes.
    ContactHoverCard* m_HoverCard = nullptr;
    // How the lists' selections go together, and the action sources they feed.
    ListSelections* m_Selections = nullptr;
    Utils::CallSettingsToolbarHelper* m_CallSettingsToolbarHelper = nullptr;
    Utils::MenuBarHandler* m_MenuBarHandler = nullptr;
    Utils::MenuHandler* m_MenuHandler = nullptr;
    MyRoomEntries* m_MyRoomEntries = nullptr;
    ContactSearch* m_ContactSearch = nullptr;
    ContactOperations* m_ContactOperations = nullptr;
    ContactOrder* m_ContactOrder = nullptr;
    // The team telephony window comes when busy lamps do; until then it is null and every user checks.
    BlfWindowHolder* m_BlfWindowHolder = nullptr;
    AddressDialer* m_AddressDialer = nullptr;
    WebButtons* m_WebButtons = nullptr;
    QPointer<QObject> m_SettingsModel;
    QPointer<Providers::MenuActionProvider> m_MenuActionProvider;
    // The Ostrel view: its loader, its switch and its page's command links.
    OstrelSection* m_Ostrel = nullptr;
    WindowGeometry* m_Geometry = nullptr;
    AutoMinimize* m_AutoMinimize = nullptr;
    PresenceDialogs* m_PresenceDialogs = nullptr;

    QVariant m_VoiceMessages;
    QVariant m_VideoMessages;
    int m_DefaultCallAction = 0;
    bool m_BlfWindowRequested = false;
};

} // namespace QML
