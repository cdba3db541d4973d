// Faults from outside while the client works: the server drops the session at every step of
// signing in and out, and the disk refuses writes while the settings, the server's state and the
// credentials are saved. The client keeps working or logs why, and no stored file is lost or
// half-written.

#include "client_fixture.h"
#include "log_tail.h"
#include "refusing_folder.h"

#include "zelcor/login_handler.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using Fixture::ClientFixture;
using TestSupport::LogTail;
using Zelcor::LoginHandler;
using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Sessions::SubSession;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;
using Zelcor::Simulation::Driver;

namespace {

// Every file of the client's folder (the log folder left out) with its content.
QMap<QString, QByteArray> storedFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

const SettingKey Volume = Zelcor::Setting::Keys::OutputVolume;
const SettingKey Language = Zelcor::Setting::Keys::Language;

} // namespace

class TestFaultInjection : public QObject
{
    Q_OBJECT
private slots:
    void sessionDroppedAtEveryStep_data()
    {
        // Where the drop comes: a login state, or a state of the chat sub-session of the new session.
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("state");
        QTest::newRow("signing in") << "login" << int(LoginHandler::SigningIn);
        QTest::newRow("fetching the session's configuration") << "login" << int(LoginHandler::FetchingIntraLoginInfo);
        QTest::newRow("signed in") << "login" << int(LoginHandler::SignedIn);
        QTest::newRow("chat initialized") << "chat" << int(SubSession::Initialized);
        QTest::newRow("chat connecting") << "chat" << int(SubSession::Connecting);
        QTest::newRow("chat connected") << "chat" << int(SubSession::Connected);
        QTest::newRow("signing out") << "login" << int(LoginHandler::SigningOut);
    }
    void sessionDroppedAtEveryStep()
    {
        QFETCH(QString, where);
        QFETCH(int, state);
        ClientFixture fixture;
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        Zelcor::Client* client = fixture.client();
        LoginHandler* handler = client->getLoginHandler();
        const bool signingOut = state == LoginHandler::SigningOut;
        if (signingOut)
            QVERIFY(fixture.signIn("demo", "demo"));

        // The drop arrives as a server push does: through the event loop, right after the state.
        bool dropped = false;
        auto drop = [&dropped] {
            if (dropped)
                return;
            dropped = true;
            QTimer::singleShot(0, Driver::instance(), [] { Driver::instance()->dropSession(); });
        };
        QObject context;
        connect(handler, &LoginHandler::loginStateChanged, &context, [&](LoginHandler::LoginState now) {
            if (where == "login" && now == state)
                drop();
        });
        connect(client, &Zelcor::Client::sessionOpened, &context, [&](SessionManagerBase& session) {
            connect(session.getXmppSession(), &SubSession::stateChanged, &context,
                [&](const SubSession*, SubSession::State now) {
                    if (where == "chat" && now == state)
                        drop();
                });
        });
        LogTail log;
        fixture.clearEvents();
        if (signingOut) {
            QVERIFY(fixture.signOut());
        } else {
            handler->setUsername(QStringLiteral("demo"));
            handler->setPassword(QStringLiteral("demo"));
            handler->beginSignin();
        }
        QTRY_VERIFY(dropped);
        // The client settles signed in or signed out, and says what became of the drop.
        QTRY_VERIFY((handler->getLoginState() == LoginHandler::SignedOut && !client->currentSession())
            || (handler->getLoginState() == LoginHandler::SignedIn && client->currentSession()));
        if (signingOut) {
            // The session was ending already: the drop changes nothing.
            QVERIFY(!fixture.events().join(' ').contains("error"));
        } else {
            QTRY_VERIFY(log.contains(QStringLiteral("No session to drop"))
                || (log.contains(QStringLiteral("Closing the session")) && fixture.events().contains("error 1")));
        }

        // And keeps working.
        if (client->currentSession())
            QVERIFY(fixture.signOut());
        QVERIFY(fixture.signIn("demo", "demo"));
        QTRY_COMPARE(client->currentSession()->getXmppSession()->getState(), SubSession::Connected);
        QVERIFY(fixture.signOut());
    }

    void refusedWritesKeepTheStoredFiles()
    {
        ClientFixture fixture;
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        Settings settings(SettingKey::Application);
        QVERIFY(settings.setValue(Volume, 40));
        QVERIFY(settings.setValue(Language, QStringLiteral("de")));
        // A remembered password, a server-side change (the state file) and the user list.
        QVERIFY(fixture.signIn("demo", "demo", true));
        Zelcor::Simulation::Server* server = Driver::instance()->server();
        QVERIFY(server->contacts().addGroup(QStringLiteral("demo"), QStringLiteral("Before")) > 0);
        QVERIFY(fixture.signOut());
        // The state is written on a worker thread.
        QTRY_VERIFY(QFileInfo::exists(server->stateFilePath()));
        const QMap<QString, QByteArray> before = storedFiles(fixture.folder());
        QVERIFY(before.contains(QFileInfo(server->stateFilePath()).fileName()));
        QVERIFY(before.contains("credentials.dat"));
        QVERIFY(before.contains("credentials_encrypted.db"));
        QVERIFY(before.contains(Settings::fileName(SettingKey::Application)));

        {
            RefusingFolder refusing(fixture.folder());
            if (!refusing.isRefusing())
                QSKIP("This file system cannot mark files immutable");
            LogTail log;
            QVERIFY(!settings.setValue(Volume, 70));
            QVERIFY(log.contains(QStringLiteral("Cannot write")));
            // Reads give what the file holds.
            QCOMPARE(settings.value(Volume).toInt(), 40);

            // The server goes on with the change it could not store.
            log.mark();
            QVERIFY(server->contacts().addGroup(QStringLiteral("demo"), QStringLiteral("During")) > 0);
            // The state is saved once per turn of the event loop.
            QTRY_VERIFY2(log.contains(QStringLiteral("not written")), qPrintable(log.records().join('\n')));

            // Signing in goes on; the new user name and password are not kept.
            log.mark();
            QVERIFY(fixture.signIn("alice", "alice", true));
            QVERIFY(log.contains(QStringLiteral("credentials.dat")));
            QVERIFY(log.contains(QStringLiteral("credentials_encrypted.db")));
            QVERIFY(fixture.signOut());

            // Nothing changed, and nothing was left half-written beside.
            QCOMPARE(storedFiles(fixture.folder()), before);
        }

        // Once the disk takes writes again, the next write keeps what was stored before.
        QVERIFY(settings.setValue(Language, QStringLiteral("fr")));
        QFile file(Settings::filePath(SettingKey::Application));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY2(stored.contains("output_volume=40") && stored.contains("language=fr"), stored.constData());
    }

    void missingDataFolderIsReported()
    {
        // The data folder's parent is a regular file: the folder can never be made.
        QTemporaryDir scratch;
        QFile blocker(scratch.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ClientFixture fixture;
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        const QString folder = blocker.fileName() + "/data";
        Settings::setPath(SettingKey::Application, folder);
        LogTail log;
        Settings settings(SettingKey::Application);
        QVERIFY(!settings.setValue(Volume, 55));
        QVERIFY(log.contains(QStringLiteral("Cannot create settings folder")));
        QVERIFY(!settings.value(Volume).isValid());
        Settings::setPath(SettingKey::Application, fixture.folder());
        QVERIFY(fixture.signIn("demo", "demo"));
        QVERIFY(fixture.signOut());
    }
};

QTEST_MAIN(TestFaultInjection)
#include "tst_fault_injection.moc"
