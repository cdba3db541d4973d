#pragma once
// Owner of the UI of every communication session of the signed-in user: one UI data object per
// session, and the decision whether a session shows at all, as a tab of the main window's
// communications area or in a window of its own. Incoming calls and chats reach the user through
// popups and window alerts (communications_window_manager_alerts.cpp), held back while the
// desktop is locked. Web tabs of add-in connectors open in the same area.

#include "Models/creation_ui_modes.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/contact_card_modes.h"
#include "zelcor/utils/shared_pointer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

class NotificationManager;
class QWindow;

namespace Models {
class CommunicationsModel;
class TabbedCommunicationsModel;
} // namespace Models
namespace Preferences {
class Watcher;
}
namespace Providers {
class Factory;
}
namespace QML {
class MainWindow;
class Window;
} // namespace QML
namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabControllerNew;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;
class CreationUiData;
class WebTabData;
class WindowManagerCallHelper;
class WindowManagerChatHelper;

class CommunicationsWindowManager : public QObject
{
    Q_OBJECT
public:
    using CommunicationSession = Zelcor::Controllers::CommunicationSession;

    CommunicationsWindowManager(NotificationManager* notificationManager,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Preferences::Watcher* watcher);
    ~CommunicationsWindowManager() override;

    // Second-stage set-up after sign-in; false without a session.
    bool Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory);
    Zelcor::Sessions::SessionManagerBase* session() const;

    // ---- look-ups
    CommunicationSessionUiData* getCommsUiDataForSession(const CommunicationSession* session) const;
    QList<CommunicationSessionUiData*> getCommsUiDatas() const;
    CommunicationSessionUiData* getUiDataForCallId(int callId) const;
    QML::Window* getCommsWindowForSession(const CommunicationSession* session) const;
    Models::CommunicationsModel* getModel() const { return m_CommsModel; }
    Models::TabbedCommunicationsModel* getTabbedCommunicationsModel() const { return m_TabbedCommsModel; }
    WindowManagerCallHelper* getCallHelper() const { return m_CallHelper; }
    WindowManagerChatHelper* getChatHelper() const { return m_ChatHelper; }
    bool isAnyWindowAlwaysOnTop() const;
    static bool isCommsUiShown(const CommunicationSessionUiData* uiData);

    // ---- what the application asks about a call's controls
    bool activateDialpad(int callId);
    bool areCommunicationControlsVisible(int callId) const;
    bool ensureCommunicationControlsAreVisible(int callId, bool activate);

    // ---- attention (communications_window_manager_alerts.cpp)
    // Popups for the flags (1 chat, 2 call) and the alert of the window that shows the session.
    void showNotification(CommunicationSessionUiData* uiData, uint mediasToNotify);
    bool isAlertNeeded(const CommunicationSessionUiData* uiData) const;
    bool isCommsUiInFront(const CommunicationSessionUiData* uiData) const;
    CommunicationSessionUiData* getUiDataForFullScreenSession() const;

    // Makes and keeps the UI data of a session.
    CommunicationSessionUiData* createCommsUiData(CommunicationSession* session, int mode);

    // ---- web tabs of add-in connectors (communications_window_manager_web_tabs.cpp)
    WebTabData* openTabWebView(const QString& url);

    // ---- voicemail (communications_window_manager_voicemail.cpp)
    // The contact that stands for the voicemail number; null until the number is known.
    Zelcor::Contacts::IContact* getVoiceMailContact() const { return m_VoiceMailContact.data(); }
    // The same contact as the menus know it: the action source of the voicemail call-back entries
    // of the menu bar's contact actions.
    Zelcor::Contacts::IContact* getMenuBarContext() const { return getVoiceMailContact(); }

    // ---- the "New..." tab (communications_window_manager_creation.cpp)
    // Opens a "New..." tab in that mode as the current tab of the main window's area.
    CreationUiData* createUiDataForCreationUi(Models::CreationUiModes::Mode mode);

