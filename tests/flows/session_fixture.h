#pragma once
// The personal client in process over the simulated service (zero delay): the application object
// with read access to its session state, and helpers that sign in through the core login handler.
// Tests run it with TestSupport::runApplicationTest<Test, SessionRoadApplication>.

#include "kelo_application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

namespace Zelcor {
class LoginHandler;
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

class SessionRoadApplication : public KELOApplication
{
    Q_OBJECT
public:
    SessionRoadApplication(int& argc, char** argv);

    QML::LoginWindow* loginWindow() const { return m_LoginWindow.data(); }
    QML::MainWindow* mainWindow() const { return m_MainWindow.data(); }
    QML::PresenceRequestDialog* presenceRequestDialog() const { return m_PresenceRequestDialog.data(); }
    Utils::CommunicationsWindowManager* commsWindowManager() const { return m_CommWindowManager; }
    Providers::Factory* providersFactory() const { return m_ProvidersFactory; }
    MediaEngineConfigurator* mediaEngineConfigurator() const { return m_MediaEngineConfigurator; }
    Zelcor::Sessions::SessionManagerBase* currentSession() const { return m_CurrentSession.data(); }
    Utils::KeloUrlHandler* keloUrlHandler() const { return m_KeloUrlHandler; }
    Utils::ContactNotification::ContactOnlinePlayer* contactOnlinePlayer() const { return m_ContactOnlinePlayer; }
    Tray* tray() const { return m_Tray; }
    QString pendingTelephoneLink() const { return m_TelAndCalltoUrl; }
    void clearPendingTelephoneLink() { m_TelAndCalltoUrl.clear(); }
    bool emergencyUpdateStartedByUser() const { return m_EmergencyUpdateStartedByUser; }
    void setEmergencyUpdateStartedByUser(bool started) { m_EmergencyUpdateStartedByUser = started; }
};

namespace SessionRoad {

// The shared engine's warnings from now on (the engine stops printing them).
QStringList* watchQmlWarnings();

Zelcor::LoginHandler* loginHandler(SessionRoadApplication* application);
// Waits until the sign-in window waits for credentials (login state 5).
bool waitForSignedOut(SessionRoadApplication* application);
// Types the credentials into the login handler and signs in; true once the main window shows.
bool signIn(SessionRoadApplication* application, const QString& user = QStringLiteral("demo"),
    const QString& password = QStringLiteral("demo"));
// Waits until chat is online and the presence requests the chat server kept are handed over.
bool waitForChatSettled(SessionRoadApplication* application);
// Starts the application and signs in to the demo account; true once, besides, the chat
// connection is up (it may come well after the sign-in on a busy machine).
bool startAndSignInWithChat(SessionRoadApplication* application);
// Points the service at built-in data in `folder` whose configuration enables the add-in
// interface (configuration 346); false when the file could not be written.
bool useServiceDataWithAddIns(const QTemporaryDir& folder);
// Plays a simulation script over the signed-in session's driver to its end; false when the script
// is refused or does not end within 5 seconds.
bool playScript(SessionRoadApplication* application, const QByteArray& script);
// The open communication session whose chat has that address (a room's, a peer's); null when none.
Zelcor::Controllers::CommunicationSession* sessionOfChat(SessionRoadApplication* application, const QString& chatJid);
// Triggers the Sign out action; true once the sign-in window is back in state 5.
bool signOut(SessionRoadApplication* application);
void triggerAction(SessionRoadApplication* application, int actionId);
// Triggers the Exit action from the event loop and runs the loop; the program's exit code, or 99
// when no quit came within 30 seconds.
int quitThroughMenu(SessionRoadApplication* application);

} // namespace SessionRoad
