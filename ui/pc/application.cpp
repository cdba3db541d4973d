// Application: construction, start-up (initialize) and teardown; application.h gives the
// teardown order and why.

#include "application.h"

#include "Utils/save_leftovers.h"
#include "Utils/termination_signals.h"

#include "Providers/branded_image_provider.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/first_frame_gate.h"
#include "Utils/image_provider_helper.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/login_ui_helper.h"
#include "Utils/preferences_watcher.h"
#include "Utils/qobject_language_change.h"
#include "Utils/qt_message_handlers.h"
#include "Utils/shared_qml_engine.h"
#include "Utils/shortcut_handler.h"
#include "Utils/string_helper.h"
#include "i18n.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/qml_logger_window.h"
#include "libqml/components/sessiondebugwindow.h"
#include "libqml/items/tooltip_view.h"
#include "libqml/qml_types.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"
#include "tray.h"
#include "winapi/instance_mutex.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/session_model.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/key_storage.h"
#include "zelcor/utils/on_the_fly_branding_cache_helper.h"
#include "zelcor/utils/on_the_fly_branding_parser.h"
#include "zelcor/utils/path.h"
#include "zelcor/utils/system_info.h"
#include "zelcor/utils/user_agent.h"

#include <QAction>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QTranslator>

namespace {

// The organization and application names also form the single-instance id, so changing either one
// changes which running programs count as the same instance.
const char* const organizationNameText = "Tarnel";
const char* const applicationNameText = "Velmora";
const char* const applicationVersionText = "22.5.2.99";
// The build's default server host name.
const char* const organizationDomainText = "tarnel.example";
// The desktop entry's id without ".desktop" (the install rules use the same): the desktop matches
// the program's windows to its entry, icon and name through it.
const char* const desktopEntryIdText = "example.tarnel.Velmora";
const char* const lyncLocalizationOption = "/lync-menu-item-localization";

// Used while the base class is being constructed, before the application names are set, so it is
// built from the constants and not from QCoreApplication.
QString instanceId()
{
    return QStringLiteral("%1_%2").arg(QLatin1String(organizationNameText), QLatin1String(applicationNameText));
}

} // namespace

// Names the mutex that initialize() creates and the destructor releases; it is separate from the
// single-instance id and from the lock file in the data folder.
const char* const Application::InstanceMutexName = "Velmora-{5B0E7D41-9C2A-4F63-A1D8-7E24C3B9F056}";

