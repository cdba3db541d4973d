// The core client over the simulated server: the sign-in road from the first state to an open
// session and back, sign-in errors, the credential files and the choice of the data file.

#include "client_fixture.h"

#include "qor/core/logging/apache_logger.h"
#include "zelcor/configuration/config.h"
#include "zelcor/login_handler.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/key_storage.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::LoginHandler;
using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Sessions::SubSession;

namespace {

// Whether `expected` appears in `events` in this order (other events may lie between).
bool inOrder(const QStringList& events, const QStringList& expected)
{
    // Index of the expected entry looked for next. With events "state 2", "state 1", "state 3" and
    // expected "state 1", "state 3" it stays 0, then goes to 1 and 2, which is the size, so the
    // result is true. One event advances it by one at most, so an entry expected twice must also
    // occur twice.
    int next = 0;
    for (const QString& event : events) {
        if (next < expected.size() && event == expected.at(next))
            ++next;
    }
    // Only the first entry not found is named; later ones were not looked for, as the search never
    // got past it.
    if (next < expected.size())
        qWarning() << "Missing" << expected.at(next) << "in" << events;
    return next == expected.size();
}

// Compared for equality with permissionsOf(), so one extra bit for group or others fails a test
// just as a missing owner bit does.
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissionsOf(const QString& path)
{
    // Qt reports the "user" bits as well; only owner, group and other count here.
    return QFileInfo(path).permissions()
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther);
}

// Returns the lines of the current log that contain the text. A log that cannot be opened gives an
// empty list, so a caller that expects a number of records fails instead of passing unnoticed.
QStringList logLines(const QString& text)
{
    QFile file(Qor::Core::Logging::ApacheLogger::logFilePath());
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(text))
            lines << line;
    }
    return lines;
}

} // namespace

