// The main window's active-communications lists over the demo account: without a session both are
// empty, calls stand in the communications' list, the newest first, rooms in the meetings' list,
// and each list selects on its own.

#include "session_fixture.h"

#include "Utils/Selection/active_selection_handler.h"
#include "libqml/components/MainWindow/active_comms_lists.h"
#include "zelcor/actions/action.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/active_comms_filter.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QtTest>

#include <memory>

using QML::ActiveCommsLists;
using Zelcor::Controllers::CommunicationSession;

namespace {

// These tests drive ActiveCommsLists through the comms controller of a fixture session and read
// back the models, selection models and handlers of its two lists. Row counts are polled with
// QTRY_COMPARE after calls are made, so rows are read only once they have arrived. One fixture
// serves the whole class and is restarted after each test. addressAt() gives an empty string when
// the role holds no CommunicationSession, so a wrong row shows as a failed comparison instead of a
// null dereference.
QString addressAt(const QAbstractItemModel* model, int row)
{
    auto* session = qobject_cast<CommunicationSession*>(
        model->index(row, 0).data(Zelcor::Models::ActiveCommsModel::SessionRole).value<QObject*>());
    return session ? session->getAddress() : QString();
}

} // namespace

class TestActiveCommsLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_Fixture.start()); }
    void init() { m_Fixture.beginTest(); }
    void cleanup()
    {
        // initTestCase() runs only once, so the session for the next test has to be started here,
        // after the old one is ended. The last test leaves a started fixture too, which
        // cleanupTestCase() stops.
        m_Fixture.endTest();
        m_Fixture.endSession();
        QVERIFY(m_Fixture.start());
    }
    void cleanupTestCase() { m_Fixture.stop(); }

    void withoutSessionBothListsAreEmpty()
    {
        ActiveCommsLists lists(nullptr, nullptr);
        for (const ActiveCommsLists::List* list : { &lists.communications(), &lists.meetings() }) {
            // In QtTest mode a breach of the model contract is reported as a failure of the
            // running test.
            QAbstractItemModelTester tester(list->model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(list->model->rowCount(), 0);
            // The link has to hold both ways: the selection model works on this list's model, and
            // the model hands out that same selection model.
            QCOMPARE(list->selection->model(), list->model);
            QCOMPARE(list->model->selectionModel(), list->selection);
        }
    }

    // Calls stand in the communications' list, newest first; a session titled as a room leaves it
    // for the meetings' list, and comes back when it is no room any more.
    void callsAndMeetingsStandInTheirOwnLists()
    {
        ActiveCommsLists lists(session()->commsSessionController(), nullptr);
        // Both testers are attached before the first call, so they follow the insertions as well
        // as the later move of a row between the lists.
        QAbstractItemModelTester communications(
            lists.communications().model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester meetings(
            lists.meetings().model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Zelcor::Controllers::CommsSessionController* comms = session()->commsSessionController();
        QVERIFY(comms->createCall(QStringLiteral("5550100"), Zelcor::Actions::Action::Call));
        // The first call's row is awaited before the second call is made, which fixes their age:
        // 5550101 is then the newer one and must stand at row 0, with 5550100 at row 1.
        QTRY_COMPARE(lists.communications().model->rowCount(), 1);
        QVERIFY(comms->createCall(QStringLiteral("5550101"), Zelcor::Actions::Action::Call));
        QTRY_COMPARE(lists.communications().model->rowCount(), 2);
        // contains() lets the session's address hold more than the bare number; the message prints
        // the address actually found.
        QVERIFY2(addressAt(lists.communications().model, 0).contains(QStringLiteral("5550101")),
            qPrintable(addressAt(lists.communications().model, 0)));
        QVERIFY2(addressAt(lists.communications().model, 1).contains(QStringLiteral("5550100")),
            qPrintable(addressAt(lists.communications().model, 1)));
        QCOMPARE(lists.meetings().model->rowCount(), 0);

        // Either call would do here, since only the counts are compared: 2 and 0 become 1 and 1,
        // then 2 and 0 again.
        Zelcor::Controllers::CommunicationSession* room = comms->commsList().first();
        room->setRoomActive(true);
        QTRY_COMPARE(lists.meetings().model->rowCount(), 1);
        // Only the meetings' count is awaited. The communications' count is compared at once, so
        // the session must have left that list by the time it shows in the other.
        QCOMPARE(lists.communications().model->rowCount(), 1);
        room->setRoomActive(false);
        QTRY_COMPARE(lists.meetings().model->rowCount(), 0);
        QCOMPARE(lists.communications().model->rowCount(), 2);
    }

    void eachListSelectsOnItsOwn()
    {
        ActiveCommsLists lists(session()->commsSessionController(), nullptr);
        Zelcor::Controllers::CommsSessionController* comms = session()->commsSessionController();
        QVERIFY(comms->createCall(QStringLiteral("5550100"), Zelcor::Actions::Action::Call));
        QVERIFY(comms->createCall(QStringLiteral("5550101"), Zelcor::Actions::Action::Call));
        QTRY_COMPARE(lists.communications().model->rowCount(), 2);
        comms->commsList().first()->setRoomActive(true);
        QTRY_COMPARE(lists.meetings().model->rowCount(), 1);
        // The spy starts after both lists have settled, so the single change it counts comes from
        // the select() below and not from rows being added or moved.
        QSignalSpy changed(lists.communications().selection, &QItemSelectionModel::selectionChanged);
        lists.communications().handler->select(0, Qt::NoModifier);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lists.communications().handler->selection().size(), 1);
        // The meetings' list holds one row at this point, so its empty selection shows
        // independence and not just a lack of rows.
        QVERIFY(lists.meetings().handler->selection().isEmpty());
    }

private:
    // Asked of the fixture each time, because cleanup() ends the session between tests and a kept
    // pointer would go stale.
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    TestSupport::SessionFixture m_Fixture;
};

QTEST_MAIN(TestActiveCommsLists)
#include "tst_active_comms_lists.moc"
