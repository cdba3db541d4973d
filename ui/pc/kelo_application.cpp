/*
 * Takes the client from start-up to sign-in and shows the boxes that sign-in calls for.
 * createInitialWindow puts the sign-in window on the screen first; afterProxyInitialized then
 * starts the login handler's initialization, which either completes at once or ends through a
 * signal, in both cases in onLoginInitializationFinished. After a session, showLoginWindow makes a
 * new window and follows the same path. m_LoginWindow ties these steps together, and since it can
 * be null between them, the steps that use it test it first.
 */
#include "kelo_application.h"

#include "Dialogs/message_window.h"
#include "Dialogs/password_change_notification.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/first_frame_gate.h"
#include "Utils/preferences_watcher.h"
#include "Utils/windowmanager.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/login_handler.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/on_the_fly_branding_parser.h"

#include <QDesktopServices>
#include <QDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <memory>

namespace {

// Searches depth first and returns the first match. A hidden item ends the search of its whole
// branch, so an item with the right name inside a hidden parent is not found.
QQuickItem* findVisibleItem(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findVisibleItem(child, name))
            return found;
    }
    return nullptr;
}

// The start-up benchmark reads this record too: the first frame that holds the user name field,
// the form a user can type into. The scene is looked at as each frame is prepared, before it is
// drawn, and the record is written once that frame is on the screen.
void logUserNameFieldFrame(QQuickWindow* window)
{
    // The state is shared because it must outlive this function, and because each connection
    // handle exists only after the lambda that uses it has been built. With the window as context
    // object both lambdas run in the window's thread, even when frameSwapped comes from a render
    // thread, so the counter and the flag need no lock.
    auto fieldInFrame = std::make_shared<bool>(false);
    auto frames = std::make_shared<int>(0);
    auto prepared = std::make_shared<QMetaObject::Connection>();
    auto swapped = std::make_shared<QMetaObject::Connection>();
    *prepared = QObject::connect(window, &QQuickWindow::afterAnimating, window, [window, fieldInFrame]() {
        *fieldInFrame = findVisibleItem(window->contentItem(), QStringLiteral("usernameInput")) != nullptr;
    });
    *swapped
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [fieldInFrame, frames, prepared, swapped]() {
              // A call queued before the disconnect can still arrive; the cleared handle makes it
              // return, so the record is written once.
              if (!*swapped)
                  return;
              // Counted before the field is looked for, so frames without it are included: if the
              // field first appears in the third frame, the record says frame 3.
              ++*frames;
              if (!*fieldInFrame)
                  return;
              QObject::disconnect(*prepared);
              QObject::disconnect(*swapped);
              *swapped = QMetaObject::Connection();
              LOG_INFO << "First frame with the user name field shown (frame " << *frames << " of the window)";
          });
}

} // namespace

