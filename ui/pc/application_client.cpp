// Application: the core client, made at start-up and connected to the application, and what the
// program reads from it.

#include "application.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/app_logging.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/utils/key_storage.h"
#include "zelcor/utils/path.h"
#include "zelcor/utils/web_button_helper.h"

#include <QAction>

// Builds the core client, joins its signals to the application's slots and answers later questions
// through it. createClient needs the menu actions to exist already, because the client is
// constructed with the sign-out and quit actions. Connections that start-up depends on are made
// before Initialize and the rest only after it succeeds, so a false return leaves m_Client set but
// without its session connections. The getters return null while m_Client is not set;
// isApiEnabledWithoutServers builds on getConfig, while resolveWebButtonUrl works from the current
// session.
bool Application::createClient()
{
    using Providers::MenuActionId;
    m_Client = new Zelcor::Client(m_MenuActionProvider->getAction(MenuActionId::ActionSignOut),
        m_MenuActionProvider->getAction(MenuActionId::ActionQuit));
    // Queued, so the client handles the sign-out or quit from the event loop and not inside the
    // emit.
    CHECKED_CONNECT(this, &Application::loggingOut, m_Client, &Zelcor::Client::cbActionSignout, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::quitting, m_Client, &Zelcor::Client::cbActionQuit, Qt::QueuedConnection);
    // Made before Initialize, so the signal is not missed if it comes while Initialize is still
    // running.
    CHECKED_CONNECT(
        m_Client, &Zelcor::Client::proxyInitializerFinished, this, &Application::onProxyInitializerFinished);
    // Keys lost while the credential files are read are reported after Initialize returns.
    CHECKED_CONNECT(Zelcor::Utils::KeyStorage::instance(), &Zelcor::Utils::KeyStorage::keyGenerationError, this,
        &Application::onKeyGenerationError);

    const QString data = Zelcor::Utils::Path::writableDataPath();
    if (!m_Client->Initialize(data + QStringLiteral("/credentials_encrypted.db"),
            data + QStringLiteral("/credentials.dat"), m_ConferenceRoomHelper)) {
        Dialogs::MessageWindow::execMessage(QCoreApplication::applicationName() + QStringLiteral(": ") +
                //: ERROR TITLE for Initialization of the application failed!
                tr("Initialization Error"),
            //: ERROR DESCRIPTION Initialization of the application failed!
            tr("Initialization of the application failed!"), isAlwaysOnTop(), QDialogButtonBox::Ok);
        LOG_FATAL << "Initialization of the application failed!";
        return false;
    }

    CHECKED_CONNECT(this, &Application::basicLoggingEnabled, m_Client, &Zelcor::Client::basicLoggingEnabled);
    CHECKED_CONNECT(this, &Application::advancedLoggingEnabled, m_Client, &Zelcor::Client::advancedLoggingEnabled);
    CHECKED_CONNECT(this, &Application::clearLogs, m_Client, &Zelcor::Client::clearLogs);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, this, &Application::cbSessionClosed);
    // Qt calls directly connected slots in the order of connection, so with direct delivery the
    // application handles the closed session before the window manager does.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, &m_WindowManager, &Utils::WindowManager::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::quit, this, &Application::cbQuit);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionOpened, this, &Application::cbSessionOpened);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionError, this, &Application::cbSessionError);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::closeApplication, this, &Application::onCloseApplication);
    // The update prompts and the client, through the application.
    connectVersionUpdates();
    return true;
}

Zelcor::Configuration::Config* Application::getConfig() const
{
    return m_Client ? m_Client->getConfig() : nullptr;
}

Zelcor::Utils::NativeEventObserver* Application::getNativeEventObserver() const
{
    return m_Client ? m_Client->getNativeEventObserver() : nullptr;
}

// True only when the setting is on and an existing controller counts zero servers. A missing
// client, configuration or controller gives false, not "no servers".
bool Application::isApiEnabledWithoutServers() const
{
    const Zelcor::Configuration::Config* config = getConfig();
    return config && config->value(Zelcor::Configuration::Ids::ApiEnabled).toBool() && m_ApiProviderController
        && m_ApiProviderController->serverCount() == 0;
}

// The helper is called without a session too, then with an empty contacts pointer and no
// configuration. The url goes in and comes back through the same reference.
void Application::resolveWebButtonUrl(QString& url)
{
    Zelcor::Sessions::SessionManagerBase* session = m_CurrentSession.data();
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts
        = session ? session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    Zelcor::Utils::WebButtonHelper::resolveUrl(
        contacts, session ? session->getConfig() : nullptr, url, getLanguage(), QString());
}
