#pragma once
// The process's one application object and the owner of everything that lives as long as the
// process. Never built directly: main builds one of the run-mode classes, which fill in the
// virtual operations called at fixed points of start-up, session and teardown.
//
// The sources follow the phases:
//   start-up   application.cpp (constructor, initialize, destructor), application_client.cpp,
//              application_settings_files.cpp, application_logging.cpp, application_translations.cpp
//   session    application_session.cpp (opening, as named steps), application_session_connections.cpp
//              (what the opening connects), application_session_close.cpp (closing),
//              application_session_errors.cpp (error boxes; texts in application_error_texts.cpp),
//              application_quit.cpp
//   commands   application_commands.cpp (application-wide actions), application_messages.cpp
//              (second-start messages, command line, links)
//   updates    application_updates.cpp, wired by Utils/VersionUpdate/version_update_wiring.h
//
// Teardown (the destructor), in this order, and why:
//    1. The translators are removed while everything a language change updates still exists
//       (removing one sends the application a language change).
//    2. The conference-room helper, the session-bound helpers as a session close releases them
//       (releaseSessionHelpers: a session still open when the program ends never closed) and the
//       tray: they hold the client's session, its contacts or menus built on them, so they go
//       before the client.
//    3. The sign-in window, which works on the client's login handler, then the client with its
//       session and models; then the add-ins notification and the session debug window.
//    4. The language-change subscriptions, then the API-provider controller, after the add-ins
//       notification that shows its model.
//    5. The instance mutex: from here on another instance may start.
//    6. The key storage's platform resources: nothing reads a key any more.
//    7. The QML logger window, the tooltip view, the update prompts, then every remaining QML
//       window, and last the shared engine: the windows' items live in it.
//    8. Qt's messages go to the plain handler (when basic logging is on), no longer through the
//       QML logging bridge.
//    9. The members: the string helper after the core library has been told to forget it, the
//       default call action and the pending link; then the base with its child objects (style,
//       engine helper, settings model, ...).

#include "Utils/application_services.h"
#include "Utils/windowmanager.h"
#include "qtsingleapplication.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/key_storage.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

#include <map>
#include <string>

class MediaEngineConfigurator;
class QSessionManager;
class QTranslator;
class Tray;

namespace Zelcor {
class Client;
namespace ApiProvider {
class Controller;
}
namespace Configuration {
class Config;
}
namespace Controllers {
class CommsSessionController;
}
namespace Services {
class ShortcutDialController;
}
namespace Utils {
class ConferenceRoomHelper;
class NativeEventObserver;
} // namespace Utils
} // namespace Zelcor

namespace QML {
class About;
class ConnectorNotification;
class LoginWindow;
class MainWindow;
class PresenceRequestDialog;
class SessionDebugWindow;
class XmppDebugConsole;
} // namespace QML

namespace Utils {
class CommunicationsWindowManager;
class ExternalServiceVerification;
class FirstFrameGate;
class PresenceHelper;
class ImageProviderHelper;
class KeloUrlHandler;
class LoginUiHelper;
class ShortcutHandler;
class StringHelper;
class TerminationSignals;
class VersionUpdateUIHelper;
namespace ContactNotification {
class ContactOnlinePlayer;
}
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace Providers {
class DefaultCallActionProvider;
class Factory;
class MenuActionProvider;
} // namespace Providers

namespace Preferences {
class Watcher;
}

namespace Dialogs {
class MessageWindow;
}

class QQuickWindow;

class Application : public QtSingleApplication, public Utils::ApplicationServices
{
    Q_OBJECT
public:
    // Name of the named instance mutex; programs of the installation look for it too.
    static const char* const InstanceMutexName;

    Application(int& argc, char** argv, bool forceLogging);
    ~Application() override;

    // The process's application object; null when the process runs another application class
    // (tests that build parts of the program without it).
    static Application* current();

    // Start-up after construction; false ends the process with exit code 1.
    virtual bool initialize();
    bool isAlwaysOnTop() override;
    virtual QString getLanguage();

