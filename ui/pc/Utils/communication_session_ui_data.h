#pragma once
// The UI side of one communication session: a tab that shows either in a communications area or
// in a window of its own, the object every QML document of the session sees as
// "commsSessionUiData". It holds the session's action providers and helpers and the state of the
// panes of the session's UI. The communications window manager makes one per session and deletes
// it when the session goes.

#include "Utils/comms_ui_defs.h"
#include "Utils/tab_data.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTimer>

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"

namespace Providers {
class ConfigXML;
class Factory;
} // namespace Providers
namespace QML {
class ContactMouseOver;
}
namespace Zelcor {
namespace Actions {
class Provider;
} // namespace Actions
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabControllerNew;
}
} // namespace Zelcor

namespace Utils {

namespace Actions {
class CommunicationsWindowMenuActions;
}
class MenuBarHandler;
class OstrelUrlLoader;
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
    QML::ContactMouseOver* getContactMouseOver() const { return m_ContactMouseOver; }
    // Hides the participant hover card unless the pointer is on it.
    Q_INVOKABLE void hideParticipantMouseOver();
    // Takes the session call's video off the items that showed it (the UI that showed them goes).
    void releaseVideoItems();

    QString getIconPath() const override;
    void connectWindowSpecificSignals(QML::Window* window, bool ownWindow) override;
    void disconnectWindowSpecificSignals() override;

    // Whether the session's call was answered and goes on.
    bool isCallActive() const;
    void setCallActive(bool active);
    // True when the session's UI may close without asking: always when the user switched the
    // confirmation off (user setting 36), otherwise only while its call is not active.
    bool canCloseWithoutConfirmation() const;
    // A call of the session started or was answered: its actions follow it from now on.
    bool activateCall();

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

public slots:
    // The tab's title again, from the session's party as it is now.
    void contactNameChanged();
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

signals:
    void historyLinksModelChanged(QAbstractItemModel* model);
    void messageModelChanged();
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
    void callActiveChanged(bool active);
    // The contact ids of the session's participants, to invite to the user's own room.
    void startAndInviteToMyRoom(const QList<int>& contactIds);

private:
    void createMenuActionProvider();
    void createContactActionsProvider();
    void createAttendedCallActionsProvider();
    void createOstrelUrlLoader();
    void createMenuActionsAndHandler();
    void createMenuBarHandler();
    void createContactMouseOver();
    QObject* menuBarHandlerObject() const;
    void connectCommSessionSignals();
    // The session's name for its tab and window.
    // Sets one of the add-participant, transfer and park panes; opening one closes the others.
    void setCallPaneVisible(bool CommunicationSessionUiData::*flag, bool visible);
    void emitCallPaneChanged(bool CommunicationSessionUiData::*flag);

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
    MenuBarHandler* m_MenuBarHandler = nullptr;
    // A window of its own, deleted by the destructor.
    QML::ContactMouseOver* m_ContactMouseOver = nullptr;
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
    bool m_CallActive = false;
    QTimer m_SearchTextChangedDelay;
    QString m_ChatMessageInputText;
    QPointer<QObject> m_HistoryLinksModel;
    QPointer<Zelcor::Webcollab::WebcollabControllerNew> m_WebcollabController;
    QList<QMetaObject::Connection> m_WindowConnections;
};

} // namespace Utils
