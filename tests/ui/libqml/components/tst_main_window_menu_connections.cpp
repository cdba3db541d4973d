// Which of the application's menu actions the main window wires: the offline-contacts and
// profile-photo entries only with chat presence, the sort and call entries always; and what a
// wired offline-contacts entry then does.

#include "main_window_fixture.h"
#include "signal_receivers.h"

#include "Providers/menu_action_id.h"
#include "zelcor/configuration/config_ids.h"

#include <QAction>
#include <QtTest>

using Providers::MenuActionId;
using TestSupport::MainWindowFixture;
using TestSupport::MainWindowMenuActions;
using TestSupport::signalSignature;
namespace Ids = Zelcor::Configuration::Ids;

// Each data row builds a fresh window on its own set of menu actions and asks of each action
// whether its triggered signal reaches the expected receiver. The actions object is handed to the
// fixture, so the test inspects the same QAction objects the window was given. User settings are
// emptied before each test function, and the environment has to be started before the first
// fixture is built. After the wiring checks, one entry is really triggered, to see that a
// connection, or the lack of one, shows in the window's state.
class TestMainWindowMenuConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_Environment.start()); }
    void init() { m_Environment.userSettings.clear(); }
    void cleanupTestCase() { m_Environment.stop(); }

    void chatPresenceDecidesTheContactEntries_data()
    {
        QTest::addColumn<bool>("chatPresence");
        QTest::newRow("with chat presence") << true;
        QTest::newRow("without chat presence") << false;
    }
    void chatPresenceDecidesTheContactEntries()
    {
        QFETCH(bool, chatPresence);
        MainWindowMenuActions actions;
        MainWindowFixture fixture({ { Ids::XmppEnabled, chatPresence } }, {}, false, &actions);
        const QObject* window = fixture.window.data();
        const QByteArray triggered = signalSignature(&QAction::triggered);
        auto wired = [&](MenuActionId id, const QObject* receiver) {
            return TestSupport::listensTo(actions.getAction(id), triggered, receiver);
        };
        QVERIFY(wired(MenuActionId::ActionContactSortByFirstName, window));
        QVERIFY(wired(MenuActionId::ActionContactSortByLastName, window));
        QVERIFY(wired(MenuActionId::ActionAlwaysOnTop, window));
        QVERIFY(wired(MenuActionId::ActionTestCall, window));
        QCOMPARE(wired(MenuActionId::ActionContactShowOfflineContacts, window), chatPresence);
        // The profile-photo entry is received by the fixture's factory, not by the window.
        QCOMPARE(wired(MenuActionId::ActionContactShowProfilePhotos, fixture.factory.data()), chatPresence);

        // Unchecking the entry hides offline contacts only where it is wired.
        QVERIFY(fixture.window->showOfflineContacts());
        QAction* offline = actions.getAction(MenuActionId::ActionContactShowOfflineContacts);
        // trigger() flips the checked state only of a checkable action, so the entry is made
        // checkable and checked first; the trigger then unchecks it.
        offline->setCheckable(true);
        offline->setChecked(true);
        offline->trigger();
        // With chat presence the flag goes from true to false; without it nobody listens and it
        // stays true. Both results equal !chatPresence.
        QCOMPARE(fixture.window->showOfflineContacts(), !chatPresence);
    }

private:
    TestSupport::MainWindowTestEnvironment m_Environment;
};

QTEST_MAIN(TestMainWindowMenuConnections)
#include "tst_main_window_menu_connections.moc"
