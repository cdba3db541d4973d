#pragma once
// The UI side of one communication session: a tab that shows either in a communications area or
// in a window of its own, the object every QML document of the session sees as
// "commsSessionUiData". It holds the session's action providers and helpers and the state of the
// panes of the session's UI. The communications window manager makes one per session and deletes
// it when the session goes.

#include "Utils/CommsWindow/comms_ui_defs.h"
#include "Utils/CommsWindow/tab_data.h"
#include "Utils/contact_search_models.h"
#include "orsk/error_type.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/share_handler.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"

namespace Dialogs {
class MessageWindow;
}
class QMenu;

namespace QML {
class CallDebugWindow;
class ContactMouseOver;
class LiveMeetingDebugWindow;
class OrskShareSelector;
class ShareControlPanel;
} // namespace QML
namespace Providers {
class ConfigXML;
class Factory;
} // namespace Providers
namespace Zelcor {
namespace Actions {
class Provider;
} // namespace Actions
namespace Models {
class CommsSessionParticipants;
class CommsSessionParticipantsSort;
class GroupedParticipants;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {
class JsonBuilder;
}
namespace Webcollab {
class WebcollabControllerNew;
class WebcollabNew;
} // namespace Webcollab
} // namespace Zelcor

namespace Utils {

namespace Actions {
class CommunicationsWindowMenuActions;
class ParticipantMenuActions;
} // namespace Actions
namespace Menu {
class MenuModel;
}
class MenuBarHandler;
class OstrelUrlLoader;
class ParticipantSelectionHandler;
class ContactCardData;
class TextFieldActionsHandler;
class TextSelectionHelper;
class SpellCheckerHighlighter;

class CommunicationSessionUiData : public TabData
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ sessionObject CONSTANT)
    Q_PROPERTY(QAbstractItemModel* actionsProvider READ actionsProviderModel CONSTANT)
    Q_PROPERTY(QObject* attendedCallActionsProvider READ attendedCallActionsProviderObject CONSTANT)
    Q_PROPERTY(QObject* configXML READ configXmlObject CONSTANT)
    Q_PROPERTY(QObject* historyLinksModel READ historyLinksModel NOTIFY historyLinksModelChanged)
    // The session's chat messages sorted by time, for the chat view.
    Q_PROPERTY(QAbstractItemModel* messageModel READ sortedMessageModel NOTIFY messageModelChanged)
    Q_PROPERTY(QObject* profilePictureHelper READ profilePictureHelper CONSTANT)
    Q_PROPERTY(QObject* mediaAudioHelper READ mediaAudioHelper CONSTANT)
    Q_PROPERTY(QObject* textSelectionHelper READ textSelectionHelperObject CONSTANT)
    Q_PROPERTY(QObject* spellCheckerHighlighter READ spellCheckerHighlighterObject CONSTANT)
    Q_PROPERTY(QObject* commsSessionUiHelper READ commsSessionUiHelper CONSTANT)
    Q_PROPERTY(QObject* ostrelUrlLoader READ ostrelUrlLoaderObject CONSTANT)
    Q_PROPERTY(int rightPaneWidth READ rightPaneWidth WRITE setRightPaneWidth NOTIFY rightPaneWidthChanged)
    Q_PROPERTY(bool infoPaneVisible READ infoPaneVisible WRITE setInfoPaneVisible NOTIFY infoPaneVisibleChanged)
    Q_PROPERTY(bool ostrelEnabled READ ostrelEnabled NOTIFY ostrelEnabledChanged)
    Q_PROPERTY(bool ostrelVisible READ ostrelVisible WRITE setOstrelVisible NOTIFY ostrelVisibleChanged)
    Q_PROPERTY(bool showOwnVideo READ showOwnVideo WRITE setShowOwnVideo NOTIFY showOwnVideoChanged)
    Q_PROPERTY(bool previewing READ previewing WRITE setPreviewing NOTIFY previewingChanged)
    Q_PROPERTY(bool addParticipantsVisible READ addParticipantsVisible WRITE setAddParticipantsVisible NOTIFY
            addParticipantsVisibleChanged)
    Q_PROPERTY(bool callTransferVisible READ callTransferVisible WRITE setCallTransferVisible NOTIFY
            callTransferVisibleChanged)
    Q_PROPERTY(bool callParkVisible READ callParkVisible WRITE setCallParkVisible NOTIFY callParkVisibleChanged)
    Q_PROPERTY(bool callTransferButtonVisible READ callTransferButtonVisible NOTIFY callTransferButtonVisibleChanged)
    Q_PROPERTY(bool uiVisible READ uiVisible WRITE setUiVisible NOTIFY uiVisibleChanged)
    Q_PROPERTY(bool dialpadVisible READ dialpadVisible WRITE setDialpadVisible NOTIFY dialpadVisibleChanged)
    Q_PROPERTY(
        bool shareDialogVisible READ shareDialogVisible WRITE setShareDialogVisible NOTIFY shareDialogVisibleChanged)
    Q_PROPERTY(Utils::CommsUIDefs::CommsUIState commsUIState READ commsUIState WRITE setCommsUIState NOTIFY
            commsUIStateChanged)
    Q_PROPERTY(int searchDelay READ searchDelay CONSTANT)
    // The document that tells the contextual page what the session is about.
    Q_PROPERTY(QString contextualJson READ getContextualJson NOTIFY contextualJsonChanged)
    // ---- participants (communication_session_ui_data_participants.cpp)
    Q_PROPERTY(QAbstractItemModel* participants READ participantsModel NOTIFY participantsChanged)
    Q_PROPERTY(QAbstractItemModel* groupedParticipants READ groupedParticipantsModel NOTIFY groupedParticipantsChanged)
    Q_PROPERTY(QObject* participantSelectionHandler READ participantSelectionHandlerObject CONSTANT)
    Q_PROPERTY(QAbstractItemModel* participantsSortedNoGroup READ participantsSortedNoGroup NOTIFY
            participantsSortedNoGroupChanged)
    Q_PROPERTY(QObject* participantActions READ participantActionsObject CONSTANT)
    // ---- in-session contact search (communication_session_ui_data_search.cpp)
    Q_PROPERTY(QAbstractItemModel* contactModel READ contactModel NOTIFY contactModelChanged)
    Q_PROPERTY(QObject* selectionHandler READ selectionHandlerObject NOTIFY selectionHandlerChanged)
    // ---- moderated room approval (communication_session_ui_data_room_approval.cpp)
    Q_PROPERTY(Zelcor::Controllers::RoomApprovalState::State roomApprovalState READ roomApprovalState WRITE
            setRoomApprovalStateProperty NOTIFY roomApprovalStateChanged)
    // Tab title, icon and contact card.
    Q_PROPERTY(QObject* contactCardData READ contactCardDataObject CONSTANT)
    Q_PROPERTY(QString contactCardName READ contactCardName CONSTANT)
    // Call panes and call menu.
    Q_PROPERTY(QString sovraMeError READ sovraMeError NOTIFY sovraMeErrorChanged)
    // Why the user's share failed or is about to end; empty while nothing is wrong.
    Q_PROPERTY(QString orskError READ orskError NOTIFY orskErrorChanged)
    // The menu bar of the window that shows the session.
    Q_PROPERTY(QObject* menuBarHandler READ menuBarHandlerObject CONSTANT)
public:
    // How long the in-session contact search waits after the last key.
    static constexpr int SearchDelayMs = 1000;
    static constexpr int DefaultRightPaneWidth = 248;