// Each test builds its own ClientFixture as a local, so the client goes away with the scope, also
// after a failed check. Tests about a later start hand the same temporary folder to several
// fixtures, one after the other. The fixture records what the client does as short texts such as
// "state 5" or "error 2", and clearEvents() limits that record to the step being checked.
class TestClientSignIn : public QObject
{
    Q_OBJECT
private slots:
    void signInWalksTheStatesAndOpensTheSession()
    {
        ClientFixture fixture;
        QVERIFY(fixture.initialize());
        Zelcor::Client* client = fixture.client();
        LoginHandler* handler = client->getLoginHandler();
        // initialize() alone leaves the client in its first state; reachSignedOut() below takes it
        // on to the point where a sign-in is possible.
        QCOMPARE(handler->getLoginState(), LoginHandler::Initializing);
        QVERIFY(!client->currentSession());
        QVERIFY(!client->getConfig());

        QVERIFY(fixture.reachSignedOut());
        // Only the order is checked here, as other events may come in between during the start.
        // The sign-out further down is compared exactly.
        QVERIFY(inOrder(fixture.events(), { "state 2", "state 1", "proxyInitializerFinished", "state 3", "state 5" }));

        // The session model is watched from its first row to the session's end.
        QScopedPointer<QAbstractItemModelTester> tester;
        // Collects each state the XMPP sub-session passes through, for the comparison with 1, 2, 3
        // below.
        QList<int> subSessionStates;
        // Connected before signIn(), because the session opens during that call. The inner
        // connection is made as soon as the session exists; made after signIn() had returned, it
        // could miss the first state changes.
        QObject::connect(client, &Zelcor::Client::sessionOpened, [&](SessionManagerBase& session) {
            tester.reset(new QAbstractItemModelTester(
                session.getSessionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
            QObject::connect(session.getXmppSession(), &SubSession::stateChanged,
                [&](const SubSession*, SubSession::State state) { subSessionStates << state; });
        });
        // Drops the events of the start, so the checks below see those of the sign-in only.
        fixture.clearEvents();
        QVERIFY(fixture.signIn("demo", "demo"));
        QVERIFY(inOrder(fixture.events(), { "state 4", "state 6", "state 7", "opened" }));
        // The joined text is searched, so an error event with any number is found.
        QVERIFY(!fixture.events().join(' ').contains("error"));

        SessionManagerBase* session = client->currentSession();
        QCOMPARE(session->userName(), QStringLiteral("demo"));
        // Compares the two pointers: the client hands out the session's own configuration, not a
        // second one with equal values.
        QCOMPARE(client->getConfig(), session->getConfig());
        // The fixture was given no data of its own, so the server runs on the built-in data, and
        // the same data loaded here is the expected result.
        const Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        QCOMPARE(session->getConfig()->values(), data.configuration);
        QCOMPARE(session->getConfig()->value(Zelcor::Configuration::Ids::CallTransferType).toString(),
            QStringLiteral("talk-first"));
        QCOMPARE(session->getConfig()->value(Zelcor::Configuration::Ids::MessageRetentionDays).toInt(), 30);
        QVERIFY(!session->getConfig()->value(Zelcor::Configuration::Ids::SignInOnlySession).toBool());
        // The XML form gives back the same values, lists of pairs included.
        const Zelcor::Configuration::Config copy(session->getConfig()->getXml(), QString(), false, true);
        QVERIFY(copy.isValid());
        QCOMPARE(copy.values(), data.configuration);

        // Every sub-session the server offers connects: state 3.
        QCOMPARE(session->getSessionModel()->rowCount(), 3);
        // The rows of the model exist as soon as the session is open, but the sub-sessions connect
        // later, so their states are polled.
        QTRY_VERIFY(session->getSipSession()->getState() == SubSession::Connected
            && session->getXmppSession()->getState() == SubSession::Connected
            && session->getQviSession()->getState() == SubSession::Connected);
        // An exact comparison: no state is skipped or repeated on the way to 3.
        QCOMPARE(subSessionStates, (QList<int> { 1, 2, 3 }));
        QCOMPARE(session->getSessionModel()->index(1).data(Zelcor::Sessions::SessionModel::StateRole).toInt(), 3);

        const Zelcor::Utils::Credentials::CredentialsData service
            = client->getUserCredentials().getCredentials(Zelcor::Utils::Credentials::ServiceId);
        QCOMPARE(service.getUsername(), QStringLiteral("demo"));

        fixture.clearEvents();
        QVERIFY(fixture.signOut());
        // Compared in full, so an additional event fails too. "closed" has to come before "state
        // 5": the session is gone by the time the client is signed out.
        QCOMPARE(fixture.events(), (QStringList { "startingLogout", "state 8", "closed", "state 5" }));
        QVERIFY(!client->currentSession());
        QVERIFY(!client->getConfig());
        // Signing out also empties the credentials held for the session; the service entry checked
        // above must not outlive it.
        QVERIFY(client->getUserCredentials().types().isEmpty());
    }

    // Checks which objects a session has for two different servers. An object for something the
    // server does not offer is null, so callers must test the pointer; the busy lamps differ, as
    // their object can exist and still be disabled.
    void optionalObjectsFollowTheServerOffer()
    {
        // The built-in server offers busy lamps, the meeting room and updates, but no integrations.
        {
            // The block destroys this client before the one for the smaller server is made, so the
            // two never live at the same time.
            ClientFixture fixture;
            QVERIFY(fixture.initialize());
            QVERIFY(fixture.reachSignedOut());
            QVERIFY(fixture.signIn("demo", "demo"));
            SessionManagerBase* session = fixture.client()->currentSession();
            QVERIFY(session->getBlf());
            QVERIFY(session->getBlf()->enabled());
            QVERIFY(session->myroomController());
            QVERIFY(session->getVersionUpdateHandler());
            QVERIFY(session->getQviCredentialsControl());
            QVERIFY(session->getOstrelLogin());
            QVERIFY(session->getTelAndCalltoUriSchemeHandler());
            QVERIFY(session->getMwiHolder());
            QVERIFY(session->contactsManager());
            QVERIFY(!session->getLyncController());
            QVERIFY(!session->getOutlookCalendar());
            QVERIFY(!session->getOutlookContactIntegration());
            QVERIFY(!session->getCallProtocolHelper());
            // The controller exists as soon as the session is open but becomes ready later, hence
            // the polling.
            QTRY_VERIFY(session->myroomController()->isReady());
        }
        // A server with SIP and XMPP and busy lamps only.
        ClientFixture fixture(Fixture::smallServiceData());
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        QVERIFY(fixture.signIn("bob", "Bob-Secret-0815"));
        SessionManagerBase* session = fixture.client()->currentSession();
        QVERIFY(session->getBlf());
        QVERIFY(!session->getBlf()->enabled()); // bob watches no line
        QVERIFY(!session->getQviSession());
        QVERIFY(!session->getQviCredentialsControl());
        QVERIFY(!session->getOstrelLogin());
        QVERIFY(!session->myroomController());
        QVERIFY(!session->getVersionUpdateHandler());
        QVERIFY(!session->getLyncController());
        // One row each for SIP and XMPP; the built-in server gives 3, with QVI as the third.
        QCOMPARE(session->getSessionModel()->rowCount(), 2);
        // The built-in data has "talk-first" here, so "blind" shows that the value comes from the
        // server's data and is not a fixed default.
        QCOMPARE(session->getConfig()->value(Zelcor::Configuration::Ids::CallTransferType).toString(),
            QStringLiteral("blind"));
    }

    void wrongPasswordReportsTheErrorAndLeavesNoTrace()
    {
        // Both passwords are unusual texts, so a hit in the file search below cannot be a chance
        // match.
        const QByteArray wrong = "Wr0ng-Guess-9931";
        const QByteArray right = "Ann-Secret-4711";
        ClientFixture fixture(Fixture::smallServiceData());
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        fixture.clearEvents();
        // Remembering is asked for here too: a password the server refused must not be stored even
        // then.
        QVERIFY(!fixture.signIn("ann", wrong, true));
        // The error comes after "state 5", so the client is already signed out when it is reported
        // and can try again at once, as the next step does.
        QCOMPARE(fixture.events(), (QStringList { "state 4", "state 5", "error 2" }));
        QVERIFY(!fixture.client()->currentSession());
        QCOMPARE(fixture.client()->getLoginHandler()->getLoginState(), LoginHandler::SignedOut);

        // Right password, remembered: kept only encrypted.
        QVERIFY(fixture.signIn("ann", right, true));
        QVERIFY(fixture.signOut());
        const QString folder = fixture.folder();
        // The log must have content and lie in the searched folder. Otherwise the two searches
        // below would find nothing simply because they never looked at the log.
        QVERIFY(QFileInfo(Qor::Core::Logging::ApacheLogger::logFilePath()).size() > 0);
        QVERIFY(Qor::Core::Logging::ApacheLogger::logFilePath().startsWith(folder));
        QCOMPARE(fixture.filesContaining(wrong), QStringList());
        QCOMPARE(fixture.filesContaining(right), QStringList());
        for (const char* name : { "credentials_encrypted.db", "credentials.dat", "keys/options.key" })
            QCOMPARE(permissionsOf(folder + "/" + QLatin1String(name)), OwnerOnly);
        // A folder needs the execute bit to be entered, so the owner has that one in addition to
        // read and write.
        QCOMPARE(permissionsOf(folder + "/keys"), OwnerOnly | QFileDevice::ExeOwner);
        // The counterpart to the empty searches above: the password really was kept and can be
        // read back, so its absence from the files does not come from a failure to store it.
        QCOMPARE(fixture.client()->getCredentialsManager()->rememberedPassword("ann"), QString::fromLatin1(right));
        QVERIFY(QFile(folder + "/credentials.dat").open(QIODevice::ReadOnly));
    }

    void signInErrorsOfTheServer_data()
    {
        // "forced" is the error the driver is told to produce. It is 0 in the rows where the
        // account itself leads to the error.
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("forced");
        QTest::addColumn<QString>("event");
        QTest::newRow("expired user") << "expired" << 0 << "error 6";
        QTest::newRow("device not registered") << "unregistered" << 0 << "error 8";
        QTest::newRow("configuration") << "misconfigured" << 0 << "error 7";
        QTest::newRow("no connection") << "offline" << 0 << "error 1";
        // "demo" can normally sign in, so this row gets its error from the driver alone: 4 goes in
        // and "error 4" comes out.
        QTest::newRow("next sign-in fails") << "demo" << 4 << "error 4";
    }
    void signInErrorsOfTheServer()
    {
        QFETCH(QString, user);
        QFETCH(int, forced);
        QFETCH(QString, event);
        ClientFixture fixture;
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        // Set right before the attempt, as it applies to the next sign-in only; an earlier sign-in
        // would use it up.
        if (forced)
            Zelcor::Simulation::Driver::instance()->failNextSignIn(Zelcor::Simulation::SignInError(forced));
        fixture.clearEvents();
        // The data file's accounts use their user name as password.
        QVERIFY(!fixture.signIn(user, user));
        // All rows share the same road: state 4, back to state 5, then the error. Only the last
        // event differs.
        QCOMPARE(fixture.events(), (QStringList { "state 4", "state 5", event }));
        // The error was for one sign-in only.
        if (forced)
            QVERIFY(fixture.signIn(user, user));
    }

    // Takes one folder through four starts: a client that remembers the password and chooses
    // automatic sign-in, a child process that signs in by itself, a client that switches
    // remembering off, and a last one that finds no password. The folder is declared outside the
    // blocks, because it must outlive all of them.
    void rememberedPasswordAndAutomaticSignInReachTheNextProcess()
    {
        QTemporaryDir folder;
        {
            // The block ends this client before the child process opens the same files.
            ClientFixture fixture(Fixture::smallServiceData(), folder.path());
            QVERIFY(fixture.initialize());
            QVERIFY(fixture.reachSignedOut());
            QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", true));
            fixture.client()->getLoginHandler()->setAutoLogin(true);
            QVERIFY(fixture.signOut());
        }
        QProcess child;
        // Starts this same program again; main() sees the argument and calls runAutoSignIn(). A
        // separate process shares no memory with this one, so whatever it knows about ann must
        // come from the folder.
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--auto-sign-in"), folder.path() });
        // 20 seconds leave room for the child's start and its own wait of up to 5 seconds for the
        // session.
        QVERIFY(child.waitForFinished(20000));
        // The whole output is compared, so nothing else may be printed. An exit code of 2, 3 or 4
        // tells which step of runAutoSignIn() failed.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("opened ann"));
        QCOMPARE(child.exitCode(), 0);

        // Remember-password switched off: the next sign-in forgets the password.
        {
            ClientFixture fixture(Fixture::smallServiceData(), folder.path());
            QVERIFY(fixture.initialize());
            LoginHandler* handler = fixture.client()->getLoginHandler();
            // The stored name, password and choices are there right after initialize(), before the
            // client has reached the signed-out state.
            QCOMPARE(handler->username(), QStringLiteral("ann"));
            QCOMPARE(handler->getPassword(), QStringLiteral("Ann-Secret-4711"));
            QVERIFY(handler->getRememberPassword());
            QVERIFY(handler->isAutoLoginEnabled());
            // Switching remembering off also withdraws the choice of automatic sign-in, which
            // depends on a stored password.
            handler->setRememberPassword(false);
            QVERIFY(!handler->isAutoLoginChosen());
            QVERIFY(fixture.reachSignedOut());
            QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", false));
            QVERIFY(fixture.signOut());
            QCOMPARE(handler->getPassword(), QString());
        }
        // A further start shows that the password is gone from the files and not just from the
        // previous handler. The user name stays in the list, as it is kept independently of the
        // password.
        ClientFixture fixture(Fixture::smallServiceData(), folder.path());
        QVERIFY(fixture.initialize());
        QCOMPARE(fixture.client()->getLoginHandler()->getPassword(), QString());
        QVERIFY(!fixture.client()->getCredentialsManager()->hasRememberedPassword("ann"));
        QCOMPARE(fixture.client()->getLoginHandler()->usernames(), (QStringList { "ann" }));
    }

    void rememberChoicesAreStoredOncePerChange()
    {
        ClientFixture fixture(Fixture::smallServiceData());
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        // One entry per signal: settings group, key and new value.
        QList<QVariantList> changes;
        // The notifier belongs to no fixture, so the connection could outlive this test. This
        // object ends it: declared after the list, it is destroyed first, and the lambda cannot
        // run on a list that is gone.
        QObject context;
        connect(Zelcor::Setting::Settings::getNotifier(), &Zelcor::Setting::SettingsNotifier::settingsChanged, &context,
            [&changes](int group, int key, const QVariant& value) {
                changes.append({ group, key, value });
            });
        QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", true));
        fixture.client()->getLoginHandler()->setAutoLogin(true);
        // Repeats the value just set and must not be reported again.
        fixture.client()->getLoginHandler()->setAutoLogin(true);
        QVERIFY(fixture.signOut());
        QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", true));
        // Two sign-ins with remembering on and two calls of setAutoLogin(true) give only two
        // entries: the first sign-in stores key 25, the first setAutoLogin() key 24, and the
        // repeats store nothing.
        QCOMPARE(changes, (QList<QVariantList> { { 1, 25, true }, { 1, 24, true } }));
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        QVERIFY(settings.value(Zelcor::Setting::Keys::RememberPassword).toBool());
    }

    void damagedCredentialFilesAreSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("sealed file changed") << "flip";
        QTest::newRow("sealed file not sealed") << "garbage";
        QTest::newRow("key lost") << "key";
        QTest::newRow("key damaged") << "short key";
    }
    // Lets one client remember a password, damages a file while no client is running, then checks
    // the next start and the one after it. The damage may cost the password, but it must not stop
    // the start or prevent a new password from being remembered.
    void damagedCredentialFilesAreSetAside()
    {
        QFETCH(QString, damage);
        QTemporaryDir folder;
        {
            ClientFixture fixture(Fixture::smallServiceData(), folder.path());
            QVERIFY(fixture.initialize());
            QVERIFY(fixture.reachSignedOut());
            QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", true));
        }
        const QString sealed = folder.filePath("credentials_encrypted.db");
        const QString key = folder.filePath("keys/options.key");
        // The row's text picks the file: "key" and "short key" go to the key file, "flip" and
        // "garbage" to the sealed one.
        QFile file(damage.contains("key") ? key : sealed);
        if (damage == "key") {
            QVERIFY(file.remove());
        } else {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray content = file.readAll();
            // The flip inverts the lowest bit of the last byte, for instance 0x41 to 0x40, and
            // keeps the length, so only a check of the content can notice it. The last branch
            // shortens the key by 5 bytes.
            if (damage == "flip")
                content[content.size() - 1] = char(content.at(content.size() - 1) ^ 1);
            else if (damage == "garbage")
                content = "not a sealed box";
            else
                content.chop(5);
            // Emptied first, since shorter content would leave the old tail behind. Shrinking the
            // file also moves the position, which is at the end after readAll(), back to 0 for the
            // write.
            QVERIFY(file.resize(0));
            file.write(content);
            file.close();
        }

        {
            // Made before the fixture, because the signal may already come while initialize() is
            // running.
            QSignalSpy lost(Zelcor::Utils::KeyStorage::instance(), &Zelcor::Utils::KeyStorage::keyGenerationError);
            ClientFixture fixture(Fixture::smallServiceData(), folder.path());
            QVERIFY(fixture.initialize());
            QVERIFY(!fixture.client()->getCredentialsManager()->hasRememberedPassword("ann"));
            // Only the password is lost; the user name is still known, whichever file was damaged.
            QCOMPARE(fixture.client()->getLoginHandler()->username(), QStringLiteral("ann"));
            // Reported after Initialize, maybe while the fixture waited for the server.
            QVERIFY(lost.count() || lost.wait(2000));
            // One damaged file gives one report, even where both the key and the sealed file are
            // set aside.
            QCOMPARE(lost.count(), 1);
            QCOMPARE(lost.at(0).at(0).value<Zelcor::Utils::KeyStorage::KeyType>(), Zelcor::Utils::KeyStorage::Options);
            // The sealed file is set aside in every row, also when only the key was hit: without
            // its key it cannot be opened. The pattern leaves the end of the name open.
            QCOMPARE(QDir(folder.path()).entryList({ "credentials_encrypted.db.corrupt-*" }).size(), 1);
            // A damaged key is kept with the file it sealed.
            QCOMPARE(QDir(folder.filePath("keys")).entryList({ "options.key.corrupt-*" }).size(),
                damage == "short key" ? 1 : 0);
            // A new password is remembered again under the new key, and the next start has it.
            QVERIFY(fixture.reachSignedOut());
            QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", true));
            // The key file made anew must be as restricted as the first one.
            QCOMPARE(permissionsOf(key), OwnerOnly);
        }
        ClientFixture next(Fixture::smallServiceData(), folder.path());
        QVERIFY(next.initialize());
        QVERIFY(next.client()->getCredentialsManager()->hasRememberedPassword("ann"));
    }

    void badDataFileFallsBackToTheBuiltInData_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fromEnvironment");
        QTest::addColumn<QString>("reason");
        // Empty content means that no file is written at all, so the path leads nowhere.
        QTest::newRow("missing") << QByteArray() << false << "does not exist";
        QTest::newRow("not JSON") << QByteArray("{ \"version\": 1, ") << false << "not JSON";
        QTest::newRow("wrong version") << QByteArray("{ \"version\": 2 }") << false << "version";
        // This content is proper JSON with the right version, so it gets past the checks of the
        // rows above and fails only on the empty account list.
        QTest::newRow("no accounts from the environment") << QByteArray(
            R"({ "version": 1, "directory": [], "accounts": [], "configuration": {}, "subSessions": [] })")
                                                          << true << "accounts";
    }
    void badDataFileFallsBackToTheBuiltInData()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fromEnvironment);
        QFETCH(QString, reason);
        QTemporaryDir dataFolder;
        const QString path = dataFolder.filePath("service.json");
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ClientFixture fixture;
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        // The choice has to be in place before initialize(), which starts the loading of the data.
        if (fromEnvironment) {
            // The environment wins over a good setting.
            settings.setValue(Zelcor::Client::serviceDataFileKey(), QString());
            qputenv(Zelcor::Simulation::DataLoader::environmentVariable(), path.toLocal8Bit());
        } else {
            settings.setValue(Zelcor::Client::serviceDataFileKey(), path);
        }
        // The result is kept and checked only after the variable is removed. A failing QVERIFY
        // returns at once and would leave the variable set for the tests that follow.
        const bool initialized = fixture.initialize();
        qunsetenv(Zelcor::Simulation::DataLoader::environmentVariable());
        QVERIFY(initialized);
        const QStringList records = logLines(QStringLiteral("Simulated service data file"));
        // Exactly one record, which must name the path, the reason and the fallback together.
        QCOMPARE(records.size(), 1);
        QVERIFY2(records.first().contains(path) && records.first().contains(reason)
                && records.first().contains(QStringLiteral("using the built-in data")),
            qPrintable(records.first()));
        QVERIFY(fixture.reachSignedOut());
        // "demo" is an account of the built-in data, so this sign-in shows that the fallback is
        // really being served.
        QVERIFY(fixture.signIn("demo", "demo"));
    }

    // The data file is read on a worker thread: Initialize returns before the server answers, a
    // proxy lookup asked for meanwhile does not wait for it (the sign-in window follows the
    // lookup), and the server holds what the file holds.
    void dataFileIsReadOffTheGuiThread()
    {
        using namespace Zelcor::Simulation;
        // The size makes reading the file take a while, which gives the proxy lookup the chance to
        // finish first.
        GeneratorOptions options;
        options.directoryUsers = 3000;
        options.contacts = 1500;
        ClientFixture fixture(generateServiceData(options));
        Zelcor::Client* client = fixture.client();
        QStringList order;
        connect(client, &Zelcor::Client::serverReady, this, [&order] { order << "server"; });
        connect(client, &Zelcor::Client::proxyInitializerFinished, this, [&order] { order << "proxy"; });
        // Called directly instead of through fixture.initialize(), which waits for the server; the
        // moment before the server is ready would be missed.
        QVERIFY(client->Initialize(
            fixture.folder() + "/credentials_encrypted.db", fixture.folder() + "/credentials.dat", nullptr));
        QVERIFY(!client->isServerReady());
        client->createProxyInitializer();
        // The whole list is compared: the proxy comes first, and each signal comes exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList { "proxy", "server" }), 10000);

        const Server* server = Driver::instance()->server();
        QCOMPARE(server->source(), DataLoader::effectivePath());
        QTemporaryDir otherFolder;
        // A second server, built here from the same file, gives the expected content. It gets a
        // folder of its own and so stays apart from the running server's files.
        const Server reference(DataLoader::loadFile(DataLoader::effectivePath()), otherFolder.path());
        QCOMPARE(server->accounts().names(), reference.accounts().names());
        QCOMPARE(server->directory().size(), reference.directory().size());
        QCOMPARE(server->configuration().values(), reference.configuration().values());
        int contacts = 0;
        for (const QString& account : reference.accounts().names()) {
            // The ids are compared as lists, so the order of an account's contacts counts as well
            // as their number.
            QList<int> ids, referenceIds;
            for (const Contact& contact : server->contacts().contacts(account))
                ids << contact.id;
            for (const Contact& contact : reference.contacts().contacts(account))
                referenceIds << contact.id;
            QCOMPARE(ids, referenceIds);
            contacts += ids.size();
        }
        // Two servers without contacts would also be equal; the total of at least 1500 rules that
        // out.
        QVERIFY(contacts >= options.contacts);
    }
};

