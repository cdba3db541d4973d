/*
 * Tests the simulation layer that stands in for a live service: a server object holds the
 * simulated data, a driver pushes events at the client, and a script runner feeds the driver from
 * JSON. Tests of the push methods, the recorder and script loading work on a fresh server and
 * driver built for each test. Those that need a client's calls or chats start a complete session
 * and act through its own server and driver. The helpers turn Qt signals into lists of strings, so
 * a whole sequence of pushes is compared in one step. Observers have to be attached before a
 * script starts, since a signal sent earlier is lost to them. Tests that shorten the simulation
 * delay or change the working directory put it back through scope guards.
 */
#include "kelo_build_paths.h"
#include "script_fixture.h"
#include "service_fixture.h"
#include "settle.h"
#include "simulated_session.h"
#include "stderr_capture.h"

#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/script_runner.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

using TestSupport::SimulatedSession;
using TestSupport::StderrCapture;
using Zelcor::MediaEngine::Call;
using Zelcor::MediaEngine::CallBasePtr;

using namespace Zelcor::Simulation;

namespace {

// Records every push of a driver and its server as one ordered list of names.
QStringList* record(Driver* driver, QObject* context)
{
    // The list lives exactly as long as `context`: its destroyed signal deletes the list, and the
    // same object bounds the connections below. The returned pointer must not be used after
    // `context` is gone, and the caller must not delete it.
    auto* seen = new QStringList;
    QObject::connect(context, &QObject::destroyed, [seen] { delete seen; });
    // Builds a slot that stores a fixed name. Qt lets a functor take fewer arguments than the
    // signal, so this serves pushes whose arguments are not compared.
    auto note = [seen](const QString& name) { return [seen, name] { *seen << name; }; };
    // A video call reads "call bob video", an audio call just "call bob": the space belongs to the
    // optional part, so none trails.
    QObject::connect(driver, &Driver::incomingCall, context, [seen](const QString& from, bool video) {
        *seen << QStringLiteral("call %1%2").arg(from, video ? QStringLiteral(" video") : QString());
    });
    // Passing both values in one arg() call substitutes them in a single pass, so a "%1" inside
    // the chat text would stay as it is.
    QObject::connect(driver, &Driver::incomingChat, context,
        [seen](const QString& from, const QString& text) { *seen << QStringLiteral("chat %1: %2").arg(from, text); });
    QObject::connect(driver, &Driver::roomInvitation, context, note(QStringLiteral("invitation")));
    QObject::connect(driver, &Driver::sessionError, context,
        [seen](int error) { *seen << QStringLiteral("session error %1").arg(error); });
    QObject::connect(driver, &Driver::sessionDropped, context, note(QStringLiteral("dropped")));
    QObject::connect(driver, &Driver::subSessionStateChanged, context,
        [seen](int kind, int state) { *seen << QStringLiteral("sub-session %1 %2").arg(kind).arg(state); });
    QObject::connect(driver, &Driver::forcedSignOut, context, note(QStringLiteral("forced sign-out")));
    QObject::connect(driver, &Driver::proxyChallenge, context, note(QStringLiteral("proxy")));
    // The bool goes through arg() as a number, so a mandatory update to 23.1.0 reads "update
    // 23.1.0 1".
    QObject::connect(driver, &Driver::updateOffered, context, [seen](const QString& version, bool mandatory) {
        *seen << QStringLiteral("update %1 %2").arg(version).arg(mandatory);
    });
    QObject::connect(driver, &Driver::updateProgress, context,
        [seen](qint64 received, qint64 total) { *seen << QStringLiteral("progress %1/%2").arg(received).arg(total); });
    QObject::connect(driver, &Driver::passwordExpiring, context,
        [seen](int days) { *seen << QStringLiteral("password %1").arg(days); });
    // Presence and configuration changes are signalled by the server's domain objects, not by the
    // driver. Writing them into the same list keeps their order relative to the driver's own
    // signals.
    QObject::connect(&driver->server()->directory(), &Directory::presenceChanged, context,
        [seen](const QString& id) { *seen << QStringLiteral("presence %1").arg(id); });
    QObject::connect(&driver->server()->configuration(), &ServerConfiguration::configurationChanged, context,
        [seen](
            int id, const QVariant& value) { *seen << QStringLiteral("config %1=%2").arg(id).arg(value.toString()); });
    return seen;
}

// Every signal of some objects as "name(arg, ...)": grouped by signal, in the order of declaration.
class SignalLog
{
public:
    // Finds the signals through the meta-object, so a newly declared signal is logged with no
    // change here. Counting starts after QObject's own methods, which leaves out destroyed and
    // objectNameChanged. The '2' is the prefix that the SIGNAL() macro puts before a signature,
    // and QSignalSpy's string constructor expects it. Emissions from before the construction are
    // not seen.
    explicit SignalLog(const QList<QObject*>& sources)
    {
        for (QObject* source : sources) {
            const QMetaObject* meta = source->metaObject();
            for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() == QMetaMethod::Signal)
                    m_Spies.emplace_back(
                        new QSignalSpy(source, QByteArray('2' + method.methodSignature()).constData()));
            }
        }
    }

    // The result follows the order of the spies, not time: the sources as passed in, then each
    // one's signals, then the emissions of each signal. The signature is cut at its first
    // parenthesis, so incomingCall(QString,bool) emitted with bob and true gives
    // "incomingCall(bob, true)". An argument that QVariant cannot turn into a string shows as
    // empty text.
    QStringList lines() const
    {
        QStringList lines;
        for (const std::unique_ptr<QSignalSpy>& spy : m_Spies) {
            const QString name = QString::fromLatin1(spy->signal()).section(QLatin1Char('('), 0, 0);
            for (const QList<QVariant>& arguments : *spy) {
                QStringList values;
                for (const QVariant& value : arguments)
                    values << value.toString();
                lines << QStringLiteral("%1(%2)").arg(name, values.join(QStringLiteral(", ")));
            }
        }
        return lines;
    }