    explicit CommunicationSessionUiData(Zelcor::Controllers::CommunicationSession* session = nullptr,
        Providers::Factory* factory = nullptr, Zelcor::Sessions::SessionManagerBase* sessionManager = nullptr,
        QObject* myRoomInvitationMenuModel = nullptr, QObject* parent = nullptr);
    ~CommunicationSessionUiData() override;

    // The session while it is alive, else null.
    Zelcor::Controllers::CommunicationSession* getSession() const { return m_Session.data(); }
    Zelcor::Actions::Provider* getActionsProvider() const { return m_ActionsProvider; }
    Zelcor::Actions::Provider* getContactActionsProvider() const { return m_ContactActionsProvider; }
    Zelcor::Actions::Provider* getAttendedCallActionsProvider() const { return m_AttendedCallActionsProvider; }
    TextFieldActionsHandler* getTextFieldActionsHandler() const { return m_TextFieldActionsHandler; }
    OstrelUrlLoader* getOstrelUrlLoader() const { return m_OstrelUrlLoader; }
    QObject* getMyRoomInvitationMenuModel() const { return m_MyRoomInvitationMenuModel.data(); }
    // The actions that act on the session (end, hold, transfer, ...); null without a session manager.
    Actions::CommunicationsWindowMenuActions* getMenuActions() const { return m_MenuActions; }
    MenuBarHandler* getMenuBarHandler() const { return m_MenuBarHandler; }
    // The hover card over the session's participants; null without a provider factory.
    // The participant hover card, made on first use (null without a provider factory).
    QML::ContactMouseOver* getContactMouseOver();
    // Hides the participant hover card unless the pointer is on it.
    Q_INVOKABLE void hideParticipantMouseOver();
    // Takes the session call's video off the items that showed it (the UI that showed them goes).
    void releaseVideoItems();

