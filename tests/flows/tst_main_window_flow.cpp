// The main window as a user meets it, in one run of the program over the simulated service:
// sign in as the demo account, the roster shows in its groups with presence and follows a
// presence change the server pushes, the left pane
// switches to the call history and back, typing in the search field reaches the window's
// search, then sign out and quit with exit code 0, with no QML warning on the way.

#include "session_fixture.h"

#include "application_test.h"
#include "scene.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/menu_action_provider.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"

#include <QAction>
#include <QQuickItem>
#include <QScreen>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;

namespace {

QStringList names(const QList<QQuickItem*>& items)
{
    QStringList texts;
    for (QQuickItem* item : items)
        texts << item->property("name").toString();
    return texts;
}

} // namespace

class TestMainWindowFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestMainWindowFlow(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void signInBrowseSearchSignOutAndQuit()
    {
        QStringList* qmlWarnings = watchQmlWarnings();
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
        QVERIFY(signIn(m_App, QStringLiteral("demo"), QStringLiteral("demo")));
        QML::MainWindow* window = m_App->mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* root = window->rootObject();
        QVERIFY(root);
        QQuickItem* activeView = findItem(window, QStringLiteral("activeView"));
        QVERIFY(activeView);
        QCOMPARE(activeView->property("state").toString(), QStringLiteral("contactsView"));

        // The roster in its groups, each contact with its presence picture.
        QTRY_VERIFY(window->property("rosterReceived").toBool());
        QVERIFY(waitForChatSettled(m_App));
        QTRY_VERIFY(names(findVisibleItems(root, QStringLiteral("groupHeader"))).contains(QStringLiteral("Team")));
        const QList<QQuickItem*> rows = findVisibleItems(root, QStringLiteral("contactRow"));
        QVERIFY(!rows.isEmpty());
        QVERIFY(names(rows).contains(QStringLiteral("Alice Martin")));
        for (QQuickItem* row : rows)
            QVERIFY2(!findItem(row, QStringLiteral("presenceIcon"))->property("source").toString().isEmpty()
                    || row->property("presenceState").toInt() == 0,
                qPrintable(row->property("name").toString()));
        QVERIFY(findVisibleItems(root, QStringLiteral("contactListEmptyText")).isEmpty());

        // A presence change the server pushes reaches every row of the contact.
        auto alicePictures = [root] {
            QStringList pictures;
            for (QQuickItem* row : findVisibleItems(root, QStringLiteral("contactRow"))) {
                if (row->property("name").toString() == QLatin1String("Alice Martin"))
                    pictures << findItem(row, QStringLiteral("presenceIcon"))->property("source").toString();
            }
            return pictures;
        };
        const QString doNotDisturb = QStringLiteral("qrc:/presence/presence_dnd.png");
        QVERIFY(!alicePictures().isEmpty() && !alicePictures().contains(doNotDisturb));
        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::forServer(m_App->currentSession()->server());
        QVERIFY(driver->changePresence(QStringLiteral("alice.martin"), 18));
        QTRY_COMPARE(alicePictures().count(doNotDisturb), alicePictures().size());

        // The left pane's history button shows the call history; its contacts button brings the
        // contacts back.
        QQuickItem* historyButton = findItem(window, QStringLiteral("leftPaneButton2_0"));
        QVERIFY(historyButton);
        QVERIFY(click(historyButton));
        QTRY_COMPARE(activeView->property("state").toString(), QStringLiteral("callHistoryView"));
        auto* buttons = qobject_cast<Models::LeftPaneButtonsModel*>(
            window->property("leftpaneButtonsModel").value<QAbstractItemModel*>());
        QVERIFY(buttons);
        QCOMPARE(buttons->lastActiveView(), int(Models::LeftPaneButtonsModel::CallHistoryButton));
        QTRY_VERIFY(!findVisibleItems(root, QStringLiteral("historyList")).isEmpty());
        QVERIFY(findVisibleItems(root, QStringLiteral("searchBar")).isEmpty());
        QVERIFY(click(findItem(window, QStringLiteral("leftPaneButton0_0"))));
        QTRY_COMPARE(activeView->property("state").toString(), QStringLiteral("contactsView"));

        // Typing in the search field searches the contacts.
        QQuickItem* search = findItem(window, QStringLiteral("searchInput"));
        QVERIFY(search && search->isVisible());
        // Windows that opened at sign-in (waiting availability requests) may be in front: a click
        // brings the main window forward, as a window manager does.
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        QVERIFY(click(search));
        QTRY_VERIFY(search->hasActiveFocus());
        for (const QChar letter : QStringLiteral("alice"))
            QTest::keyClick(window, letter.toLatin1());
        QCOMPARE(search->property("text").toString(), QStringLiteral("alice"));
        QTRY_VERIFY(window->property("isSearchView").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(search->property("text").toString(), QString());
        QTRY_VERIFY(!window->property("isSearchView").toBool());

        QVERIFY(signOut(m_App));
        QTRY_VERIFY(m_App->loginWindow() && m_App->loginWindow()->isVisible());
        QVERIFY(!m_App->mainWindow());
        // The sign-in window comes back in the middle of the screen.
        const QRect area = m_App->loginWindow()->screen()->availableGeometry();
        const QPoint offCentre = m_App->loginWindow()->geometry().center() - area.center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2 off centre").arg(offCentre.x()).arg(offCentre.y())));
        QVERIFY2(qmlWarnings->isEmpty(), qPrintable(qmlWarnings->join('\n')));

        QCOMPARE(quitThroughMenu(m_App), 0);
    }

private:
    SessionRoadApplication* m_App;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestMainWindowFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_main_window_flow.moc"
