// Every call that ends leaves one entry in the account's call history: placed, answered, missed
// and declined calls, with their direction, party, duration and whether they are new; the entries
// are in the state file, so the next start lists them; many missed calls leave as many entries.

#include "client_fixture.h"
#include "created_sessions.h"
#include "settle.h"

#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::MediaEngine::CallBasePtr;
using Zelcor::Simulation::Direction;
using Zelcor::Simulation::Driver;
using Zelcor::Simulation::HistoryEntry;
using Zelcor::Simulation::HistoryKind;

namespace {
// Serves as user name and password in signedIn() and as the key calls() reads the history with, so
// all three have to stay the same account.
const QString Account = QStringLiteral("demo");
// Reaches no known user: the "busy" row expects this number in the entry's address and an empty
// peerId, the reverse of the rows with alice.martin.
const QString BusyNumber = QStringLiteral("+15559990001");
} // namespace

// Plays calls against the simulated server and compares the account's history before and after.
// init() builds a new signed-in client for each test and data row, but all of them share one
// folder, so entries pile up from test to test. That is why each test counts the calls first and
// checks the growth, not a fixed total.
class TestCallHistoryEntries : public QObject
{
    Q_OBJECT
private:
    // Declared before the fixture so that it is destroyed after it; the client never outlives the
    // folder it was given.
    QTemporaryDir m_Folder;
    QScopedPointer<ClientFixture> m_Fixture;

    // Looked up anew through the fixture at each use. A pointer taken from here is dead once
    // m_Fixture is reset, so don't carry one over a restart.
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture->client()->currentSession(); }
    Zelcor::Controllers::CommsSessionController* comms() const { return session()->commsSessionController(); }
    Zelcor::Simulation::Server* server() const { return Driver::instance()->server(); }

    // Starts a client on the shared folder and signs in. The steps depend on each other in this
    // order, and the first that fails ends the chain with false.
    bool signedIn()
    {
        m_Fixture.reset(new ClientFixture(QByteArray(), m_Folder.path()));
        return m_Fixture->initialize() && m_Fixture->reachSignedOut() && m_Fixture->signIn(Account, Account)
            && m_Fixture->waitForSubSessions();
    }

    // Returns the call entries in the server's order, leaving out other kinds. The tests rely on
    // new entries being at the end: they read last() or start at the old size.
    QList<HistoryEntry> calls() const
    {
        QList<HistoryEntry> entries;
        for (const HistoryEntry& entry : server()->records().history(Account)) {
            if (entry.kind == HistoryKind::Call)
                entries.append(entry);
        }
        return entries;
    }

    // The call that rings in from `fromId`, or null.
    CallBasePtr* ringingFrom(const QString& fromId)
    {
        // Has to exist before the call is offered, because the session is created inside
        // offerIncomingCall() and nothing here waits for it. Anything but exactly one new session
        // gives null, such as a call refused at the limit.
        TestSupport::CreatedSessions created(comms());
        if (!Driver::instance()->offerIncomingCall(fromId) || created.count() != 1)
            return nullptr;
        return created.first()->getCall();
    }