// Prepares what initialize() builds on: identity, data folder, logging, branding and menu actions.
// A localization run is also handled completely in here, and only its flag is left for
// initialize() to read.
Application::Application(int& argc, char** argv, bool forceLogging)
    : QtSingleApplication(instanceId(), argc, argv)
{
    m_ImageProviderHelper = new Utils::ImageProviderHelper(this);
    m_FirstFrameGate = new Utils::FirstFrameGate(this);
    // Gets no parent, unlike the two helpers above, so the destructor deletes it by hand.
    m_StringHelper = new Utils::StringHelper;
    // Comes before the folder, settings and logging steps, because Qt's standard data paths and
    // default settings locations contain the application and organization names.
    initApplicationIdentity();
    fillLyncMenuStrings();
    migrateDataFolder();
    createSettingsPaths();
    // Beside the settings: two starts on one data folder meet here even with other runtime folders.
    setInstanceLockFile(Zelcor::Utils::Path::writableDataPath() + QStringLiteral("/instance.lock"));
    copyLogConfiguration(Zelcor::Utils::Path::writableDataPath());
    applyLoggingDefaults(forceLogging);

    // The pointer is not kept; later code, down to the destructor, reaches the engine through the
    // static getSharedQmlEngine().
    new Utils::SharedQmlEngineHelper(this);
    auto* style = new QML::Style(this);
    auto* brandingParser = new Zelcor::Utils::OnTheFlyBrandingParser(this);
    CHECKED_CONNECT(brandingParser, &Zelcor::Utils::OnTheFlyBrandingParser::colorsParsed, style,
        &QML::Style::setOnTheFlyBrandingColors);
    // Branding images are cached in this mode only. The parser hands their sources to the cache,
    // each image added there tells the style that the logo source changed, and the end of the
    // downloads is reported back to the parser.
    if (Zelcor::Setting::Settings::isDesktopUCaaSMode()) {
        auto* cache = new Zelcor::Utils::OnTheFlyBrandingCacheHelper(this);
        CHECKED_CONNECT(brandingParser, &Zelcor::Utils::OnTheFlyBrandingParser::imagesSourceParsed, cache,
            &Zelcor::Utils::OnTheFlyBrandingCacheHelper::saveImagesToCache);
        CHECKED_CONNECT(cache, &Zelcor::Utils::OnTheFlyBrandingCacheHelper::imageAddedToCache, style,
            &QML::Style::logoSourceChanged);
        CHECKED_CONNECT(cache, &Zelcor::Utils::OnTheFlyBrandingCacheHelper::imageDownloadingFinished, brandingParser,
            &Zelcor::Utils::OnTheFlyBrandingParser::imageDownloadingFinished);
    }
    // The engine takes ownership of an image provider added to it, so this instance goes when the
    // destructor deletes the engine.
    if (QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine())
        engine->addImageProvider(QStringLiteral("branded_imgs"), Providers::BrandedImageProvider::instance());

    // Has to come before the connection to the Quit action below and before the tray in
    // initialize(), since both take their actions from this provider.
    createMenuProviderAndActions();
    Zelcor::Utils::SystemInfo::logSystemData();

    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 0; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1String(lyncLocalizationOption)))
            continue;
        // With the option at index 1, the argument at index 2 is handed on; with the option in
        // last place only the error is logged. In both cases the flag makes initialize() return
        // false.
        m_IsLyncLocalizationRun = true;
        if (i + 1 < arguments.size()) {
            handleLyncMenuItemLocalization(arguments.at(i + 1));
        } else {
            LOG_ERROR << "Too few arguments. Localization of lync menu item needs arguments in the format, "
                      << lyncLocalizationOption << " <LCID-in-decimal> <registry-path>";
        }
    }

    LOG_INFO << "QT_LOGGING_RULES is set to: " << qgetenv("QT_LOGGING_RULES");
    // Registered under its full name, so that the pointer can travel in queued connections and be
    // looked up by that text.
    qRegisterMetaType<Zelcor::Sessions::SessionModel*>("Zelcor::Sessions::SessionModel*");
    // The session manager object passed with this signal may be used only while the signal is
    // being handled, so the handler must run directly and not from the event queue.
    CHECKED_CONNECT(
        this, &QGuiApplication::commitDataRequest, this, &Application::handleCommitData, Qt::DirectConnection);
    // A shutdown request triggers the same action as Quit in the menu and its shortcuts, so there
    // is one way out to maintain.
    CHECKED_CONNECT(this, &Application::aboutToShutdown,
        m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit), &QAction::trigger);
    Zelcor::Models::CommsSessionParticipants::setStringProvider(m_StringHelper);
}

Application::~Application()
{
    LOG_DEBUG << "Application teardown";
    // The list holds guarded pointers: a translator that has already been destroyed reads null and
    // is skipped.
    for (const QPointer<QTranslator>& translator : qAsConst(m_Translators)) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }

    delete m_ConferenceRoomHelper;
    // Members are set to null as they go, so that code run by later steps of the teardown finds
    // null and not a dangling pointer.
    m_ConferenceRoomHelper = nullptr;
    // Left by a session that was still open: the session close would have released them.
    releaseSessionHelpers();
    delete m_Tray;
    m_Tray = nullptr;

    delete m_LoginWindow.data();
    delete m_Client;
    m_Client = nullptr;
    delete m_ConnectorNotification.data();
    delete m_SessionDebugWindow.data();

    Utils::QObjectLanguageChange::destroyInstance();
    delete m_ApiProviderController;
    m_ApiProviderController = nullptr;

    // Null when start-up ended before the mutex was made or when making it failed. Ownership is
    // released first, because a closed handle can no longer be used for that.
    if (m_InstanceMutex) {
        WinApi::ReleaseMutex(m_InstanceMutex);
        WinApi::CloseHandle(m_InstanceMutex);
        m_InstanceMutex = nullptr;
    }
    Zelcor::Utils::KeyStorage::ReleasePlatformResources();

    QML::QmlLoggerWindow::destroyInstance();
    QML::ToolTipView::deleteInstance();
    delete m_UpdateRequestDialogHelper.data();

    // A window may own others: collect guarded pointers first, then delete the ones still alive.
    QList<QPointer<QML::Window>> qmlWindows;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (auto* qmlWindow = qobject_cast<QML::Window*>(window))
            qmlWindows.append(qmlWindow);
    }
    for (const QPointer<QML::Window>& window : qAsConst(qmlWindows))
        delete window.data();

    // The engine goes after the QML windows, whose items still depend on its contexts while they
    // are being destroyed.
    delete Utils::SharedQmlEngineHelper::getSharedQmlEngine();

    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // Messages that Qt emits during the rest of the teardown go to this handler, unless basic
    // logging is turned off; a missing setting counts as on.
    if (settings.value(Zelcor::Setting::Keys::BasicLogging, true).toBool())
        qInstallMessageHandler(Utils::qtLoggerMessageHandler);

    m_LyncMenuStrings.clear();
    // Cleared before the helper is deleted, since the participants model would otherwise keep a
    // pointer to freed memory.
    Zelcor::Models::CommsSessionParticipants::setStringProvider(nullptr);
    delete m_StringHelper;
    m_StringHelper = nullptr;
    delete m_DefaultCallProvider;
    m_DefaultCallProvider = nullptr;
    delete m_KeloUrlHandler;
    m_KeloUrlHandler = nullptr;
}

