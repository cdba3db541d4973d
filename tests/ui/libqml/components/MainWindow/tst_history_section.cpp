// The main window's history over the demo account: the list stays empty until the first filter,
// the call filter asks for the call logs every time but changes once, leaving the calls marks
// them seen only while the call history shows, and voicemail goes only after a "Yes", with the
// ids the question was asked about.

#include "message_boxes.h"
#include "qml_test_window.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "Models/timeline_tabs_model.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "libqml/components/MainWindow/history_section.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using QML::HistorySection;
using TestSupport::SimulatedSession;
using Zelcor::Models::TimelineFilter;

namespace {

// Runs a HistorySection against a demo session that is started anew for each test. Filters and
// selections go in through the section, and the results are read from its models, its signals and
// the requests the simulated server has recorded. List rows and call counts can arrive after a
// call returns, so the tests wait for them with QTRY macros. Deletion passes through a message
// window, which the tests find by the title below and answer by clicking its buttons.
const QString confirmDeletion = QStringLiteral("Confirm Deletion");

} // namespace

// The QML engine scope lasts for the whole run, the session and the section for one test, so no
// filter, selection or recorded request carries over.
class TestHistorySection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void init()
    {
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->start());
        m_History = std::make_unique<HistorySection>(session(), nullptr, nullptr);
        // The test makes this connection itself, so that a fetchCallLogs signal from the section
        // leads to a fetch in the timeline.
        QObject::connect(m_History.get(), &HistorySection::fetchCallLogs, m_History->timeline(),
            &Zelcor::Models::Timeline::fetchCallLogs);
    }
    void cleanup()
    {
        // A test that fails while its question is open leaves the window behind, so windows are
        // closed while the section that asked still exists. The section then goes before the
        // session it was given a pointer to.
        TestSupport::closeMessageWindows();
        m_History.reset();
        m_Simulated.reset();
    }
    void cleanupTestCase() { m_Engine.reset(); }

    void listShowsTheTimelineFromTheFirstFilterOn()
    {
        // The testers stay attached for the whole test and check the model rules on each change,
        // including when the source model is set.
        QAbstractItemModelTester tester(m_History->listModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester tabs(m_History->sortedTabs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!m_History->listModel()->sourceModel());
        QVERIFY(m_History->sortedTabs()->rowCount() > 0);
        QCOMPARE(m_History->sortedTabs()->rowCount(), m_History->tabsModel()->rowCount());

        QSignalSpy changed(m_History.get(), &HistorySection::filterChanged);
        m_History->openOnFirstTab();
        const int first = m_History->tabsModel()->filterTypeAt(0);
        // The expected count follows from the type of tab 0: one change if it is calls or
        // voicemail, otherwise none.
        const bool opens = first == TimelineFilter::Call || first == TimelineFilter::VoiceMail;
        QCOMPARE(changed.count(), opens ? 1 : 0);
        // Set explicitly, so the checks below hold whichever tab came first.
        m_History->setFilter(TimelineFilter::VoiceMail, false);
        QCOMPARE(m_History->filter(), int(TimelineFilter::VoiceMail));
        QVERIFY(m_History->listModel()->sourceModel());
        QTRY_VERIFY(m_History->listModel()->rowCount() > 0);
    }

    void callFilterFetchesEveryTimeAndChangesOnce()
    {
        // Starting on voicemail, before the spies exist, makes the first switch to calls a real
        // change. The second switch changes nothing and still has to fetch, hence 2 fetches and 1
        // change.
        m_History->setFilter(TimelineFilter::VoiceMail, false);
        QSignalSpy fetched(m_History.get(), &HistorySection::fetchCallLogs);
        QSignalSpy changed(m_History.get(), &HistorySection::filterChanged);
        m_History->setFilter(TimelineFilter::Call, false);
        m_History->setFilter(TimelineFilter::Call, false);
        QCOMPARE(fetched.count(), 2);
        QCOMPARE(changed.count(), 1);
    }

    void leavingTheCallsMarksThemSeenWhileTheCallHistoryShows_data()
    {
        // The flag is passed as the second argument of both setFilter() and setFilterOfTab().
        QTest::addColumn<bool>("callHistoryShown");
        QTest::newRow("call history shown") << true;
        QTest::newRow("other view") << false;
    }
    void leavingTheCallsMarksThemSeenWhileTheCallHistoryShows()
    {
        QFETCH(bool, callHistoryShown);
        m_History->setFilter(TimelineFilter::Call, callHistoryShown);
        // Without new calls there would be nothing to mark as seen, so the test waits until some
        // have arrived.
        QTRY_VERIFY(m_History->timeline()->newCallsCount() > 0);
        // Forgets the requests made so far, so that only those caused by leaving the calls are
        // counted.
        recorder().clear();
        const int voicemailTab = tabOf(TimelineFilter::VoiceMail);
        QVERIFY(voicemailTab >= 0);
        // Takes a row of the tabs model and not a filter type, which is why tabOf() looks the row
        // up first.
        m_History->setFilterOfTab(voicemailTab, callHistoryShown);
        QCOMPARE(m_History->filter(), int(TimelineFilter::VoiceMail));
        // Checked without waiting: in the first data row the request must be recorded by the time
        // setFilterOfTab() returns, in the second there must be none.
        QCOMPARE(!recorder().requests(QStringLiteral("history seen")).isEmpty(), callHistoryShown);
        if (callHistoryShown)
            QTRY_COMPARE(m_History->timeline()->newCallsCount(), 0);
    }

    void voicemailGoesOnlyAfterYesWithTheAskedIds()
    {
        m_History->setFilter(TimelineFilter::VoiceMail, false);
        Utils::TimelineSelectionHandler* selection = m_History->selectionHandler();
        // Three rows are used: row 0 for the refused question, row 1 for the accepted one, and row
        // 2 for the selection made while that question is open.
        QTRY_VERIFY(m_History->listModel()->rowCount() >= 3);

        // Nothing selected: nothing asked.
        m_History->deleteSelectedVoiceMails();
        // One pass of the event loop gives a window opened by a queued call the chance to appear
        // before the check.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::messageWindows(confirmDeletion).isEmpty());

        selection->select(0, Qt::NoModifier);
        m_History->deleteSelectedVoiceMails();
        Dialogs::MessageWindow* box = nullptr;
        // The assignment sits inside the retried condition, so the box is looked up again on each
        // attempt and kept once found. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((box = TestSupport::messageWindow(confirmDeletion)));
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::No));
        QTRY_VERIFY(TestSupport::messageWindows(confirmDeletion).isEmpty());
        QVERIFY(recorder().requests(QStringLiteral("voicemail deleted")).isEmpty());

        selection->select(1, Qt::NoModifier);
        const auto* asked = qobject_cast<Zelcor::Models::TimelineEntry*>(selection->selection().value(0));
        QVERIFY(asked);
        // Takes what follows the first colon as a number, so an id of the form "x:17" gives 17. It
        // is read before the deletion, while the entry still exists.
        const QVariant askedId = asked->id().section(QLatin1Char(':'), 1).toInt();
        m_History->deleteSelectedVoiceMails();
        QTRY_VERIFY((box = TestSupport::messageWindow(confirmDeletion)));
        // The selection moves on while the question is open. The deletion must still concern row
        // 1, whose id was taken above.
        selection->select(2, Qt::NoModifier);
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Yes));
        const QList<Zelcor::Simulation::RecordedRequest> deleted
            = recorder().requests(QStringLiteral("voicemail deleted"));
        // Exactly one request in the whole test, as the answer "No" recorded none.
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().details.value(QStringLiteral("id")), askedId);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    Zelcor::Simulation::Recorder& recorder() const { return *m_Simulated->server()->recorder(); }
    // Gives the first row with this type, or -1 if no tab has it; callers have to check before
    // using the row.
    int tabOf(TimelineFilter::Type type) const
    {
        for (int row = 0; row < m_History->tabsModel()->rowCount(); ++row)
            if (m_History->tabsModel()->filterTypeAt(row) == type)
                return row;
        return -1;
    }

    // Members are destroyed in reverse order, so the section goes before the session, and the
    // engine scope goes last.
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<HistorySection> m_History;
};

QTEST_MAIN(TestHistorySection)
#include "tst_history_section.moc"
