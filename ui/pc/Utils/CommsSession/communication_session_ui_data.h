#pragma once
// The UI side of one communication session: a tab that shows either in a communications area or
// in a window of its own, the object every QML document of the session sees as
// "commsSessionUiData". It holds the session's action providers and helpers and the state of the
// panes of the session's UI. The communications window manager makes one per session and deletes
// it when the session goes.

#include "Utils/CommsSession/session_call_menu.h"
#include "Utils/CommsSession/session_call_panes.h"
#include "Utils/CommsSession/session_close_confirmation.h"
#include "Utils/CommsSession/session_contact_card.h"
#include "Utils/CommsSession/session_contact_search.h"
#include "Utils/CommsSession/session_debug_windows.h"
#include "Utils/CommsSession/session_dismissal_notice.h"
#include "Utils/CommsSession/session_ostrel_pane.h"
#include "Utils/CommsSession/session_participant_menus.h"
#include "Utils/CommsSession/session_participants.h"
#include "Utils/CommsSession/session_room_approval.h"
#include "Utils/CommsSession/session_share_notices.h"
#include "Utils/CommsSession/session_share_windows.h"
#include "Utils/CommsSession/session_title.h"
#include "Utils/CommsWindow/comms_ui_defs.h"
#include "Utils/CommsWindow/tab_data.h"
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