    // Accessors used across the program.
    Zelcor::Configuration::Config* getConfig() const override;
    Providers::MenuActionProvider* getMenuActionProvider() const override { return m_MenuActionProvider; }
    Zelcor::Utils::NativeEventObserver* getNativeEventObserver() const override;
    Providers::DefaultCallActionProvider* getDefaultCallActionProvider() const override
    {
        return m_DefaultCallProvider;
    }
    QPointer<QML::MainWindow> getMainWindow() const override { return m_MainWindow; }
    Utils::MainWindowInterface* getMainWindowInterface() const override;
    Zelcor::Client* getClient() const override { return m_Client; }
    // The signed-in session; empty while none is open.
    QPointer<Zelcor::Sessions::SessionManagerBase> getSettingsSource() const override { return m_CurrentSession; }
    bool isLyncLocalizationRun() const { return m_IsLyncLocalizationRun; }
    const std::map<std::wstring, std::wstring>& lyncMenuStrings() const { return m_LyncMenuStrings; }
    // True when the server allows add-in connectors without servers and none is configured.
    bool isApiEnabledWithoutServers() const;
    // Asks the session's version update handler again; false without one.
    bool checkForUpdate() override;
    void resolveWebButtonUrl(QString& url);

    // Loads one of the four translators (created and installed at first use).
    bool setTranslator(TranslatorType type, const QString& fileName, const QString& directory) override;
    // Lync's interface language as a Windows locale id in decimal text ("1033" when none is found).
    QString readLyncLanguage(bool useLoggedInUserHive);
    // Points the Ui translator (or else UiCustom) at Lync's language; "en" when that has no files.
    void setTranslatorToLyncLanguage(bool useLoggedInUserHive);
    // Loads the files of the locale id's language, with its region first; false when none loads.
    bool updateTranslatorBasedOnLocale(int lcid);
    void handleLyncMenuItemLocalization(const QString& registryPath);

    static void log_SSL_TLS_SupportedCiphers();

    Utils::WindowManager m_WindowManager;

protected:
    virtual Zelcor::Utils::ConferenceRoomHelper* createConferenceRoomHelper();
    virtual Zelcor::Services::ShortcutDialController* createShortcutDialController();
    virtual Utils::Settings::SettingsModel* createSettingsModel();
    virtual bool createInitialWindow() = 0;
    // The first visible Qt Quick top-level window, whose first frame the start-up waits for.
    static QQuickWindow* firstShownQuickWindow();

public:
    virtual void applicationActivated() = 0;

protected:
    virtual void showLoginWindow() = 0;
    virtual void setApplicationIcon();
    virtual Utils::CommunicationsWindowManager* createCommunicationsWindowManager();
    virtual bool initializeCommunicationsWindowManager();
    virtual void setupCallHelper();
    virtual void setupDefaultCallAction(Zelcor::Sessions::SessionManagerBase& session);
    virtual void createSessionWindows();
    virtual void afterProxyInitialized() = 0;
    // The session's media engine follows the user's media preferences while the session is open.
    void createMediaEngineConfigurator(Zelcor::Sessions::SessionManagerBase& session);
    // Builds the session's emergency-address verification from its configuration and starts it
    // when the address must be confirmed at sign-in (application_external_service.cpp).
    void initExternalServiceVerification();
    // The session's presence (application_session_presence.cpp): the controller stops with the
    // session; the helper's menu goes to the tray and the location reports to the helper.
    Utils::PresenceHelper* presenceHelper() const;
    void connectSessionPresenceController(Zelcor::Sessions::SessionManagerBase& session);
    void connectSessionPresence(Zelcor::Sessions::SessionManagerBase& session, Utils::PresenceHelper* helper);
    // The menu actions follow the session's configuration and services and are linked to its
    // core actions through the provider factory.
    void updateSessionMenuActions(Zelcor::Sessions::SessionManagerBase& session);

private:
    // The steps of cbSessionOpened, in its order (application_session.cpp,
    // application_session_connections.cpp).
    // The web-information sign-in gets the branding; its token reaches the add-in interface.
    void connectOstrelLogin(Zelcor::Sessions::SessionManagerBase& session);
    // The forced sign-out box and the sign-in helper's answer to a failed authorisation, queued.
    void connectSessionPrompts(Zelcor::Sessions::SessionManagerBase& session);
    // A session only for signing in never becomes the program's session.
    static bool isSignInOnlySession(const Zelcor::Sessions::SessionManagerBase& session);
    // The session becomes the current one: Lync strings, shutdown, shortcut dialling, call start,
    // emergency address.
    void adoptSession(Zelcor::Sessions::SessionManagerBase& session);
    // The communications window manager, the contact on-line player and the provider factory,
    // replacing those of a session opened before without a close.
    void createSessionHelpers(Zelcor::Sessions::SessionManagerBase& session);
    // The settings pages of the session, their items mirrored to the add-in interface.
    void createSettingsPages(Zelcor::Sessions::SessionManagerBase& session);
    void rebuildIncomingCallsPageWhenServicesArrive(Zelcor::Sessions::SessionManagerBase& session, bool showLogin);
    void createDefaultCallProvider();
    void connectPreferencesWatcher(Zelcor::Sessions::SessionManagerBase& session);
    void connectAlwaysOnTopAction();
    void connectAvailabilityMenuEnabler();
    // The add-in interface starts on the session; once it has, its requests reach the windows.
    void connectApiProvider(Zelcor::Sessions::SessionManagerBase& session);
    void connectInitializedApiProvider(Zelcor::Sessions::SessionManagerBase& session);
    // The Outlook and default-calling-application questions of a first run.
    void showFirstRunQuestions(Zelcor::Sessions::SessionManagerBase& session);
    // The session-bound helpers that both a session close and the teardown delete, in this order:
    // communications window manager, provider factory, contact on-line player (each then null).
    void releaseSessionHelpers();
    // The rest of onProxyInitializerFinished, once the first window has drawn.
    void continueAfterProxyInitializer();

public slots:
    virtual void cbSessionOpened(Zelcor::Sessions::SessionManagerBase& session);
    virtual void cbSessionClosed(Zelcor::Sessions::SessionManagerBase& session);
    virtual void startingLogout();
    virtual void newVersionFound(
        bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url);
    virtual void forceQuit();

protected:
    // SIGTERM, SIGHUP or SIGINT: the run mode's own quit (forceQuit by default); a mode whose quit
    // leaves the event loop running ends it through cbQuit after a grace time, a second signal at once.
    virtual void quitOnSignal();
    void onTerminationSignal(int signalNumber);
    virtual void registerUrlHandlers(bool enable);
    virtual void handleDalvioUrl(const QUrl& url);
    virtual void showSettings();