    QString getIconPath() const override;
    void connectWindowSpecificSignals(QML::Window* window, bool ownWindow) override;
    void disconnectWindowSpecificSignals() override;

    // ---- tab title, icon and contact card (communication_session_ui_data_title.cpp)
    ContactCardData* getContactCardData() const { return m_ContactCardData; }
    // The contact card's mode (0: no card); the window's help context tells the card's modes apart.
    int getContactCardMode() const;
    QString contactCardName() const;

    // ---- call panes and call menu (communication_session_ui_data_call.cpp)
    // A call of the session started or was answered: its actions follow it from now on.
    bool activateCall();
    // The menu action of that CommunicationsWindowMenuActions::ActionType; null without one, and
    // for the record start while the recording entries live in their sub-menu.
    Q_INVOKABLE QObject* getCallMenuAction(int actionId) const;
    // The picture of a recording entry as the call's recording state stands; empty for others.
    Q_INVOKABLE QString getCallActionIcon(QObject* action) const;
    // The entries under a call menu entry: the other communications to transfer to or conference
    // with (led by the "new" entry), or the recording entries; empty for the rest.
    Q_INVOKABLE QList<QObject*> getCallSubMenu(int actionId) const;
    // Adds the party to the call: by contact id, or by address when the id is -1.
    Q_INVOKABLE void addParticipant(const QString& uri, int contactId);
    Q_INVOKABLE void closeContactList();
    // The session's participant hover card; it stays open while the mouse is over it.
    QString sovraMeError() const;
    // ---- share errors and notices (communication_session_ui_data_share_notices.cpp)
    QString orskError() const { return m_OrskError; }

    // ---- close and quit confirmation (communication_session_ui_data_close.cpp)
    // True when the session's UI may close without asking (see the rules in the source).
    bool canCloseWithoutConfirmation() const;
    bool isGroupOrRoomOwner() const;
    bool isShareInProgress() const;
    // The call runs through the user's phone (call kinds 2 and 5).
    bool isCallOfKind2Or5() const;
    QString getCloseConfirmationText(bool liveMeeting, bool owner) const;
    // Opens the confirmation, or raises the open one; `quit`: confirming quits the application.
    void openCloseConfirmation(bool owner, bool quit);
    // True in the live-meeting variant while an update is available: closing then waits for it.
    bool checkLiveMeetingUpdate() const;
    bool isAlwaysOnTop() const;

    Q_INVOKABLE QString getChatMessageInputText() const { return m_ChatMessageInputText; }
    Q_INVOKABLE void setChatMessageInputText(const QString& text) { m_ChatMessageInputText = text; }

    QObject* historyLinksModel() const { return m_HistoryLinksModel.data(); }
    // Takes the chat's message model (as its child) and shows it sorted; a new one replaces it.
    void setMessageModel(Models::Chat::MessageModel* model);
    Models::Chat::MessageModel* getMessageModel() const { return m_MessageModel; }
    QAbstractItemModel* sortedMessageModel() const;
    void setHistoryLinksModel(QObject* model);
    int rightPaneWidth() const { return m_RightPaneWidth; }
    void setRightPaneWidth(int width);
    bool infoPaneVisible() const { return m_InfoPaneVisible; }
    void setInfoPaneVisible(bool visible);
    bool ostrelEnabled() const { return m_OstrelEnabled; }
    bool ostrelVisible() const { return m_OstrelVisible; }
    bool showOwnVideo() const { return m_ShowOwnVideo; }
    void setShowOwnVideo(bool show);
    bool previewing() const { return m_Previewing; }
    void setPreviewing(bool previewing);
    bool addParticipantsVisible() const { return m_AddParticipantsVisible; }
    void setAddParticipantsVisible(bool visible);
    bool callTransferVisible() const { return m_CallTransferVisible; }
    void setCallTransferVisible(bool visible);
    bool callParkVisible() const { return m_CallParkVisible; }
    void setCallParkVisible(bool visible);
    bool callTransferButtonVisible() const { return m_CallTransferButtonVisible; }
    bool uiVisible() const { return m_UiVisible; }
    void setUiVisible(bool visible);
    bool dialpadVisible() const { return m_DialpadVisible; }
    bool shareDialogVisible() const { return m_ShareDialogVisible; }
    CommsUIDefs::CommsUIState commsUIState() const { return m_CommsUIState; }
    void setCommsUIState(CommsUIDefs::CommsUIState state);
    int searchDelay() const { return SearchDelayMs; }

