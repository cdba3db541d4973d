// Application: the application-wide actions (About, Help, Preferences, always on top, emergency
// address, the debug windows) and the small services windows ask of the application.

#include "application.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_section_type.h"
#include "Utils/app_logging.h"
#include "Utils/external_service_verification.h"
#include "Utils/shortcut_handler.h"
#include "libqml/components/about.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "libqml/components/sessiondebugwindow.h"
#include "libqml/components/xmpp_debug_console.h"
#include "libqml/window/qml_help_interface.h"
#include "libqml/window/widget_help_interface.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDrag>
#include <QMetaEnum>
#include <QMimeData>

namespace {

// Wires the shared menu actions to their handlers and opens or raises the windows behind them.
// createMenuProviderAndActions has to run before anything that asks m_MenuActionProvider for an
// action. Preferences requests travel on the action itself: openPreferences stores page, section
// and item as dynamic properties under these three names and triggers it; cbActionPreferences
// reads and clears them, activates the page in the settings model and calls showSettings. The
// emergency-address handlers share m_EmergencyUpdateStartedByUser, which decides whether a failed
// update signs the user out. The About and debug windows are built on first use.
const char* const pageProperty = "SettingsPageTypeProperty";
const char* const sectionProperty = "SettingsSectionTypeProperty";
const char* const itemProperty = "SettingsItemTextIdProperty";

} // namespace

void Application::createMenuProviderAndActions()
{
    using Providers::MenuActionId;
    m_MenuActionProvider = Providers::MenuActionProvider::create(this);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionAbout), &QAction::triggered, this,
        &Application::cbActionAbout);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionHelp), &QAction::triggered, this,
        &Application::cbActionHelp, Qt::QueuedConnection);
    // Sign-out and quit both lead to startingLogout; queued delivery lets the code that triggered
    // the action finish before the logout begins.
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionSignOut), &QAction::triggered, this,
        &Application::startingLogout, Qt::QueuedConnection);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionQuit), &QAction::triggered, this,
        &Application::startingLogout, Qt::QueuedConnection);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionPreferences), &QAction::triggered, this,
        &Application::cbActionPreferences);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionUpdateEmergencyAddress), &QAction::triggered,
        this, &Application::cbActionUpdateEmergencyAddress, Qt::QueuedConnection);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionOpenApplication), &QAction::triggered, this,
        &Application::applicationActivated);
}

Zelcor::Services::ShortcutDialController* Application::createShortcutDialController()
{
    auto* controller = new Zelcor::Services::ShortcutDialController(this);
    CHECKED_CONNECT(controller, &Zelcor::Services::ShortcutDialController::callToAddress, this,
        &Application::onShortcutCallTriggered);
    return controller;
}

void Application::onShortcutCallTriggered(const QString&, bool&, bool)
{ }

void Application::cbActionAbout()
{
    // One About window at a time; a second request raises the open one.
    if (!m_AboutWindow)
        m_AboutWindow = new QML::About(m_ShortcutHandler.data(), isAlwaysOnTop(), nullptr);
    m_AboutWindow->showAndActivate();
}

// The focused window is tried first as a QML window, the active widget window only if that fails.
// Both casts give null for a missing window or one without the help interface, and Help then does
// nothing.
void Application::cbActionHelp()
{
    if (auto* qmlWindow = dynamic_cast<Utils::QmlHelpInterface*>(QGuiApplication::focusWindow())) {
        Utils::HelpInterface::openHelp(qmlWindow->getHelpContext());
        return;
    }
    if (auto* widgetWindow = dynamic_cast<Utils::WidgetHelpInterface*>(QApplication::activeWindow()))
        Utils::HelpInterface::openHelp(widgetWindow->getHelpContext());
}

