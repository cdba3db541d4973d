// Application: the core client, the application-wide actions and the small services windows ask
// of the application.

#include "application.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_section_type.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/shortcut_handler.h"
#include "libqml/components/about.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "libqml/window/qml_help_interface.h"
#include "libqml/window/widget_help_interface.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/key_storage.h"
#include "zelcor/utils/path.h"
#include "zelcor/utils/web_button_helper.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMetaEnum>
#include <QMimeData>

namespace {

// Dynamic property names that carry a request from openPreferences to cbActionPreferences on the
// Preferences action. Both sides must use the same three names, because a property that is not
// found just leaves the default in place.
const char* const pageProperty = "SettingsPageTypeProperty";
const char* const sectionProperty = "SettingsSectionTypeProperty";
const char* const itemProperty = "SettingsItemTextIdProperty";

} // namespace

// Needs the menu actions and the update prompts helper to exist already: the client is built on
// the sign-out and quit actions, and its update signals are connected to the helper. On failure
// m_Client stays set, so a false result does not mean that the pointer is null.
bool Application::createClient()
{
    using Providers::MenuActionId;
    m_Client = new Zelcor::Client(m_MenuActionProvider->getAction(MenuActionId::ActionSignOut),
        m_MenuActionProvider->getAction(MenuActionId::ActionQuit));
    // Queued, so the client acts on the sign-out or quit from the event loop, after the code that
    // emitted the signal has returned.
    CHECKED_CONNECT(this, &Application::loggingOut, m_Client, &Zelcor::Client::cbActionSignout, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::quitting, m_Client, &Zelcor::Client::cbActionQuit, Qt::QueuedConnection);
    // Connected ahead of Initialize, so that a signal emitted while that call is still running is
    // not lost.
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

    // From here on the connections are made only after Initialize has succeeded. A client signal
    // emitted directly during Initialize, such as sessionOpened or sessionError, would not reach
    // the slots below.
    CHECKED_CONNECT(this, &Application::basicLoggingEnabled, m_Client, &Zelcor::Client::basicLoggingEnabled);
    CHECKED_CONNECT(this, &Application::advancedLoggingEnabled, m_Client, &Zelcor::Client::advancedLoggingEnabled);
    CHECKED_CONNECT(this, &Application::clearLogs, m_Client, &Zelcor::Client::clearLogs);
    CHECKED_CONNECT(this, &Application::updateTriggered, m_Client, &Zelcor::Client::updateTriggered);
    CHECKED_CONNECT(this, &Application::updateRejected, m_Client, &Zelcor::Client::updateRejected);
    CHECKED_CONNECT(this, &Application::updateVersionSkipped, m_Client, &Zelcor::Client::updateVersionSkipped);
    CHECKED_CONNECT(
        this, &Application::versionUpdateDialogClosed, m_Client, &Zelcor::Client::versionUpdateDialogClosed);
    // Qt calls slots in the order they were connected, so the application handles the closed
    // session before the window manager does. Swapping these two connections swaps that order.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, this, &Application::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, &m_WindowManager, &Utils::WindowManager::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::quit, this, &Application::cbQuit);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionOpened, this, &Application::cbSessionOpened);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionError, this, &Application::cbSessionError);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::newVersionFound, this, &Application::newVersionFound);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::closeApplication, this, &Application::onCloseApplication);
    // The helper itself is the receiver of the five connections below, so they end with it. A
    // helper created later to replace it would have to be connected again.
    Utils::VersionUpdateUIHelper* updates = m_UpdateRequestDialogHelper.data();
    CHECKED_CONNECT(m_Client, &Zelcor::Client::noNewUpdate, updates, &Utils::VersionUpdateUIHelper::onNoNewUpdate);
    CHECKED_CONNECT(
        m_Client, &Zelcor::Client::downloadInProgress, updates, &Utils::VersionUpdateUIHelper::onDownloadInProgress);
    CHECKED_CONNECT(
        m_Client, &Zelcor::Client::updateDownloadError, updates, &Utils::VersionUpdateUIHelper::onUpdateDownloadError);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::updateDownloadStarted, updates,
        &Utils::VersionUpdateUIHelper::onUpdateDownloadStarted);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::errorInStartingUpdater, updates,
        &Utils::VersionUpdateUIHelper::onErrorInStartingUpdater);
    return true;
}