    // ---- the contextual page's document
    // The page loaded (notify: for the first time since its address changed): builds the
    // document once, later loads only announce it again.
    Q_INVOKABLE void initializeOstrelJson(bool notify);
    // Rebuilds the document from the session and its contacts; reload makes the page load anew.
    void ostrelJsonModified(bool reload);
    // Updates the document for a change of what runs in the session; true when it changed.
    bool updateJsonFromSessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    // A session that is neither a group nor has a contact has nothing to tell the page.
    void sessionChangedOstrelJsonNotNeeded();
    QString getContextualJson() const;
    // The group's chat room, without its domain; empty without a chat.
    QString getOstrelGroupContextId() const;

    // ---- following the session's state
    // Whether the chat's newest entry is a file transfer (a file popup rather than a chat one).
    bool shouldShowFileTransferNotification() const;
    // Whether the call goes to a conference bridge the server knows.
    Q_INVOKABLE bool isBridgeSession() const;
    Q_INVOKABLE void resetVideoRenderers();
    // The dismissal window of two steps: made once (false when one is open), then shown.
    bool createDismissedDialog(const QString& title, const QString& text);
    void handleDismissedFromSession();
    // ---- chat and files (communication_session_ui_data_chat.cpp)
    // Ties the session's chat to the tab: a room's subject names it, a one-to-one chat's answer to
    // the file check opens the file dialog, and its contact's presence is followed.
    void activateChat();
    // The URLs that may be sent, in their order: local files of an allowed type.
    QList<QUrl> acceptedFilesToTransfer(const QList<QUrl>& urls) const;
    Q_INVOKABLE void handleDroppedFiles(const QList<QUrl>& urls);
    Q_INVOKABLE void showProhibitedExtensionsClicked();
    // Where the file dialog starts.
    Q_INVOKABLE QUrl getHomePath() const;
    // The session's state changed: the message model lets its transfers go.
    void clearFileTransfers();

    // ---- participants (communication_session_ui_data_participants.cpp)
    QAbstractItemModel* participantsModel() const;
    QAbstractItemModel* groupedParticipantsModel() const;
    QAbstractItemModel* participantsSortedNoGroup() const;
    QObject* participantSelectionHandlerObject() const;
    QObject* participantActionsObject() const;
    Actions::ParticipantMenuActions* getParticipantActions() const { return m_ParticipantActions; }
    Q_INVOKABLE void showOwnParticipantPopupMenu(QPoint pos);
    Q_INVOKABLE void showOwnParticipantPopupMenu();
    Q_INVOKABLE void showParticipantPopupMenu(const QList<QObject*>& participants, QPoint pos);
    Q_INVOKABLE void showParticipantPopupMenu(const QList<QObject*>& participants);
    Q_INVOKABLE void showParticipantMouseOver(const QVariant& participant);
    Q_INVOKABLE void triggerParticipantAction(const QVariant& participant, int actionId);
    Q_INVOKABLE void triggerParticipantDefaultAction(const QVariant& participant);
    // The attended-call actions act on this number from now on.
    Q_INVOKABLE void setAttendedCallNumber(const QString& number);
    // Follows (or stops following) the presence of the session's one-to-one contact.
    void setSessionContactToPresenceController(bool add);

    // ---- in-session contact search (communication_session_ui_data_search.cpp)
    void initializeContactSearch();
    bool isContactSearchInitialized() const;
    // Filters the session's contacts at once and, after a pause, searches the directories.
    Q_INVOKABLE void searchTextChanged(const QString& text);
    QAbstractItemModel* contactModel() const;
    QObject* selectionHandlerObject() const;
    Search::SearchManager* getSearchManager() const { return m_ContactSearch.searchManager; }

