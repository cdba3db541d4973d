#include "libqml/components/loginwindow.h"

#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QQmlContext>

namespace QML {

LoginWindow::LoginWindow(Zelcor::LoginHandler* loginHandler, Utils::Settings::SettingsModel* settingsModel,
    Utils::LoginUiHelper* loginUiHelper, QWindow* parent)
    : Window(false, false, parent)
    , m_LoginHandler(loginHandler)
    , m_SettingsModel(settingsModel)
    , m_LoginUiHelper(loginUiHelper)
{
    setTitle(QCoreApplication::applicationName());
    rootContext()->setContextProperty(QStringLiteral("loginHandler"), loginHandler);
    CHECKED_CONNECT(loginHandler, &Zelcor::LoginHandler::loginStateChanged, this, &LoginWindow::onLoginStateChanged);
    CHECKED_CONNECT(loginHandler, &Zelcor::LoginHandler::showLoginUI, this, &LoginWindow::showAndActivate);
    CHECKED_CONNECT(loginHandler, &Zelcor::LoginHandler::loginDataUpdated, this, &LoginWindow::showAndInitLoginDialog);
}

bool LoginWindow::loadView()
{
    qDebug() << "Loading QML";
    if (!loadQML(QUrl(QStringLiteral("qrc:/windows/LoginWindow/LoginWindow.qml")), true))
        return false;
    if (m_LoginHandler)
        m_LoginHandler->updateLoginData();
    return true;
}

void LoginWindow::setPreferencesAction(QAction* action)
{
    m_PreferencesAction = action;
    emit showPreferencesLinkChanged();
}

void LoginWindow::setSettingsVisible(bool visible)
{
    if (visible == m_SettingsVisible)
        return;
    m_SettingsVisible = visible;
    emit settingsVisibleChanged(visible);
}

QObject* LoginWindow::settingsModel() const
{
    return m_SettingsModel.data();
}

void LoginWindow::showAndInitLoginDialog(bool showingOnSessionClosed)
{
    showNormal();
    if (!showingOnSessionClosed)
        raise();
}

void LoginWindow::cbActionSignout()
{
    if (m_LoginHandler)
        m_LoginHandler->setLoginState(Zelcor::LoginHandler::SigningOut);
    show();
}

void LoginWindow::preferencesChanged()
{ }

void LoginWindow::showSettings()
{
    const int state = m_LoginHandler ? m_LoginHandler->getLoginState() : 0;
    if (state != Zelcor::LoginHandler::SignedOut && state != Zelcor::LoginHandler::Initializing) {
        LOG_ERROR << "trying to open settings when not logged out";
        return;
    }
    LOG_INFO << "show settings in login window";
    m_SettingsVisible = true;
    emit settingsVisibleChanged(true);
}

void LoginWindow::hideSettings()
{
    LOG_INFO << "hide settings in login window";
    m_SettingsVisible = false;
    emit settingsVisibleChanged(false);
}

void LoginWindow::onLoginStateChanged(Zelcor::LoginHandler::LoginState)
{ }

void LoginWindow::triggerPreferencesAction()
{
    if (m_PreferencesAction)
        m_PreferencesAction->trigger();
}

bool LoginWindow::canClose()
{
    emit windowClosed();
    return true;
}

} // namespace QML