// Has to run before createClient, which fetches the sign-out and quit actions from the provider
// created here.
void Application::createMenuProviderAndActions()
{
    using Providers::MenuActionId;
    m_MenuActionProvider = Providers::MenuActionProvider::create(this);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionAbout), &QAction::triggered, this,
        &Application::cbActionAbout);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionHelp), &QAction::triggered, this,
        &Application::cbActionHelp, Qt::QueuedConnection);
    // Sign Out and Quit share startingLogout, which therefore cannot tell from its arguments which
    // of them was chosen. Being queued, it runs after the directly connected receivers of the same
    // click.
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionSignOut), &QAction::triggered, this,
        &Application::startingLogout, Qt::QueuedConnection);
    CHECKED_CONNECT(m_MenuActionProvider->getAction(MenuActionId::ActionQuit), &QAction::triggered, this,
        &Application::startingLogout, Qt::QueuedConnection);
    // Direct, unlike most of its neighbours: openPreferences stores its request on this action and
    // triggers it, and by the time it returns the slot has read the request and cleared it.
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
    // The slot takes accepted by reference, so this connection has to stay direct: a queued call
    // could not hand an answer back to the emitter.
    CHECKED_CONNECT(controller, &Zelcor::Services::ShortcutDialController::callToAddress, this,
        &Application::onShortcutCallTriggered);
    return controller;
}

void Application::onShortcutCallTriggered(const QString&, bool&, bool)
{ }

Zelcor::Configuration::Config* Application::getConfig() const
{
    // Null until createClient has built the client, so callers that can run early must check the
    // result, as isApiEnabledWithoutServers does.
    return m_Client ? m_Client->getConfig() : nullptr;
}

Zelcor::Utils::NativeEventObserver* Application::getNativeEventObserver() const
{
    return m_Client ? m_Client->getNativeEventObserver() : nullptr;
}

bool Application::isApiEnabledWithoutServers() const
{
    // Without a client, a configuration or an add-in controller the answer is false. With the
    // setting on, a server count of 0 gives true and a count of 1 gives false.
    const Zelcor::Configuration::Config* config = getConfig();
    return config && config->value(Zelcor::Configuration::Ids::ApiEnabled).toBool() && m_ApiProviderController
        && m_ApiProviderController->serverCount() == 0;
}

bool Application::checkForUpdate()
{
    // The adopted session comes first. The client's own session is the fallback, for instance for
    // one that the client already holds but the application has not adopted.
    Zelcor::Sessions::SessionManagerBase* session = m_CurrentSession.data();
    if (!session && m_Client)
        session = m_Client->currentSession();
    Zelcor::VersionUpdateControl::VersionUpdateHandler* updates
        = session ? session->getVersionUpdateHandler() : nullptr;
    if (!updates || !updates->getUpdateAvailable())
        return false;
    if (Zelcor::Setting::Settings::isLiveMeetingVariant())
        updates->checkForUpdate(false, false, 1);
    else
        updates->initializeXmlRoot(Qor::Xml::Element(), false);
    // True says that the handler was asked again, not that the check has finished or found
    // anything.
    return true;
}

void Application::resolveWebButtonUrl(QString& url)
{
    // Works without a session too: the contacts pointer is then empty and the configuration null,
    // while the language is still passed. The result replaces the caller's url.
    Zelcor::Sessions::SessionManagerBase* session = m_CurrentSession.data();
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts
        = session ? session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    Zelcor::Utils::WebButtonHelper::resolveUrl(
        contacts, session ? session->getConfig() : nullptr, url, getLanguage(), QString());
}

void Application::cbActionAbout()
{
    // One About window at a time; a second request raises the open one.
    if (!m_AboutWindow)
        m_AboutWindow = new QML::About(m_ShortcutHandler.data(), isAlwaysOnTop(), nullptr);
    // The QPointer becomes null when the window is deleted, and the next request then builds a new
    // one. The always-on-top state is read only at that point.
    m_AboutWindow->showAndActivate();
}