    // ---- moderated room approval (communication_session_ui_data_room_approval.cpp)
    Zelcor::Controllers::RoomApprovalState::State roomApprovalState() const { return m_RoomApprovalState; }
    // The guest's answer in the approval dialog, for the room's moderator.
    Q_INVOKABLE void handleChangeRoomApprovalState(bool approved);

public slots:
    // The tab's title again, from the session's party as it is now.
    void contactNameChanged();
    // The session's party changed: its name is followed from now on.
    void contactChanged();
    void setRoomTitle();
    void onContactDisplayNameChanged();
    void setContactCardMode(Zelcor::Utils::ContactCardModes::Mode mode);
    void closeContactCard();
    void callChanged();
    // A conference control request failed (0 dismiss, 1 lock, 2 unlock, 3 mute, 4 unmute).
    void onSovraMeErrorReceived(int type);
    void quit();
    void onCloseConfirmed();
    void onCloseRejected();
    void setOstrelEnabled(bool enable);
    void setOstrelVisible(bool visible, bool modifySettings);
    void setOstrelVisible(bool visible);
    void setDialpadVisible(bool visible);
    void setShareDialogVisible(bool visible);
    void handleShareChanged(bool shareStarted);
    bool closeUi() override;
    // The call menu's entries open the matching pane of the session's UI.
    void addParticipantsTriggered();
    void transferCallTriggered();
    void callParkTriggered();
    // Asks first unless the user said not to (user setting 35), then deletes the chat history.
    void deleteChatHistory();
    void deleteChatHistoryAccepted(bool accepted, bool dontAskAgain);
    void inviteParticipantsToMyRoom();
    void onSessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void handleParticipantsChanged();
    void setHistoryAgeSelected(int age);
    void onIncomingMessage();
    void onDismissed(uint whereState, const QString& dismisserName);
    void setCallTransferButtonVisibility();
    void onVideoCallDowngraded();
    void onCommWindowActivated();
    void showLMSessionDebugWindow();
    // While the user shares, an alert waits for the share to end or for the user to look.
    void activateWindowAfterShare();
    void onShareOngoingChanged();
    void onWindowPendingActivationActivated();
    // ---- chat and files
    void sendFile();
    // ---- participants
    void primarySortFieldChanged();
    void showParticipantContactCard(Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode);
    void unmuteSelf();
    // ---- in-session contact search
    void searchTextChangedDelayed();
    void addSearchModelsToPodHandler();
    // ---- moderated room approval
    void setRoomApprovalStateProperty(Zelcor::Controllers::RoomApprovalState::State state);
    void setRoomApprovalState(const QString& roomJid, Zelcor::Controllers::RoomApprovalState::State state);
    // The media statistics window of the session's call (communication_session_ui_data_debug.cpp).
    void showCallDebugInfoWindow();
    // The share source selector and the share control panel (communication_session_ui_data_share.cpp).
    void openOrskTargetSelector();
    void closeOrskTargetSelector();
    void openShareControlPanel();
    void onShareStopped();
    void shareControlPanelClosed();
    void shareSelectorCancelled();
    void onShareDialogCancelled();
    void webcollabStateChanged();
    // ---- share errors, notices and the sharer (communication_session_ui_data_share_notices.cpp)
    void onOrskError(uint code, OrskClient::ErrorType type);
    void onShareHandlerStoppedOnError(Zelcor::Controllers::ShareHandler::Error error);
    void onShareStoppedForContentDestroyed();
    void onRoomIsClosing(uint secs);
    void setOrskError(const QString& error);
    // The share's notices reach the chat and the window is alerted; remove undoes the first.
    void addShareNotifications();
    void removeShareNotifications();
    void handleExternalShareInvitation();
    void joinExternalShareIfUiVisible();
    void onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid);

