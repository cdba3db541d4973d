#pragma once
// The window in which the user signs in; the core login handler moves it through the states.

#include "libqml/window/qml_window.h"
#include "zelcor/login_handler.h"

#include <QPointer>

class QAction;

namespace Utils {
class LoginUiHelper;
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace QML {

class LoginWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(bool showPreferencesLink READ showPreferencesLink NOTIFY showPreferencesLinkChanged)
    Q_PROPERTY(bool settingsVisible READ settingsVisible WRITE setSettingsVisible NOTIFY settingsVisibleChanged)
    Q_PROPERTY(QObject* settingsModel READ settingsModel CONSTANT)
public:
    LoginWindow(Zelcor::LoginHandler* loginHandler, Utils::Settings::SettingsModel* settingsModel,
        Utils::LoginUiHelper* loginUiHelper, QWindow* parent);

    // Loads the document; the creator calls it once after construction.
    bool loadView();
    void setPreferencesAction(QAction* action);

    Zelcor::LoginHandler* getLoginHandler() const { return m_LoginHandler; }
    bool showPreferencesLink() const { return !m_PreferencesAction.isNull(); }
    bool settingsVisible() const { return m_SettingsVisible; }
    void setSettingsVisible(bool visible);
    QObject* settingsModel() const;

signals:
    void windowClosed();
    void raiseDialogs();
    void showPreferencesLinkChanged();
    void showHelpClicked();
    void settingsVisibleChanged(bool settingsVisible);

public slots:
    void showAndInitLoginDialog(bool showingOnSessionClosed);
    void cbActionSignout();
    void preferencesChanged();
    void showSettings();
    void hideSettings();
    void onLoginStateChanged(Zelcor::LoginHandler::LoginState state);

public:
    Q_INVOKABLE void triggerPreferencesAction();

protected:
    bool canClose() override;

private:
    Zelcor::LoginHandler* m_LoginHandler;
    QPointer<Utils::Settings::SettingsModel> m_SettingsModel;
    Utils::LoginUiHelper* m_LoginUiHelper;
    QPointer<QAction> m_PreferencesAction;
    bool m_SettingsVisible = false;
};

} // namespace QML