public slots:
    void sessionCreated(
        Zelcor::Controllers::CommunicationSession* session, bool incoming, Zelcor::Utils::ContactCardModes::Mode mode);
    void sessionStateChanged(Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState,
        bool incoming, bool transferred = false);
    QML::Window* createAndShowCommsWindow(
        CommunicationSessionUiData* uiData, CreationUiData* creationUiData, bool forceShowWindow);
    void onAssociatedFirstCallChanged();
    void comWindowDestroyed(QObject* window);
    void sessionDestroyed();
    // A session's tab dropped back into the main window: the main window shows it now.
    void onCommsTabAttached(Utils::CommunicationSessionUiData* uiData);
    void onPlayIncomingMessageSound(Utils::CommunicationSessionUiData* uiData);
    void displayGuestNotification(
        Zelcor::Controllers::CommunicationSession* session, const Zelcor::Contacts::ContactPtr& contact, bool isGuest);
    void destroyGuestNotification(
        Zelcor::Controllers::CommunicationSession* session, const Zelcor::Contacts::ContactPtr& contact);
    void onStyleChanged();
    void onDesktopVisibleChanged(bool desktopVisible);
    void onUiShowModeChanged();
    // The sending tab leaves the main window for a window of its own at the pointer.
    void onDetachTab();
    virtual void showCommsUi(Zelcor::Controllers::CommunicationSession* session, bool forceShowWindow);
    void showCommsUiForUiData(bool forceShowWindow);
    // Calls the voicemail: from the program where it calls, else from the user's phone.
    void checkVoiceMails();
    // Builds the voicemail entry once the session knows the voicemail number.
    void initMWI();
    void onChangeOstrelVisibility(Zelcor::Controllers::CommunicationSession* session, bool visible);
    void onOpenWebTab(int clientId, const QString& url, const QString& name);
    void onUpdateWebTab(const QUuid& tabId, const QString& url, const QString& name);
    void onCloseWebTab(const QUuid& tabId);
    // A "New..." tab asks for a chat with its picked contacts, starting with `message`.
    void onStartChat(const QString& message);
    void onCreationUiDataDestroyed(QObject* uiData);
    void onShareOngoingChanged();
    void onWindowPendingActivationActivated();
    void onCallOpenedOrClosed();

signals:
    void primarySortFieldChanged();
    // A session's UI data is ready, with its menus.
    void commsUiDataCreated(Utils::CommunicationSessionUiData* uiData);
    void openPreferences(int page, int section = -1, int item = -1);
    void handleCallAddedToDisableMinimize(QString jid);
    void webTabOpened(int clientId, QUuid tabId, QString url);
    // The voicemail number became known: the contact that stands for it now.
    void voiceMailContactChanged(QObject* contact);

private:
    // An alert held back while the desktop is locked: the session and what to notify.
    struct PendingAlert
    {
        QPointer<CommunicationSession> session;
        uint medias;
    };

    void queueAlert(CommunicationSession* session, uint medias);
    bool showsOutgoingSession(CommunicationSession* session, int mode) const;
    void activateWindowAfterShare();
    QWindow* windowToAlert(const CommunicationSessionUiData* uiData, uint medias, int shareState) const;
    void connectWindowSignals(QML::Window* window);
    // The window of its own that shows the UI data; null when it shows in a tab or nowhere.
    QML::Window* detachedWindow(const CommunicationSessionUiData* uiData) const;
    bool configFlag(int id) const;
    // The application's main window; null before sign-in completes and outside the program.
    static QML::MainWindow* mainWindow();
    static QObject* myRoomInvitationMenuModel();

    // The call and chat halves (communications_window_manager_helpers.cpp).
    void createHelpers(Preferences::Watcher* watcher);
    void initializeHelpers();

    Models::CommunicationsModel* m_CommsModel;
    Models::TabbedCommunicationsModel* m_TabbedCommsModel;
    QList<QPointer<QML::Window>> m_CommsWindows;
    QHash<const CommunicationSession*, CommunicationSessionUiData*> m_UiDatas;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<NotificationManager> m_NotificationManager;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    WindowManagerChatHelper* m_ChatHelper = nullptr;
    WindowManagerCallHelper* m_CallHelper = nullptr;
    QPointer<Preferences::Watcher> m_PreferencesWatcher;
    QList<PendingAlert> m_PendingAlerts;
    bool m_DesktopVisible = true;
    QPointer<Zelcor::Webcollab::WebcollabControllerNew> m_WebcollabController;
    QPointer<QWindow> m_WindowToAlertAfterShare;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> m_VoiceMailContact;
    Zelcor::Actions::Provider* m_VoiceMailActionsProvider = nullptr;
};

} // namespace Utils