signals:
    void historyLinksModelChanged(QAbstractItemModel* model);
    void messageModelChanged(QAbstractItemModel* model);
    void rightPaneWidthChanged(int width);
    void infoPaneVisibleChanged(bool visible);
    void ostrelVisibleChanged(bool visible);
    void showOwnVideoChanged();
    void previewingChanged(bool previewing);
    void addParticipantsVisibleChanged();
    void callTransferVisibleChanged();
    void callParkVisibleChanged();
    void callTransferButtonVisibleChanged();
    void uiVisibleChanged(bool visible);
    void dialpadVisibleChanged(bool visible);
    void shareDialogVisibleChanged(bool visible);
    void dropped();
    void showAndActivateWindow(bool force);
    void showAndActivateWindow();
    void hideWindow();
    void alertWindow(int msecs);
    // Flag bits for the window that shows the session (2: the far end asks for video).
    void alertUser(int type);
    void playIncomingMessageSound(Utils::CommunicationSessionUiData* uiData);
    void shareStateChanged(bool shareOngoing);
    // The user's answer to the session's popups (emitted by their documents).
    void chatNotificationAccepted();
    void chatNotificationIgnored();
    void callNotificationAccepted();
    void callNotificationIgnored();
    void commsUIStateChanged();
    void ostrelEnabledChanged(bool enabled);
    void guestLinkReset();
    void guestLinkCopied();
    void showGuestNotificationInFullScreen();
    void contextualJsonChanged();
    // The call went from video to voice (once per session).
    void videoCallDowngraded();
    // The contextual pane must load its page again.
    void reloadComponent();
    // The contact ids of the session's participants, joined by ",", to invite to the user's own room.
    void startAndInviteToMyRoom(const QString& contactIds);
    // ---- chat and files
    void openFileSelectionDialog();
    // ---- participants and their menus
    void aboutToOpenMenu();
    void openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel);
    void aboutToOpenOwnParticipantPopupMenu();
    void participantsChanged();
    void groupedParticipantsChanged();
    void participantsSortedNoGroupChanged();
    // ---- in-session contact search
    void contactModelChanged(QAbstractItemModel* model);
    void selectionHandlerChanged();
    // ---- moderated room approval
    void roomApprovalStateChanged(Zelcor::Controllers::RoomApprovalState::State state);
    void changeRoomApprovalState(Zelcor::Controllers::RoomApprovalState::State state, bool approved);

    void sovraMeErrorChanged();
    void orskErrorChanged();
    // The display name of the participant who now shares (the jid where no name is known).
    void currentSharerChanged(const QString& sharerName);

protected:
    // A new language renames the search's own group and the directory groups.
    bool event(QEvent* event) override;