// "--auto-sign-in <folder>": the next start over the same folder signs in by itself.
static int runAutoSignIn(const QString& folder)
{
    // No signIn() is called in this function: a session can come about only through what an
    // earlier client stored in the folder. Each way to fail has its own exit code: 2 for the
    // initialization, 3 for the start, 4 when no session opens in time.
    ClientFixture fixture(Fixture::smallServiceData(), folder);
    if (!fixture.initialize())
        return 2;
    // Connected before startUp(), as the session may open during it. The stream is a temporary and
    // writes its text out when it is destroyed at the end of the statement, so the parent process
    // can read the line.
    QObject::connect(fixture.client(), &Zelcor::Client::sessionOpened,
        [](SessionManagerBase& session) { QTextStream(stdout) << "opened " << session.userName() << '\n'; });
    if (!fixture.startUp())
        return 3;
    // Runs the event loop until a session exists, for 5 seconds at most.
    return QTest::qWaitFor([&] { return fixture.client()->currentSession() != nullptr; }, 5000) ? 0 : 4;
}

// Written out instead of using QTEST_MAIN, because the program has a second role as the child
// process of a test. Only exactly two arguments with the first one matching lead there; everything
// else goes to the test runner, so its usual options still work.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--auto-sign-in")
        return runAutoSignIn(QString::fromLocal8Bit(argv[2]));
    TestClientSignIn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_client_sign_in.moc"
