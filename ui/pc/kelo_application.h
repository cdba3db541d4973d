#pragma once
// The personal desktop client (run modes 0 and 1): its first window is the sign-in window, its
// session window the main window.

#include "application.h"

#include <QPointer>

class NotificationManager;

namespace Dialogs {
class PasswordChangeNotification;
}

class KELOApplication : public Application
{
    Q_OBJECT
public:
    KELOApplication(int& argc, char** argv);
    ~KELOApplication() override;

    void applicationActivated() override;
    // The stack of session popups; it lives as long as the application.
    NotificationManager* getNotificationManager() const { return m_NotificationManager; }

signals:
    void disclaimerAccepted();
    void disclaimerRejected();

public slots:
    // Sign-in side: the dialogs the core library asks for around sign-in.
    void onShowDisclaimerDialog();
    void checkIfPasswordUpdateNeeded(int days, bool onlyNotify);
    void onFailedToFetchLoginToken();
    void onLoginInitializationFinished();

protected:
    bool createInitialWindow() override;
    void showLoginWindow() override;
    void afterProxyInitialized() override;

    // Creates, loads and wires a new sign-in window (not shown); null without a core client.
    QML::LoginWindow* createLoginWindow();
    void showAndInitLoginWindow(bool isStartup, bool showingOnSessionClosed);
    void setLoginWindowPreferencesAction();

private:
    // The add-ins notice, once the sign-in window has drawn (or at sign-in, whichever is first).
    void createConnectorNotification();

    // Sign-in side members.
    NotificationManager* m_NotificationManager = nullptr;
    QPointer<Dialogs::PasswordChangeNotification> m_PwdChangeDialog;
    bool m_LoginTokenFailureConnected = false;

    // ---- Session side: session windows (kelo_application_session.cpp), sign-out and quit
    // (kelo_application_sign_out.cpp)
public slots:
    void startingLogout() override;
    void forceQuit() override;
    // Tears the session's windows down and shows the sign-in window (signing out or quitting).
    void startLogout(bool isQuitting);
    void showConfigureUpdateDialog();
    void showLyncNoNumberError(const QString& contact);

protected:
    Utils::CommunicationsWindowManager* createCommunicationsWindowManager() override;
    bool initializeCommunicationsWindowManager() override;
    void createSessionWindows() override;
    void setupDefaultCallAction(Zelcor::Sessions::SessionManagerBase& session) override;

    void createAndShowMainWindow();
    // Tells the usage statistics which kinds of communication the configuration offers.
    void reportCommunicationFeatures();
    // False while a communication session would stop without the user agreeing.
    bool canLogoutWithoutConfirmation() const;
    void showActiveCommsDialog(bool isQuitting);

private:
    QPointer<Dialogs::MessageWindow> m_ConfigureUpdateDialog;
    bool m_ConfigureUpdateConnected = false;
};
