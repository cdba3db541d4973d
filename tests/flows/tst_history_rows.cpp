// The history's rows act as a user expects: a double-click or Enter on a call entry calls the party
// back; on a voicemail entry the message plays and is heard. A voicemail row shows its length and,
// until heard, that it is new. A call that rings and stops unanswered is listed and counted on the
// call history's button until the user has looked at the list.

#include "session_fixture.h"

#include "application_test.h"
#include "created_sessions.h"
#include "scene.h"

#include "Utils/badge_handler.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;

class TestHistoryRows : public QObject
{
    Q_OBJECT
public:
    explicit TestHistoryRows(SessionRoadApplication* application)
        : m_App(application)
    { }

private:
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
    QML::MainWindow* m_Window = nullptr;

    Zelcor::Simulation::Recorder* recorder() const { return m_App->currentSession()->server()->recorder(); }

    QList<QQuickItem*> rows() const { return findVisibleItems(m_Window->rootObject(), QStringLiteral("historyRow")); }

    // The history shown with the tab of `filter` (1 calls, 2 voicemail).
    bool showHistory(int filter)
    {
        if (!click(findItem(m_Window, QStringLiteral("leftPaneButton2_0"))))
            return false;
        QQuickItem* tab = nullptr;
        if (!QTest::qWaitFor([this, &tab, filter] {
                tab = findItem(m_Window, QStringLiteral("historyTab%1").arg(filter));
                return tab && tab->isVisible();
            }))
            return false;
        // Voicemail rows are of entry type 2, call rows of 0.
        const int entryType = filter == 2 ? 2 : 0;
        return click(tab) && QTest::qWaitFor([this, entryType] {
            return !rows().isEmpty() && rows().first()->property("entryType").toInt() == entryType;
        });
    }

    // The shown row of the latest entry.
    QQuickItem* newestRow() const
    {
        QQuickItem* newest = nullptr;
        for (QQuickItem* row : rows()) {
            if (!newest || row->property("time").toDateTime() > newest->property("time").toDateTime())
                newest = row;
        }
        return newest;
    }

    // The count the call history's button shows; 0 while its badge is hidden.
    int callHistoryBadge() const
    {
        QQuickItem* button = findItem(m_Window, QStringLiteral("leftPaneButton2_0"));
        QQuickItem* badge = button ? findItem(button, QStringLiteral("leftPaneBadge")) : nullptr;
        return badge && badge->isVisible() ? badge->property("count").toInt() : 0;
    }