#include <memory>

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
class Window;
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
class MenuItem;
class MenuModel;
} // namespace Menu
class CallSettingsToolbarHelper;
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
    // The server's call classifications; null when the server offers none.
    Q_PROPERTY(QObject* callClassificationsModel READ callClassificationsModel CONSTANT)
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
    Q_PROPERTY(QAbstractItemModel* participantsSortedNoGroup READ getParticipantsSortedNoGroup NOTIFY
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
    // The sound devices and cameras of the media engine.
    Q_PROPERTY(QObject* deviceWatcher READ deviceWatcher CONSTANT)
    // Why the user's share failed or is about to end; empty while nothing is wrong.
    Q_PROPERTY(QString orskError READ orskError NOTIFY orskErrorChanged)
    // The menu bar of the window that shows the session.
    Q_PROPERTY(QObject* menuBarHandler READ menuBarHandlerObject CONSTANT)
    // The main window's My Room invitation sub-menu.
    Q_PROPERTY(QObject* myRoomInvitationMenuModel READ getMyRoomInvitationMenuModel CONSTANT)
public:
    // How long the in-session contact search waits after the last key.
    static constexpr int SearchDelayMs = SessionContactSearch::SearchDelayMs;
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
    OstrelUrlLoader* getOstrelUrlLoader() const { return m_OstrelPane->urlLoader(); }
    // The contextual web panel beside the session and its page's document.
    SessionOstrelPane* ostrelPane() const { return m_OstrelPane; }
    QObject* getMyRoomInvitationMenuModel() const { return m_MyRoomInvitationMenuModel.data(); }
    // The actions that act on the session (end, hold, transfer, ...); null without a session manager.
    Actions::CommunicationsWindowMenuActions* getMenuActions() const { return m_MenuActions; }
    MenuBarHandler* getMenuBarHandler() const { return m_MenuBarHandler; }
    // The live-meeting variant's call-settings helper (the audio-device entry of the window's
    // menu bar); null in the other variants and where the session's toolbar is switched off.
    CallSettingsToolbarHelper* getCallSettingsToolbarHelper() const { return m_CallSettingsToolbarHelper; }
    // The participant hover card, made on first use (null without a provider factory).
    QML::ContactMouseOver* getContactMouseOver() { return m_ParticipantMenus->contactMouseOver(); }
    Q_INVOKABLE void hideParticipantMouseOver() { m_ParticipantMenus->hideParticipantMouseOver(); }
    // Takes the session call's video off the items that showed it (the UI that showed them goes).
    void releaseVideoItems();

    QString getIconPath() const override;
    void connectWindowSpecificSignals(QObject* window, bool ownWindow) override;
    void disconnectWindowSpecificSignals() override;

    // ---- tab title (SessionTitle), icon and contact card (SessionContactCard)
    ContactCardData* getContactCardData() const { return m_ContactCard->data(); }
    int getContactCardMode() const { return m_ContactCard->mode(); }
    QString contactCardName() const { return m_ContactCard->contactName(); }

    // ---- call panes (SessionCallPanes) and call menu (SessionCallMenu)
    SessionCallPanes* callPanes() const { return m_CallPanes; }
    // A call of the session started or was answered: its actions follow it from now on.
    bool activateCall();
    Q_INVOKABLE QObject* getCallMenuAction(int actionId) const { return m_CallMenu->action(actionId); }
    Q_INVOKABLE QString getCallActionIcon(QObject* action) const { return m_CallMenu->actionIcon(action); }
    Q_INVOKABLE QList<QObject*> getCallSubMenu(int actionId) const { return m_CallMenu->subMenu(actionId); }
    // Adds the party to the call: by contact id, or by address when the id is -1.
    Q_INVOKABLE void addParticipant(const QString& uri, int contactId);
    Q_INVOKABLE void closeContactList() { m_CallPanes->closeContactList(); }
    QString sovraMeError() const { return m_CallPanes->sovraMeError(); }
    // ---- the share windows (SessionShareWindows) and notices (SessionShareNotices)
    SessionShareWindows* shareWindows() const { return m_ShareWindows; }
    SessionShareNotices* shareNotices() const { return m_ShareNotices; }
    QString orskError() const { return m_ShareNotices->orskError(); }

    // ---- close and quit confirmation (SessionCloseConfirmation)
    SessionCloseConfirmation* closeConfirmation() const { return m_CloseConfirmation; }
    bool canCloseWithoutConfirmation() const { return m_CloseConfirmation->canCloseWithoutConfirmation(); }
    bool isGroupOrRoomOwner() const { return m_CloseConfirmation->isGroupOrRoomOwner(); }
    bool isShareInProgress() const { return m_CloseConfirmation->isShareInProgress(); }
    bool isCallOfKind2Or5() const { return m_CloseConfirmation->isCallOfKind2Or5(); }
    QString getCloseConfirmationText(bool liveMeeting, bool owner) const
    {
        return m_CloseConfirmation->text(liveMeeting, owner);
    }
    void openCloseConfirmation(bool owner, bool quit) { m_CloseConfirmation->open(owner, quit); }
    bool checkLiveMeetingUpdate() const { return m_CloseConfirmation->checkLiveMeetingUpdate(); }
    bool isAlwaysOnTop() const { return m_CloseConfirmation->isAlwaysOnTop(); }

    Q_INVOKABLE QString getChatMessageInputText() const { return m_ChatMessageInputText; }
    // Writes to the far end of a call that has no chat yet: the chat starts on this session and
    // takes the text as its first message. False when the session has no one to chat with.
    Q_INVOKABLE bool startChatWith(const QString& text);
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
    bool ostrelEnabled() const { return m_OstrelPane->enabled(); }
    bool ostrelVisible() const { return m_OstrelPane->visible(); }
    bool showOwnVideo() const { return m_ShowOwnVideo; }
    void setShowOwnVideo(bool show);
    bool previewing() const { return m_Previewing; }
    void setPreviewing(bool previewing);
    bool addParticipantsVisible() const { return m_CallPanes->addParticipantsVisible(); }
    void setAddParticipantsVisible(bool visible) { m_CallPanes->setAddParticipantsVisible(visible); }
    bool callTransferVisible() const { return m_CallPanes->callTransferVisible(); }
    void setCallTransferVisible(bool visible) { m_CallPanes->setCallTransferVisible(visible); }
    bool callParkVisible() const { return m_CallPanes->callParkVisible(); }
    void setCallParkVisible(bool visible) { m_CallPanes->setCallParkVisible(visible); }
    bool callTransferButtonVisible() const { return m_CallPanes->callTransferButtonVisible(); }
    bool uiVisible() const { return m_UiVisible; }
    void setUiVisible(bool visible);
    bool dialpadVisible() const { return m_CallPanes->dialpadVisible(); }
    bool shareDialogVisible() const { return m_ShareWindows->shareDialogVisible(); }
    CommsUIDefs::CommsUIState commsUIState() const { return m_CommsUIState; }
    void setCommsUIState(CommsUIDefs::CommsUIState state);
    int searchDelay() const { return SearchDelayMs; }

    // ---- the contextual page's document (SessionOstrelPane)
    Q_INVOKABLE void initializeOstrelJson(bool notify) { m_OstrelPane->initializeJson(notify); }
    void ostrelJsonModified(bool reload) { m_OstrelPane->jsonModified(reload); }
    bool updateJsonFromSessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming)
    {
        return m_OstrelPane->updateFromSessionState(session, oldState, newState, incoming);
    }
    void sessionChangedOstrelJsonNotNeeded() { m_OstrelPane->releaseJson(); }
    QString getContextualJson() const { return m_OstrelPane->contextualJson(); }
    QString getOstrelGroupContextId() const { return m_OstrelPane->groupContextId(); }

    // ---- following the session's state
    // Whether the chat's newest entry is a file transfer (a file popup rather than a chat one).
    bool shouldShowFileTransferNotification() const;
    // Whether the call goes to a conference bridge the server knows.
    Q_INVOKABLE bool isBridgeSession() const;
    Q_INVOKABLE void resetVideoRenderers();
    // The dismissal notice (SessionDismissalNotice).
    bool createDismissedDialog(const QString& title, const QString& text)
    {
        return m_DismissalNotice->createDismissedDialog(title, text);
    }
    void handleDismissedFromSession() { m_DismissalNotice->handleDismissedFromSession(); }
    // ---- chat and files (communication_session_ui_data_chat.cpp)
    // Ties the session's chat to the tab: a room's subject names it, a one-to-one chat's answer to
    // the file check opens the file dialog, and its contact's presence is followed.
    void activateChat();
    // The URLs that may be sent, in their order: local files of an allowed type.
    QList<QUrl> acceptedFilesToTransfer(const QList<QUrl>& urls) const;
    Q_INVOKABLE void handleDroppedFiles(const QList<QUrl>& urls);
    Q_INVOKABLE void showProhibitedExtensionsClicked();
    // Where the file dialog starts (Utils::ChooserFolder): the last folder sent from, the
    // documents or the home folder, never the program's data folder.
    Q_INVOKABLE QUrl getHomePath() const;
    // The folder the user chose files from, for the next file dialog.
    Q_INVOKABLE void rememberSendFileFolder(const QUrl& folder);
    // The session's state changed: the message model lets its transfers go.
    void clearFileTransfers();

    // ---- participants (models: SessionParticipants; menus and hover card: SessionParticipantMenus)
    SessionParticipants* sessionParticipants() const { return m_SessionParticipants; }
    QAbstractItemModel* participantsModel() const { return m_SessionParticipants->participantsModel(); }
    QAbstractItemModel* groupedParticipantsModel() const { return m_SessionParticipants->groupedParticipantsModel(); }
    QAbstractItemModel* getParticipantsSortedNoGroup() const
    {
        return m_SessionParticipants->participantsSortedNoGroup();
    }
    QObject* participantSelectionHandlerObject() const;
    QObject* participantActionsObject() const;
    Actions::ParticipantMenuActions* getParticipantActions() const { return m_SessionParticipants->actions(); }
    Q_INVOKABLE void showOwnParticipantPopupMenu(QPoint pos) { m_ParticipantMenus->showOwnParticipantPopupMenu(pos); }
    Q_INVOKABLE void showOwnParticipantPopupMenu() { showOwnParticipantPopupMenu(QPoint()); }
    Q_INVOKABLE void showParticipantPopupMenu(const QList<QObject*>& participants, QPoint pos)
    {
        m_ParticipantMenus->showParticipantPopupMenu(participants, pos);
    }
    Q_INVOKABLE void showParticipantPopupMenu(const QList<QObject*>& participants)
    {
        showParticipantPopupMenu(participants, QPoint());
    }
    Q_INVOKABLE void showParticipantMouseOver(const QVariant& participant)
    {
        m_ParticipantMenus->showParticipantMouseOver(participant);
    }
    Q_INVOKABLE void triggerParticipantAction(const QVariant& participant, int actionId);
    Q_INVOKABLE void triggerParticipantDefaultAction(const QVariant& participant);
    // The attended-call actions act on this number from now on.
    Q_INVOKABLE void setAttendedCallNumber(const QString& number);
    // Follows (or stops following) the presence of the session's one-to-one contact.
    void setSessionContactToPresenceController(bool add)
    {
        m_SessionParticipants->setSessionContactToPresenceController(add);
    }

    // ---- in-session contact search (SessionContactSearch)
    SessionContactSearch* contactSearch() const { return m_ContactSearch; }
    void initializeContactSearch() { m_ContactSearch->initialize(); }
    bool isContactSearchInitialized() const { return m_ContactSearch->isInitialized(); }
    Q_INVOKABLE void searchTextChanged(const QString& text) { m_ContactSearch->searchTextChanged(text); }
    QAbstractItemModel* contactModel() const { return m_ContactSearch->contactModel(); }
    QObject* selectionHandlerObject() const { return m_ContactSearch->selectionHandler(); }
    Search::SearchManager* getSearchManager() const { return m_ContactSearch->searchManager(); }

    // ---- moderated room approval (SessionRoomApproval)
    Zelcor::Controllers::RoomApprovalState::State roomApprovalState() const { return m_RoomApproval->state(); }
    // The guest's answer in the approval dialog, for the room's moderator.
    Q_INVOKABLE void handleChangeRoomApprovalState(bool approved);