private:
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved when
    // the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> m_Spies;
};

// A script of `events`, each at 0.
QByteArray scriptAtOnce(const QByteArray& events)
{
    // `events` is a comma-separated run of JSON objects without brackets; they are added here to
    // make it an array. An "at" already present in an event is replaced by 0. Text that does not
    // parse gives an empty array, and so a script with no events.
    QJsonArray timed;
    for (const QJsonValue& event : QJsonDocument::fromJson("[" + events + "]").array()) {
        QJsonObject fields = event.toObject();
        fields.insert(QStringLiteral("at"), 0);
        timed.append(fields);
    }
    return QJsonDocument(QJsonObject { { "version", 1 }, { "events", timed } }).toJson();
}

// Runs a script to its end over `driver`; false when it is refused or does not end.
bool play(Driver* driver, const QByteArray& script)
{
    // The runner is local, so it is gone when this returns, whether or not the script got to its
    // end. What the script set off in the client may still be under way then, which is why callers
    // settle or poll before they compare.
    ScriptRunner runner(driver);
    if (!runner.load(script, QStringLiteral("inline")))
        return false;
    // Attached before start() so that a finish signalled from within start() is counted too.
    QSignalSpy finished(&runner, &ScriptRunner::finished);
    runner.start();
    // wait() reports only emissions that come after it is called. The second test accepts a finish
    // that the spy already held by then.
    return finished.wait(5000) || !finished.isEmpty();
}