    bool event(QEvent* event) override;

    // Start-up steps (application.cpp, application_client.cpp, application_settings_files.cpp,
    // application_logging.cpp, application_translations.cpp, application_commands.cpp,
    // application_messages.cpp).
    void initApplicationIdentity();
    void fillLyncMenuStrings();
    void migrateDataFolder();
    void createSettingsPaths();
    void copyLogConfiguration(const QString& dataFolder);
    void applyLoggingDefaults(bool forceLogging);
    void setupBreakpad();
    bool createClient();
    // The update prompts, the client and the application's update signals (application_updates.cpp).
    void connectVersionUpdates();
    void createMenuProviderAndActions();
    void processCommandLineArguments();
    // Opens the link one argument of the own command line or of a second start is, if any.
    void openArgumentLink(const QString& argument, bool ownCommandLine);
    void openKeloLink(const QString& link);

signals:
    void basicLoggingEnabled(bool enable);
    void advancedLoggingEnabled(bool enable);
    void clearLogs();
    void customOstrelUrlClicked(const QString& url);
    void raiseDialogs();
    void drop(const QVariant& data);
    void updateWindows();
    void aboutToShutdown();
    void updateTriggered();
    void mandatoryUpdateStarted();
    void loggingOut();
    void quitting();
    void proxyAuthenticationProvided(const QString& username, const QString& password, const QString& host);
    void versionUpdateReady();
    void updateRejected();
    void updateVersionSkipped();
    void versionUpdateDialogClosed();

public slots:
    void openPreferences(int page, int section, int item);
    void openPreferences(int page, int section);
    void openPreferences(int page);
    void handleTelAndCalltoUrl();
    void startDrag(const QString& mimeType, const QByteArray& data, const QPixmap& pixmap);
    void enableBasicLogging(bool enable) override;
    void enableAdvancedLogging(bool enable) override;
    void openLogFolder() override;
    void deleteLogFiles() override;
    void ensureCommunicationControlsAreVisible(int callId, bool accepted);
    void ensureCommunicationControlsAreVisible(int callId);
    void showAndActivateWindow();
    void cbSessionError(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Sessions::SessionManagerBase::State state, Zelcor::Sessions::SessionManagerBase::Error error);
    void onMessageReceived(const QString& message);
    void cbKeloLinkClicked(const QString& link);
    void cbQuit();
    void cbActionAbout();
    void cbActionPreferences();
    void cbActionUpdateEmergencyAddress();
    void cbUpdateEmergencyAddressFailed();
    void cbActionHelp();
    void cbAlwaysOnTop();
    void showForcedLogoutDialog(bool isFromHalvane);
    void showSessionDebugWindow();
    void showXmppDebugConsole();
    void onShortcutCallTriggered(const QString& addr, bool& accepted, bool confirmationRequired);
    void handleCommitData(QSessionManager& sessionManager);
    void onKeyGenerationError(Zelcor::Utils::KeyStorage::KeyType keyType);
    void onAutomaticUpdateAccepted();
    void setDalvioUrl(const QUrl& url);
    void onProxyInitializerFinished();
    void onCloseApplication();
    void showTelAndCalltoUriError();
    void handleSceneGraphError();

protected:
    Tray* m_Tray = nullptr;
    // Start-up steps that wait for the first window's first frame (child object).
    Utils::FirstFrameGate* m_FirstFrameGate = nullptr;
    Utils::TerminationSignals* m_TerminationSignals = nullptr;
    bool m_QuittingOnSignal = false;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_CurrentSession;
    QPointer<QML::LoginWindow> m_LoginWindow;
    QPointer<QML::MainWindow> m_MainWindow;
    QPointer<QML::SessionDebugWindow> m_SessionDebugWindow;
    QPointer<QML::XmppDebugConsole> m_XmppDebugConsole;
    QPointer<QML::About> m_AboutWindow;
    QPointer<QML::PresenceRequestDialog> m_PresenceRequestDialog;
    QPointer<Utils::VersionUpdateUIHelper> m_UpdateRequestDialogHelper;
    QPointer<QML::ConnectorNotification> m_ConnectorNotification;
    Preferences::Watcher* m_PreferencesWatcher = nullptr;
    MediaEngineConfigurator* m_MediaEngineConfigurator = nullptr;
    Utils::ContactNotification::ContactOnlinePlayer* m_ContactOnlinePlayer = nullptr;
    Zelcor::Client* m_Client = nullptr;
    Utils::ImageProviderHelper* m_ImageProviderHelper = nullptr;
    QMap<TranslatorType, QPointer<QTranslator>> m_Translators;
    Utils::CommunicationsWindowManager* m_CommWindowManager = nullptr;
    Utils::KeloUrlHandler* m_KeloUrlHandler = nullptr;
    Providers::Factory* m_ProvidersFactory = nullptr;
    Zelcor::ApiProvider::Controller* m_ApiProviderController = nullptr;
    Providers::MenuActionProvider* m_MenuActionProvider = nullptr;
    Providers::DefaultCallActionProvider* m_DefaultCallProvider = nullptr;
    bool m_EmergencyUpdateStartedByUser = false;
    // Confirms the emergency address with the external service; made anew for every session.
    QPointer<Utils::ExternalServiceVerification> m_ExtServiceVerification;
    Utils::Settings::SettingsModel* m_SettingsModel = nullptr;
    Zelcor::Services::ShortcutDialController* m_ShortcutDialController = nullptr;
    Zelcor::Utils::ConferenceRoomHelper* m_ConferenceRoomHelper = nullptr;
    QPointer<Utils::ShortcutHandler> m_ShortcutHandler;
    bool m_IsLyncLocalizationRun = false;
    Utils::LoginUiHelper* m_LoginUiHelper = nullptr;
    void* m_InstanceMutex = nullptr;
    QUrl m_DalvioUrl;
    QString m_TelAndCalltoUrl;
    QPointer<Dialogs::MessageWindow> m_InvalidLinkDialog;
    Utils::StringHelper* m_StringHelper = nullptr;
    std::map<std::wstring, std::wstring> m_LyncMenuStrings;
};