public slots:
    // The tab's title again, from the session's party as it is now.
    void contactNameChanged() { m_Title->contactNameChanged(); }
    // The session's party changed: its name is followed from now on.
    void contactChanged();
    void setRoomTitle() { m_Title->setRoomTitle(); }
    void onContactDisplayNameChanged() { m_Title->setRoomTitle(); }
    void setContactCardMode(Zelcor::Utils::ContactCardModes::Mode mode) { m_ContactCard->setMode(mode); }
    void closeContactCard() { m_ContactCard->close(); }
    void callChanged();
    // A conference control request failed (0 dismiss, 1 lock, 2 unlock, 3 mute, 4 unmute).
    void onSovraMeErrorReceived(int type) { m_CallPanes->onSovraMeErrorReceived(type); }
    void quit() { m_CloseConfirmation->quit(); }
    void onCloseConfirmed() { m_CloseConfirmation->onConfirmed(); }
    void onCloseRejected() { m_CloseConfirmation->onRejected(); }
    void setOstrelEnabled(bool enable) { m_OstrelPane->setEnabled(enable); }
    void setOstrelVisible(bool visible, bool modifySettings) { m_OstrelPane->setVisible(visible, modifySettings); }
    void setOstrelVisible(bool visible) { m_OstrelPane->setVisible(visible, true); }
    void setDialpadVisible(bool visible) { m_CallPanes->setDialpadVisible(visible); }
    void setShareDialogVisible(bool visible) { m_ShareWindows->setShareDialogVisible(visible); }
    void handleShareChanged(bool shareStarted);
    bool closeUi() override;
    // The call menu's entries open the matching pane of the session's UI.
    void addParticipantsTriggered() { setAddParticipantsVisible(true); }
    void transferCallTriggered() { setCallTransferVisible(true); }
    void callParkTriggered();
    // A Call Security entry was chosen: its classification (the entry's data, else its text)
    // becomes the session's.
    void callClassificationsMenuTriggered(Utils::Menu::MenuItem* item);
    // Asks first unless the user said not to (user setting 35), then deletes the chat history.
    void deleteChatHistory();
    void deleteChatHistoryAccepted(bool accepted, bool dontAskAgain);
    void inviteParticipantsToMyRoom();
    void onSessionStateChanged(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void handleParticipantsChanged() { m_OstrelPane->handleParticipantsChanged(); }
    void setHistoryAgeSelected(int age);
    void onIncomingMessage();
    void onDismissed(uint whereState, const QString& dismisserName)
    {
        m_DismissalNotice->onDismissed(whereState, dismisserName);
    }
    void setCallTransferButtonVisibility() { m_CallPanes->setCallTransferButtonVisibility(); }
    void onVideoCallDowngraded();
    void onCommWindowActivated();
    void showLMSessionDebugWindow() { m_DebugWindows->showLMSessionDebugWindow(); }
    // While the user shares, an alert waits for the share to end or for the user to look.
    void activateWindowAfterShare() { m_ShareNotices->activateWindowAfterShare(); }
    // ---- chat and files
    void sendFile();
    // ---- participants
    void primarySortFieldChanged() { m_SessionParticipants->primarySortFieldChanged(); }
    void showParticipantContactCard(Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode);
    void unmuteSelf() { m_SessionParticipants->unmuteSelf(); }
    // ---- in-session contact search
    void searchTextChangedDelayed() { m_ContactSearch->searchTextChangedDelayed(); }
    void addSearchModelsToPodHandler() { m_ContactSearch->addSearchModelsToPodHandler(); }
    // ---- moderated room approval
    void setRoomApprovalStateProperty(Zelcor::Controllers::RoomApprovalState::State state)
    {
        m_RoomApproval->setState(state);
    }
    void setRoomApprovalState(const QString& /*roomJid*/, Zelcor::Controllers::RoomApprovalState::State state)
    {
        m_RoomApproval->setState(state);
    }
    // The media statistics window of the session's call (SessionDebugWindows).
    void showCallDebugInfoWindow() { m_DebugWindows->showCallDebugInfoWindow(); }
    // ---- the share source selector and the share control panel
    void openOrskTargetSelector() { m_ShareWindows->openOrskTargetSelector(); }
    void closeOrskTargetSelector() { m_ShareWindows->closeOrskTargetSelector(); }
    void openShareControlPanel() { m_ShareWindows->openShareControlPanel(); }
    void onShareStopped() { m_ShareWindows->onShareStopped(); }
    void shareControlPanelClosed() { m_ShareWindows->shareControlPanelClosed(); }
    void shareSelectorCancelled() { m_ShareWindows->shareSelectorCancelled(); }
    void onShareDialogCancelled() { m_ShareWindows->onShareDialogCancelled(); }
    void webcollabStateChanged();
    // ---- share errors, notices and the sharer
    void onOrskError(uint code, OrskClient::ErrorType type) { m_ShareNotices->onOrskError(code, type); }
    void onShareHandlerStoppedOnError(Zelcor::Controllers::ShareHandler::Error error)
    {
        m_ShareNotices->onShareHandlerStoppedOnError(error);
    }
    void onShareStoppedForContentDestroyed() { m_ShareNotices->onShareStoppedForContentDestroyed(); }
    // The share's signal reaches the notices directly: only they know which share it came from.
    void onRoomIsClosing(uint secs) { m_ShareNotices->onRoomIsClosing(secs); }
    void onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid)
    {
        m_ShareNotices->onCurrentSharerChanged(oldSharerJid, newSharerJid);
    }
    void onShareOngoingChanged() { m_ShareNotices->onShareOngoingChanged(); }
    void onWindowPendingActivationActivated() { m_ShareNotices->onWindowPendingActivationActivated(); }
    void setOrskError(const QString& error) { m_ShareNotices->setOrskError(error); }
    void addShareNotifications() { m_ShareNotices->addShareNotifications(); }
    void removeShareNotifications() { m_ShareNotices->removeShareNotifications(); }
    void handleExternalShareInvitation() { m_ShareNotices->handleExternalShareInvitation(); }
    void joinExternalShareIfUiVisible() { m_ShareNotices->joinExternalShareIfUiVisible(); }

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
    // The display name of the participant who now shares (the jid where no name is known);
    // sharerIsUser: the user is the one sharing.
    void currentSharerChanged(const QString& sharerName, bool sharerIsUser);