// Null when there is no application object yet or when it is of another class, so callers have to
// test the result, as the constructor of Widgets::Window does.
Application* Application::current()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::initApplicationIdentity()
{
    QCoreApplication::setApplicationName(QLatin1String(applicationNameText));
    QCoreApplication::setOrganizationName(QLatin1String(organizationNameText));
    QCoreApplication::setOrganizationDomain(QLatin1String(organizationDomainText));
    QCoreApplication::setApplicationVersion(QLatin1String(applicationVersionText));
    QGuiApplication::setDesktopFileName(QLatin1String(desktopEntryIdText));
}

// Starts the program in an order set by what each step needs, and hands work that the first frame
// can do without to m_FirstFrameGate. Returns false for a localization run, when the client cannot
// be created, or when createInitialWindow() reports failure.
bool Application::initialize()
{
    // The constructor has already done the work of such a run, so no client, window or mutex is
    // created for it.
    if (m_IsLyncLocalizationRun)
        return false;

    // From here on a signal to end the program takes the quit path; before, it ends it at once.
    m_TerminationSignals = new Utils::TerminationSignals(this);
    CHECKED_CONNECT(
        m_TerminationSignals, &Utils::TerminationSignals::received, this, &Application::onTerminationSignal);
    // This instance holds the data folder: what a killed save of an earlier run left goes.
    Utils::SaveLeftovers::clean(Zelcor::Utils::Path::writableDataPath());

    if (QCoreApplication::arguments().contains(QStringLiteral("--disable-breakpad")))
        LOG_INFO << "breakpad disabled";
    else
        setupBreakpad();

    m_ConferenceRoomHelper = createConferenceRoomHelper();
    m_ShortcutDialController = createShortcutDialController();

    m_ShortcutHandler = new Utils::ShortcutHandler(this);
    CHECKED_CONNECT(m_ShortcutHandler.data(), &Utils::ShortcutHandler::showXmppDebugConsole, this,
        &Application::showXmppDebugConsole);
    CHECKED_CONNECT(m_ShortcutHandler.data(), &Utils::ShortcutHandler::showSessionDebugWindow, this,
        &Application::showSessionDebugWindow);

    // Qt would otherwise end the program when its last visible window closes, although the tray
    // icon is still there to open it again.
    QApplication::setQuitOnLastWindowClosed(false);

    LOG_INFO << "Create mutex: " << InstanceMutexName;
    // The second argument asks for ownership at once, which is why the destructor releases the
    // mutex before closing it. A failure is only logged, and start-up goes on without the mutex.
    m_InstanceMutex = WinApi::CreateMutexA(nullptr, true, InstanceMutexName);
    if (!m_InstanceMutex)
        LOG_ERROR << "Creating mutex failed: " << static_cast<qulonglong>(WinApi::GetLastError());

    // Reading the cipher list loads the TLS library, which the sign-in window does not need.
    m_FirstFrameGate->whenOpen([] { log_SSL_TLS_SupportedCiphers(); });

    // Wired to the client with it (createClient).
    m_UpdateRequestDialogHelper = new Utils::VersionUpdateUIHelper(this);

    // Nothing below can do without the client: the login helper takes its login handler, and the
    // proxy look-up is started through it.
    if (!createClient())
        return false;

    m_PreferencesWatcher = Preferences::Watcher::Instance(this);

    m_LoginUiHelper = new Utils::LoginUiHelper(m_Client->getLoginHandler(), this);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, m_LoginUiHelper, &Utils::LoginUiHelper::sessionClosed);

    // Windows without an icon of their own follow the application's, so it can come after the
    // first frame; decoding it costs more than the sign-in window's first frame can spare.
    m_FirstFrameGate->whenOpen([this] { setApplicationIcon(); });
    // QML types must be registered before the first QML that uses them is loaded, so this stays
    // ahead of createInitialWindow().
    registerQmlTypes();
    I18N::loadLanguages();

    const QString language = getLanguage();
    const QString translations = QStringLiteral(":/translations");
    // The same language text completes three names: "de" gives ui_de, qt_de and ui_custom_de, all
    // looked up in the translations folder of the resources.
    setTranslator(Ui, QStringLiteral("ui_") + language, translations);
    setTranslator(Qt, QStringLiteral("qt_") + language, translations);
    setTranslator(UiCustom, QStringLiteral("ui_custom_") + language, translations);
    setTranslator(OnTheFlyBranding, QString(), QString());

    // Created ahead of the settings model, whose constructor is given this controller.
    m_ApiProviderController = new Zelcor::ApiProvider::Controller(this);
    m_ApiProviderController->InitializeController();

    m_SettingsModel = createSettingsModel();
    // Registering the link scheme with the desktop writes the registry; the sign-in window does
    // not need it to draw.
    m_FirstFrameGate->whenOpen([this] { registerUrlHandlers(true); });

    // A failure does not end start-up at this point: the gate still gets its window and messages
    // are still connected. Only the tray and the proxy look-up are left out, and the caller gets
    // the result at the end.
    const bool result = createInitialWindow();
    // The initial window is drawn before the steps it does not need (the run mode may have
    // chosen its window already).
    m_FirstFrameGate->watch(firstShownQuickWindow());
    if (result) {
        // The tray is made when the gate runs this function, so m_Tray can still be null after
        // initialize() has returned.
        m_FirstFrameGate->whenOpen([this] {
            m_Tray = new Tray(m_MenuActionProvider->getAction(Providers::MenuActionId::ActionSignOut),
                m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit),
                m_MenuActionProvider->getAction(Providers::MenuActionId::ActionAbout),
                m_MenuActionProvider->getAction(Providers::MenuActionId::ActionOpenApplication), this);
        });
        // The look-up itself runs meanwhile; what follows its end waits for the first frame
        // (onProxyInitializerFinished).
        m_Client->createProxyInitializer();
    }

    // Connected only after the window step, so a message from a second start cannot reach
    // onMessageReceived() before that step has run.
    CHECKED_CONNECT(this, &QtSingleApplication::messageReceived, this, &Application::onMessageReceived);
    LOG_INFO << "Application initialization is complete. User agent is: " << Zelcor::Utils::userAgent();
    return result;
}

