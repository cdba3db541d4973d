// The whole road in one run, as a user meets it: the application object starts headless over
// the simulated service, signs in, reaches the main window, takes a second start's telephone
// link from a real second process, signs out back to the sign-in window and quits with exit
// code 0, its settings files intact.

#include "kelo_build_paths.h"
#include "session_fixture.h"
#include "settle.h"

#include "application_test.h"
#include "message_boxes.h"
#include "scene.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "argument_list_frame.h"
#include "zelcor/client.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/path.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

using namespace SessionRoad;
using namespace TestSupport;

namespace {

using Snapshot = QMap<QString, QVariantMap>;

// Every settings file of the data folder with its keys and values.
Snapshot settingsFiles()
{
    Snapshot snapshot;
    const QDir data(Zelcor::Utils::Path::writableDataPath());
    for (const QString& name : data.entryList({ QStringLiteral("*.ini") }, QDir::Files)) {
        QSettings file(data.filePath(name), QSettings::IniFormat);
        QVariantMap values;
        for (const QString& key : file.allKeys())
            values.insert(key, file.value(key));
        if (file.status() != QSettings::NoError)
            values.insert(QStringLiteral("<unreadable>"), true);
        snapshot.insert(name, values);
    }
    return snapshot;
}

// What of `before` is missing or changed in `after`; empty when everything is kept.
QStringList lostSettings(const Snapshot& before, const Snapshot& after)
{
    QStringList lost;
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (!after.contains(file.key())) {
            lost.append(file.key());
            continue;
        }
        const QVariantMap& values = after[file.key()];
        for (auto value = file->cbegin(); value != file->cend(); ++value) {
            if (values.value(value.key()) != value.value())
                lost.append(file.key() + QLatin1Char(':') + value.key());
        }
        if (values.contains(QStringLiteral("<unreadable>")))
            lost.append(file.key() + QStringLiteral(" unreadable"));
    }
    return lost;
}

Snapshot beforeQuit;

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
public:
    explicit TestEndToEnd(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void signInLinkSignOutAndQuit()
    {
        QStringList* qmlWarnings = watchQmlWarnings();
        // This process is the running instance; later starts hand their command line to it.
        QVERIFY(!m_App->isRunning());
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
        QTRY_VERIFY(m_App->loginWindow()->isVisible());

        QVERIFY(signIn(m_App, QStringLiteral("demo"), QStringLiteral("demo")));
        QVERIFY(!m_App->loginWindow());
        QQuickItem* name = findItem(m_App->mainWindow(), QStringLiteral("displayName"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Demo User"));

        QSignalSpy received(m_App, &QtSingleApplication::messageReceived);
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QStringLiteral(KELO_VELMORA_BINARY), { QStringLiteral("tel:+15550100") });
        // The first instance answers from its event loop while the second one waits for it.
        QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(SingleApp::decodeArgumentList(received.first().first().toString()).value_or(QStringList {}),
            (QStringList { QStringLiteral(KELO_VELMORA_BINARY), QStringLiteral("tel:+15550100") }));
        // The link went to the open session at once: nothing waits and nothing was invalid, and
        // the call reached the service.
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
        const QList<Zelcor::Simulation::RecordedRequest> placed
            = m_App->currentSession()->server()->recorder()->requests(QStringLiteral("call placed"));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().details.value(QStringLiteral("to")).toString(), QStringLiteral("+15550100"));
        for (const Zelcor::MediaEngine::Call& call : m_App->currentSession()->callController()->getCalls())
            call->close();
        QTRY_VERIFY(m_App->currentSession()->callController()->getCalls().isEmpty());

        // The link's call ends first: while a call goes on, signing out asks.
        for (Zelcor::Controllers::CommunicationSession* session :
            m_App->currentSession()->commsSessionController()->commsList())
            session->close();
        QTRY_VERIFY(m_App->commsWindowManager()->getCommsUiDatas().isEmpty());
        QVERIFY(signOut(m_App));
        QTRY_VERIFY(m_App->loginWindow()->isVisible());
        QVERIFY(!m_App->mainWindow());
        QVERIFY2(qmlWarnings->isEmpty(), qPrintable(qmlWarnings->join('\n')));

        beforeQuit = settingsFiles();
        QVERIFY(beforeQuit.contains(QStringLiteral("application_setting.ini")));
        QCOMPARE(beforeQuit[QStringLiteral("application_setting.ini")].value(QStringLiteral("settings/language")),
            QVariant(QStringLiteral("en")));
        // The main window kept its place.
        QVERIFY(beforeQuit[QStringLiteral("application_setting.ini")].contains(QStringLiteral("application/key_33")));

        QAction* quit = m_App->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit);
        QTimer::singleShot(0, quit, &QAction::trigger);
        // Never hang the suite: a quit that does not come ends the loop with another code.
        QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(lostSettings(beforeQuit, settingsFiles()).isEmpty());
    }

private:
    SessionRoadApplication* m_App;
};

int main(int argc, char** argv)
{
    const int result = TestSupport::runApplicationTest<TestEndToEnd, SessionRoadApplication>(argc, argv);
    // The teardown wrote what it had to and lost nothing.
    const QStringList lost = lostSettings(beforeQuit, settingsFiles());
    if (!lost.isEmpty()) {
        std::fprintf(stderr, "FAIL: settings lost at teardown: %s\n", qPrintable(lost.join(QStringLiteral(", "))));
        return 1;
    }
    return result;
}

#include "tst_end_to_end.moc"