    void endAllCalls()
    {
        for (const Zelcor::MediaEngine::Call& call : m_App->currentSession()->callController()->getCalls())
            call->close();
        QTRY_VERIFY(m_App->currentSession()->callController()->getCalls().isEmpty());
    }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        m_Window = m_App->mainWindow();
        QVERIFY(m_Window);
        QVERIFY(QTest::qWaitForWindowExposed(m_Window));
    }

    void cleanup()
    {
        endAllCalls();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    void callEntryCallsBack_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("double-click") << false;
        QTest::newRow("Enter") << true;
    }
    void callEntryCallsBack()
    {
        QFETCH(bool, byKeyboard);
        QVERIFY(showHistory(1));
        QQuickItem* first = rows().first();
        const int placedBefore = recorder()->requests(QStringLiteral("call placed")).size();
        if (byKeyboard) {
            QVERIFY(click(first));
            QTest::keyClick(m_Window, Qt::Key_Return);
        } else {
            QTest::mouseDClick(m_Window, Qt::LeftButton, Qt::NoModifier, centre(first));
        }
        QTRY_COMPARE(recorder()->requests(QStringLiteral("call placed")).size(), placedBefore + 1);
        QCOMPARE(m_App->currentSession()->callController()->getCalls().size(), 1);
    }

    void missedCallIsCountedUntilSeen()
    {
        // Away from the call history, so nothing marks the call seen while it rings.
        QVERIFY(click(findItem(m_Window, QStringLiteral("leftPaneButton0_0"))));
        QTRY_VERIFY(m_Window->activeView() != QLatin1String("callHistoryView"));
        const int before = callHistoryBadge();
        Zelcor::Controllers::CommsSessionController* comms = m_App->currentSession()->commsSessionController();
        CreatedSessions created(comms);
        QVERIFY(Zelcor::Simulation::Driver::instance()->offerIncomingCall(QStringLiteral("bruno.keller")));
        QTRY_COMPARE(created.count(), 1);
        Zelcor::Controllers::CommunicationSession* session = created.first();
        QVERIFY(session && session->getCall());
        Zelcor::Simulation::Driver::instance()->hangUpCall(session->getCall()->getCallId());

        QTRY_COMPARE(callHistoryBadge(), before + 1);
        QVERIFY(showHistory(1));
        // The newest row is the call, marked missed.
        QTRY_VERIFY(newestRow() && newestRow()->property("name").toString() == QLatin1String("Bruno Keller"));
        QVERIFY(newestRow()->property("missed").toBool());
        // Leaving the list the user has seen clears the missed calls; unheard voicemail still counts.
        QVERIFY(click(findItem(m_Window, QStringLiteral("leftPaneButton0_0"))));
        QTRY_COMPARE(m_Window->badgeHandler()->missedCallCount(), 0);
        QCOMPARE(callHistoryBadge(), m_Window->badgeHandler()->voicemailCount());
    }

    // A double-click on a chat entry opens that chat, also with someone who is offline: it calls
    // nobody.
    void chatEntryOpensItsChat()
    {
        QVERIFY(click(findItem(m_Window, QStringLiteral("leftPaneButton3_0"))));
        QTRY_VERIFY(!rows().isEmpty() && rows().first()->property("entryType").toInt() == 1);
        const int chats = qMin(rows().size(), 3);
        for (int index = 0; index < chats; ++index) {
            QQuickItem* row = rows().at(index);
            auto* entry = qobject_cast<Zelcor::Models::TimelineEntry*>(row->property("entry").value<QObject*>());
            QVERIFY(entry);
            const QString peer = entry->details().peerJid;
            if (peer.isEmpty() || peer.contains(QStringLiteral("@conference.")))
                continue;
            const int placed = recorder()->requests(QStringLiteral("call placed")).size();
            QTest::mouseDClick(m_Window, Qt::LeftButton, Qt::NoModifier, centre(row));
            QTRY_VERIFY2(sessionOfChat(m_App, peer), qPrintable(peer));
            QCOMPARE(recorder()->requests(QStringLiteral("call placed")).size(), placed);
            QVERIFY(m_App->currentSession()->callController()->getCalls().isEmpty());
        }
    }

    void voicemailEntryPlaysAndIsHeard()
    {
        QVERIFY(showHistory(2));
        QQuickItem* newest = rows().first();
        QVERIFY(newest->property("unheard").toBool());
        QCOMPARE(
            findItem(newest, QStringLiteral("historyDuration"))->property("text").toString(), QStringLiteral("0:24"));
        const int placedBefore = recorder()->requests(QStringLiteral("call placed")).size();

        QObject* entry = newest->property("entry").value<QObject*>();
        QVERIFY(entry);
        QSignalSpy played(entry, SIGNAL(mediaStateChanged(int)));
        QTest::mouseDClick(m_Window, Qt::LeftButton, Qt::NoModifier, centre(newest));
        QTRY_COMPARE(played.count(), 1);
        QCOMPARE(played.first().first().toInt(), 9);
        QTRY_VERIFY(!rows().first()->property("unheard").toBool());
        QCOMPARE(recorder()->requests(QStringLiteral("call placed")).size(), placedBefore);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestHistoryRows, SessionRoadApplication>(argc, argv);
}

#include "tst_history_rows.moc"
