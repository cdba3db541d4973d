// The built program as a user starts it: one instance per user, second starts hand over their
// command line, run modes choose the application class, and bad input never stops a start.

#include "argument_list_frame.h"
#include "kelo_build_paths.h"
#include "velmora_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <signal.h>

#include <memory>

namespace {

// Starts the built program as separate processes and judges them from outside, by their logs, exit
// codes, files and whether they still run. A VelmoraFolders supplies the environment and folders
// of a start, and a VelmoraRun is one process in them; two runs on the same folders meet as first
// and second start. Tests wait for a log record that marks the state they need before they act or
// compare. Only the rows of secondStartLinkArgumentIsOneAction share a process, which lives until
// cleanupTestCase; the other tests make fresh folders for each row and do not depend on order.
const QString initialized = QStringLiteral("Application initialization is complete");
// On its own this shows that some message arrived; receivedRecord completes it with the size,
// which ties it to an expected message.
const QString received = QStringLiteral("Message from a second start (");
const QString program = QStringLiteral(KELO_VELMORA_BINARY);
// This record and the next are counted as well as looked for: the number of occurrences is the
// number of links acted on.
const QString telephoneLinkHandled = QStringLiteral("Telephone link dropped: not signed in");
const QString productLinkHandled = QStringLiteral("Link waits for a session");

// A product link that opens a room when it is a link of its own.
QString roomPayload()
{
    // The 35 bytes become 48 Base64 characters. The standard alphabet has no hyphen, so the
    // payload itself never adds a "--" to the argument that carries it.
    return QString::fromLatin1(QByteArray(R"(chat="team@conference.velmora.test")").toBase64());
}

// The record of a second start's message: its size only, never its links.
QString receivedRecord(const QString& message)
{
    // The size is counted in QString's UTF-16 units: "activate!" gives "Message from a second
    // start (9 characters)" and a line end. With the line end included, a wait ends only once the
    // whole record is there.
    return received + QStringLiteral("%1 characters)\n").arg(message.size());
}

// The record of a second start with these arguments.
QString receivedRecord(const QStringList& arguments)
{
    // The program's path is the first element of the encoded list, so its length counts towards
    // the expected size.
    return receivedRecord(SingleApp::encodeArgumentList(QStringList { program } + arguments));
}

// Creates the parent folders first, as opening a QFile does not. The file is flushed and closed on
// return, so a program started afterwards reads all of it. A failed QVERIFY marks the test as
// failed but leaves only this helper; the caller runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestVelmoraStart : public QObject
{
    Q_OBJECT
private slots:
    void firstStartStaysAndSecondStartsHandOver()
    {
        VelmoraFolders folders;
        VelmoraRun first(folders.environment(), {});
        QVERIFY(first.started());
        QVERIFY2(first.waitForLog(initialized), qPrintable(first.log()));
        QVERIFY(first.waitForLog(QStringLiteral("Loading QML")));
        // QML warnings name their file followed by a colon and a position, so this catches trouble
        // reported from the sign-in window's own file.
        QVERIFY(!first.log().contains(QStringLiteral("LoginWindow.qml:")));
        QTest::qWait(500); // the program runs in a process of its own: it must stay up a while
        QVERIFY(first.isRunning());

        // The hand-over's speed is measured by bench_second_start; here only a hang is a failure.
        VelmoraRun link(folders.environment(), { QStringLiteral("--kelo:abc") });
        QVERIFY(link.waitForFinished(10000));
        QCOMPARE(link.exitStatus(), QProcess::NormalExit);
        QCOMPARE(link.exitCode(), 0);
        // The second start has to end before it loads any QML, or a second window could flash up.
        QVERIFY(!link.log().contains(QStringLiteral("Loading QML")));
        QVERIFY2(
            first.waitForLog(receivedRecord(QStringList { QStringLiteral("--kelo:abc") })), qPrintable(first.log()));

        // A start without arguments sends the word "activate!" in place of an encoded argument
        // list, which is why the plain-text form of receivedRecord is used below.
        VelmoraRun plain(folders.environment(), {});
        QVERIFY(plain.waitForFinished(5000));
        QCOMPARE(plain.exitCode(), 0);
        QVERIFY(first.waitForLog(receivedRecord(QStringLiteral("activate!"))));
        QVERIFY(first.isRunning());
    }

    // Two starts on one data folder meet there even when their runtime folders differ: the second
    // hands over; when the first holds the folder but cannot answer, the second refuses to start.
    void aSecondStartOnTheSameDataFolderHandsOverOrRefuses()
    {
        VelmoraFolders folders;
        VelmoraRun first(folders.environment(), {});
        QVERIFY2(first.waitForLog(initialized), qPrintable(first.log()));
        QVERIFY(QFile::exists(folders.dataFolder() + QStringLiteral("/instance.lock")));
        QTemporaryDir otherRuntime;
        // Only the runtime folder changes; the rest of the environment, and with it the data
        // folder, stays that of the first start.
        QProcessEnvironment elsewhere = folders.environment();
        elsewhere.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());

        VelmoraRun second(elsewhere, { QStringLiteral("--kelo:abc") });
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.log().contains(initialized));
        QVERIFY2(
            first.waitForLog(receivedRecord(QStringList { QStringLiteral("--kelo:abc") })), qPrintable(first.log()));