// Hidden windows and windows not drawn by Qt Quick are passed over. With several candidates the
// first in Qt's own list is taken, which need not be the one in front.
QQuickWindow* Application::firstShownQuickWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// Null while there is no main window, so the result has to be tested before use.
Utils::MainWindowInterface* Application::getMainWindowInterface() const
{
    return m_MainWindow.data();
}

// Answers false as long as there is no provider factory, so it can be asked before one exists.
bool Application::isAlwaysOnTop()
{
    return m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
}

// Null is a regular result here: the destructor's delete accepts it, and other users of
// m_ConferenceRoomHelper have to allow for it.
Zelcor::Utils::ConferenceRoomHelper* Application::createConferenceRoomHelper()
{
    return nullptr;
}

// Reads m_ApiProviderController, so it must not be called before initialize() has created the
// controller.
Utils::Settings::SettingsModel* Application::createSettingsModel()
{
    return new Utils::Settings::SettingsModel(m_ApiProviderController, this);
}

void Application::setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon.ico")));
}

void Application::log_SSL_TLS_SupportedCiphers()
{
    QStringList names;
    // These are the ciphers the TLS library can offer, not those a connection ends up using. The
    // names are gathered first so that the log gets a single entry with one name to a line.
    for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers())
        names.append(cipher.name());
    LOG_INFO << "Current system supports the following ciphers: \n" << names.join(QLatin1Char('\n'));
}
