/*
 * Runs the meeting-room screen on top of Application by overriding its start-up and session hooks.
 * createInitialWindow builds either the setup wizard or the console, not both, and later hooks
 * check which of the two exists. With the console, afterProxyInitialized signs the room in once
 * the service is ready, and createSessionWindows hands the opened session to the console. With the
 * wizard, that automatic sign-in is left out. The room's configuration, read through
 * m_ConferenceRoomHelper, decides the language, whether sign-in is tried and whether an update
 * asks first.
 */
#include "confroom_application.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/ConferenceRoom/conference_room_setup.h"
#include "Utils/ConferenceRoom/room_sign_in.h"
#include "Utils/VersionUpdate/updater_arguments.h"
#include "Utils/app_logging.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "zelcor/client.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/conference_room_comms_session_controller.h"
#include "zelcor/login_handler.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"

#include <QIcon>

using RoomHelper = Zelcor::Utils::ConferenceRoomHelper;

ConferenceRoomApplication::ConferenceRoomApplication(int& argc, char** argv)
    : Application(argc, argv, true)
{ }

ConferenceRoomApplication::~ConferenceRoomApplication()
{
    // Both go before the base destructor runs, while the members of Application given to them
    // still exist. The console is held in a QPointer, which reads null if the window is already
    // gone; m_Setup is a plain pointer, so nothing else may delete it.
    delete m_ConferenceRoomAppWindow.data();
    delete m_Setup;
}

QML::ConferenceRoomAppWindow* ConferenceRoomApplication::consoleWindow() const
{
    return m_ConferenceRoomAppWindow.data();
}

QString ConferenceRoomApplication::getLanguage()
{
    // The base version is called even if its result is replaced, because it also stores and
    // reports the language it finds.
    QString language = Application::getLanguage();
    if (m_ConferenceRoomHelper) {
        language = m_ConferenceRoomHelper->getValue(RoomHelper::Language).toString().trimmed();
        // No translator file is named by an empty code: the room shows English then.
        if (language.isEmpty())
            language = QStringLiteral("en");
    }
    return language;
}

Zelcor::Utils::ConferenceRoomHelper* ConferenceRoomApplication::createConferenceRoomHelper()
{
    return new RoomHelper(Utils::ConferenceRoomSetup::isRequested(arguments()), nullptr);
}

Utils::Settings::SettingsModel* ConferenceRoomApplication::createSettingsModel()
{
    return nullptr;
}

void ConferenceRoomApplication::setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/conf_room_app_icon.ico")));
}

bool ConferenceRoomApplication::createSetupWindow()
{
    m_Setup = new Utils::ConferenceRoomSetup(m_Client, m_ConferenceRoomHelper);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionError, m_Setup, &Utils::ConferenceRoomSetup::onSessionError);
    // Closing the wizard ends the program; the room starts with its new configuration next time.
    CHECKED_CONNECT(m_Setup, &Utils::ConferenceRoomSetup::closed, this, &QCoreApplication::quit);
    return m_Setup->show();
}

bool ConferenceRoomApplication::createInitialWindow()
{
    if (Utils::ConferenceRoomSetup::isRequested(arguments()))
        return createSetupWindow();
    // A missing helper counts as an invalid configuration. The console is built in either case and
    // told both results; afterProxyInitialized checks the configuration again before any sign-in.
    const bool valid = m_ConferenceRoomHelper && m_ConferenceRoomHelper->isValidConfiguration();
    const bool calendarValid = m_ConferenceRoomHelper && m_ConferenceRoomHelper->isValidCalendarConfiguration();
    m_ConferenceRoomAppWindow = new QML::ConferenceRoomAppWindow(valid, calendarValid, nullptr);
    m_ConferenceRoomAppWindow->initialize();
    m_ConferenceRoomAppWindow->showAndActivate();

    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionError, m_ConferenceRoomAppWindow.data(),
        &QML::ConferenceRoomAppWindow::onSessionError);
    // Closing the console ends the program.
    CHECKED_CONNECT(m_ConferenceRoomAppWindow.data(), &QObject::destroyed, this, &QCoreApplication::quit);
    CHECKED_CONNECT(this, &Application::versionUpdateReady, m_ConferenceRoomAppWindow.data(),
        &QML::ConferenceRoomAppWindow::onUpdateAvailableAndReady);
    return true;
}

