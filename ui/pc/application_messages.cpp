// Application: second-start messages, the process's own command line and the links they carry.

#include "application.h"
#include "application_url_scheme.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/login_ui_helper.h"
#include "argument_list_frame.h"
#include "zelcor/client.h"
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"
#include "zelcor/login_handler.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/network_proxy/proxy_initializer.h"
#include "zelcor/sessions/session_manager_base.h"

#include <algorithm>

namespace {

const QString keloPrefix = QStringLiteral("--kelo:");
const QString dalvioPrefix = QStringLiteral("--dalvio:");
const QString telPrefix = QStringLiteral("tel:");
const QString calltoPrefix = QStringLiteral("callto:");

// The telephone link of an argument: from its first prefix to the argument's end.
QString telephoneLink(const QString& argument, const QString& prefix)
{
    return argument.mid(argument.indexOf(prefix)).trimmed();
}

bool comesFromTheMessenger(const QStringList& arguments)
{
    return std::any_of(arguments.cbegin(), arguments.cend(),
        [](const QString& argument) { return argument.contains(QLatin1String("/lync")); });
}

} // namespace

void Application::onMessageReceived(const QString& message)
{
    LOG_INFO << "Message from a second start: " << message;
    if (message.isEmpty())
        return;
    if (message.startsWith(QLatin1String("activate!"), Qt::CaseInsensitive)) {
        applicationActivated();
        return;
    }
    // Each argument of the second start is one piece: a link cannot carry a second one inside.
    const std::optional<QStringList> arguments = SingleApp::decodeArgumentList(message);
    if (!arguments) {
        LOG_WARNING << "Message from a second start is no argument list; ignored";
        return;
    }
    if (comesFromTheMessenger(*arguments))
        return;
    for (const QString& piece : *arguments) {
        if (piece.startsWith(keloPrefix, Qt::CaseInsensitive)) {
            openKeloLink(piece.mid(keloPrefix.size()).trimmed());
        } else if (piece.startsWith(dalvioPrefix, Qt::CaseInsensitive)) {
            handleDalvioUrl(QUrl::fromUserInput(piece.mid(2).trimmed()));
        } else if (piece.contains(telPrefix)) {
            m_TelAndCalltoUrl = telephoneLink(piece, telPrefix);
            handleTelAndCalltoUrl();
        } else if (piece.contains(calltoPrefix)) {
            m_TelAndCalltoUrl = telephoneLink(piece, calltoPrefix);
            handleTelAndCalltoUrl();
        }
    }
}

void Application::onProxyInitializerFinished()
{
    disconnect(m_Client, &Zelcor::Client::proxyInitializerFinished, this, &Application::onProxyInitializerFinished);
    Zelcor::NetworkProxy::ProxyInitializer* initializer = m_Client ? m_Client->getProxyInitializer() : nullptr;
    if (initializer && initializer->getSessionProxyFactory() && m_LoginUiHelper)
        m_LoginUiHelper->connectSessionProxyFactory(initializer->getSessionProxyFactory());
    processCommandLineArguments();
    afterProxyInitialized();
}

void Application::processCommandLineArguments()
{
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(keloPrefix)) {
            openKeloLink(argument.mid(keloPrefix.size()).trimmed());
        } else if (argument.startsWith(dalvioPrefix)) {
            m_DalvioUrl = QUrl::fromUserInput(argument.mid(2).trimmed());
            handleDalvioUrl(m_DalvioUrl);
        } else if (argument.startsWith(calltoPrefix) || argument.startsWith(telPrefix)) {
            m_TelAndCalltoUrl = argument;
            handleTelAndCalltoUrl();
        }
    }
}

void Application::openKeloLink(const QString& link)
{
    auto* handler = new Utils::KeloUrlHandler(link);
    delete m_KeloUrlHandler;
    m_KeloUrlHandler = handler;
    m_KeloUrlHandler->initialize(m_CurrentSession.data());
}

void Application::cbKeloLinkClicked(const QString& link)
{
    const Zelcor::MyRoom::Controller* myRoom = m_CurrentSession ? m_CurrentSession->myroomController() : nullptr;
    if (!myRoom || !myRoom->isReady()) {
        LOG_INFO << "The personal meeting room is not ready; link not opened";
        return;
    }
    openKeloLink(link);
}

void Application::handleDalvioUrl(const QUrl& url)
{
    LOG_ERROR << "dalvio urls can be opened only with LiveMeeting application: " << url;
}

void Application::setDalvioUrl(const QUrl& url)
{
    m_DalvioUrl = url;
}

void Application::handleTelAndCalltoUrl()
{
    if (m_TelAndCalltoUrl.isEmpty())
        return;
    if (m_CurrentSession) {
        Zelcor::Communications::TelAndCalltoUriSchemeHandler* handler
            = m_CurrentSession->getTelAndCalltoUriSchemeHandler();
        if (!handler) {
            LOG_INFO << "The session has no handler for telephone links; the link waits";
            return;
        }
        // Both ends exist, so a refused unique connect only means the connection is there already.
        UNIQUE_CONNECT(handler, &Zelcor::Communications::TelAndCalltoUriSchemeHandler::invalidLinkError, this,
            &Application::showTelAndCalltoUriError);
        const QString link = m_TelAndCalltoUrl;
        m_TelAndCalltoUrl.clear();
        handler->setUri(link);
        return;
    }
    const Zelcor::LoginHandler* loginHandler = m_Client ? m_Client->getLoginHandler() : nullptr;
    if (loginHandler && loginHandler->isAutoLoginEnabled())
        return;
    LOG_INFO << "Telephone link dropped: not signed in";
    m_TelAndCalltoUrl.clear();
}

void Application::showTelAndCalltoUriError()
{
    if (m_InvalidLinkDialog) {
        m_InvalidLinkDialog->activateWindow();
        return;
    }
    m_InvalidLinkDialog = Dialogs::MessageWindow::showMessage(
        //: ERROR TITLE for the call could not be made to the selected link.
        tr("Invalid Link"), tr("The call could not be made to the selected link."), isAlwaysOnTop(),
        QDialogButtonBox::Ok);
    // A closed box is deleted later; the next invalid link gets a box of its own.
    CHECKED_CONNECT(
        m_InvalidLinkDialog.data(), &Dialogs::MessageWindow::closed, this, [this] { m_InvalidLinkDialog = nullptr; });
}

void Application::registerUrlHandlers(bool enable)
{
    Utils::registerKeloUrlScheme(enable);
}
