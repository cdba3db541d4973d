#pragma once
// The personal desktop client (run modes 0 and 1): its first window is the sign-in window, its
// session window the main window.

#include "application.h"

class NotificationManager;

class KELOApplication : public Application
{
    Q_OBJECT
public:
    KELOApplication(int& argc, char** argv);
    ~KELOApplication() override;

    void applicationActivated() override;

public slots:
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
    NotificationManager* m_NotificationManager = nullptr;
    bool m_LoginTokenFailureConnected = false;
};