void Application::cbActionHelp()
{
    // The focused window is a QWindow and the active window a QWidget, so each kind is asked for
    // its own help interface. A missing window or one without the interface gives a null cast; if
    // both fail, no help opens. The return keeps a single request from opening help twice.
    if (auto* qmlWindow = dynamic_cast<Utils::QmlHelpInterface*>(QGuiApplication::focusWindow())) {
        Utils::HelpInterface::openHelp(qmlWindow->getHelpContext());
        return;
    }
    if (auto* widgetWindow = dynamic_cast<Utils::WidgetHelpInterface*>(QApplication::activeWindow()))
        Utils::HelpInterface::openHelp(widgetWindow->getHelpContext());
}

void Application::openPreferences(int page, int section, int item)
{
    // Goes through the menu action instead of calling the slot, so a request from code and a click
    // in the menu take the same path. The values must be set before the trigger, which runs
    // cbActionPreferences at once.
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
    // -1 means that no item is requested. It equals the default in cbActionPreferences, so the
    // outcome is the same whether or not the enumeration knows the value.
    openPreferences(page, section, -1);
}

void Application::openPreferences(int page)
{
    openPreferences(page, -1, -1);
}

void Application::cbActionPreferences()
{
    ASSERT_RETURN(m_SettingsModel);
    // The page is settled in three steps, each overriding the one before: the variant's default,
    // the page last active in the model, then a valid page requested through the sender's
    // property.
    int page = Zelcor::Setting::Settings::isLiveMeetingVariant() ? Utils::Settings::SettingsPageType::Media
                                                                 : Utils::Settings::SettingsPageType::General;
    // The page last opened, also while its page object is not built (before sign-in).
    if (m_SettingsModel->activePageType() != Utils::Settings::SettingsPageType::Invalid)
        page = m_SettingsModel->activePageType();
    int section = -1;
    int item = -1;
    // There is no sender when the method is called as a plain function; the defaults then stand.
    if (QObject* source = sender()) {
        // A value replaces the default only when it names a value of its enumeration.
        const auto take = [source](const char* name, const QMetaEnum& values, int& target) {
            bool ok = false;
            const int value = source->property(name).toInt(&ok);
            // Setting an invalid QVariant removes the property. The action outlives the request,
            // so without this a later plain click on the menu would open the old target again.
            // After openPreferences(3), the first run takes 3 if it names a page, and the next
            // click finds nothing and keeps the model's active page.
            source->setProperty(name, QVariant());
            if (ok && values.valueToKey(value))
                target = value;
        };
        take(pageProperty, QMetaEnum::fromType<Utils::Settings::SettingsPageType::Value>(), page);
        take(sectionProperty, QMetaEnum::fromType<Utils::Settings::SettingsSectionType::Value>(), section);
        take(itemProperty, QMetaEnum::fromType<Utils::Settings::SettingsItemTextId::Value>(), item);
    }
    // The model gets its page before a window is shown, so the settings open on the requested
    // place.
    m_SettingsModel->activatePage(page, section, item);
    showSettings();
}

void Application::showSettings()
{
    // The sign-in window takes precedence when both windows exist. With neither, the page stays
    // chosen in the model but nothing is shown.
    if (m_LoginWindow) {
        m_LoginWindow->showSettings();
    } else if (m_MainWindow) {
        m_MainWindow->showSettings();
        m_MainWindow->showAndActivate();
    }
}

void Application::cbAlwaysOnTop()
{
    // Reads the state once, so the dialog and the session's provider windows get the same value.
    // Both receivers are optional; the factory is null after a session close has released it.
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
    // exec below returns only when the drag has ended, and events can be handled meanwhile. The
    // static flag turns away a second drag requested in that time.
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
    // The same bytes are offered twice: under the given type for targets that know it, and as text
    // decoded from UTF-8 for those that accept only plain text.
    mimeData->setData(mimeType, data);
    mimeData->setText(QString::fromUtf8(data));
    // The drag takes ownership of the mime data, so it is not deleted here.
    drag->setMimeData(mimeData);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    // The drag can be deleted during exec, for example together with the main window that owns it.
    // The guard is then null, and the check after exec does not touch the dead object.
    QPointer<QDrag> guard(drag);
    drag->exec(Qt::MoveAction);
    // Without a main window the drag has no owner.
    if (guard && !drag->parent())
        drag->deleteLater();
    // Every path that sets the flag must come through here. A return added between the two would
    // block all further drags until the process ends.
    dragInProgress = false;
}