// The triggered signal cannot carry these values, so they ride on the action as properties. They
// must be set before activate, because the slot reads them from sender(). The shorter overloads
// pass -1 for what is left open.
void Application::openPreferences(int page, int section, int item)
{
    QAction* preferences = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionPreferences);
    if (!preferences)
        return;
    preferences->setProperty(pageProperty, page);
    preferences->setProperty(sectionProperty, section);
    preferences->setProperty(itemProperty, item);
    preferences->activate(QAction::Trigger);
}

void Application::openPreferences(int page, int section)
{
    openPreferences(page, section, -1);
}

void Application::openPreferences(int page)
{
    openPreferences(page, -1, -1);
}

// Picks the page in three steps, the later one winning: the variant's default, the remembered
// page, then a page stored on the action by openPreferences. A plain menu click stores nothing, so
// it reopens the remembered page. After openPreferences(page) the section and item arrive as -1
// and stay -1.
void Application::cbActionPreferences()
{
    ASSERT_RETURN(m_SettingsModel);
    int page = Zelcor::Setting::Settings::isLiveMeetingVariant() ? Utils::Settings::SettingsPageType::Media
                                                                 : Utils::Settings::SettingsPageType::General;
    // The page last opened, also while its page object is not built (before sign-in).
    if (m_SettingsModel->rememberedPageType() != Utils::Settings::SettingsPageType::Invalid)
        page = m_SettingsModel->rememberedPageType();
    int section = -1;
    int item = -1;
    if (QObject* source = sender()) {
        // A value replaces the default only when it names a value of its enumeration.
        const auto take = [source](const char* name, const QMetaEnum& values, int& target) {
            bool ok = false;
            const int value = source->property(name).toInt(&ok);
            // Cleared before the check, so even a refused value cannot leak into the next plain
            // click on Preferences. An invalid QVariant removes the dynamic property, and a later
            // read then gives ok == false.
            source->setProperty(name, QVariant());
            if (ok && values.valueToKey(value))
                target = value;
        };
        take(pageProperty, QMetaEnum::fromType<Utils::Settings::SettingsPageType::Value>(), page);
        take(sectionProperty, QMetaEnum::fromType<Utils::Settings::SettingsSectionType::Value>(), section);
        take(itemProperty, QMetaEnum::fromType<Utils::Settings::SettingsItemTextId::Value>(), item);
    }
    m_SettingsModel->activatePage(page, section, item);
    showSettings();
}

void Application::showSettings()
{
    if (m_LoginWindow) {
        m_LoginWindow->showSettings();
    } else if (m_MainWindow) {
        m_MainWindow->showSettings();
        m_MainWindow->showAndActivate();
    }
}

// cbActionAbout reads isAlwaysOnTop when it builds its window; this method passes a change on to
// objects that already exist and skips those that do not.
void Application::cbAlwaysOnTop()
{
    const bool state = isAlwaysOnTop();
    if (m_PresenceRequestDialog)
        m_PresenceRequestDialog->setAlwaysOnTop(state);
    if (m_ProvidersFactory)
        m_ProvidersFactory->setWindowAlwaysOnTop(state);
}

void Application::showAndActivateWindow()
{
    if (m_LoginWindow) {
        LOG_DEBUG << "Showing login dialog";
        m_LoginWindow->showAndActivate();
    } else if (m_MainWindow) {
        LOG_DEBUG << "Showing main window";
        m_MainWindow->doShowAndActivate(true);
    }
}

void Application::startDrag(const QString& mimeType, const QByteArray& data, const QPixmap& pixmap)
{
    // exec below keeps processing events, so a second startDrag can arrive before the first has
    // returned; the flag turns it away. Being static, it must be cleared on the way out, or no
    // later drag would start.
    static bool dragInProgress = false;
    LOG_OTHER << "mime type empty: " << mimeType.isEmpty() << ", data empty: " << data.isEmpty()
              << ", drag in progress: " << dragInProgress;
    if (mimeType.isEmpty() || data.isEmpty() || dragInProgress)
        return;
    dragInProgress = true;
    if (!m_MainWindow)
        LOG_ERROR << "m_MainWindow"
                  << " failed";
    auto* drag = new QDrag(m_MainWindow.data());
    auto* mimeData = new QMimeData;
    mimeData->setData(mimeType, data);
    mimeData->setText(QString::fromUtf8(data));
    drag->setMimeData(mimeData);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    // The drag belongs to the main window, which may be destroyed while exec processes events and
    // would take the drag with it. The guard is then null, and the drag is not touched again.
    QPointer<QDrag> guard(drag);
    drag->exec(Qt::MoveAction);
    // Without a main window the drag has no owner.
    if (guard && !drag->parent())
        drag->deleteLater();
    dragInProgress = false;
}