        // SIGSTOP cannot be caught or ignored: the process stays alive and keeps its lock but can
        // answer nobody.
        QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
        // In /proc/<pid>/stat the state letter follows the program name in brackets, as in "1234
        // (name) T 1", and T means stopped by a signal. Matching the closing bracket too keeps a T
        // elsewhere from counting.
        const auto stopped = [&first] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(first.processId()));
            return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") T ");
        };
        // kill() may return before the process has really stopped, and until then it could still
        // answer the next start.
        QTRY_VERIFY(stopped());
        VelmoraRun refused(elsewhere, {});
        // The result is kept and verified only after SIGCONT, because a QVERIFY that fails here
        // would return at once and leave the first process frozen.
        const bool ended = refused.waitForFinished(15000);
        ::kill(pid_t(first.processId()), SIGCONT);
        QVERIFY(ended);
        // Exit code 1 tells a refusal from a successful hand-over, which ends with 0.
        QVERIFY2(refused.exitCode() == 1, qPrintable(refused.log()));
        QVERIFY2(!refused.log().contains(initialized), qPrintable(refused.log()));
        QVERIFY(first.isRunning());
    }

    // A clicked link is one argument and starts at most one thing. Signed out, each product link
    // leaves one record and each telephone link another; the links' own arguments show both.
    void ownLinkArgumentIsOneAction()
    {
        VelmoraFolders folders;
        // The first two arguments each hold a second "--" with a link behind it. Taken whole, the
        // three arguments give two product links and one telephone link; cut at every "--" they
        // would give three and two.
        VelmoraRun run(folders.environment(),
            { QStringLiteral("--kelo:QUFB--tel:5551234"), QStringLiteral("--kelo:QUFB--kelo:") + roomPayload(),
                QStringLiteral("tel:5551234") });
        QVERIFY2(run.waitForLog(telephoneLinkHandled), qPrintable(run.log()));
        QTest::qWait(300); // the program runs in a process of its own: time for a late record
        QCOMPARE(run.log().count(productLinkHandled), 2);
        QCOMPARE(run.log().count(telephoneLinkHandled), 1);
    }

    // The sign-in window is drawn first; the steps it does not need follow its first frame, and the
    // form still reaches the signed-out state.
    void stepsTheSignInWindowDoesNotNeedFollowItsFirstFrame()
    {
        VelmoraFolders folders;
        VelmoraRun run(folders.environment(), {});
        QVERIFY2(run.waitForLog(QStringLiteral("Login state 3 -> 5")), qPrintable(run.log()));
        // One copy of the log serves all the checks, so the positions compared below belong to the
        // same text.
        const QString log = run.log();
        const int frame = log.indexOf(QLatin1String("First frame of the first window shown"));
        QVERIFY2(frame >= 0, qPrintable(log));
        // The window opens on the form a user can type into, not on the proxy look-up's progress line.
        QVERIFY2(log.contains(QLatin1String("First frame with the user name field shown (frame 1 of the window)")),
            qPrintable(log));
        // The cipher list (the TLS library), the add-ins notice's window, and the server discovery
        // after the proxy look-up.
        for (const char* later :
            { "Current system supports the following ciphers", "ConnectorNotification::", "Login state 1 -> 3" }) {
            // A record that is missing gives -1, which is not beyond the frame's position either,
            // so this check demands both presence and order.
            const int at = log.indexOf(QLatin1String(later));
            QVERIFY2(at > frame, later);
        }
        // The proxy look-up itself was asked for before the window was drawn.
        QVERIFY(log.indexOf(QLatin1String("Login state 1 -> 2")) < frame);
        QVERIFY2(!log.contains(QLatin1String("drew no frame")), qPrintable(log));
    }

    void secondStartLinkArgumentIsOneAction_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("productLinks");
        QTest::addColumn<int>("telephoneLinks");
        // The two numbers are the product and telephone links expected to be acted on: the call
        // inside the link's text must not count, hence 1 and 0.
        QTest::newRow("call behind a link") << QStringList { QStringLiteral("--kelo:QUFB--tel:5551234") } << 1 << 0;
        QTest::newRow("room behind a link")
            << QStringList { QStringLiteral("--kelo:QUFB--kelo:") + roomPayload() } << 1 << 0;
        // The counterpart to the rows above: as arguments of their own, the same room and call
        // both count, hence 1 and 1.
        QTest::newRow("link and call of their own")
            << QStringList { QStringLiteral("--kelo:") + roomPayload(), QStringLiteral("tel:5551234") } << 1 << 1;
        // Of these six arguments only the first is a link. The others show that blanks, quotes, a
        // line break and an empty argument pass through the encoding, since the size in the first
        // instance's record has to match.
        QTest::newRow("blanks, quotes, line breaks and empty arguments") << QStringList { QStringLiteral("--kelo:a--b"),
            QStringLiteral("two words"), QStringLiteral("\"quoted\" 'too'"), QStringLiteral("line\nbreak"), QString(),
            QStringLiteral("--") } << 1 << 0;
    }
    void secondStartLinkArgumentIsOneAction()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, productLinks);
        QFETCH(int, telephoneLinks);
        // One running instance takes every row's second start.
        if (!m_Running) {
            // The folders come first because the run takes its environment from them; both are
            // kept in members for the rows that follow.
            m_RunningFolders.reset(new VelmoraFolders);
            m_Running.reset(new VelmoraRun(m_RunningFolders->environment(), {}));
            QVERIFY(m_Running->waitForLog(initialized));
        }
        // The shared instance's log grows from row to row, so the counts are taken before the
        // second start and only the difference is compared.
        const int productsBefore = m_Running->log().count(productLinkHandled);
        const int telephonesBefore = m_Running->log().count(telephoneLinkHandled);
        VelmoraRun second(m_RunningFolders->environment(), arguments);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        // The arguments arrive in one message, logged by its size.
        QVERIFY2(m_Running->waitForLog(receivedRecord(arguments)), qPrintable(m_Running->log()));
        QTest::qWait(300); // the program runs in a process of its own: time for a late record
        QCOMPARE(m_Running->log().count(productLinkHandled) - productsBefore, productLinks);
        QCOMPARE(m_Running->log().count(telephoneLinkHandled) - telephonesBefore, telephoneLinks);
    }

    void malformedSecondStartsAreHarmless_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("empty link") << QStringList { QStringLiteral("--kelo:") };
        QTest::newRow("bare hyphens") << QStringList { QStringLiteral("--"), QStringLiteral("----") };
        QTest::newRow("meeting link outside its variant") << QStringList { QStringLiteral("--dalvio:x") };
        QTest::newRow("telephone link signed out") << QStringList { QStringLiteral("tel:"), QStringLiteral("callto:") };
        QTest::newRow("lync message") << QStringList { QStringLiteral("/lync"), QStringLiteral("--kelo:abc") };
        QTest::newRow("unknown options") << QStringList { QStringLiteral("--no-such-option"), QStringLiteral("-x") };
        // One argument of 20000 characters, and one link whose text is not ASCII and ends in a
        // blank and a tab.
        QTest::newRow("long and odd text")
            << QStringList { QString(20000, QLatin1Char('a')), QString::fromUtf8("--kelo:\xc3\xa9\xe2\x82\xac \t") };
        // Looks like the plain activation word in another case with text behind it, but travels as
        // an argument.
        QTest::newRow("activate with more") << QStringList { QStringLiteral("ACTIVATE!now") };
    }
    // Every row starts a first instance of its own, so damage done by one row cannot spill into
    // the next. What the message leads to is left open: the second start must end with 0 and the
    // first must survive.
    void malformedSecondStartsAreHarmless()
    {
        QFETCH(QStringList, arguments);
        VelmoraFolders folders;
        VelmoraRun first(folders.environment(), {});
        QVERIFY(first.waitForLog(initialized));
        VelmoraRun second(folders.environment(), arguments);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        // The prefix is enough here, as the point is that the message came through and not how
        // long it was.
        QVERIFY(first.waitForLog(received));
        QTest::qWait(300); // the program runs in a process of its own: time for a late record
        QVERIFY2(first.isRunning(), qPrintable(first.log()));
    }

    void unknownArgumentsOnFirstStart()
    {
        VelmoraFolders folders;
        VelmoraRun run(folders.environment(),
            { QStringLiteral("--whatever"), QStringLiteral("tel:"), QStringLiteral("--dalvio:") });
        QVERIFY2(run.waitForLog(initialized), qPrintable(run.log()));
        // The "--dalvio:" argument is turned down with this record in the default run mode, and
        // the start goes on regardless.
        QVERIFY(run.waitForLog(QStringLiteral("dalvio urls can be opened only with LiveMeeting application")));
        QVERIFY(run.isRunning());
    }

    void runModes_data()
    {
        QTest::addColumn<QString>("runMode");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("unknown") << QStringLiteral("9") << 2 << QStringList { QStringLiteral("Unknown run mode 9") };
        // Text that is not a number is reported as mode -1 and ends with the same exit code 2 as
        // an unknown number.
        QTest::newRow("not a number") << QStringLiteral("desk") << 2
                                      << QStringList { QStringLiteral("Unknown run mode -1") };
    }
    void runModes()
    {
        QFETCH(QString, runMode);
        QFETCH(int, exitCode);
        QFETCH(QStringList, records);
        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        // The run mode is passed through the environment, not the command line, so the argument
        // list stays empty.
        environment.insert(QStringLiteral("ZELCOR_RUN_MODE"), runMode);
        VelmoraRun run(environment, {});
        QVERIFY(run.waitForFinished());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), exitCode);
        for (const QString& record : qAsConst(records))
            QVERIFY2(run.log().contains(record), qPrintable(run.log()));
    }

    // The meeting-room screen starts its console and signs the room in by itself: the example
    // room of the simulated service when no configuration is named.
    void meetingRoomReachesTheConsole_data()
    {
        QTest::addColumn<QString>("runMode");
        QTest::newRow("conference room") << QStringLiteral("2");
        QTest::newRow("conference room UCaaS") << QStringLiteral("3");
    }
    void meetingRoomReachesTheConsole()
    {
        QFETCH(QString, runMode);
        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("ZELCOR_RUN_MODE"), runMode);
        VelmoraRun run(environment, {});
        // The console record marks the end of the sequence; the records checked below must already
        // be in the log by then.
        QVERIFY2(
            run.waitForLog(QStringLiteral("The meeting-room console shows the room's session")), qPrintable(run.log()));
        const QString log = run.log();
        // Modes 2 and 3 must both name this one class, for example "Run mode 2:
        // ConferenceRoomApplication".
        QVERIFY(log.contains(QStringLiteral("Run mode %1: ConferenceRoomApplication").arg(runMode)));
        QVERIFY(log.contains(QStringLiteral("Web engine not started in the conference-room variant")));
        QVERIFY(log.contains(QStringLiteral("Loading the meeting-room console")));
        QVERIFY(log.contains(QStringLiteral("Signing in as room.blue")));
        // Neither the desktop application class nor its sign-in window may turn up in a
        // meeting-room run.
        QVERIFY(!log.contains(QStringLiteral("KELOApplication")));
        QVERIFY(!log.contains(QStringLiteral("LoginWindow.qml")));
        QVERIFY(run.isRunning());
    }

    // The signals that end a program quit it through its own quit path, in every run mode: exit
    // code 0, the quit logged, the instance socket and the data folder's lock gone, settings there.
    void terminationSignalsQuitThroughTheQuitPath_data()
    {
        QTest::addColumn<QString>("runMode");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("signalNumber");
        // The record to wait for before the signal is sent: the meeting rooms are ready once their
        // console shows, the other modes once initialization is complete.
        QTest::addColumn<QString>("ready");
        // Empty where the mode has no logout record to look for; that check is then skipped.
        QTest::addColumn<QString>("quitRecord");
        const QString console = QStringLiteral("The meeting-room console shows the room's session");
        const QString logout = QStringLiteral("Starting logout. quitting: yes");
        QTest::newRow("personal, SIGTERM") << "0" << QStringList() << int(SIGTERM) << initialized << logout;
        QTest::newRow("personal, SIGHUP") << "0" << QStringList() << int(SIGHUP) << initialized << logout;
        QTest::newRow("personal, SIGINT") << "0" << QStringList() << int(SIGINT) << initialized << logout;
        QTest::newRow("meeting room, SIGTERM") << "2" << QStringList() << int(SIGTERM) << console << QString();
        QTest::newRow("meeting room UCaaS, SIGHUP") << "3" << QStringList() << int(SIGHUP) << console << QString();
        // The guest is started with a meeting link, so the signal reaches a program that was given
        // a meeting to join.
        QTest::newRow("meeting guest, SIGTERM")
            << "4" << QStringList { QStringLiteral("--dalvio://meet.velmora.test/1002") } << int(SIGTERM) << initialized
            << QString();
    }
    void terminationSignalsQuitThroughTheQuitPath()
    {
        QFETCH(QString, runMode);
        QFETCH(QStringList, arguments);
        QFETCH(int, signalNumber);
        QFETCH(QString, ready);
        QFETCH(QString, quitRecord);
        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("ZELCOR_RUN_MODE"), runMode);
        VelmoraRun run(environment, arguments);
        QVERIFY2(run.waitForLog(ready), qPrintable(run.log()));
        QTest::qWait(300);
        QCOMPARE(::kill(pid_t(run.processId()), signalNumber), 0);
        QVERIFY2(run.waitForFinished(15000), qPrintable(run.log()));
        // A process killed by an unhandled signal is reported by QProcess as CrashExit, so
        // NormalExit shows that the program caught the signal and ended by itself.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        const QString log = run.log();
        // The signal's number is part of the record: SIGTERM is 15 on Linux, which gives "Signal
        // 15 received: quitting".
        QVERIFY2(log.contains(QStringLiteral("Signal %1 received: quitting").arg(signalNumber)), qPrintable(log));
        if (!quitRecord.isEmpty())
            QVERIFY2(log.contains(quitRecord), qPrintable(log));
        // QDir::System is needed because sockets are not listed as plain files. The wildcard is
        // broad, so the expression then keeps only names that end after the hexadecimal digits:
        // "qtsingleapp-1a2b" would fail the test, "qtsingleapp-1a2b-lockfile" would not.
        QVERIFY(QDir(environment.value(QStringLiteral("XDG_RUNTIME_DIR")))
                    .entryList({ QStringLiteral("qtsingleapp-*") }, QDir::System | QDir::Files)
                    .filter(QRegularExpression(QStringLiteral("^qtsingleapp-[0-9a-f]+$")))
                    .isEmpty());
        QVERIFY(!QFile::exists(folders.dataFolder() + QStringLiteral("/instance.lock")));
        // The settings file has to remain after the quit, unlike the lock beside it.
        QVERIFY(QFile::exists(folders.dataFolder() + QStringLiteral("/application_setting.ini")));
    }

    // A configuration that cannot be used: no sign-in, and the program ends.
    void meetingRoomWithABadConfigurationQuits_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content means that no file is written at all, while the environment still names
        // its path.
        QTest::newRow("missing") << QByteArray();
        // The section header lacks its closing bracket; the next row is well formed but holds
        // nothing besides the user name.
        QTest::newRow("malformed") << QByteArray("[room\nusername=room.blue\n");
        QTest::newRow("incomplete") << QByteArray("[room]\nusername=room.blue\n");
    }
    void meetingRoomWithABadConfigurationQuits()
    {
        QFETCH(QByteArray, content);
        VelmoraFolders folders;
        const QString configuration = folders.path() + QStringLiteral("/room.ini");
        if (!content.isEmpty())
            writeFile(configuration, content);
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("ZELCOR_RUN_MODE"), QStringLiteral("2"));
        environment.insert(QStringLiteral("ZELCOR_CONFERENCE_ROOM_CONFIG"), configuration);
        VelmoraRun run(environment, {});
        QVERIFY(run.waitForFinished());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        const QString log = run.log();
        // All three rows must end in this same record, whether the file is absent, malformed or
        // short of entries.
        QVERIFY2(log.contains(QStringLiteral("Not signing in because of some settings missing from ini file")),
            qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Signing in as")));
    }

    // The meeting guest follows a link of the meeting service's host into the meeting; a link to
    // any other host or of another scheme leaves the sign-in window waiting and contacts nothing.
    void liveMeetingLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("joins");
        QTest::newRow("meeting service") << QStringLiteral("--dalvio://meet.velmora.test/1002") << true;
        QTest::newRow("another host") << QStringLiteral("--dalvio://meet.elsewhere.example/1002") << false;
        // In a URL the text before "@" is user information, so the host here is evil.example
        // although the link begins with the meeting service's name.
        QTest::newRow("user in host") << QStringLiteral("--dalvio://meet.velmora.test@evil.example/1002") << false;
        // Without "//" a URL has no host part: the service's name is then merely the start of the
        // path.
        QTest::newRow("no host") << QStringLiteral("--dalvio:meet.velmora.test/1002") << false;
    }
    void liveMeetingLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, joins);
        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("ZELCOR_RUN_MODE"), QStringLiteral("4"));
        VelmoraRun run(environment, { link });
        QVERIFY2(run.waitForLog(QStringLiteral("Run mode 4: LiveMeetingApplication")), qPrintable(run.log()));
        if (joins) {
            QVERIFY2(run.waitForLog(QStringLiteral("Meeting session opened")), qPrintable(run.log()));
        } else {
            // The refusal is awaited first, so the look for an opened session comes after the link
            // has been dealt with.
            QVERIFY2(run.waitForLog(QStringLiteral("Meeting link refused")), qPrintable(run.log()));
            QVERIFY(!run.log().contains(QStringLiteral("Meeting session opened")));
        }
        QVERIFY(run.isRunning());
    }

    void lyncLocalizationRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("usageError");
        QTest::newRow("without its arguments")
            << QStringList { QStringLiteral("/lync-menu-item-localization") } << true;
        QTest::newRow("with a registry path")
            << QStringList { QStringLiteral("/lync-menu-item-localization"), QStringLiteral("SOFTWARE\\Velmora") }
            << false;
    }
    // Both rows end with exit code 1, so the usage record tells them apart: it must be there in
    // the first and absent in the second. Neither may get as far as loading QML.
    void lyncLocalizationRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, usageError);
        VelmoraFolders folders;
        VelmoraRun run(folders.environment(), arguments);
        QVERIFY(run.waitForFinished());
        QCOMPARE(run.exitCode(), 1);
        const QString log = run.log();
        QCOMPARE(log.contains(QStringLiteral("Too few arguments. Localization of lync menu item needs arguments in the "
                                             "format, /lync-menu-item-localization <LCID-in-decimal> <registry-path>")),
            usageError);
        QVERIFY(!log.contains(QStringLiteral("Loading QML")));
        QVERIFY(!log.contains(initialized));
    }

    void badSettingsAndDataFolder_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("corrupt settings file") << QStringLiteral("corrupt");
        QTest::newRow("unreadable settings file") << QStringLiteral("unreadable");
        QTest::newRow("missing data folder") << QStringLiteral("missing");
    }
    void badSettingsAndDataFolder()
    {
        QFETCH(QString, damage);
        VelmoraFolders folders;
        const QString ini = folders.dataFolder() + QStringLiteral("/application_setting.ini");
        // Valid entries are mixed with a line of control characters and an unclosed section
        // header, so the file is damaged but not empty.
        const QByteArray corrupt("[settings]\nlanguage=en\n\x01\x02 stray line\n[logging\nbasic_logging=true\n");
        QString expected;
        if (damage == QLatin1String("corrupt")) {
            writeFile(ini, corrupt);
            expected = QStringLiteral("is not a valid INI file");
        } else if (damage == QLatin1String("unreadable")) {
            // A folder is put where the settings file belongs. Reading it fails for any user,
            // whereas file permissions would not stop root.
            QVERIFY(QDir().mkpath(ini));
            expected = QStringLiteral("application_setting.ini cannot be read; defaults are used.");
        } else {
            // Nothing is prepared on disk for this row; the program has to create the data folder
            // itself and say so.
            expected = QStringLiteral("Created folder ") + folders.dataFolder();
        }
        VelmoraRun run(folders.environment(), {});
        QVERIFY2(run.waitForLog(initialized), qPrintable(run.log()));
        QVERIFY2(run.log().contains(expected), qPrintable(run.log()));
        QVERIFY(run.isRunning());
        if (damage == QLatin1String("corrupt")) {
            // The end of the backup's name is not known beforehand, so it is found by pattern.
            // Exactly one copy may exist.
            const QStringList kept
                = QDir(folders.dataFolder())
                      .entryList({ QStringLiteral("application_setting.ini.corrupt-*") }, QDir::Files);
            QCOMPARE(kept.size(), 1);
            QFile backup(folders.dataFolder() + QLatin1Char('/') + kept.first());
            QVERIFY(backup.open(QIODevice::ReadOnly));
            // The copy must match byte for byte, so the user's damaged settings are preserved as
            // they were.
            QCOMPARE(backup.readAll(), corrupt);
        }
    }

    // Ends the shared process while its folders still exist.
    void cleanupTestCase() { m_Running.reset(); }

private:
    // Declared before the run, and so destroyed after it: the process never outlasts the folders
    // it works in.
    std::unique_ptr<VelmoraFolders> m_RunningFolders;
    std::unique_ptr<VelmoraRun> m_Running;
};

// The test itself needs no display connection, because the windows belong to the processes it
// starts.
QTEST_GUILESS_MAIN(TestVelmoraStart)
#include "tst_velmora_start.moc"
