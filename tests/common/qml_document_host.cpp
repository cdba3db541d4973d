#include "qml_document_host.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/ConferenceRoom/conference_room_size_helper.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/components/LiveMeeting/live_meeting_debug_window.h"
#include "libqml/components/LiveMeeting/livemeeting_login_window.h"
#include "libqml/components/about.h"
#include "libqml/components/auto_update_request_dialog.h"
#include "libqml/components/blf_window.h"
#include "libqml/components/call_debug_window.h"
#include "libqml/components/communication_notification.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/contact_mouse_over.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/orsk_share_selector.h"
#include "libqml/components/presence_request_dialog.h"
#include "libqml/components/qml_logger_window.h"
#include "libqml/components/sessiondebugwindow.h"
#include "libqml/components/settings_window.h"
#include "libqml/components/share_control_panel.h"
#include "libqml/components/style_view.h"
#include "libqml/components/xmpp_debug_console.h"
#include "libqml/items/fullscreen_video_window.h"
#include "libqml/items/tooltip_view.h"
#include "qml_test_window.h"
#include "zelcor/client.h"
#include "zelcor/utils/conference_room_helper.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace TestSupport {
namespace {

void deleteWindow(QML::Window* window)
{
    delete window;
}

} // namespace

QmlDocumentHost::QmlDocumentHost(const QString& url)
    : m_Delete(&deleteWindow)
{
    if (url.startsWith(QLatin1String("qrc:/modules/")))
        makeModuleHost();
    else
        makeWindow(url);
}

QmlDocumentHost::~QmlDocumentHost()
{
    m_ModuleContext.reset();
    if (m_Window)
        m_Delete(m_Window.data());
    m_Client.reset();
}

QQmlContext* QmlDocumentHost::context() const
{
    if (m_ModuleContext)
        return m_ModuleContext.get();
    QQuickItem* root = m_Window ? m_Window->rootObject() : nullptr;
    QQmlContext* document = root ? QQmlEngine::contextForObject(root) : nullptr;
    return document ? document->parentContext() : nullptr;
}

