// The history's rows act as a user expects: a double-click or Enter on a call entry calls the party
// back; on a voicemail entry the message plays and is heard. A voicemail row shows its length and,
// until heard, that it is new.

#include "session_fixture.h"

#include "application_test.h"
#include "scene.h"

#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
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
