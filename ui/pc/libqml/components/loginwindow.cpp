/*
 * Links the sign-in document to the login handler. The handler's signals show the window, store
 * the remember-password choice and prepare the General settings page; calls from the document
 * switch the settings view, open help or resize the window. The constructor sets the context
 * properties and connections first, then loadView loads the document and asks the handler to
 * update its login data. The settings flag also decides which help page applies.
 */
#include "libqml/components/loginwindow.h"

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/browser_page.h"
#include "Utils/forgot_password_url.h"
#include "Utils/function_trace.h"
#include "Utils/login_ui_helper.h"
#include "Utils/property_notifier_11.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>

namespace QML {
namespace {

// Initializing counts as logged out, so the settings can be opened before the handler has reached
// SignedOut.
bool isLoggedOutState(int state)
{
    return state == Zelcor::LoginHandler::SignedOut || state == Zelcor::LoginHandler::Initializing;
}

} // namespace

LoginWindow::LoginWindow(Zelcor::LoginHandler* loginHandler, Utils::Settings::SettingsModel* settingsModel,
    Utils::LoginUiHelper* loginUiHelper, QWindow* parent)
    : Window(false, false, parent)
    , m_LoginHandler(loginHandler)
    , m_SettingsModel(settingsModel)
    , m_LoginUiHelper(loginUiHelper)
{
    setTitle(QCoreApplication::applicationName());
    // Created before the menu bar handler, which receives it as a constructor argument.
    Utils::TextFieldActionsHandler* textFieldActions = setTextFieldActionsHandler(nullptr);

    auto* application = Application::current();
    const Utils::MenuBarLayout layout(Utils::MenuBar::WindowContext::ELoginWindow, Utils::MenuBar::Context::EInvalid);
    m_MenuBarHandler = new Utils::MenuBarHandler(
        layout, application ? application->getMenuActionProvider() : nullptr, textFieldActions, this);
    m_MenuBarHandler->createActions();

    // Set before loadView runs, so the document's bindings find both names when they are first
    // evaluated.
    setContextProperty(QStringLiteral("menuBarHandler"), m_MenuBarHandler);
    setContextProperty(QStringLiteral("loginHandler"), m_LoginHandler);

    CHECKED_CONNECT(m_LoginHandler, &Zelcor::LoginHandler::loginStateChanged, this, &LoginWindow::onLoginStateChanged);
    CHECKED_CONNECT(m_LoginHandler, &Zelcor::LoginHandler::showLoginUI, this, &LoginWindow::showAndActivate);
    CHECKED_CONNECT(
        m_LoginHandler, &Zelcor::LoginHandler::loginDataUpdated, this, &LoginWindow::showAndInitLoginDialog);
    CHECKED_CONNECT(m_LoginHandler, &Zelcor::LoginHandler::signin, this, &LoginWindow::onSignin);
    CHECKED_CONNECT(this, &QQuickWindow::activeChanged, this, &Window::onActiveChanged);
    // Queued: the threaded scene graph swaps on its render thread, and the forms are made after
    // the frame, not inside it.
    CHECKED_CONNECT(this, &QQuickWindow::frameSwapped, this, &LoginWindow::onFirstFrameSwapped, Qt::QueuedConnection);

    // The shortcut exists only in this variant; elsewhere the key does nothing in this window.
    if (Zelcor::Setting::Settings::isUCaaSVariant()) {
        addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sEditAccessCode),
            new Utils::Functor([this]() { onEditAccessCodeShortcutTriggered(); }, this));
    }
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::onFirstFrameSwapped()
{
    // Further frames may already be queued when the first one is handled, and disconnecting does
    // not remove those calls. The flag keeps drawnChanged to a single emission.
    if (m_Drawn)
        return;
    m_Drawn = true;
    disconnect(this, &QQuickWindow::frameSwapped, this, &LoginWindow::onFirstFrameSwapped);
    emit drawnChanged();
}

bool LoginWindow::loadView()
{
    qDebug() << "Loading QML";
    if (!loadQML(QUrl(QStringLiteral("qrc:/windows/LoginWindow/LoginWindow.qml")), true))
        return false;
    // Comes after loading, so the document is there to receive what the update changes; a failed
    // load skips it.
    if (m_LoginHandler)
        m_LoginHandler->updateLoginData();
    return true;
}

// The link shows as long as the action exists, and passing null takes it away.
void LoginWindow::setPreferencesAction(QAction* action)
{
    m_PreferencesAction = action;
    emit showPreferencesLinkChanged();
}

bool LoginWindow::showHelpLink() const
{
    return !Zelcor::Setting::Settings::KHelpFileUrl.isEmpty();
}

bool LoginWindow::showPwHelpLink() const
{
    // An address made up only of blanks counts as not configured.
    const QString address = Zelcor::Setting::Settings::KForgotPasswordUrl.trimmed();
    LOG_OTHER << "Pwd help link: " << address;
    return !address.isEmpty();
}

void LoginWindow::setSettingsVisible(bool visible)
{
    // An unchanged value emits nothing, which keeps a binding that writes back from looping.
    // showSettings and hideSettings set the field directly and emit each time.
    if (visible == m_SettingsVisible)
        return;
    m_SettingsVisible = visible;
    emit settingsVisibleChanged(visible);
}

QObject* LoginWindow::settingsModel() const
{
    return m_SettingsModel.data();
}