namespace {

// The server platform's own credentials.
constexpr int serviceCredentialType = 2;

// Addresses from the server open in the browser only when they are web pages: any other scheme
// could start a program or open a local file.
void openWebAddress(const QString& address)
{
    // Blanks around the address are dropped before parsing. An address without a scheme has an
    // empty one and is refused like a foreign scheme, and so is an empty string.
    const QUrl url(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        LOG_WARNING << "Not opening an address that is not a web page: " << address;
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace

KELOApplication::KELOApplication(int& argc, char** argv)
    : Application(argc, argv, false)
{ }

KELOApplication::~KELOApplication()
{
    // Created without a parent in createInitialWindow, so it is deleted here. It is still null
    // when the sign-in window could not be made.
    delete m_NotificationManager;
    m_NotificationManager = nullptr;
}

bool KELOApplication::createInitialWindow()
{
    // Queued, so cbSigningOut runs only after the code that emitted the signal has returned to the
    // event loop. The notifications are connected directly to the same two signals further down
    // and are therefore removed earlier, during the emit.
    CHECKED_CONNECT(
        this, &Application::loggingOut, &m_WindowManager, &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);
    CHECKED_CONNECT(
        this, &Application::quitting, &m_WindowManager, &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);
    if (m_ApiProviderController) {
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, m_ApiProviderController,
            &Zelcor::ApiProvider::Controller::preferencesChanged);
    }

    m_LoginWindow = createLoginWindow();
    // createLoginWindow returns null when there is no core client. The user has to close this box
    // before the function returns false, and nothing below, the notification manager included, is
    // created.
    if (!m_LoginWindow) {
        Dialogs::MessageWindow::execMessage(QCoreApplication::applicationName() + QStringLiteral(": ") +
                //: ERROR TITLE for Unable to initialize login window!
                tr("Initialization error"),
            //: ERROR DESCRIPTION Unable to initialize login window!
            tr("Unable to initialize login window!"), isAlwaysOnTop(), QDialogButtonBox::Ok);
        LOG_FATAL << "Unable to initialize login window!";
        return false;
    }

    // Shown at once, in the state the sign-in handler is in, with its settings link; the server
    // discovery follows the proxy look-up (afterProxyInitialized) and the window's first frame.
    setLoginWindowPreferencesAction();
    m_LoginWindow->showAndActivate();
    m_FirstFrameGate->watch(m_LoginWindow);
    // The add-ins notice is a window of its own that shows only when connectors are waiting.
    m_FirstFrameGate->whenOpen([this] { createConnectorNotification(); });

    m_NotificationManager = new NotificationManager;
    // Direct connections: the popups are removed before the emitting code goes on to its next
    // step, not at some later turn of the event loop.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, m_NotificationManager,
        &NotificationManager::removeNotifications, Qt::DirectConnection);
    CHECKED_CONNECT(this, &Application::loggingOut, m_NotificationManager, &NotificationManager::removeNotifications,
        Qt::DirectConnection);
    CHECKED_CONNECT(this, &Application::quitting, m_NotificationManager, &NotificationManager::removeNotifications,
        Qt::DirectConnection);

    // Queued because the slot waits for the user's answer inside the box; a direct call would hold
    // up the client in the middle of its emit for that long.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::showDisclaimerDialog, this, &KELOApplication::onShowDisclaimerDialog,
        Qt::QueuedConnection);
    CHECKED_CONNECT(this, &KELOApplication::disclaimerAccepted, m_Client, &Zelcor::Client::disclaimerAccepted);
    CHECKED_CONNECT(this, &KELOApplication::disclaimerRejected, m_Client, &Zelcor::Client::disclaimerRejected);
    CHECKED_CONNECT(
        m_Client, &Zelcor::Client::credentialsUpdateNeeded, this, &KELOApplication::checkIfPasswordUpdateNeeded);
    return true;
}

void KELOApplication::createConnectorNotification()
{
    // Can be called more than once: an existing notice is kept, and when the controller or its
    // model was not there yet, a later call tries again.
    if (m_ConnectorNotification || !m_ApiProviderController)
        return;
    if (QAbstractItemModel* addIns = m_ApiProviderController->getModel(1))
        m_ConnectorNotification = new QML::ConnectorNotification(addIns, nullptr);
}

