#pragma once
// The personal client in process over the simulated service (zero delay): the application object
// with read access to its session state, and helpers that sign in through the core login handler
// and find, read and click message boxes without ever blocking.

#include "kelo_application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"

#include <QPointer>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace Zelcor {
class LoginHandler;
}

class SessionRoadApplication : public KELOApplication
{
    Q_OBJECT
public:
    SessionRoadApplication(int& argc, char** argv);

    QML::LoginWindow* loginWindow() const { return m_LoginWindow.data(); }
    QML::MainWindow* mainWindow() const { return m_MainWindow.data(); }
    QML::PresenceRequestDialog* presenceRequestDialog() const { return m_PresenceRequestDialog.data(); }
    Utils::CommunicationsWindowManager* commsWindowManager() const { return m_CommWindowManager; }
    Zelcor::Sessions::SessionManagerBase* currentSession() const { return m_CurrentSession.data(); }
    Utils::KeloUrlHandler* keloUrlHandler() const { return m_KeloUrlHandler; }
    Utils::ContactNotification::ContactOnlinePlayer* contactOnlinePlayer() const { return m_ContactOnlinePlayer; }
    Tray* tray() const { return m_Tray; }
    QString pendingTelephoneLink() const { return m_TelAndCalltoUrl; }
    void clearPendingTelephoneLink() { m_TelAndCalltoUrl.clear(); }
    bool emergencyUpdateStartedByUser() const { return m_EmergencyUpdateStartedByUser; }
    void setEmergencyUpdateStartedByUser(bool started) { m_EmergencyUpdateStartedByUser = started; }
};

namespace Dialogs {
class MessageWindow;
}

namespace SessionRoad {

// Builds the application as the entry function does, with the program name, "--disable-breakpad"
// and `arguments` as its command line.
SessionRoadApplication* createApplication(const QStringList& arguments = {});

// The shared engine's warnings from now on (the engine stops printing them).
QStringList* watchQmlWarnings();

Zelcor::LoginHandler* loginHandler(SessionRoadApplication* application);
// Waits until the sign-in window waits for credentials (login state 5).
bool waitForSignedOut(SessionRoadApplication* application);
// Types the credentials into the login handler and signs in; true once the main window shows.
bool signIn(SessionRoadApplication* application, const QString& user = QStringLiteral("demo"),
    const QString& password = QStringLiteral("demo"));
// Triggers the Sign out action; true once the sign-in window is back in state 5.
bool signOut(SessionRoadApplication* application);
void triggerAction(SessionRoadApplication* application, int actionId);

// An item of a QML window's document by objectName, or null.
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);

// Visible message boxes, oldest first; those with a title.
QList<Dialogs::MessageWindow*> messageWindows();
QList<Dialogs::MessageWindow*> messageWindows(const QString& title);
QString messageText(Dialogs::MessageWindow* window);
QStringList buttonTexts(Dialogs::MessageWindow* window);
// Clicks the box's button with that text; false when there is none.
bool clickButton(Dialogs::MessageWindow* window, const QString& text);
// Closes every visible box and lets them go.
void closeMessageWindows();

} // namespace SessionRoad