protected:
    // A new language renames the search's own group and the directory groups.
    bool event(QEvent* event) override;

private:
    void createMenuActionProvider();
    // The window's call debug shortcut reaches the tab it shows.
    void connectCallDebugShortcut(QML::Window* window);
    // Follows the session's web collaboration, or its external one, whenever the session gets one.
    void connectWebcollabSignals();
    void onWebcollabShareStopped() { handleShareChanged(false); }
    void connectShare();
    // The first steps of a state change: the title, the chat's model, the share's notices.
    void followSessionState(Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState);
    void createContactActionsProvider();
    void createAttendedCallActionsProvider();
    void connectOstrelPane();
    void createMenuActionsAndHandler();
    void createMenuBarHandler();
    void createCallSettingsToolbarHelper();
    QObject* menuBarHandlerObject() const;
    void connectCommSessionSignals();
    void connectSessionStateSignals();
    void connectMessageModel(Models::Chat::MessageModel* model);
    void connectCallPanes();
    void connectParticipants();
    void connectParticipantMenus();
    // ---- participants

    QObject* sessionObject() const;
    QAbstractItemModel* actionsProviderModel() const;
    QObject* attendedCallActionsProviderObject() const;
    QObject* configXmlObject() const;
    QObject* profilePictureHelper() const;
    QObject* mediaAudioHelper() const;
    QObject* callClassificationsModel() const;
    QObject* textSelectionHelperObject() const;
    QObject* spellCheckerHighlighterObject() const;
    QObject* commsSessionUiHelper() const;
    QObject* deviceWatcher() const;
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
    SessionOstrelPane* m_OstrelPane;
    SessionCloseConfirmation* m_CloseConfirmation;
    SessionTitle* m_Title;
    SessionContactCard* m_ContactCard;
    SessionCallPanes* m_CallPanes;
    std::unique_ptr<SessionCallMenu> m_CallMenu;
    SessionShareWindows* m_ShareWindows;
    SessionShareNotices* m_ShareNotices;
    SessionContactSearch* m_ContactSearch;
    SessionDebugWindows* m_DebugWindows;
    SessionDismissalNotice* m_DismissalNotice;
    SessionRoomApproval* m_RoomApproval;
    SessionParticipants* m_SessionParticipants;
    SessionParticipantMenus* m_ParticipantMenus;
    Actions::CommunicationsWindowMenuActions* m_MenuActions = nullptr;
    MenuBarHandler* m_MenuBarHandler = nullptr;
    CallSettingsToolbarHelper* m_CallSettingsToolbarHelper = nullptr;
    CommsUIDefs::CommsUIState m_CommsUIState = CommsUIDefs::CommsNone;
    int m_RightPaneWidth = DefaultRightPaneWidth;
    bool m_InfoPaneVisible = false;
    bool m_ShowOwnVideo = true;
    bool m_Previewing = false;
    bool m_UiVisible = false;
    QString m_ChatMessageInputText;
    QPointer<QObject> m_HistoryLinksModel;
    QList<QMetaObject::Connection> m_WindowConnections;
};

} // namespace Utils