// The calls the client made, newest last.
QList<Call>* callsOf(Zelcor::MediaEngine::CallController* calls, QObject* context)
{
    // Incoming and outgoing calls share one list, so last() is the newest call whichever side
    // began it. As with record(), the list is deleted together with `context`.
    auto* made = new QList<Call>;
    QObject::connect(context, &QObject::destroyed, [made] { delete made; });
    auto keep = [made](Call call) { made->append(call); };
    QObject::connect(calls, &Zelcor::MediaEngine::CallController::incomingCall, context, keep);
    QObject::connect(calls, &Zelcor::MediaEngine::CallController::outgoingCall, context, keep);
    return made;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the setup and cleanup slots and the _data
// slots, which supply the rows for the test of the same name.
class TestSimulationDriver : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the tests. Mirroring the log to standard error is what lets a
    // StderrCapture find log records later. A failure here makes Qt Test skip all the test
    // functions.
    void initTestCase()
    {
        StderrCapture::mirrorLogToStderr();
        QVERIFY(m_Dir.isValid());
    }

    // Runs before each test and each data row, so no pushed state carries over. The server comes
    // first because the driver is built on a plain pointer to it.
    void init()
    {
        m_Server.reset(new Server(Fixture::minimalServiceData(), QString()));
        m_Driver.reset(new Driver(m_Server.get()));
    }

    // The driver goes before the server it points to. Unsetting the variable keeps a script named
    // by one test from being picked up by the next.
    void cleanup()
    {
        m_Driver.reset();
        m_Server.reset();
        qunsetenv(ScriptRunner::environmentVariable());
    }

    // Calls the push methods one after another and compares at once, without running an event
    // loop, so each push has to be signalled before its method returns.
    void pushes()
    {
        QObject context;
        QStringList* seen = record(m_Driver.get(), &context);
        QVERIFY(m_Driver->offerIncomingCall(QStringLiteral("bob"), true));
        QVERIFY(m_Driver->sendChat(QStringLiteral("cy"), QStringLiteral("hello")));
        QVERIFY(m_Driver->changePresence(QStringLiteral("bob"), 19, QStringLiteral("In a meeting")));
        m_Driver->changeConfiguration(Zelcor::Configuration::Ids::CallTransferType, QStringLiteral("blind"));
        m_Driver->raiseSessionError(3);
        m_Driver->changeSubSessionState(SubSessionKind::Xmpp, 3);
        // The lines carry raw numbers: CallTransferType has the id 100, and the Xmpp sub-session
        // kind shows as 1. The presence line has only the user's id, so state 19 is checked
        // separately in the directory.
        QCOMPARE(*seen,
            QStringList({ "call bob video", "chat cy: hello", "presence bob", "config 100=blind", "session error 3",
                "sub-session 1 3" }));
        QCOMPARE(m_Server->directory().presence(QStringLiteral("bob")).state, 19);
        QCOMPARE(m_Server->configuration().value(Zelcor::Configuration::Ids::CallTransferType).toString(),
            QStringLiteral("blind"));

        // One voicemail is added, yet the unread count becomes 2: the minimal service data already
        // holds one for ann. Changing that fixture changes this number.
        QSignalSpy voicemail(&m_Server->records(), &Records::voicemailAdded);
        QVERIFY(m_Driver->leaveVoicemail(QStringLiteral("ann"), QStringLiteral("bob")));
        QCOMPARE(voicemail.count(), 1);
        QCOMPARE(m_Server->records().unreadVoicemailCount(QStringLiteral("ann")), 2);

        // The refusal is set up first and shows up as the result of the next change. The service
        // is handed back just as it was read, so the code 9 comes from the refusal and not from
        // its content.
        m_Driver->refuseNextServiceChange(QStringLiteral("2"), 9, QStringLiteral("No"));
        CallService always
            = m_Server->callServices().callService(QStringLiteral("ann"), CallServiceType::ForwardAlways);
        QCOMPARE(m_Server->callServices().changeCallService(QStringLiteral("ann"), always).code, 9);
    }

    // An unknown user makes a push return false, send no signal and log one record, so two refused
    // pushes give two records.
    void pushFromAnUnknownUserIsRefused()
    {
        QSignalSpy calls(m_Driver.get(), &Driver::incomingCall);
        StderrCapture log;
        QVERIFY(!m_Driver->offerIncomingCall(QStringLiteral("nobody")));
        QVERIFY(!m_Driver->sendChat(QStringLiteral("nobody"), QStringLiteral("hi")));
        QCOMPARE(calls.count(), 0);
        QCOMPARE(log.records(QStringLiteral("ZelcorLogger")).size(), 2);
        QVERIFY(
            log.records(QStringLiteral("ZelcorLogger")).first().contains(QLatin1String("no directory user 'nobody'")));
    }

    // Checks order, the filter by kind and the size limit of the recorder.
    void recorderKeepsTheNewestRequestsInOrder()
    {
        Recorder* recorder = m_Server->recorder();
        QSignalSpy recorded(recorder, &Recorder::recorded);
        recorder->record(QStringLiteral("call placed"), { { QStringLiteral("to"), QStringLiteral("bob") } });
        recorder->record(QStringLiteral("message sent"));
        recorder->record(QStringLiteral("call placed"), { { QStringLiteral("to"), QStringLiteral("cy") } });
        QCOMPARE(recorder->kinds(), QStringList({ "call placed", "message sent", "call placed" }));
        QCOMPARE(recorder->requests(QStringLiteral("call placed")).last().details.value(QStringLiteral("to")),
            QVariant(QStringLiteral("cy")));
        QCOMPARE(recorded.count(), 3);

        StderrCapture quiet; // each entry is a log record as well
        // The recorder already holds three entries, so adding MaxEntries more pushes exactly those
        // three out. No "call placed" is left, the size stays at MaxEntries, and the last entry
        // has n = MaxEntries - 1.
        for (int i = 0; i < Recorder::MaxEntries; ++i)
            recorder->record(QStringLiteral("sound played"), { { QStringLiteral("n"), i } });
        QCOMPARE(recorder->requests().size(), Recorder::MaxEntries);
        QVERIFY(recorder->requests(QStringLiteral("call placed")).isEmpty());
        QCOMPARE(recorder->requests().last().details.value(QStringLiteral("n")), QVariant(Recorder::MaxEntries - 1));
    }

    // Each request is one record of its own logger, so whoever tries the program reads what it
    // asked of the service; a detail named like a secret is never written.
    void recordedRequestsAreLogged()
    {
        StderrCapture log;
        Recorder* recorder = m_Server->recorder();
        recorder->record(QStringLiteral("call placed"), { { "to", "bob" }, { "type", "audio" } });
        recorder->record(QStringLiteral("participants added"), { { "participants", QStringList { "bob", "cy" } } });
        recorder->record(QStringLiteral("message sent"));
        // The details are written sorted by name, not in the order given: user comes first here
        // but last in the record. Hidden details keep their name and lose only their value.
        recorder->record(QStringLiteral("signed in"),
            { { "user", "ann" }, { "typing", true }, { "newPassword", "hunter2" }, { "securityPin", "4711" } });
        const QStringList records = log.records(QStringLiteral("ZelcorRecorderLogger"));
        QCOMPARE(records.size(), 4);
        QVERIFY2(records.at(0).contains(QLatin1String("call placed (to=bob, type=audio)")), qPrintable(records.at(0)));
        QVERIFY2(records.at(1).contains(QLatin1String("participants added (participants=[bob, cy])")),
            qPrintable(records.at(1)));
        // With no details the parentheses are left out as well, so the record ends with the kind
        // itself.
        QVERIFY2(records.at(2).trimmed().endsWith(QLatin1String("message sent")), qPrintable(records.at(2)));
        QVERIFY2(records.at(3).contains(
                     QLatin1String("signed in (newPassword=(hidden), securityPin=(hidden), typing=true, user=ann)")),
            qPrintable(records.at(3)));
        // Searches everything captured, not just the recorder's records, so a secret written by
        // some other logger would fail the test too.
        QVERIFY(!log.text().contains("hunter2") && !log.text().contains("4711"));
    }

    // instance() is the driver built last, and once that one is destroyed it is the earlier one
    // again. The inner block ends the second driver's life before the final check.
    void latestDriverIsReachable()
    {
        QCOMPARE(Driver::instance(), m_Driver.get());
        {
            Driver second(m_Server.get());
            QCOMPARE(Driver::instance(), &second);
        }
        QCOMPARE(Driver::instance(), m_Driver.get());
    }

    // Eight events give eight lines, in the order of their times.
    void scriptRunsInTimeOrder()
    {
        const QByteArray script = Fixture::timedScript();
        QObject context;
        QStringList* seen = record(m_Driver.get(), &context);
        ScriptRunner runner(m_Driver.get());
        QVERIFY2(runner.load(script, QStringLiteral("inline")), qPrintable(runner.error()));
        QCOMPARE(runner.eventCount(), 8);
        QSignalSpy finished(&runner, &ScriptRunner::finished);
        runner.start();
        // start() only schedules: nothing may be pushed before the event loop runs. The polling
        // below then has to see the finish within Qt's default five seconds, which limits how long
        // the timed script may be.
        QVERIFY(seen->isEmpty());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(*seen,
            QStringList({ "chat bob: first", "presence cy", "config 5=api", "sub-session 0 3", "update 23.1.0 1",
                "progress 50/100", "password 2", "dropped" }));
    }

    void badScript_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("expected");
        for (const Fixture::BadScript& bad : Fixture::badScripts())
            QTest::newRow(bad.name) << bad.script << bad.expected;
    }

    // A bad script is refused as a whole: no event is kept, and one log record names both the
    // script and the reason. `expected` is only the beginning of the error text, hence
    // startsWith().
    void badScript()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, expected);
        QSignalSpy chats(m_Driver.get(), &Driver::incomingChat);
        StderrCapture log;
        ScriptRunner runner(m_Driver.get());
        QVERIFY(!runner.load(script, QStringLiteral("bad-script")));
        QVERIFY2(runner.error().startsWith(expected), qPrintable(runner.error()));
        QCOMPARE(runner.eventCount(), 0);
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().contains(QLatin1String("bad-script")) && records.first().contains(expected));
        // Also on standard error by itself, not only as the mirrored log record.
        const QStringList lines = QString::fromUtf8(log.text()).split('\n');
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(QLatin1String("Simulation script \"bad-script\" refused: ") + expected);
        }));
        // The chats are counted after settling, so one that arrived late would be noticed as well.
        QVERIFY(TestSupport::settle());
        QCOMPARE(chats.count(), 0);
    }

    // One script per kind of event, played over a signed-in session: what the driver and the
    // server pushed, and where the event names a call, what became of the client's call.
    void everyEventKindPlays_data()
    {
        QTest::addColumn<QString>("placeTo");
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QStringList>("pushes");
        QTest::addColumn<int>("callState");
        for (const Fixture::EventCase& event : Fixture::eventCases())
            QTest::newRow(event.name) << event.placeTo << event.events << event.pushes << event.callState;
    }
    // Each row runs in its own signed-in session. An empty `placeTo` means the client places no
    // call first, and a negative `callState` means no call is checked.
    void everyEventKindPlays()
    {
        QFETCH(QString, placeTo);
        QFETCH(QByteArray, events);
        QFETCH(QStringList, pushes);
        QFETCH(int, callState);
        // The delay is global to the process. The guard restores it on every way out, including
        // the early return of a failed QVERIFY or QCOMPARE.
        const int delay = Clock::delayMs();
        Clock::setDelayMs(0);
        const auto restoreDelay = qScopeGuard([delay] { Clock::setDelayMs(delay); });
        SimulatedSession session(DataLoader::builtIn(), QStringLiteral("demo"));
        QVERIFY(session.start());
        QObject context;
        // Connected before the call is placed, so the outgoing call is in the list too.
        const QList<Call>* calls = callsOf(session.session()->callController(), &context);
        if (!placeTo.isEmpty()) {
            QVERIFY(session.session()->callController()->placeCall(placeTo, CallBasePtr::Audio));
            QVERIFY(TestSupport::settle());
        }
        StderrCapture log;
        Server* server = session.server();
        // The server's pushes are its domains' signals.
        SignalLog pushed({ session.driver(), &server->accounts(), &server->configuration(), &server->directory(),
            &server->contacts(), &server->records(), &server->rooms(), &server->callServices(), server });
        QVERIFY(play(session.driver(), scriptAtOnce(events)));
        QVERIFY(TestSupport::settle());

        QStringList seen = pushed.lines();
        // A prepared search failure is not read from a signal but asked for, type by type. Its
        // line therefore comes after all the signal lines, whatever its place in the script.
        for (int type : { 1, 2, 6, 7 }) {
            int code = 0;
            QString text;
            if (session.server()->directory().takeSearchFailure(type, &code, &text))
                seen << QStringLiteral("search %1 fails: %2 %3").arg(type).arg(code).arg(text);
        }
        if (callState >= 0) {
            QVERIFY(!calls->isEmpty());
            // Call ids are known only at run time, so the rows write "{call}" instead: for a call
            // with id 3, it becomes "3" before the comparison. Only this test's fetched copy of
            // the row changes.
            pushes.replaceInStrings(QStringLiteral("{call}"), QString::number(calls->last()->getCallId()));
            QCOMPARE(calls->last()->getCallState(), callState);
        }
        QCOMPARE(seen, pushes);
        // An event that could not run is merely logged and does not stop the script. Without this
        // check, a row that expects no pushes would pass even though its event was skipped.
        QVERIFY2(!log.text().contains("not run"), log.text().constData());
    }

    // A call is named by its remote user: the event reaches that user's open call and no other;
    // once the call is over the event is logged as not run and the script goes on. With no
    // simulation delay every event runs at once, in file order.
    void callIsNamedByItsRemoteUser()
    {
        const int delay = Clock::delayMs();
        Clock::setDelayMs(0);
        const auto restoreDelay = qScopeGuard([delay] { Clock::setDelayMs(delay); });
        SimulatedSession session(DataLoader::builtIn(), QStringLiteral("demo"));
        QVERIFY(session.start());
        Zelcor::MediaEngine::CallController* controller = session.session()->callController();
        // Declared after the session and so destroyed before it. The connections are cut by then,
        // and calls that close while the session is torn down no longer reach the lists.
        QObject context;
        const QList<Call>* calls = callsOf(controller, &context);
        // The user takes the second call; the order calls end in is kept.
        QList<int> ended;
        // Must be connected after callsOf(): direct slots run in the order they were connected, so
        // the list already contains the current call when its size is read.
        connect(controller, &Zelcor::MediaEngine::CallController::incomingCall, &context,
            [calls, &ended, &context](Call call) {
                // A size of 2 means that the call now coming in is the second one, Bruno's.
                // Alice's two calls stay unanswered.
                if (calls->size() == 2)
                    call->accept();
                const int id = call->getCallId();
                connect(call.get(), &CallBasePtr::closed, &context, [&ended, id] { ended << id; });
            });
        StderrCapture log;
        QVERIFY(play(session.driver(), Fixture::namedCallScript()));
        QCOMPARE(calls->size(), 3);
        const Call firstFromAlice = calls->at(0);
        const Call bruno = calls->at(1);
        const Call secondFromAlice = calls->at(2);
        // The newest call with Alice first, then the older one; Bruno's call is not touched.
        QCOMPARE(ended, QList<int>({ secondFromAlice->getCallId(), firstFromAlice->getCallId() }));
        QCOMPARE(firstFromAlice->endReason(), CallBasePtr::NoAnswer);
        // Polled, because the accepted call may still be on its way to the connected state when
        // the script ends.
        QTRY_COMPARE(bruno->getCallState(), int(CallBasePtr::InACall));
        QVERIFY(play(session.driver(), scriptAtOnce("{ \"event\": \"remoteHold\", \"call\": \"bruno.keller\" }")));
        QCOMPARE(bruno->getCallState(), int(CallBasePtr::RemoteHold));
        // Covers both scripts, so the hold on Bruno's call is confirmed to have run as well. The
        // index counts from zero: events[5] is the sixth event, which names Alice when both of her
        // calls are over.
        const QStringList notRun = log.records(QStringLiteral("ZelcorLogger")).filter(QStringLiteral("not run"));
        QCOMPARE(notRun.size(), 1);
        QVERIFY2(notRun.first().contains(
                     QLatin1String("events[5] not run: events[5].call: no open call with 'alice.martin'")),
            qPrintable(notRun.first()));
    }

    // Chat events reach the chat, transfer and room models of a session signed in to chat.
    void chatEventsReachTheChatModels()
    {
        const QString alice = QStringLiteral("alice.martin@velmora.test");
        SimulatedSession session(DataLoader::builtIn(), QStringLiteral("demo"));
        QVERIFY(session.start());
        Zelcor::Controllers::XmppChatController* chats = session.session()->xmppChatController();
        Zelcor::Controllers::XmppChat* room = chats->joinRoom(QStringLiteral("team-room@conference.velmora.test"));
        QVERIFY(room);
        QTRY_COMPARE(room->getState(), Zelcor::Controllers::XmppChat::Joined);
        Zelcor::Controllers::XmppChat* chat = chats->getCreateChat(alice);
        QVERIFY(chat);
        QSignalSpy typers(chat, &Zelcor::Controllers::XmppChat::typersChanged);
        Zelcor::Models::FTModel* transfers = session.session()->ftController()->getCreateFTModel(alice);

        QVERIFY(play(session.driver(), Fixture::chatScript()));
        QTRY_COMPARE(chat->getChatModel()->rowCount(), 1);
        QTRY_COMPARE(typers.count(), 1);
        QCOMPARE(typers.first().first().toStringList(), QStringList { alice });
        QTRY_COMPARE(transfers->rowCount(), 1);
        QCOMPARE(transfers->index(0).data(Zelcor::Models::FTModel::TextRole).toString(), QStringLiteral("plan.pdf"));
        QTRY_COMPARE(room->getChatModel()->rowCount(), 1);
        // In a room the sender is the room's address followed by the nickname, not the user's own
        // address as in the typing notice above.
        QCOMPARE(room->getChatModel()->index(0).data(Zelcor::Models::ChatModel::SenderRole).toString(),
            QStringLiteral("team-room@conference.velmora.test/Alice Martin"));
    }

    // Every demo script of the tree is sound against the built-in data.
    void demoScriptsLoad_data()
    {
        QTest::addColumn<QString>("path");
        const QDir demos(QStringLiteral(KELO_SOURCE_DIR "/scripts/demo"));
        for (const QString& name : demos.entryList({ QStringLiteral("*.json") }, QDir::Files))
            QTest::newRow(qPrintable(name)) << demos.filePath(name);
    }
    // Loads without starting: this checks that each script is accepted for the built-in data and
    // has at least one event, not what it does.
    void demoScriptsLoad()
    {
        QFETCH(QString, path);
        Server server(DataLoader::builtIn(), QString());
        Driver driver(&server);
        ScriptRunner runner(&driver);
        QVERIFY2(runner.loadFile(path), qPrintable(runner.error()));
        QVERIFY(runner.eventCount() > 0);
    }

    // The demo in the tree runs over the built-in data: a chat and a call a few seconds after
    // the sign-in, not before it.
    void demoScriptStartsAtSignIn()
    {
        Server server(DataLoader::builtIn(), QString());
        Driver driver(&server);
        ScriptRunner runner(&driver);
        StderrCapture log;
        QVERIFY2(runner.loadFile(QStringLiteral(KELO_SOURCE_DIR "/scripts/demo/lively_demo.json")),
            qPrintable(runner.error()));
        // Loading a sound script writes nothing, neither a log record nor a line on standard
        // error.
        QVERIFY(log.text().isEmpty());
        QSignalSpy chats(&driver, &Driver::incomingChat);
        QSignalSpy calls(&driver, &Driver::incomingCall);
        QSignalSpy finished(&runner, &ScriptRunner::finished);
        const int delay = Clock::delayMs();
        Clock::setDelayMs(0); // every event at once
        const auto restoreDelay = qScopeGuard([delay] { Clock::setDelayMs(delay); });
        // Starting the runner only arms it. The checks that follow show that neither the start nor
        // a failed sign-in releases an event; the first successful sign-in does.
        runner.start();
        QVERIFY(TestSupport::settle());
        QCOMPARE(chats.count() + calls.count(), 0);

        QCOMPARE(server.accounts().authenticate(QStringLiteral("demo"), QStringLiteral("wrong")).error,
            SignInError::Authentication);
        QVERIFY(TestSupport::settle());
        QCOMPARE(chats.count() + calls.count(), 0);
        QCOMPARE(
            server.accounts().authenticate(QStringLiteral("demo"), QStringLiteral("demo")).error, SignInError::None);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(chats.count(), 2);
        QCOMPARE(calls.count(), 1);
        QCOMPARE(calls.first().at(0).toString(), QStringLiteral("alice.martin"));
        // No client signs in here: the chat events reach nobody and Alice's call is not there to
        // hang up; nothing else is reported.
        for (const QString& record : log.records(QStringLiteral("ZelcorLogger")))
            QVERIFY2(record.contains(QLatin1String("no client is signed in to chat"))
                    || record.contains(QLatin1String("no open call with 'alice.martin'")),
                qPrintable(record));
        // Signing in again does not run the script twice.
        server.accounts().authenticate(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(calls.count(), 1);
    }

    // Goes through the cases in turn: no variable, an absolute path, a relative path and a missing
    // file.
    void scriptNamedByTheEnvironment()
    {
        // With no script named there is nothing to start, and the result is null.
        QCOMPARE(ScriptRunner::startFromEnvironment(m_Driver.get()), nullptr);

        const QString good = Fixture::writeFile(m_Dir.path(), QStringLiteral("good.json"), Fixture::callScript());
        qputenv(ScriptRunner::environmentVariable(), good.toUtf8());
        QSignalSpy calls(m_Driver.get(), &Driver::incomingCall);
        // The test owns the returned runner and keeps it until its call has arrived; resetting it
        // further down ends the first runner.
        std::unique_ptr<ScriptRunner> runner(ScriptRunner::startFromEnvironment(m_Driver.get()));
        QVERIFY(runner);
        QTRY_COMPARE(calls.count(), 1);

        // The program works in its data folder: a relative name is read from where it started.
        const QString started = QDir::currentPath();
        // The relative name is worked out while the starting directory is still current. After the
        // move it would lead nowhere if it were resolved against the new directory.
        qputenv(ScriptRunner::environmentVariable(), QDir(started).relativeFilePath(good).toUtf8());
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // Declared after `elsewhere`, so the working directory is moved back before that temporary
        // directory is removed.
        const auto restore = qScopeGuard([started] { QDir::setCurrent(started); });
        runner.reset(ScriptRunner::startFromEnvironment(m_Driver.get()));
        QVERIFY(runner);
        QTRY_COMPARE(calls.count(), 2);

        // Captures from here on, so the single record counted below belongs to the missing file
        // and not to the earlier runs.
        StderrCapture log;
        qputenv(ScriptRunner::environmentVariable(), m_Dir.filePath(QStringLiteral("absent.json")).toUtf8());
        QCOMPARE(ScriptRunner::startFromEnvironment(m_Driver.get()), nullptr);
        QCOMPARE(log.records(QStringLiteral("ZelcorLogger")).size(), 1);
        QVERIFY(log.records(QStringLiteral("ZelcorLogger")).first().contains(QLatin1String("absent.json")));
    }

private:
    // Shared by all tests and deleted with the test object, so files written here need unique
    // names.
    QTemporaryDir m_Dir;
    // Declared before the driver, so that even without cleanup() the driver would be destroyed
    // first.
    std::unique_ptr<Server> m_Server;
    std::unique_ptr<Driver> m_Driver;
};

// Provides a main() with a QCoreApplication: timers and queued signals work, but no display is
// needed. The moc output is included after it because the Q_OBJECT class is defined in a source
// file rather than in a header.
QTEST_GUILESS_MAIN(TestSimulationDriver)
#include "tst_simulation_driver.moc"