void Application::cbActionUpdateEmergencyAddress()
{
    if (m_ExtServiceVerification) {
        LOG_INFO << "Updating of emergency address started from actions menu";
        // Set before update(), so a failure reported during that call already counts as the user's
        // own and does not sign them out.
        m_EmergencyUpdateStartedByUser = true;
        m_ExtServiceVerification->update();
        return;
    }
    // Without the verification service the address is updated on the server's own page.
    if (!m_CurrentSession)
        return;
    const Zelcor::Configuration::Config* config = m_CurrentSession->config();
    // A session without a configuration gives an empty address, which QUrl treats as invalid, so
    // the check below ends the method.
    const QString address
        = config ? config->value(Zelcor::Configuration::Ids::ExternalServiceUrl).toString() : QString();
    LOG_INFO << "Opening address in default browser: " << address;
    // StrictMode rejects a malformed address instead of repairing it. QUrl lower-cases the scheme,
    // so "HTTPS" passes the comparison below, while a valid "file" address is refused.
    const QUrl url(address, QUrl::StrictMode);
    // The address comes from the server: only a web page is opened, never a program or a file.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        LOG_ERROR << "The emergency address page is not a web address; not opened";
        return;
    }
    QDesktopServices::openUrl(url);
}

// The flag covers one failure. Example: a user's update fails, the flag goes from true to false
// and the session stays; if an automatic check fails next, the flag is still false and the
// sign-out action is triggered.
void Application::cbUpdateEmergencyAddressFailed()
{
    if (m_EmergencyUpdateStartedByUser) {
        // The user's own update ended here; a later automatic failure signs out again.
        m_EmergencyUpdateStartedByUser = false;
        return;
    }
    LOG_INFO << "Updating of emergency address canceled and action not started by user, throwing the user away";
    if (QAction* signOut = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionSignOut))
        signOut->trigger();
}

void Application::showSessionDebugWindow()
{
    if (!m_CurrentSession) {
        LOG_ERROR << "Session not set!";
        return;
    }
    if (!m_SessionDebugWindow) {
        m_SessionDebugWindow = new QML::SessionDebugWindow;
        ASSERT_RETURN(m_SessionDebugWindow->loadQML(
            QUrl(QStringLiteral("qrc:/windows/SessionDebugWindow/SessionDebugWindow.qml")), true));
    }
    // Set on each call, since the window may outlast a session and still hold the model of an
    // earlier one.
    m_SessionDebugWindow->setModel(m_CurrentSession->getSessionModel());
    m_SessionDebugWindow->show();
}

void Application::showXmppDebugConsole()
{
    Zelcor::Sessions::XmppSession* xmpp = m_CurrentSession ? m_CurrentSession->getXmppSession() : nullptr;
    if (!xmpp) {
        LOG_ERROR << "No XMPP available.";
        return;
    }
    if (!m_XmppDebugConsole) {
        // The console is bound to this session's XMPP client when it is built and gets no other on
        // later calls, so it is told to close when a logout starts.
        m_XmppDebugConsole = new QML::XmppDebugConsole(xmpp->getXmppClient());
        CHECKED_CONNECT(m_Client, &Zelcor::Client::startingLogout, m_XmppDebugConsole.data(),
            &QML::XmppDebugConsole::closeOnSignOut);
    }
    m_XmppDebugConsole->show();
}
