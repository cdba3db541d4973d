/*
 * Drives the client in process through its login handler, menu actions and current session, and
 * spins the event loop until the effect of a step can be seen. The usual path is
 * startAndSignInWithChat(): initialize, wait for the signed-out state, sign in, wait for chat.
 * Session and windows are asked for again at each poll, because they appear and vanish while the
 * loop runs. signOut() leads back to the state signIn() starts from, so a test can sign in again.
 */
#include "session_fixture.h"

#include "Providers/menu_action_provider.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "service_data_file.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/login_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/script_runner.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTimer>
#include <QtTest>

SessionRoadApplication::SessionRoadApplication(int& argc, char** argv)
    : KELOApplication(argc, argv)
{ }

namespace SessionRoad {

QStringList* watchQmlWarnings()
{
    // Static, so the returned pointer stays valid and the list outlives every test function. Call
    // this once per process: a second call connects again, and each warning would be recorded
    // twice.
    static QStringList warnings;
    QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& list) {
        for (const QQmlError& warning : list)
            warnings.append(warning.toString());
    });
    return &warnings;
}

Zelcor::LoginHandler* loginHandler(SessionRoadApplication* application)
{
    // Null while the application has no client, which makes waitForSignedOut() fail at once
    // instead of polling.
    return application->getClient() ? application->getClient()->getLoginHandler() : nullptr;
}

bool waitForSignedOut(SessionRoadApplication* application)
{
    Zelcor::LoginHandler* handler = loginHandler(application);
    if (!handler)
        return false;
    return QTest::qWaitFor(
        [&] {
            // The login state alone is not enough: the old session must be gone and the sign-in
            // window must exist as well.
            return handler->getLoginState() == Zelcor::LoginHandler::SignedOut
                && !application->getClient()->currentSession() && application->loginWindow();
        },
        10000);
}

bool signIn(SessionRoadApplication* application, const QString& user, const QString& password)
{
    if (!waitForSignedOut(application))
        return false;
    Zelcor::LoginHandler* handler = loginHandler(application);
    handler->setUsername(user);
    handler->setPassword(password);
    handler->beginSignin();
    return QTest::qWaitFor([&] { return application->mainWindow() && application->mainWindow()->isVisible(); }, 10000);
}

bool waitForChatSettled(SessionRoadApplication* application)
{
    // Chat online, and the requests to see the user's presence that waited for the user handed
    // over by the chat server (they open the presence-request window): nothing comes up later.
    return QTest::qWaitFor(
        [&] {
            Zelcor::Sessions::SessionManagerBase* session = application->currentSession();
            if (!session || !session->getXmppSession()
                || session->getXmppSession()->getState() != Zelcor::Sessions::SubSession::Connected)
                return false;
            const QAbstractItemModel* requests
                = session->contactsManager()->getModel(Zelcor::Contacts::Contacts::PresenceRequestsModel);
            // With 2 requests kept by the server, 0 or 1 rows keep the wait going and 2 end it;
            // with none kept, it ends as soon as chat is connected and the model exists.
            return requests
                && requests->rowCount() == session->server()->contacts().presenceRequests(session->userName()).size();
        },
        60000);
}

bool startAndSignInWithChat(SessionRoadApplication* application)
{
    return application->initialize() && waitForSignedOut(application) && signIn(application)
        && waitForChatSettled(application);
}

bool useServiceDataWithAddIns(const QTemporaryDir& folder)
{
    return TestSupport::useEditedServiceData(folder, [](QJsonObject& data) {
        // toObject() returns a copy, so the changed configuration has to be inserted into the data
        // again below.
        QJsonObject configuration = data.value(QStringLiteral("configuration")).toObject();
        configuration.insert(QString::number(Zelcor::Configuration::Ids::ApiEnabled), true);
        data.insert(QStringLiteral("configuration"), configuration);
    });
}

Zelcor::Controllers::CommunicationSession* sessionOfChat(SessionRoadApplication* application, const QString& chatJid)
{
    // Needs a signed-in session, since the list is reached through it; the first match wins.
    for (Zelcor::Controllers::CommunicationSession* session :
        application->currentSession()->commsSessionController()->commsList()) {
        // The cast gives null for a chat of another type, and such a session is skipped.
        auto* chat = qobject_cast<Zelcor::Controllers::XmppChat*>(session->getChat());
        if (chat && chat->getJid() == chatJid)
            return session;
    }
    return nullptr;
}

bool playScript(SessionRoadApplication* application, const QByteArray& script)
{
    const Zelcor::Sessions::SessionManagerBase* session = application->currentSession();
    Zelcor::Simulation::ScriptRunner runner(
        session ? Zelcor::Simulation::Driver::forServer(session->server()) : nullptr);
    if (!runner.load(script, QStringLiteral("inline")))
        return false;
    // The spy must be connected before start(), as a script may finish inside that call. wait()
    // counts only signals that arrive while it runs, so the spy's own list is checked too.
    QSignalSpy finished(&runner, &Zelcor::Simulation::ScriptRunner::finished);
    runner.start();
    return finished.wait(5000) || !finished.isEmpty();
}

void triggerAction(SessionRoadApplication* application, int actionId)
{
    // An id without an action does nothing and reports nothing; callers have to check for the
    // effect, as signOut() does.
    if (QAction* action = application->getMenuActionProvider()->getAction(Providers::MenuActionId(actionId)))
        action->trigger();
}

int quitThroughMenu(SessionRoadApplication* application)
{
    QAction* quit = application->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit);
    // The zero timer fires only inside exec(): triggered directly, the quit could come before the
    // loop runs and be lost.
    QTimer::singleShot(0, quit, &QAction::trigger);
    // Never hang the suite: a quit that does not come ends the loop with another code.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

bool signOut(SessionRoadApplication* application)
{
    triggerAction(application, int(Providers::MenuActionId::ActionSignOut));
    // Two waits in a row, each of up to 10 seconds: first for the session to go, then for the
    // signed-out state and its window.
    return QTest::qWaitFor([&] { return !application->getClient()->currentSession(); }, 10000)
        && waitForSignedOut(application);
}

} // namespace SessionRoad