private slots:
    void init()
    {
        QVERIFY(m_Folder.isValid());
        QVERIFY(signedIn());
    }
    void cleanup() { m_Fixture.reset(); }

    // Only the call that stops ringing by itself counts as missed. Declining is the user's own
    // act, and a placed call is never missed, even when busy.
    void endedCallLeavesOneEntry_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("peerId");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("missed");
        QTest::newRow("answered, far end hangs up")
            << "answer" << int(Direction::Incoming) << "alice.martin" << QString() << false;
        QTest::newRow("far end gives up ringing")
            << "ring" << int(Direction::Incoming) << "alice.martin" << QString() << true;
        QTest::newRow("declined") << "decline" << int(Direction::Incoming) << "alice.martin" << QString() << false;
        QTest::newRow("placed, answered, hung up")
            << "place" << int(Direction::Outgoing) << "alice.martin" << QString() << false;
        QTest::newRow("placed, busy") << "busy" << int(Direction::Outgoing) << QString() << BusyNumber << false;
    }
    void endedCallLeavesOneEntry()
    {
        QFETCH(QString, how);
        QFETCH(int, direction);
        QFETCH(QString, peerId);
        QFETCH(QString, address);
        QFETCH(bool, missed);
        const int before = calls().size();
        // One second of slack, so that a time kept in whole seconds still passes: a start at 05.7
        // gives 04.7 here, and an entry cut to 05.0 is not before it.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);

        if (how == "place" || how == "busy") {
            const QString to = how == "busy" ? BusyNumber : QStringLiteral("sip:alice.martin@velmora.test");
            QVERIFY(comms()->createCall(to, 4));
            // Holds the call by its handle, not a raw pointer, since isEnded() is still polled
            // after the call has ended and its session may be gone.
            const Zelcor::MediaEngine::Call call = comms()->getSession(to)->getCallHandle();
            if (how == "place") {
                // Hanging up before this state would end a call nobody answered, which is not what
                // the row describes. The busy row needs no close(): the server ends that call.
                QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
                call->close();
            }
            QTRY_VERIFY(call->isEnded());
        } else {
            CallBasePtr* call = ringingFrom("alice.martin");
            QVERIFY(call);
            if (how == "answer") {
                call->accept();
                QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
                Driver::instance()->hangUpCall(call->getCallId());
            } else if (how == "ring") {
                // The same hang-up as in the "answer" branch; only the missing accept() turns it
                // into a missed call.
                Driver::instance()->hangUpCall(call->getCallId());
            } else {
                call->decline();
            }
        }
        QVERIFY(TestSupport::settle());

        const QList<HistoryEntry> entries = calls();
        // Exactly one more: an entry written twice for the same call fails here as well as one
        // that is lacking.
        QCOMPARE(entries.size(), before + 1);
        const HistoryEntry& entry = entries.last();
        QCOMPARE(int(entry.direction), direction);
        QCOMPARE(entry.peerId, peerId);
        QCOMPARE(entry.address, address);
        QCOMPARE(entry.missed, missed);
        // Just the missed call is new to the user; the others are stored as already seen.
        QCOMPARE(entry.seen, !missed);
        QVERIFY(entry.time >= start && entry.time <= QDateTime::currentDateTimeUtc());
        QVERIFY(entry.durationSeconds >= 0);
    }

    // 200 calls ringing at once: as many as a session may hold ring, the rest are refused busy
    // without a session, and every one of them is in the history as missed.
    void callsBeyondTheSessionLimitAreRefused()
    {
        const int limit = Zelcor::Actions::CommsSessionWatcherEnabler::DefaultMaxSessions;
        const int before = calls().size();
        TestSupport::CreatedSessions created(comms());
        QSignalSpy announced(session()->callController(), &Zelcor::MediaEngine::CallController::incomingCall);
        for (int i = 0; i < 200; ++i)
            QVERIFY(Driver::instance()->offerIncomingCall("bruno.keller"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(created.count(), limit);
        QCOMPARE(announced.count(), limit);
        QCOMPARE(session()->callController()->getCalls().size(), limit);
        QCOMPARE(server()->recorder()->requests("call refused").size(), 200 - limit);
        // Refused calls are in the history at once, while those still ringing get their entry when
        // they end. With a limit of 10, for example, 190 entries are there now and the hang-ups
        // below add the last 10.
        QCOMPARE(calls().size(), before + 200 - limit);

        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            Driver::instance()->hangUpCall(call->getCallId());
        QVERIFY(TestSupport::settle());
        QCOMPARE(calls().size(), before + 200);
        // Starts at the old size, because entries of earlier tests need not be missed calls.
        for (int i = before; i < calls().size(); ++i)
            QVERIFY(calls().at(i).missed);
        // Room again: the next call rings.
        QVERIFY(Driver::instance()->offerIncomingCall("bruno.keller"));
        // The counter adds up all sessions ever created, ended ones included, so the new call
        // makes it limit + 1 and not 1.
        QCOMPARE(created.count(), limit + 1);
    }

    // 200 calls that ring and stop leave 200 missed entries, still there after a restart.
    void missedCallsAreKeptOverARestart()
    {
        const int before = calls().size();
        for (int i = 0; i < 200; ++i) {
            CallBasePtr* call = ringingFrom("bruno.keller");
            QVERIFY(call);
            // Ends each call before the next one rings, so the session limit is never reached and
            // all 200 get a session.
            Driver::instance()->hangUpCall(call->getCallId());
        }
        QVERIFY(TestSupport::settle());
        QCOMPARE(calls().size(), before + 200);

        // The old client has to go first. signedIn() builds the new fixture before its reset()
        // deletes the old one, so without this line two clients would be alive on the same folder.
        m_Fixture.reset();
        QVERIFY(signedIn());
        const QList<HistoryEntry> entries = calls();
        QCOMPARE(entries.size(), before + 200);
        int missed = 0;
        for (const HistoryEntry& entry : entries)
            missed += entry.missed && entry.peerId == QLatin1String("bruno.keller") ? 1 : 0;
        // At least, not exactly: earlier tests may have left missed calls from the same user in
        // the folder.
        QVERIFY(missed >= 200);
    }
};

QTEST_MAIN(TestCallHistoryEntries)
#include "tst_call_history_entries.moc"