QML::LoginWindow* KELOApplication::createLoginWindow()
{
    ASSERT_RETURN_VALUE(m_Client, nullptr);
    // The pages are built anew for each sign-in window, before the window is handed the model.
    if (m_SettingsModel)
        m_SettingsModel->createPages(Utils::Settings::SettingsConfig(), false);
    auto* window = new QML::LoginWindow(m_Client->getLoginHandler(), m_SettingsModel, m_LoginUiHelper, nullptr);
    window->loadView();
    // In the middle of the screen the main window was on, at start and after every sign-out alike.
    const QRect area = Utils::WindowManager::mainWindowAvailableGeometry();
    // Measured after loadView, so the loaded window's size counts. On an area of 1920 by 1040 at
    // the origin the centre is (959, 519); a window of 400 by 600 then goes to (759, 219).
    window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    // The start-up benchmark reads this record: the first frame of the process's first window.
    static bool firstWindow = true;
    // The static flag limits both start-up records to the first window of the process; a window
    // made after a sign-out writes neither.
    if (firstWindow) {
        firstWindow = false;
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(window, &QQuickWindow::frameSwapped, this, [connection]() {
            // A second frame may already be queued from the render thread.
            if (!*connection)
                return;
            // Dropped after one frame, or the record would be repeated for every frame the window
            // draws.
            QObject::disconnect(*connection);
            *connection = QMetaObject::Connection();
            LOG_INFO << "First frame of the first window shown";
        });
        logUserNameFieldFrame(window);
    }

    CHECKED_CONNECT(window, &QML::LoginWindow::windowClosed, m_Client, &Zelcor::Client::maybeQuit);
    CHECKED_CONNECT(window, &QML::LoginWindow::showHelpClicked, this, &Application::cbActionHelp);
    CHECKED_CONNECT(window, &QML::LoginWindow::raiseDialogs, this, &Application::raiseDialogs);
    CHECKED_CONNECT(
        m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, window, &QML::LoginWindow::preferencesChanged);
    if (m_ApiProviderController)
        CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::showClientWindowCommand, window,
            &QML::LoginWindow::showAndActivate);
    // Both ends of this connection, the login handler and the application, outlast a sign-in
    // window, so it is made once. Repeating it for each window would show the failure box several
    // times for one failure. The connections above have the window at one end and go away with it.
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
    // True means there is nothing to wait for, and the last step is called directly. Otherwise
    // that step waits for a signal: the branding images have been downloaded, or the discovery has
    // failed.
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
    // Reached by a direct call as well as from signals, so the sender is examined: the cast gives
    // null unless the branding parser sent the signal. The parser is a shared instance that
    // outlives the window, and without the disconnect a later download would initialise the
    // sign-in dialog again.
    if (auto* parser = qobject_cast<Zelcor::Utils::OnTheFlyBrandingParser*>(sender()))
        disconnect(parser, &Zelcor::Utils::OnTheFlyBrandingParser::imageDownloadingFinished, this,
            &KELOApplication::onLoginInitializationFinished);
    if (!m_LoginWindow)
        return;
    // At start-up the window is already on the screen, and it is not activated a second time. A
    // window made after a session has not been shown yet and appears here.
    if (!m_LoginWindow->isVisible())
        m_LoginWindow->showAndActivate();
    m_LoginWindow->showAndInitLoginDialog(false);
}

void KELOApplication::afterProxyInitialized()
{
    // The look-up can end when there is no sign-in window, and then there is nothing to
    // initialise.
    if (m_LoginWindow)
        showAndInitLoginWindow(true, false);
}

void KELOApplication::showLoginWindow()
{
    // A window that is already there keeps its state and only gets the settings action again;
    // running the initialization would restart a sign-in under way.
    if (m_LoginWindow) {
        setLoginWindowPreferencesAction();
        return;
    }
    m_LoginWindow = createLoginWindow();
    showAndInitLoginWindow(false, true);
}

void KELOApplication::setLoginWindowPreferencesAction()
{
    // The action is looked up at each call, and nothing is set while either the action or the
    // window is missing.
    QAction* preferences = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionPreferences);
    if (m_LoginWindow && preferences)
        m_LoginWindow->setPreferencesAction(preferences);
}

void KELOApplication::applicationActivated()
{
    // The sign-in window comes first, but only while visible: a hidden one must not keep the main
    // window from being raised.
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

void KELOApplication::onShowDisclaimerDialog()
{
    const Zelcor::Configuration::Config* config = getConfig();
    // Kept as a copy because it decides the outcome after the box has closed, when the
    // configuration may be gone. Without a configuration it stays empty, which gives OK and Cancel
    // and, on refusal, disclaimerRejected.
    QString mode;
    if (config)
        mode = config->value(Zelcor::Configuration::Ids::DisclaimerMode).toString();
    else
        LOG_INFO << "Config is NULL";
    const QDialogButtonBox::StandardButtons buttons = mode == QLatin1String("disabled")
        ? QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok)
        : QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    const int result = Dialogs::MessageWindow::execMessageFocused(tr("E911 Disclosure"),
        tr("WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a "
           "location other than the registered physical location may route 911 calls to an incorrect 911 dispatch "
           "center, potentially delaying or preventing emergency services. It is recommended that you maintain "
           "alternative access to 911 services."),
        true, isAlwaysOnTop(), buttons, nullptr, QDialogButtonBox::NoButton);
    // Any result other than Accepted counts as a refusal. It opens the configured page, and then
    // mode "exit" ends the application without a signal, while the other modes emit
    // disclaimerRejected.
    if (result == QDialog::Accepted) {
        emit disclaimerAccepted();
        return;
    }
    // The configuration may have gone with a session that closed while the box was open.
    if (const Zelcor::Configuration::Config* current = getConfig())
        openWebAddress(current->value(Zelcor::Configuration::Ids::DisclaimerUrl).toString());
    if (mode == QLatin1String("exit"))
        QCoreApplication::quit();
    else
        emit disclaimerRejected();
}

