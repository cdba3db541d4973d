#pragma once
// The window in which the user signs in. The core login handler owns the sign-in and moves the
// window's document through the login states; the window adds the menu bar of the sign-in
// context, the settings pages offered before sign-in, the help and forgotten-password links, the
// names of the identity providers and its size rules.

#include "libqml/window/qml_window.h"
#include "zelcor/login_handler.h"

#include <QPointer>
#include <QVariant>

class QAction;

namespace Utils {
class LoginUiHelper;
class MenuBarHandler;
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace QML {

class LoginWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(bool showHelpLink READ showHelpLink NOTIFY showHelpLinkChanged)
    Q_PROPERTY(bool showPreferencesLink READ showPreferencesLink NOTIFY showPreferencesLinkChanged)
    // The address is configured once per run.
    Q_PROPERTY(bool showPwHelpLink READ showPwHelpLink CONSTANT)
    Q_PROPERTY(bool settingsVisible READ settingsVisible WRITE setSettingsVisible NOTIFY settingsVisibleChanged)
    Q_PROPERTY(QObject* settingsModel READ settingsModel CONSTANT)
    // True once the window has drawn a frame: the sign-in forms wait for it, so that the first
    // frame does not wait for them.
    Q_PROPERTY(bool drawn READ isDrawn NOTIFY drawnChanged)
public:
    LoginWindow(Zelcor::LoginHandler* loginHandler, Utils::Settings::SettingsModel* settingsModel,
        Utils::LoginUiHelper* loginUiHelper, QWindow* parent);
    ~LoginWindow() override;

    // Loads the document; the creator calls it once after construction.
    bool loadView();
    void setPreferencesAction(QAction* action);

    Zelcor::LoginHandler* getLoginHandler() const { return m_LoginHandler; }
    Utils::MenuBarHandler* getMenuBarHandler() const { return m_MenuBarHandler; }
    bool showHelpLink() const;
    bool showPreferencesLink() const { return !m_PreferencesAction.isNull(); }
    bool showPwHelpLink() const;
    bool settingsVisible() const { return m_SettingsVisible; }
    void setSettingsVisible(bool visible);
    QObject* settingsModel() const;
    bool isDrawn() const { return m_Drawn; }

    QString getHelpContext() override;

signals:
    void windowClosed();
    void raiseDialogs();
    void showHelpLinkChanged();
    void showPreferencesLinkChanged();
    void showHelpClicked();
    void settingsVisibleChanged(bool settingsVisible);
    void editAccessCode();
    void drawnChanged();

public slots:
    void showPwHelp();
    void showAndInitLoginDialog(bool showingOnSessionClosed);
    void cbActionSignout();
    void preferencesChanged();
    void showSettings();
    void hideSettings();
    void onLoginStateChanged(Zelcor::LoginHandler::LoginState state);
    void onSignin();
    bool onDesktopVisibleChanged(bool desktopVisible) override;
    void onEditAccessCodeShortcutTriggered();

public:
    Q_INVOKABLE QString getTranslatedNameFor(int loginMode);
    Q_INVOKABLE void triggerPreferencesAction();
    Q_INVOKABLE QString getTranslatedStringForIntendedPurpose(QVariant intendedCode);
    Q_INVOKABLE void resizeLoginWindow(bool pivLoginSize);

protected:
    bool canClose() override;
    QSize minimumWindowSize() override;
    QSize maximumWindowSize() override;

private:
    void onFirstFrameSwapped();

    Zelcor::LoginHandler* m_LoginHandler;
    QPointer<Utils::Settings::SettingsModel> m_SettingsModel;
    Utils::LoginUiHelper* m_LoginUiHelper;
    QPointer<QAction> m_PreferencesAction;
    bool m_SettingsVisible = false;
    bool m_Drawn = false;
    Utils::MenuBarHandler* m_MenuBarHandler = nullptr;
};

} // namespace QML