void ConferenceRoomApplication::applicationActivated()
{
    if (m_ConferenceRoomAppWindow)
        m_ConferenceRoomAppWindow->showAndActivate();
}

void ConferenceRoomApplication::showLoginWindow()
{ }

void ConferenceRoomApplication::afterProxyInitialized()
{
    // The wizard signs in when the administrator asks.
    if (m_Setup)
        return;
    if (!m_ConferenceRoomHelper || !m_ConferenceRoomHelper->isValidConfiguration()) {
        LOG_ERROR << "Not signing in because of some settings missing from ini file";
        cbQuit();
        return;
    }
    // The room's password is known once the service is there (the example room's comes with it).
    if (!m_Client->isServerReady()) {
        // This context object makes the link work once: deleting it removes the connection before
        // signInRoom runs, so a later serverReady does not sign in again. Its parent frees it if
        // the signal does not come.
        auto* once = new QObject(this);
        CHECKED_CONNECT(m_Client, &Zelcor::Client::serverReady, once, [this, once] {
            delete once;
            signInRoom();
        });
        return;
    }
    signInRoom();
}

void ConferenceRoomApplication::signInRoom()
{
    Zelcor::LoginHandler* login = m_Client ? m_Client->getLoginHandler() : nullptr;
    ASSERT_RETURN(login && m_ConferenceRoomHelper);
    Utils::beginRoomSignIn(login, m_ConferenceRoomHelper);
}

void ConferenceRoomApplication::setupCallHelper()
{
    Zelcor::Sessions::SessionManagerBase* session = m_CurrentSession.data();
    ASSERT_RETURN(session);
    auto* helper = new Utils::WindowManagerCallHelper(this);
    helper->Initialize(session, m_ProvidersFactory, nullptr, nullptr);
    // The room rings for an incoming call.
    auto* controller
        = qobject_cast<Zelcor::Controllers::ConferenceRoomCommsSessionController*>(session->commsSessionController());
    // The call is looked up at the moment ringing starts, since the lambda takes nothing from the
    // signal, and a session without a call stays silent. helper is the context object, so the link
    // ends with it.
    CHECKED_CONNECT(controller, &Zelcor::Controllers::ConferenceRoomCommsSessionController::startRinging, helper,
        [helper, controller] {
            Zelcor::Controllers::CommunicationSession* current = controller->getCurrentCommsSession();
            if (current && current->getCall())
                helper->startIncomingRinger(current->getCall());
        });
    CHECKED_CONNECT(session->commsSessionController(), &Zelcor::Controllers::CommsSessionController::sessionCreated,
        helper, &Utils::WindowManagerCallHelper::connectSignals);
    // In setup mode there is no console that could show audio errors.
    if (m_ConferenceRoomAppWindow) {
        CHECKED_CONNECT(helper, &Utils::WindowManagerCallHelper::audioDeviceError, m_ConferenceRoomAppWindow.data(),
            &QML::ConferenceRoomAppWindow::setAudioDeviceErrorMessage);
    }
}

void ConferenceRoomApplication::createSessionWindows()
{
    if (m_Setup)
        m_Setup->onSessionOpened(m_CurrentSession.data());
    if (!m_ConferenceRoomAppWindow)
        return;
    LOG_INFO << "The meeting-room console shows the room's session";
    m_ConferenceRoomAppWindow->setSessionManager(m_CurrentSession.data());
    m_ConferenceRoomAppWindow->setProvidersFactory(m_ProvidersFactory);
}

void ConferenceRoomApplication::newVersionFound(
    bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url)
{
    // Without a helper the usual prompt is the fallback. Only a configured value that reads as
    // false takes the silent route, where the four flags and the url are not used: the updater's
    // arguments are prepared first, then versionUpdateReady reaches the console through the link
    // made in createInitialWindow.
    if (!m_ConferenceRoomHelper || m_ConferenceRoomHelper->getValue(RoomHelper::AskPermissionForUpdate).toBool()) {
        Application::newVersionFound(isAlreadyDownloaded, mandatory, isAutomaticUpdate, triggeredByMenu, url);
        return;
    }
    Utils::UpdaterArguments::formatArgumentsForUpdater(m_CurrentSession.data(), m_Client, m_DalvioUrl);
    emit versionUpdateReady();
}
