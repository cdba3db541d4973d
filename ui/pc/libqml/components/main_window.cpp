#include "libqml/components/main_window.h"

#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"

#include <QCoreApplication>

namespace QML {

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
    setTitle(QCoreApplication::applicationName());
}

void MainWindow::activate()
{
    loadQML(QUrl(QStringLiteral("qrc:/windows/MainWindow/MainWindow.qml")), false);
}

void MainWindow::cbSessionClosed()
{
    deleteLater();
}

void MainWindow::showSettings()
{ }

void MainWindow::showDialpad()
{ }

void MainWindow::preferencesChanged()
{ }

} // namespace QML
