#include "libqml/components/main_window.h"

#include "Models/error_info_model.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "Utils/windowmanager.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/client.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>

namespace QML {

namespace {

using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

const char* const documentUrl = "qrc:/windows/MainWindow/MainWindow.qml";

} // namespace

MainWindow::MainWindow(Zelcor::Client* client, Providers::Factory* factory,
    Providers::MenuActionProvider* menuActionProvider, Utils::CommunicationsWindowManager* windowManager,
    Utils::Settings::SettingsModel* settingsModel, bool alwaysOnTop, QWindow* parent)
    : Window(alwaysOnTop, true, parent)
    , m_Client(client)
    , m_Factory(factory)
    , m_MenuActionProvider(menuActionProvider)
    , m_WindowManager(windowManager)
    , m_SettingsModel(settingsModel)
{
    setObjectName(QStringLiteral("mainWindow"));
    setTitle(QCoreApplication::applicationName());
    m_ErrorInfoModel = new Models::ErrorInfoModel(m_Client ? m_Client->currentSession() : nullptr, false, this);
    CHECKED_CONNECT(m_ErrorInfoModel, &Models::ErrorInfoModel::settingsActivated, this, &MainWindow::openSettingsPage);
    if (Zelcor::Actions::CommsSessionWatcherEnabler* watcher
        = m_Factory ? m_Factory->getCommsSessionWatcherEnabler() : nullptr)
        CHECKED_CONNECT(watcher, &Zelcor::Actions::Enabler::enable, m_ErrorInfoModel,
            &Models::ErrorInfoModel::allowedToStartNewCommsSessionChanged);
}

MainWindow::~MainWindow()
{
    if (m_Activated)
        saveGeometry();
}

void MainWindow::activate()
{
    setContextProperty(QStringLiteral("mainWindow"), this);
    setContextProperty(QStringLiteral("configXml"), m_Factory ? m_Factory->configXml() : nullptr);
    setContextProperty(QStringLiteral("errorInfoModel"), m_ErrorInfoModel);

    const Zelcor::Setting::Settings settings(SettingKey::Application);
    const int width = settings.value(Keys::MainWindowWidth, 0).toInt();
    const int height = settings.value(Keys::MainWindowHeight, 0).toInt();
    const bool hasSavedSize = width > 0 && height > 0;
    if (!loadQML(QUrl(QLatin1String(documentUrl)), !hasSavedSize))
        LOG_ERROR << "The main window's document did not load";

    if (hasSavedSize) {
        const QRect saved(
            settings.value(Keys::MainWindowX, 0).toInt(), settings.value(Keys::MainWindowY, 0).toInt(), width, height);
        Utils::WindowManager::restoreWindowGeometry(this, saved);
    } else {
        Utils::WindowManager::positionCascadingWindow(this);
    }
    if (settings.value(Keys::MainWindowMaximized, false).toBool())
        setWindowState(Qt::WindowMaximized);
    m_Activated = true;
}

void MainWindow::saveGeometry()
{
    Zelcor::Setting::Settings settings(SettingKey::Application);
    const bool maximized = windowState() == Qt::WindowMaximized;
    settings.setValue(Keys::MainWindowMaximized, maximized);
    // A maximised or minimised window keeps the normal geometry it had before.
    if (maximized || windowState() == Qt::WindowMinimized || width() <= 0 || height() <= 0)
        return;
    settings.setValue(Keys::MainWindowX, x());
    settings.setValue(Keys::MainWindowY, y());
    settings.setValue(Keys::MainWindowWidth, width());
    settings.setValue(Keys::MainWindowHeight, height());
}

QString MainWindow::displayName() const
{
    const Zelcor::Sessions::SessionManagerBase* session = m_Client ? m_Client->currentSession() : nullptr;
    return session ? session->displayName() : QString();
}

void MainWindow::cbSessionClosed()
{
    deleteLater();
}

void MainWindow::setLeftPane(const QString& pane)
{
    if (m_LeftPane == pane)
        return;
    m_LeftPane = pane;
    emit leftPaneChanged();
}

void MainWindow::showSettings()
{
    setLeftPane(QStringLiteral("settings"));
}

void MainWindow::showDialpad()
{
    setLeftPane(QStringLiteral("dialpad"));
}

void MainWindow::preferencesChanged()
{
    // Nothing the window shows yet depends on the preferences.
}

void MainWindow::onFuriganaSelectedChanged()
{
    // The contact lists that sort by furigana come with the window's contact views.
}

void MainWindow::onShortcutCallTriggered(const QString& addr, bool& accepted, bool confirmationRequired)
{
    accepted = false;
    Zelcor::Sessions::SessionManagerBase* session = m_Client ? m_Client->currentSession() : nullptr;
    Zelcor::Controllers::CommsSessionController* controller = session ? session->commsSessionController() : nullptr;
    if (!controller) {
        LOG_WARNING << "No communication sessions; shortcut call not placed";
        return;
    }
    if (confirmationRequired) {
        // Never place a call that asks for a confirmation this window cannot give yet.
        LOG_INFO << "Shortcut call needs a confirmation; not placed";
        return;
    }
    accepted = controller->createCall(addr, m_DefaultCallAction);
}

void MainWindow::customOstrelUrlClicked(const QString&)
{
    LOG_INFO << "Web-information pages are not shown in this window yet; link ignored";
}

void MainWindow::createBlfWindow(bool blfAvailable)
{
    if (!blfAvailable || m_BlfWindowRequested)
        return;
    m_BlfWindowRequested = true;
    LOG_INFO << "Busy lamps available; their window comes with the busy-lamp views";
}

void MainWindow::myRoomReady()
{
    if (m_MyRoomReady)
        return;
    m_MyRoomReady = true;
    emit myRoomReadyChanged();
}

void MainWindow::onMessages(const QVariant& voice, const QVariant& video)
{
    m_VoiceMessages = voice;
    m_VideoMessages = video;
    emit voiceMessagesChanged();
}

void MainWindow::setDefaultCallAction(int actionId)
{
    m_DefaultCallAction = actionId;
}

void MainWindow::handleAboutToMakeLyncCall(const QString& jid)
{
    m_LyncCallJid = jid;
    m_WasMinimizedBeforeLyncCall = windowState() == Qt::WindowMinimized;
}

void MainWindow::getInvitation()
{
    LOG_INFO << "Guest invitations come with the meeting-room views; request ignored";
}

} // namespace QML
