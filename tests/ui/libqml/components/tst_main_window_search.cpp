// The main window's search field, selections and contact list order over the demo account: a
// number typed into the search becomes callable once the search runs, 1000 ms after the last edit
// or at once on Enter, which acts on a sole result; a selection in one list clears the others;
// the sort order and the offline filter are stored and shown.

#include "main_window_fixture.h"

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "user_settings_folder.h"
#include <QtTest>

#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/selection_handler_base.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <memory>

using Zelcor::Actions::Action;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// The rows of a contact list that hold a contact.
QList<int> contactRows(const QAbstractItemModel* model)
{
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant value = model->index(row, 0).data(Utils::ContactSelectionHandler::ContactRole);
        if (qobject_cast<Zelcor::Contacts::IContact*>(value.value<QObject*>()))
            rows.append(row);
    }
    return rows;
}

QStringList placedCalls(const Zelcor::Simulation::Recorder& recorder)
{
    QStringList to;
    for (const Zelcor::Simulation::RecordedRequest& request : recorder.requests(QStringLiteral("call placed")))
        to.append(request.details.value(QStringLiteral("to")).toString());
    return to;
}

} // namespace

using TestSupport::MainWindowFixture;
using TestSupport::MainWindowMenuActions;
using TestSupport::MainWindowTestEnvironment;

class TestMainWindowSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_Environment.start()); }
    void init() { m_Environment.userSettings.clear(); }
    void cleanupTestCase() { m_Environment.stop(); }

    // Typing and waiting: the search runs 1000 ms after the last edit; then the number is callable
    // and the list shows the results. The call empties the search, which shows the plain list.
    void typedNumberIsCalledOnceTheSearchRan()
    {
        TestSupport::QmlWarningGuard guard;
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        window->setDefaultCallAction(Action::Call);
        auto* actions = fixture.published<Zelcor::Actions::Provider>("actionsProvider");
        QVERIFY(actions);
        QQuickItem* input = TestSupport::findItem(window, QStringLiteral("searchInput"));
        QVERIFY(input);

        input->setProperty("text", QStringLiteral("5551234"));
        QVERIFY(!actions->getActionById(Action::Call));
        QVERIFY(!window->isSearchView());
        QTRY_VERIFY_WITH_TIMEOUT(actions->getActionById(Action::Call), 5000);
        QVERIFY(window->isSearchView());

        Zelcor::Simulation::Recorder& recorder = *fixture.simulated.server()->recorder();
        QVERIFY(actions->getActionById(Action::Call)->trigger());
        QCOMPARE(placedCalls(recorder), QStringList { QStringLiteral("5551234") });
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!window->isSearchView());
        QVERIFY(!actions->getActionById(Action::Call));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // Enter right after typing runs the search first: the default call goes to the new number.
    // The user chose no default call action: the core's default, a call, is made.
    void enterRightAfterTypingSearchesFirst()
    {
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        window->setDefaultCallAction(Action::NoAction);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* input = TestSupport::findItem(window, QStringLiteral("searchInput"));
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());

        Zelcor::Simulation::Recorder& recorder = *fixture.simulated.server()->recorder();
        for (const char digit : QByteArrayLiteral("5551234"))
            QTest::keyClick(window, digit);
        QCOMPARE(input->property("text").toString(), QStringLiteral("5551234"));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(placedCalls(recorder), QStringList { QStringLiteral("5551234") });
        QCOMPARE(input->property("text").toString(), QString());
    }

    // Enter in the search field acts on the only contact found, even where it stands in two
    // groups; with several found it acts on none of them.
    void enterActsOnTheOnlyResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acted");
        QTest::newRow("one contact") << "Chloe Dubois" << true;
        QTest::newRow("one contact in two groups") << "Bruno Keller" << true;
        QTest::newRow("several contacts") << "a" << false;
    }
    void enterActsOnTheOnlyResult()
    {
        QFETCH(QString, text);
        QFETCH(bool, acted);
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        window->setDefaultCallAction(Action::Call);
        auto* contacts = fixture.published<Utils::SelectionHandlerBase>("mainWindowSelectionHandler");
        QTRY_VERIFY(!contactRows(contacts->model()).isEmpty());
        Zelcor::Simulation::Recorder& recorder = *fixture.simulated.server()->recorder();
        recorder.clear();

        window->searchTextChanged(text);
        window->triggerDefaultAction(text, true);
        QCOMPARE(contacts->selection().size(), acted ? 1 : 0);
        QCOMPARE(placedCalls(recorder).size(), acted ? 1 : 0);
    }

    // An active call selected with Ctrl keeps the selected contact; without Ctrl it clears it.
    void activeCallSelectionClearsContactsUnlessCtrl_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("contactKept");
        QTest::newRow("plain click") << int(Qt::NoModifier) << false;
        QTest::newRow("ctrl click") << int(Qt::ControlModifier) << true;
    }
    void activeCallSelectionClearsContactsUnlessCtrl()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, contactKept);
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        auto* contacts = fixture.published<Utils::SelectionHandlerBase>("mainWindowSelectionHandler");
        auto* active = fixture.published<Utils::SelectionHandlerBase>("activeSelectionHandler");
        QVERIFY(fixture.session()->commsSessionController()->createCall(QStringLiteral("5550100"), Action::Call));
        QTRY_COMPARE(active->model()->rowCount(), 1);
        QTRY_VERIFY(contactRows(contacts->model()).size() >= 2);

        contacts->select(contactRows(contacts->model()).at(0), Qt::NoModifier);
        QCOMPARE(contacts->selection().size(), 1);
        active->select(0, modifiers);
        QCOMPARE(active->selection().size(), 1);
        QCOMPARE(contacts->selection().size(), contactKept ? 1 : 0);

        // Back in the contact list a plain click clears the active call's selection.
        contacts->select(contactRows(contacts->model()).at(1), Qt::NoModifier);
        QVERIFY(active->selection().isEmpty());
    }

    void sortOrderIsStoredAndChecked()
    {
        MainWindowMenuActions menuActions;
        MainWindowFixture fixture({}, {}, false, &menuActions);
        QML::MainWindow* window = fixture.window.data();
        QAction* byFirst = menuActions.getAction(Providers::MenuActionId::ActionContactSortByFirstName);
        QAction* byLast = menuActions.getAction(Providers::MenuActionId::ActionContactSortByLastName);
        QSignalSpy sorted(window, &QML::MainWindow::primarySortFieldChanged);
        QSignalSpy executive(window, &QML::MainWindow::executiveCallContactChanged);

        byLast->trigger();
        QCOMPARE(m_Environment.userSettings.settings().value(Keys::PrimarySortField).toString(),
            QStringLiteral("last name"));
        QVERIFY(byLast->isChecked());
        QVERIFY(!byFirst->isChecked());
        QCOMPARE(sorted.count(), 1);
        // The demo user assists an executive: the selector's names follow the order.
        QCOMPARE(executive.count(), 1);

        byFirst->trigger();
        QCOMPARE(m_Environment.userSettings.settings().value(Keys::PrimarySortField).toString(),
            QStringLiteral("first name"));
        QVERIFY(byFirst->isChecked());
        QVERIFY(!byLast->isChecked());
        QCOMPARE(sorted.count(), 2);
    }

    void offlineContactsAreHiddenAndShownAgain()
    {
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        const QAbstractItemModel* list = fixture.published<QAbstractItemModel>("mainWindowContactModel");
        QTRY_VERIFY(list->rowCount() > 0);
        QVERIFY(window->showOfflineContacts());
        const int all = list->rowCount();
        QSignalSpy changed(window, &QML::MainWindow::showOfflineContactsChanged);

        window->showOfflineContactsTriggered(false);
        QVERIFY(!window->showOfflineContacts());
        QCOMPARE(m_Environment.userSettings.settings().value(Keys::ShowOfflineContacts).toBool(), false);
        QVERIFY(list->rowCount() < all);

        window->showOfflineContactsTriggered(true);
        QCOMPARE(list->rowCount(), all);
        QCOMPARE(m_Environment.userSettings.settings().value(Keys::ShowOfflineContacts).toBool(), true);
        QCOMPARE(changed.count(), 2);
    }

private:
    MainWindowTestEnvironment m_Environment;
};

QTEST_MAIN(TestMainWindowSearch)
#include "tst_main_window_search.moc"
