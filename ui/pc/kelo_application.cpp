#include "kelo_application.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/utils/on_the_fly_branding_parser.h"

KELOApplication::KELOApplication(int& argc, char** argv)
    : Application(argc, argv, false)
{ }

KELOApplication::~KELOApplication()
{
    delete m_NotificationManager;
    m_NotificationManager = nullptr;
}

bool KELOApplication::createInitialWindow()
{
    CHECKED_CONNECT(
        this, &Application::loggingOut, &m_WindowManager, &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);
    CHECKED_CONNECT(
        this, &Application::quitting, &m_WindowManager, &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);
    if (m_ApiProviderController) {
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, m_ApiProviderController,
            &Zelcor::ApiProvider::Controller::preferencesChanged);
        // No add-ins model is offered, so there is no add-ins window to create.
        m_ApiProviderController->getModel(1);
    }

    m_LoginWindow = createLoginWindow();
    if (!m_LoginWindow) {
        Dialogs::MessageWindow::execMessage(QCoreApplication::applicationName() + QStringLiteral(": ") +
                //: ERROR TITLE for Unable to initialize login window!
                tr("Initialization error"),
            //: ERROR DESCRIPTION Unable to initialize login window!
            tr("Unable to initialize login window!"), isAlwaysOnTop(), QDialogButtonBox::Ok);
        LOG_FATAL << "Unable to initialize login window!";
        return false;
    }

    m_NotificationManager = new NotificationManager;
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, m_NotificationManager,
        &NotificationManager::removeNotifications, Qt::DirectConnection);
    CHECKED_CONNECT(this, &Application::loggingOut, m_NotificationManager, &NotificationManager::removeNotifications,
        Qt::DirectConnection);
    CHECKED_CONNECT(this, &Application::quitting, m_NotificationManager, &NotificationManager::removeNotifications,
        Qt::DirectConnection);
    return true;
}

QML::LoginWindow* KELOApplication::createLoginWindow()
{
    ASSERT_RETURN_VALUE(m_Client, nullptr);
    if (m_SettingsModel)
        m_SettingsModel->createPages(Utils::Settings::SettingsConfig(), false);
    auto* window = new QML::LoginWindow(m_Client->getLoginHandler(), m_SettingsModel, m_LoginUiHelper, nullptr);
    window->loadView();

    CHECKED_CONNECT(window, &QML::LoginWindow::windowClosed, m_Client, &Zelcor::Client::maybeQuit);
    CHECKED_CONNECT(window, &QML::LoginWindow::showHelpClicked, this, &Application::cbActionHelp);
    CHECKED_CONNECT(window, &QML::LoginWindow::raiseDialogs, this, &Application::raiseDialogs);
    CHECKED_CONNECT(
        m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, window, &QML::LoginWindow::preferencesChanged);
    if (m_ApiProviderController)
        CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::showClientWindowCommand, window,
            &QML::LoginWindow::showAndActivate);
    if (!m_LoginTokenFailureConnected) {
        m_LoginTokenFailureConnected = true;
        CHECKED_CONNECT(m_Client->getLoginHandler(), &Zelcor::LoginHandler::failedToFetchLoginToken, this,
            &KELOApplication::onFailedToFetchLoginToken);
    }
    return window;
}

void KELOApplication::showAndInitLoginWindow(bool isStartup, bool showingOnSessionClosed)
{
    if (!m_LoginWindow) {
        LOG_ERROR << "m_LoginWindow is null";
        return;
    }
    setLoginWindowPreferencesAction();
    Zelcor::LoginHandler* loginHandler = m_Client->getLoginHandler();
    if (loginHandler->initLoginUi(isStartup, showingOnSessionClosed)) {
        LOG_DEBUG << "Showing login window. Either we not waiting for any responses or network is not available";
        onLoginInitializationFinished();
        return;
    }
    LOG_DEBUG << "Login window will be shown when image downloading is finished or velk discovery is failed";
    CHECKED_CONNECT(Zelcor::Utils::OnTheFlyBrandingParser::instance(),
        &Zelcor::Utils::OnTheFlyBrandingParser::imageDownloadingFinished, this,
        &KELOApplication::onLoginInitializationFinished);
    CHECKED_CONNECT(
        loginHandler, &Zelcor::LoginHandler::velkDiscoverFailed, this, &KELOApplication::onLoginInitializationFinished);
}

void KELOApplication::onLoginInitializationFinished()
{
    LOG_INFO << "";
    if (auto* parser = qobject_cast<Zelcor::Utils::OnTheFlyBrandingParser*>(sender()))
        disconnect(parser, &Zelcor::Utils::OnTheFlyBrandingParser::imageDownloadingFinished, this,
            &KELOApplication::onLoginInitializationFinished);
    if (!m_LoginWindow)
        return;
    if (!m_LoginWindow->isVisible())
        m_LoginWindow->showAndActivate();
    m_LoginWindow->showAndInitLoginDialog(false);
}

void KELOApplication::afterProxyInitialized()
{
    if (m_LoginWindow)
        showAndInitLoginWindow(true, false);
}

void KELOApplication::showLoginWindow()
{
    if (m_LoginWindow) {
        setLoginWindowPreferencesAction();
        return;
    }
    m_LoginWindow = createLoginWindow();
    showAndInitLoginWindow(false, true);
}

void KELOApplication::setLoginWindowPreferencesAction()
{
    QAction* preferences = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionPreferences);
    if (m_LoginWindow && preferences)
        m_LoginWindow->setPreferencesAction(preferences);
}

void KELOApplication::applicationActivated()
{
    if (m_LoginWindow && m_LoginWindow->isVisible())
        m_LoginWindow->showAndActivate();
    else if (m_MainWindow)
        m_MainWindow->showAndActivate();
}

void KELOApplication::onFailedToFetchLoginToken()
{
    Dialogs::MessageWindow::showMessage(
        //: ERROR TITLE for Configuration error, please contact your service provider.
        tr("Login Failed"),
        //: ERROR DESCRIPTION Configuration error, please contact your service provider.
        tr("Configuration error, please contact your service provider."), isAlwaysOnTop(), QDialogButtonBox::Ok);
}
