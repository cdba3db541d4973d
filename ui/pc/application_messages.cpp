// Application: second-start messages, the process's own command line and the links they carry.

#include "application.h"
#include "application_url_scheme.h"

#include "Dialogs/message_window.h"
#include "Utils/Network/application_proxy.h"
#include "Utils/app_logging.h"
#include "Utils/first_frame_gate.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/login_ui_helper.h"
#include "argument_list_frame.h"
#include "zelcor/client.h"
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"
#include "zelcor/login_handler.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/network_proxy/proxy_initializer.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/sessions/session_manager_base.h"

#include <algorithm>

namespace {

const QString keloPrefix = QStringLiteral("--kelo:");
// The desktop's link handlers pass a clicked link as it is (the desktop entry's %u): no hyphens.
const QString desktopKeloPrefix = QStringLiteral("kelo:");
const QString dalvioPrefix = QStringLiteral("--dalvio:");
const QString telPrefix = QStringLiteral("tel:");
const QString calltoPrefix = QStringLiteral("callto:");

enum class LinkKind { None, Kelo, Dalvio, Telephone };

// What an argument of either start opens: a link only when the argument starts with its prefix
// (after blanks), so "/opt/hotel:suite" or "x--tel:1" is no telephone link. `link` gets the
// part to open: the product link's payload, the meeting address, the whole telephone link.
LinkKind linkOfArgument(const QString& argument, Qt::CaseSensitivity prefixCase, QString* link)
{
    const QString piece = argument.trimmed();
    if (piece.startsWith(keloPrefix, prefixCase)) {
        *link = piece.mid(keloPrefix.size()).trimmed();
        return LinkKind::Kelo;
    }
    if (piece.startsWith(desktopKeloPrefix, prefixCase)) {
        *link = piece.mid(desktopKeloPrefix.size()).trimmed();
        return LinkKind::Kelo;
    }
    if (piece.startsWith(dalvioPrefix, prefixCase)) {
        *link = piece.mid(2).trimmed();
        return LinkKind::Dalvio;
    }
    if (piece.startsWith(telPrefix) || piece.startsWith(calltoPrefix)) {
        *link = piece;
        return LinkKind::Telephone;
    }
    return LinkKind::None;
}

bool comesFromTheMessenger(const QStringList& arguments)
{
    return std::any_of(arguments.cbegin(), arguments.cend(),
        [](const QString& argument) { return argument.contains(QLatin1String("/lync")); });
}

} // namespace

void Application::onMessageReceived(const QString& message)
{
    // Its links may carry room payloads and numbers: only its size goes to the log.
    LOG_INFO << "Message from a second start (" << message.size() << " characters)";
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
    for (const QString& piece : *arguments)
        openArgumentLink(piece, false);
}

void Application::onProxyInitializerFinished()
{
    disconnect(m_Client, &Zelcor::Client::proxyInitializerFinished, this, &Application::onProxyInitializerFinished);
    // The sign-in steps that follow (links of the command line, the server discovery) wait for
    // the first window's first frame.
    m_FirstFrameGate->whenOpen([this] { continueAfterProxyInitializer(); });
}

void Application::continueAfterProxyInitializer()
{
    Zelcor::NetworkProxy::ProxyInitializer* initializer = m_Client ? m_Client->getProxyInitializer() : nullptr;
    Zelcor::NetworkProxy::SessionProxyFactory* proxies = initializer ? initializer->getSessionProxyFactory() : nullptr;
    if (proxies && m_LoginUiHelper)
        m_LoginUiHelper->connectSessionProxyFactory(proxies);
    // The Advanced page's proxy for the program's own requests and its web pages; credentials the
    // proxy asks for later go with it from then on.
    Utils::Network::ApplicationProxy::apply(proxies);
    if (proxies) {
        CHECKED_CONNECT(proxies, &Zelcor::NetworkProxy::SessionProxyFactory::credentialsChanged, this,
            [proxies] { Utils::Network::ApplicationProxy::apply(proxies); });
    }
    processCommandLineArguments();
    afterProxyInitialized();
}

void Application::processCommandLineArguments()
{
    for (const QString& argument : QCoreApplication::arguments())
        openArgumentLink(argument, true);
}

void Application::openArgumentLink(const QString& argument, bool ownCommandLine)
{
    // A second start takes product and meeting prefixes in any letter case; the meeting link of
    // the own command line is kept for a restart after an update.
    QString link;
    switch (linkOfArgument(argument, ownCommandLine ? Qt::CaseSensitive : Qt::CaseInsensitive, &link)) {
    case LinkKind::Kelo:
        openKeloLink(link);
        break;
    case LinkKind::Dalvio:
        if (ownCommandLine)
            m_DalvioUrl = QUrl::fromUserInput(link);
        handleDalvioUrl(QUrl::fromUserInput(link));
        break;
    case LinkKind::Telephone:
        m_TelAndCalltoUrl = link;
        handleTelAndCalltoUrl();
        break;
    case LinkKind::None:
        break;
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