private:
    void createMenuActionProvider();
    // The window's call debug shortcut reaches the tab it shows.
    void connectCallDebugShortcut(QML::Window* window);
    // The share windows go with the session's UI; the panel's going then stops nothing.
    void closeShareWindows();
    // The session's web collaboration (a WebcollabNew); null without one.
    Zelcor::Webcollab::WebcollabNew* webcollab() const;
    // Follows the session's web collaboration, or its external one, whenever the session gets one.
    void connectWebcollabSignals();
    void onWebcollabShareStopped();
    // The first steps of a state change: the title, the chat's model, the share's notices.
    void followSessionState(Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState);
    void createContactActionsProvider();
    void createAttendedCallActionsProvider();
    void createOstrelUrlLoader();
    void createMenuActionsAndHandler();
    void createContactCardData();
    void createMenuBarHandler();
    void createContactMouseOver();
    QObject* menuBarHandlerObject() const;
    void connectCommSessionSignals();
    Zelcor::Contacts::IContact* ownContact() const;
    void connectSessionStateSignals();
    void connectMessageModel(Models::Chat::MessageModel* model);
    // The group's people into the document; once it reads "initial" it follows their count.
    void writeParticipants(Zelcor::Utils::JsonBuilder& json);
    // The one-to-one title: the party's name, the executive form, the transfer form.
    QString oneToOneTitle(Zelcor::Contacts::IContact* contact) const;
    // Triggers the application's Quit on the next turn of the event loop.
    static void triggerQuit();
    // Ends the chat and the share; a call through the user's phone goes on.
    void endAllButQviCall();
    void closeConfirmation();
    // Sets one of the add-participant, transfer and park panes; opening one closes the others.
    void setCallPaneVisible(bool CommunicationSessionUiData::*flag, bool visible);
    void emitCallPaneChanged(bool CommunicationSessionUiData::*flag);
    // ---- participants
    void initializeParticipantModels();
    void setParticipants(Zelcor::Models::CommsSessionParticipants* participants);
    void openParticipantMenu(QMenu* menu, QPoint pos);
    // ---- moderated room approval
    void setUpRoomApproval();

    QObject* sessionObject() const;
    QAbstractItemModel* actionsProviderModel() const;
    QObject* attendedCallActionsProviderObject() const;
    QObject* configXmlObject() const;
    QObject* profilePictureHelper() const;
    QObject* mediaAudioHelper() const;
    QObject* textSelectionHelperObject() const;
    QObject* spellCheckerHighlighterObject() const;
    QObject* commsSessionUiHelper() const;
    QObject* ostrelUrlLoaderObject() const;
    QObject* contactCardDataObject() const;

    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<QObject> m_MyRoomInvitationMenuModel;
    QPointer<Models::Chat::MessageModel> m_MessageModel;
    QPointer<Models::Chat::SortedMessageModel> m_SortedMessageModel;
    Zelcor::Actions::Provider* m_ActionsProvider = nullptr;
    Zelcor::Actions::Provider* m_AttendedCallActionsProvider = nullptr;
    Zelcor::Contacts::ContactPtr m_AttendedCallSource;
    Providers::ConfigXML* m_ConfigXML = nullptr;
    QPointer<Providers::Factory> m_ProvidersFactory;
    Zelcor::Actions::Provider* m_ContactActionsProvider = nullptr;
    TextSelectionHelper* m_TextSelectionHelper;
    SpellCheckerHighlighter* m_SpellCheckerHighlighter;
    TextFieldActionsHandler* m_TextFieldActionsHandler;
    OstrelUrlLoader* m_OstrelUrlLoader = nullptr;
    Actions::CommunicationsWindowMenuActions* m_MenuActions = nullptr;
    ContactCardData* m_ContactCardData = nullptr;
    // The contact whose name the title follows (connected once).
    QPointer<Zelcor::Contacts::IContact> m_TitleContact;
    QVariant m_SovraMeError;
    QPointer<Dialogs::MessageWindow> m_ConfirmationDialog;
    MenuBarHandler* m_MenuBarHandler = nullptr;
    CommsUIDefs::CommsUIState m_CommsUIState = CommsUIDefs::CommsNone;
    int m_RightPaneWidth = DefaultRightPaneWidth;
    bool m_InfoPaneVisible = false;
    bool m_OstrelEnabled = false;
    bool m_OstrelVisible = false;
    bool m_ShowOwnVideo = true;
    bool m_Previewing = false;
    bool m_AddParticipantsVisible = false;
    bool m_CallTransferVisible = false;
    bool m_CallParkVisible = false;
    bool m_CallTransferButtonVisible = false;
    bool m_UiVisible = false;
    bool m_DialpadVisible = false;
    bool m_ShareDialogVisible = false;
    QTimer m_SearchTextChangedDelay;
    QString m_ChatMessageInputText;
    QPointer<QObject> m_HistoryLinksModel;
    QPointer<Zelcor::Webcollab::WebcollabControllerNew> m_WebcollabController;
    QPointer<QML::OrskShareSelector> m_ShareSelectorWindow;
    QPointer<QML::ShareControlPanel> m_ShareControlPanel;
    QList<QMetaObject::Connection> m_WindowConnections;
    QVariantMap m_OstrelJsonRoot;
    QPointer<Dialogs::MessageWindow> m_DismissedDialog;
    QPointer<QML::CallDebugWindow> m_CallDebugInfoWindow;
    QPointer<QML::LiveMeetingDebugWindow> m_LMSessionDebugWindow;
    QString m_OrskError;
    QList<QMetaObject::Connection> m_OstrelJsonConnections;

    // ---- participants
    Zelcor::Models::CommsSessionParticipantsSort* m_ParticipantsSort = nullptr;
    Zelcor::Models::SelectionHandler* m_Participants = nullptr;
    Zelcor::Models::GroupedParticipants* m_GroupedParticipants = nullptr;
    Zelcor::Models::CommsSessionParticipantsSort* m_ParticipantsSortedNoGroup = nullptr;
    ParticipantSelectionHandler* m_ParticipantSelectionHandler = nullptr;
    Actions::ParticipantMenuActions* m_ParticipantActions = nullptr;
    QML::ContactMouseOver* m_ContactMouseOver = nullptr;

    // ---- in-session contact search: nothing until it is first built
    ContactSearchModels m_ContactSearch;
    QString m_SearchText;

    // ---- moderated room approval
    Zelcor::Controllers::RoomApprovalState::State m_RoomApprovalState
        = Zelcor::Controllers::RoomApprovalState::Connected;
};

} // namespace Utils
