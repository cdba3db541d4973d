// What the signed-in program tells the user about its session: the error banner of the main window
// as the server takes sub-sessions down, and the emergency-address verification at sign-in and
// after a reconnection.

#include "application_test.h"
#include "message_boxes.h"
#include "scene.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Models/error_info_model.h"
#include "Providers/menu_action_provider.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"

#include <QQuickItem>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::Simulation::SubSessionKind;
namespace Ids = Zelcor::Configuration::Ids;

// Runs the signed-in program against the simulated server and checks the notices the user ends up
// with. A test pushes an event or a configuration value through the simulation driver, waits for
// the effect, then reads the error model, the banner's QML items or the message windows. Qt Test
// runs the private slots in the order they are declared, and the tests lean on that: the first
// leaves its session open, the password test uses that session and signs out, and the remaining
// tests sign in for themselves. The address tests also share the configuration they set on the
// driver.
class TestSessionNotices : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionNotices(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // The watch starts before initialize(), so warnings raised while the program starts are
        // collected as well.
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
    }

    void cleanup()
    {
        // The windows are closed first because a failing QVERIFY2 returns at once; in the other
        // order they would stay open into the next test.
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    void subSessionDropsShowTheBannerInTheMainWindow()
    {
        QVERIFY(signIn(m_App));
        // The server's pushes below come after the sign-in has connected everything.
        QTRY_VERIFY(allSubSessionsConnected());
        QML::MainWindow* window = m_App->mainWindow();
        Models::ErrorInfoModel* model = window->errorInfoModel();
        QVERIFY(model);
        // Starting from zero rows is what lets the two rows counted below be put down to the two
        // drops.
        QCOMPARE(model->rowCount(), 0);
        QQuickItem* banner = TestSupport::findItem(window, QStringLiteral("errorInfo"));
        QVERIFY(banner);
        QCOMPARE(banner->height(), 0.0);

        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::forServer(m_App->currentSession()->server());
        driver->changeSubSessionState(SubSessionKind::Xmpp, Zelcor::Sessions::SubSession::None);
        driver->changeSubSessionState(SubSessionKind::Sip, Zelcor::Sessions::SubSession::None);
        // The model and the banner's height are waited for one after the other, since the layout
        // may follow the model with a delay; the row items are looked up once both have arrived.
        QTRY_COMPARE(model->rowCount(), 2);
        QTRY_COMPARE(banner->height(), 56.0);
        QQuickItem* first = TestSupport::findItem(banner, QStringLiteral("errorInfoRow0"));
        QQuickItem* second = TestSupport::findItem(banner, QStringLiteral("errorInfoRow1"));
        QVERIFY(first && second);
        QCOMPARE(TestSupport::findItem(first, QStringLiteral("errorInfoTitle"))->property("text").toString(),
            QStringLiteral("Chat unavailable"));
        QCOMPARE(TestSupport::findItem(second, QStringLiteral("errorInfoTitle"))->property("text").toString(),
            QStringLiteral("Calls unavailable"));
        // The row of a lost connection offers no close mark, as it goes when the connection state
        // changes. The password notice in the next test is the kind the user closes by hand.
        QVERIFY(!TestSupport::findItem(first, QStringLiteral("errorInfoClose"))->isVisible());

        // "More" opens the row's full text.
        QVERIFY(TestSupport::click(TestSupport::findItem(first, QStringLiteral("errorInfoMore"))));
        // The window carries the row's title, by which it is found here. It stays open until
        // cleanup() closes it.
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Chat unavailable")));

        // A reconnection clears them.
        driver->changeReconnecting(true);
        QTRY_COMPARE(model->rowCount(), 0);
        QTRY_COMPARE(banner->height(), 0.0);
        // Ends the reconnection, because the next test goes on with this same session.
        driver->changeReconnecting(false);
    }

    // Needs the session left open by the test before, with its banner empty again: the count of
    // one row below includes no leftovers.
    void thePasswordNoticeClosesFromItsMark()
    {
        QML::MainWindow* window = m_App->mainWindow();
        QVERIFY(window);
        Zelcor::Simulation::Driver::forServer(m_App->currentSession()->server())->announcePasswordExpiry(-1, true);
        TestSupport::closeMessageWindows(); // the password dialog the client opens as well
        QTRY_COMPARE(window->errorInfoModel()->rowCount(), 1);
        QQuickItem* row = TestSupport::findItem(window, QStringLiteral("errorInfoRow0"));
        QCOMPARE(TestSupport::findItem(row, QStringLiteral("errorInfoTitle"))->property("text").toString(),
            QStringLiteral("Password has expired"));
        QVERIFY(TestSupport::click(TestSupport::findItem(row, QStringLiteral("errorInfoClose"))));
        QTRY_COMPARE(window->errorInfoModel()->rowCount(), 0);
        QVERIFY(signOut(m_App));
    }

    void emergencyAddressIsConfirmedAtSignInAndAfterReconnection()
    {
        // No session is open at this point, so the driver cannot be looked up by the session's
        // server. The configuration has to be in place before signIn(), because the first question
        // is expected during sign-in.
        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::instance();
        QVERIFY(driver);
        driver->changeConfiguration(Ids::EmergencyAddressRequired, true);
        driver->changeConfiguration(Ids::ExternalServiceEnabled, true);
        driver->changeConfiguration(Ids::ExternalServiceUrl, QStringLiteral("http://127.0.0.1:9/session"));
        const QString confirmTitle = QStringLiteral("Address Verification");

        QVERIFY(signIn(m_App));
        QTRY_VERIFY(TestSupport::messageWindow(confirmTitle));
        // No: nothing to update, the session goes on.
        QVERIFY(TestSupport::clickButton(TestSupport::messageWindow(confirmTitle), QDialogButtonBox::No));
        // A wrong sign-out would come with a delay, so the program is left to settle first;
        // checking the session right after the click could pass too early.
        QVERIFY(TestSupport::settle());
        QVERIFY(m_App->currentSession());

        // After a reconnection the question comes again; cancelling the wait signs the user out.
        driver->changeReconnecting(true);
        driver->changeReconnecting(false);
        QTRY_VERIFY(TestSupport::messageWindow(confirmTitle));
        QVERIFY(TestSupport::clickButton(TestSupport::messageWindow(confirmTitle), QDialogButtonBox::Yes));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Waiting...")));
        QVERIFY(TestSupport::clickButton(
            TestSupport::messageWindow(QStringLiteral("Waiting...")), QDialogButtonBox::Cancel));
        // Cancelling the wait ends the session here, where the address is required. This also
        // leaves the program signed out, as the next test's signIn() expects.
        QVERIFY(waitForSignedOut(m_App));
    }

    // Covers the optional case: with the address not required, sign-in asks nothing and a
    // cancelled wait keeps the session. The external service's values are set in the test before
    // and not repeated here, so keep the two in this order.
    void theUsersOwnUpdateGoesThroughTheVerification()
    {
        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::instance();
        driver->changeConfiguration(Ids::EmergencyAddressRequired, false);
        driver->changeConfiguration(Ids::EmergencyAddressUpdateOffered, true);
        QVERIFY(signIn(m_App));
        QVERIFY(TestSupport::settle());
        // With no window open now, the "Waiting..." window found below must come from the menu
        // action.
        QVERIFY(TestSupport::messageWindows().isEmpty());

        triggerAction(m_App, int(Providers::MenuActionId::ActionUpdateEmergencyAddress));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Waiting...")));
        QVERIFY(TestSupport::clickButton(
            TestSupport::messageWindow(QStringLiteral("Waiting...")), QDialogButtonBox::Cancel));
        // The user's own attempt failing keeps the session.
        QVERIFY(TestSupport::settle());
        QVERIFY(m_App->currentSession());
        QVERIFY(signOut(m_App));
    }

    // A chat connection the server drops comes back by itself; until it is back the user reads
    // that chat is unavailable, and the notice goes once chat is up again.
    void aDroppedChatIsShownUntilItIsBack()
    {
        QVERIFY(signIn(m_App));
        QVERIFY(waitForChatSettled(m_App));
        QML::MainWindow* window = m_App->mainWindow();
        QVERIFY(window);
        Models::ErrorInfoModel* model = window->errorInfoModel();
        // Rows left from the sign-in have to be gone before the watch starts, or their removal
        // could be confused with the recovery checked later.
        QTRY_COMPARE(model->rowCount(), 0);
        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::forServer(m_App->currentSession()->server());
        QStringList raised;
        // The notice may come and go between two polls of the row count, so its text is taken at
        // the moment of insertion, while the row still exists.
        const QMetaObject::Connection watch = connect(model, &QAbstractItemModel::rowsInserted, this,
            [model, &raised](const QModelIndex&, int first, int) { raised << model->index(first).data().toString(); });
        driver->dropChatConnections();
        QTRY_VERIFY(!raised.isEmpty());
        QCOMPARE(raised, QStringList { QStringLiteral("Chat unavailable") });
        QTRY_COMPARE(model->rowCount(), 0);
        // The lambda holds a reference to the local list, so it must not stay connected after the
        // function ends.
        disconnect(watch);
        QVERIFY(window->isXmppConnected());
        QVERIFY(signOut(m_App));
    }

private:
    // True for an empty list too. It reads the current session without a null check, so call it
    // after a successful signIn().
    bool allSubSessionsConnected() const
    {
        for (const Zelcor::Sessions::SubSession* subSession : m_App->currentSession()->getSubSessions()) {
            if (subSession->getState() != Zelcor::Sessions::SubSession::Connected)
                return false;
        }
        return true;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSessionNotices, SessionRoadApplication>(argc, argv);
}

#include "tst_session_notices.moc"
