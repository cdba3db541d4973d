// The main window's active-communications lists over the demo account: without a session both are
// empty, every call shows in both, the newest first, and each list selects on its own.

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
        m_Fixture.endTest();
        m_Fixture.endSession();
        QVERIFY(m_Fixture.start());
    }
    void cleanupTestCase() { m_Fixture.stop(); }

    void withoutSessionBothListsAreEmpty()
    {
        ActiveCommsLists lists(nullptr, nullptr);
        for (const ActiveCommsLists::List* list : { &lists.communications(), &lists.meetings() }) {
            QAbstractItemModelTester tester(list->model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(list->model->rowCount(), 0);
            QCOMPARE(list->selection->model(), list->model);
            QCOMPARE(list->model->selectionModel(), list->selection);
        }
    }

    void everyCallShowsInBothListsNewestFirst()
    {
        ActiveCommsLists lists(session()->commsSessionController(), nullptr);
        QAbstractItemModelTester communications(
            lists.communications().model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester meetings(
            lists.meetings().model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Zelcor::Controllers::CommsSessionController* comms = session()->commsSessionController();
        QVERIFY(comms->createCall(QStringLiteral("5550100"), Zelcor::Actions::Action::Call));
        QTRY_COMPARE(lists.communications().model->rowCount(), 1);
        QVERIFY(comms->createCall(QStringLiteral("5550101"), Zelcor::Actions::Action::Call));
        for (const ActiveCommsLists::List* list : { &lists.communications(), &lists.meetings() }) {
            QTRY_COMPARE(list->model->rowCount(), 2);
            QVERIFY2(
                addressAt(list->model, 0).contains(QStringLiteral("5550101")), qPrintable(addressAt(list->model, 0)));
            QVERIFY2(
                addressAt(list->model, 1).contains(QStringLiteral("5550100")), qPrintable(addressAt(list->model, 1)));
        }
    }

    void eachListSelectsOnItsOwn()
    {
        ActiveCommsLists lists(session()->commsSessionController(), nullptr);
        QVERIFY(
            session()->commsSessionController()->createCall(QStringLiteral("5550100"), Zelcor::Actions::Action::Call));
        QTRY_COMPARE(lists.communications().model->rowCount(), 1);
        QTRY_COMPARE(lists.meetings().model->rowCount(), 1);
        QSignalSpy changed(lists.communications().selection, &QItemSelectionModel::selectionChanged);
        lists.communications().handler->select(0, Qt::NoModifier);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lists.communications().handler->selection().size(), 1);
        QVERIFY(lists.meetings().handler->selection().isEmpty());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    TestSupport::SessionFixture m_Fixture;
};

QTEST_MAIN(TestActiveCommsLists)
#include "tst_active_comms_lists.moc"