void KELOApplication::checkIfPasswordUpdateNeeded(int days, bool onlyNotify)
{
    const Zelcor::Configuration::Config* config = getConfig();
    if (!config || config->value(Zelcor::Configuration::Ids::WebServicesProfilePath).toString().isEmpty()) {
        LOG_ERROR << "Qvi profile path not configured";
        return;
    }
    Zelcor::Utils::Credentials::CredentialsManager* credentials = m_Client->getCredentialsManager();
    if (!credentials)
        return;
    // One dialog at a time: a further request raises the open one, and its days and onlyNotify are
    // not used. The QPointer turns null when the dialog is destroyed, so the next request after
    // that builds a new one.
    if (m_PwdChangeDialog) {
        m_PwdChangeDialog->showAndActivate();
        return;
    }
    // The session can be null, since the request may come while signing in; the dialog is told
    // only whether there is one.
    Zelcor::Sessions::SessionManagerBase* session = m_Client->currentSession();
    m_PwdChangeDialog = new Dialogs::PasswordChangeNotification(
        m_Client->getUserCredentials(), serviceCredentialType, session != nullptr, isAlwaysOnTop(), false);
    Dialogs::PasswordChangeNotification* dialog = m_PwdChangeDialog.data();
    CHECKED_CONNECT(dialog, &Dialogs::PasswordChangeNotification::saveCredentials, credentials,
        &Zelcor::Utils::Credentials::CredentialsManager::addCredentials);
    CHECKED_CONNECT(
        dialog, &Dialogs::PasswordChangeNotification::sendCredentials, m_Client, &Zelcor::Client::sendCredentials);
    CHECKED_CONNECT(dialog, &Dialogs::PasswordChangeNotification::pwdUpdateFailedOrCancelled, m_Client,
        &Zelcor::Client::pwdUpdateFailedOrCancelled);
    CHECKED_CONNECT(dialog, &Dialogs::PasswordChangeNotification::pwdUpdateSuccessful, m_Client,
        &Zelcor::Client::pwdUpdateSuccessful);
    CHECKED_CONNECT(dialog, &Dialogs::PasswordChangeNotification::openSettings, this,
        qOverload<int, int, int>(&Application::openPreferences));
    // The way back for sendCredentials: the dialog hands the new credentials to the client and
    // learns the outcome, or a network error, through these two connections.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::passwordChangeResult, dialog,
        &Dialogs::PasswordChangeNotification::passwordChangeResult);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::pwdUpdateNetworkError, dialog,
        &Dialogs::PasswordChangeNotification::pwdUpdateNetworkError);
    // Expiry notices belong to a session's credentials control, so without one a cancelled notice
    // is not recorded. With direct delivery the two slots run in the order connected: the time is
    // stored, then the notice is removed.
    if (session && session->getQviCredentialsControl()) {
        Zelcor::Qvi::QviCredentialsControl* control = session->getQviCredentialsControl();
        CHECKED_CONNECT(dialog, &Dialogs::PasswordChangeNotification::expiryNotifyCancelled, control,
            &Zelcor::Qvi::QviCredentialsControl::storeNotificationCancelledTimeStamp);
        CHECKED_CONNECT(dialog, &Dialogs::PasswordChangeNotification::expiryNotifyCancelled, control,
            &Zelcor::Qvi::QviCredentialsControl::removeExpiryNotification);
    }
    // The entry form needs both a negative day count and onlyNotify false. So days 5 or 0 give the
    // notice, days -1 gives the form, and days -1 with onlyNotify set gives the notice again.
    if (onlyNotify || days >= 0)
        dialog->showNotice();
    else
        dialog->showForEntry();
}