QString LoginWindow::getHelpContext()
{
    // The open settings page names its own help page; hidden settings, a missing model or a page
    // without one fall back to the sign-in page.
    const QString context = m_SettingsVisible && m_SettingsModel ? m_SettingsModel->activePageHelpContext() : QString();
    return context.isEmpty() ? QStringLiteral("loginWindow") : context;
}

void LoginWindow::showPwHelp()
{
    const QUrl url = Utils::forgotPasswordUrl();
    LOG_INFO << "Opening pw help link: " << url.toString();
    Utils::BrowserPage::open(url, tr("Forgot Password?"));
}

void LoginWindow::showAndInitLoginDialog(bool showingOnSessionClosed)
{
    // After a closed session the window is shown but not raised, so it keeps its place in the
    // stacking order.
    showNormal();
    if (!showingOnSessionClosed)
        raise();
}

void LoginWindow::cbActionSignout()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    // The state changes before the window is shown, and the window is shown even without a
    // handler.
    if (m_LoginHandler)
        m_LoginHandler->setLoginState(Zelcor::LoginHandler::SigningOut);
    show();
}

void LoginWindow::preferencesChanged()
{
    // Automatic sign-in needs a remembered password, so without one the handler keeps its present
    // value and the stored setting is not read.
    if (!m_LoginHandler || m_LoginHandler->getPassword().isEmpty() || !m_LoginHandler->getRememberPassword())
        return;
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    m_LoginHandler->setAutoLogin(settings.value(Zelcor::Setting::Keys::AutoLogin, false).toBool());
}

void LoginWindow::showSettings()
{
    // Refused while signing in, signed in or signing out, since these pages are meant for use
    // before sign-in.
    if (!m_LoginHandler || !isLoggedOutState(m_LoginHandler->getLoginState())) {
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

void LoginWindow::onLoginStateChanged(Zelcor::LoginHandler::LoginState state)
{
    if (!isLoggedOutState(state) || !m_SettingsModel)
        return;
    // The General page offers the login settings only while the server has no other sign-in.
    const bool showLogin
        = state == Zelcor::LoginHandler::SignedOut && m_LoginHandler && !m_LoginHandler->getAuthServiceAvailable();
    // During Initializing showLogin is false whatever the server offers; a SignedOut state passes
    // the value again by the server's answer.
    m_SettingsModel->addPage(Utils::Settings::SettingsConfig(), Utils::Settings::SettingsPageType::General, showLogin);
}

void LoginWindow::onSignin()
{
    if (!m_LoginHandler)
        return;
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // Stored when the handler signals a sign-in, so a choice changed in the form without signing
    // in is not written here.
    settings.setValue(Zelcor::Setting::Keys::RememberPassword, m_LoginHandler->getRememberPassword());
}

bool LoginWindow::onDesktopVisibleChanged(bool desktopVisible)
{
    const bool result = Window::onDesktopVisibleChanged(desktopVisible);
    // Dialogs follow only when the base class reports true for the change.
    if (result)
        emit raiseDialogs();
    return result;
}

void LoginWindow::onEditAccessCodeShortcutTriggered()
{
    // The branding is refreshed before the signal, so whatever the signal opens starts from the
    // refreshed style.
    if (QML::Style* style = QML::Style::instance())
        style->refreshBranding();
    emit editAccessCode();
}

QString LoginWindow::getTranslatedNameFor(int loginMode)
{
    // The numbers are a contract with the caller: 0 gives the corporate entry and 1 to 4 the
    // custom ones in order. A number outside 0 to 8 is logged and gives an empty string.
    switch (loginMode) {
    case 0:
        return tr("Corporate ID");
    case 1:
        return tr("Custom IdP 1");
    case 2:
        return tr("Custom IdP 2");
    case 3:
        return tr("Custom IdP 3");
    case 4:
        return tr("Custom IdP 4");
    case 5:
        return tr("Okta");
    case 6:
        return tr("Google");
    case 7:
        return tr("Microsoft");
    case 8:
        return tr("Other");
    default:
        break;
    }
    LOG_ERROR << "false failed";
    return QString();
}

void LoginWindow::triggerPreferencesAction()
{
    // The guarded pointer is null after the action's deletion, and the call then does nothing.
    if (m_PreferencesAction)
        m_PreferencesAction->trigger();
}

QString LoginWindow::getTranslatedStringForIntendedPurpose(QVariant intendedCode)
{
    // The sign-in helper knows the purposes' texts; without one the value speaks for itself.
    QString text;
    // The method is looked up by its exact signature first, because invoking a missing one makes
    // Qt print a warning. The connection must be direct, as a queued call cannot return a value.
    // If either step fails, the code's own text is returned.
    if (m_LoginUiHelper && m_LoginUiHelper->metaObject()->indexOfMethod("getIntendedPurposeString(QVariant)") >= 0
        && QMetaObject::invokeMethod(m_LoginUiHelper, "getIntendedPurposeString", Qt::DirectConnection,
            Q_RETURN_ARG(QString, text), Q_ARG(QVariant, intendedCode)))
        return text;
    return intendedCode.toString();
}

void LoginWindow::resizeLoginWindow(bool pivLoginSize)
{
    resize(285, pivLoginSize ? 585 : 425);
}

bool LoginWindow::canClose()
{
    // Emitted while the close is still being decided, so listeners run before the window is gone.
    // This window never refuses to close.
    emit windowClosed();
    return true;
}

QSize LoginWindow::minimumWindowSize()
{
    // Both limits have the same width, so only the height can vary, from 445 to 635.
    return QSize(285, 445);
}

QSize LoginWindow::maximumWindowSize()
{
    return QSize(285, 635);
}

} // namespace QML