// Each window as the program makes it and loads its document.
void QmlDocumentHost::makeWindow(const QString& url)
{
    auto under = [&url](const char* folder) { return url.startsWith(QLatin1String(folder)); };
    if (under("qrc:/windows/About/")) {
        m_Window = new QML::About(nullptr, false);
    } else if (under("qrc:/windows/CallDebug/")) {
        QML::CallDebugWindow* window = QML::CallDebugWindow::create(QML::CallDebugWindow::CallPtr());
        m_Window = window;
        window->loadAndShow();
    } else if (url == QLatin1String("qrc:/windows/CommunicationsWindow/WebCollab/OrskShareSelector.qml")) {
        // The selector without a session: nothing to share, Start disabled.
        auto* selector = new QML::OrskShareSelector(nullptr, false);
        m_Window = selector;
        selector->loadQML(url, true);
    } else if (url == QLatin1String("qrc:/windows/CommunicationsWindow/WebCollab/ShareControlPanel.qml")) {
        m_Window = new QML::ShareControlPanel(nullptr, nullptr, nullptr);
    } else if (under("qrc:/windows/CommunicationsWindow/WebCollab/")) {
        // The tiles and buttons of the share windows take their data as properties.
        auto* window = new QmlTestWindow;
        m_Window = window;
        window->loadDocument(url, false);
    } else if (under("qrc:/windows/CommunicationsWindow/Chat/") || under("qrc:/windows/CommunicationsWindow/Session/")
        || under("qrc:/windows/CommunicationsWindow/Call/")
        || url == QLatin1String("qrc:/windows/CommunicationsWindow/CommunicationUi.qml")) {
        // The chat view lives in a session's tab; its models are properties it is given. The
        // session's page reads the published commsSessionUiData.
        makeModuleHost();
    } else if (url == QLatin1String("qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml")) {
        // The window of a session that has no call or chat yet.
        auto* uiData = new Utils::CommunicationSessionUiData;
        auto* window = new QML::CommunicationsWindow(nullptr, uiData, nullptr, nullptr, false, nullptr, nullptr);
        uiData->setParent(window);
        m_Window = window;
        window->Activate();
    } else if (under("qrc:/windows/ConnectorNotification/")) {
        m_Window = new QML::ConnectorNotification(nullptr, nullptr);
    } else if (under("qrc:/windows/CommunicationsWindow/ContactCard/")
        || under("qrc:/windows/CommunicationsWindow/VideoCall/")
        || url == QLatin1String("qrc:/windows/CommunicationsWindow/WebTabUi.qml")) {
        // Parts of the communications window's pages: their data comes through root properties
        // (a video area shows no call's video until one renders into it).
        auto* window = new QmlTestWindow;
        m_Window = window;
        window->loadDocument(url, false);
    } else if (under("qrc:/windows/LoginWindow/")) {
        m_Client = std::make_unique<Zelcor::Client>(nullptr, nullptr);
        auto* window = new QML::LoginWindow(m_Client->getLoginHandler(), nullptr, nullptr, nullptr);
        m_Window = window;
        window->loadView();
    } else if (under("qrc:/windows/MainWindow/CreationUi/")) {
        // The pages of a "New..." tab read it as creationUiData; here there is none.
        auto* window = new QmlTestWindow;
        m_Window = window;
        window->setContextProperty(QStringLiteral("creationUiData"), nullptr);
        window->loadDocument(url, false);
    } else if (url == QLatin1String("qrc:/windows/MainWindow/ContactMouseOver.qml")) {
        // The card as a window without a session: no presence helper, no actions.
        auto* card = new QML::ContactMouseOver(nullptr, nullptr);
        m_Window = card;
        card->setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        card->loadQML(url, true);
    } else if (under("qrc:/windows/MainWindow/Blf/")) {
        // The team telephony window without a session: no lines, nothing to transfer.
        m_Window = new QML::BlfWindow(nullptr, nullptr, nullptr, nullptr, nullptr, false, false, nullptr);
    } else if (under("qrc:/windows/MainWindow/History/")) {
        m_Window = new QML::FullScreenVideoWindow;
    } else if (under("qrc:/windows/MainWindow/")) {
        auto* window = new QML::MainWindow(nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr);
        m_Window = window;
        window->activate();
    } else if (under("qrc:/windows/Notifications/")) {
        // Each popup document in its own type's popup; the shared parts in the call popup.
        using Notification = QML::CommunicationNotification;
        Notification::NotificationType type = Notification::CallNotification;
        if (url.endsWith(QLatin1String("/ChatNotification.qml")))
            type = Notification::ChatNotification;
        else if (url.endsWith(QLatin1String("/GuestNotification.qml")))
            type = Notification::GuestNotification;
        else if (url.endsWith(QLatin1String("/UCaaSMyRoomNotification.qml")))
            type = Notification::UCaaSMyRoomNotification;
        auto* window = new Notification(nullptr, type, nullptr, Notification::ContactPtr());
        m_Window = window;
        window->load();
    } else if (url == QLatin1String("qrc:/windows/ConferenceRoom/LogsUploaderDialog.qml")) {
        auto* dialog = new QML::LogsUploaderDialog(nullptr);
        m_Window = dialog;
        dialog->open(new Utils::ConferenceRoomSizeHelper(QSize(1920, 1080), dialog));
    } else if (under("qrc:/windows/ConferenceRoom/Admin/")) {
        // The setup before the room's sign-in: no calendar yet, the room's configuration empty.
        auto* helper = new Zelcor::Utils::ConferenceRoomHelper(true, nullptr);
        auto* window = new QML::ConferenceRoom::ConferenceRoomAdminUi(
            nullptr, { { QStringLiteral("en"), QStringLiteral("English") } }, helper, false);
        helper->setParent(window);
        window->initialize();
        m_Window = window;
    } else if (under("qrc:/windows/ConferenceRoom/")) {
        // Without a session: no controller, search or calendar; the size table of the screen.
        auto* window = new QML::ConferenceRoomAppWindow(true, true);
        window->setContextProperty(QStringLiteral("sizeHelper"), window->sizeHelper());
        window->loadQML(QStringLiteral("qrc:/windows/ConferenceRoom/ConferenceRoomApp.qml"), false);
        m_Window = window;
    } else if (url == QLatin1String("qrc:/windows/LiveMeeting/LiveMeetingLoginWindow.qml")) {
        // The guest's window before any meeting: no meeting, no close code yet.
        m_Window = new QML::LiveMeetingLoginWindow;
    } else if (under("qrc:/windows/LiveMeeting/")) {
        // Without a meeting: its fields stay empty.
        m_Window = new QML::LiveMeetingDebugWindow;
    } else if (under("qrc:/windows/PresenceRequestDialog/")) {
        // Without a session: no requests.
        m_Window = new QML::PresenceRequestDialog(nullptr, nullptr, false);
    } else if (under("qrc:/windows/QmlLoggerWindow/")) {
        m_Window = QML::QmlLoggerWindow::instance();
        m_Delete = [](QML::Window*) { QML::QmlLoggerWindow::destroyInstance(); };
    } else if (under("qrc:/windows/SessionDebugWindow/")) {
        m_Window = new QML::SessionDebugWindow;
        m_Window->loadQML(QStringLiteral("qrc:/windows/SessionDebugWindow/SessionDebugWindow.qml"), true);
    } else if (under("qrc:/windows/SettingsWindow/")) {
        // Without a model: no pages.
        m_Window = new QML::SettingsWindow(nullptr);
    } else if (url == QLatin1String("qrc:/windows/StyleView.qml")) {
        auto* window = new QML::StyleView;
        m_Window = window;
        window->loadView();
    } else if (under("qrc:/windows/ToolTip/")) {
        QML::ToolTipView* window = QML::ToolTipView::instance();
        m_Window = window;
        m_Delete = [](QML::Window*) { QML::ToolTipView::deleteInstance(); };
        window->loadContent();
    } else if (under("qrc:/windows/XmppDebugConsole/")) {
        // Without a client: the console loads and stays not ready.
        m_Window = new QML::XmppDebugConsole(nullptr);
    } else if (under("qrc:/windows/UpdateRequestDialog/")) {
        m_Window = new QML::AutoUpdateRequestDialog(false, false, false, true);
    }
}

void QmlDocumentHost::makeModuleHost()
{
    auto* window = new QmlTestWindow;
    m_Window = window;
    auto* menuBar = new Utils::MenuBarHandler(Utils::MenuBarLayout(Utils::MenuBar::WindowContext::EMainWindow), nullptr,
        window->setTextFieldActionsHandler(nullptr), window);
    menuBar->createActions();

    // Documents that are no item are made in this context; items become the window's document.
    m_ModuleContext = std::make_unique<QQmlContext>(Utils::SharedQmlEngineHelper::getSharedQmlEngine()->rootContext());
    m_ModuleContext->setContextObject(window);
    for (const QString& name : QML::Window::sharedContextObjectNames())
        m_ModuleContext->setContextProperty(name, nullptr);
    const QList<QPair<QString, QObject*>> published = {
        { QStringLiteral("menuBarHandler"), menuBar },
        { QStringLiteral("commsSessionUiData"), nullptr },
        { QStringLiteral("commsDragDropHandler"), nullptr },
    };
    for (const auto& property : published) {
        m_ModuleContext->setContextProperty(property.first, property.second);
        window->setContextProperty(property.first, property.second);
    }
}

} // namespace TestSupport
