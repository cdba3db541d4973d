// The signed-in main window over the demo account: what activate() gives the scene and what it
// reports when the scene does not load, how the views switch and what they record, and which web
// buttons and directory objects the configuration makes.

#include "kelo_build_paths.h"
#include "log_file.h"
#include "main_window_fixture.h"
#include "menu_model_entries.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/badge_handler.h"
#include "Utils/main_window_interface.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/models/timeline.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using TestSupport::ConfigValues;
using TestSupport::MainWindowFixture;
using TestSupport::MainWindowTestEnvironment;
using Zelcor::Configuration::Config;
using Zelcor::Sessions::SubSession;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// The scene address is set on the class and not on a window, so cleanup() uses this value to undo
// what a test has set.
const QUrl realScene(QStringLiteral("qrc:/windows/MainWindow/MainWindow.qml"));
// Read from the source tree, whose path the build puts into KELO_SOURCE_DIR as a string literal,
// so the tests that use it need the sources at run time.
const QUrl viewsScene
    = QUrl::fromLocalFile(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/libqml/components/documents/MainWindowViews.qml"));

// Web buttons 1 and 3 (counted from 0) only.
ConfigValues webButtonsOneAndThree()
{
    // Each button gets a value, false as well as true, so the outcome does not depend on what the
    // configuration has by default.
    ConfigValues values;
    for (int index = 0; index < QML::MainWindow::WebButtonCount; ++index)
        values.insert(Config::getWebButtonEnabledKey(index), index == 1 || index == 3);
    return values;
}

} // namespace

// Each test builds its own MainWindowFixture, so the windows do not outlast the test that made
// them. What the tests do share is the environment, the stored settings and the class-wide scene
// address; init() and cleanup() reset the latter two around each test and each data row.
// Configuration, settings and scene address have to be set before the fixture is built or the
// window is activated.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_Environment.start()); }
    void init()
    {
        // Both places where settings are kept are emptied. Otherwise a view or a window size saved
        // by one test would reach the next, and the widths expected of a first start would depend
        // on the order of the tests.
        m_Environment.userSettings.clear();
        QFile::remove(Zelcor::Setting::Settings::filePath(Zelcor::Setting::SettingKey::Application));
    }
    // Done here and not at the end of the tests that change it, because Qt Test calls cleanup()
    // even after a check has failed and left the test early.
    void cleanup() { QML::MainWindow::setSceneUrl(realScene); }
    void cleanupTestCase() { m_Environment.stop(); }

    // The helpers below the windows reach the main window through its interface only: a cast of
    // the window (as the contacts menu makes of the window of the moment) finds it, and the window
    // the interface hands out is the main window itself.
    void helpersReachTheMainWindowThroughItsInterface()
    {
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        // Held as a plain QObject, as the helpers hold it, so the cast has to find the interface
        // through the run-time type information.
        QObject* asObject = window;
        auto* services = qobject_cast<Utils::MainWindowInterface*>(asObject);
        QVERIFY(services);
        QCOMPARE(services->mainWindowHandle(), static_cast<QWindow*>(window));
        // The counter-check: an object that does not implement the interface has to give null.
        QObject other;
        QVERIFY(!qobject_cast<Utils::MainWindowInterface*>(&other));
    }

    void activationPublishesTheSessionToTheScene()
    {
        // Created before the fixture, so that warnings from building the window count as well as
        // those from activate().
        TestSupport::QmlWarningGuard guard;
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));

        QQmlContext* context = QQmlEngine::contextForObject(window->rootObject());
        QVERIFY(context);
        // The scene finds these objects by name, so renaming one would still compile and break
        // only at run time. A missing property and a null one both end as a null pointer here, and
        // the message names the one that failed.
        for (const char* name :
            { "activeModel", "activeSelectionHandler", "activeMeetingsModel", "activeMeetingsSelectionHandler",
                "mainWindowContactModel", "mainWindowSelectionHandler", "searchContactModel", "actionsProvider",
                "timelineSelectionHandler", "timelineModel", "proxyTimelineModel", "badgeHandler", "errorInfoModel",
                "profilePictureHelper", "guestHelper", "presenceHelper", "focusHelper", "menuBarHandler" })
            QVERIFY2(context->contextProperty(QLatin1String(name)).value<QObject*>(), name);
        // The scene has to get the session's own object, not a second one with a state of its own.
        QCOMPARE(fixture.published<QObject>("guestHelper"), fixture.session()->commsSessionController()->guestHelper());
        QCOMPARE(window->engine()->imageProvider(QStringLiteral("badge")),
            static_cast<QQmlImageProviderBase*>(window->badgeHandler()));

        // The scene's view is the window's from the start; the roster is in the contact list.
        QCOMPARE(window->activeView(), QStringLiteral("contactsView"));
        QVERIFY(window->activeViewChangedTime().isValid());
        const auto* contacts
            = context->contextProperty(QStringLiteral("mainWindowContactModel")).value<QAbstractItemModel*>();
        // The contacts arrive through the event loop after activate() has returned, so an empty
        // list at first is not a failure.
        QTRY_VERIFY(contacts->rowCount() > 0);
        QVERIFY(window->hasGroups());
        QTRY_VERIFY(window->isRosterReceived());

        // First start: narrow, as high as the window's minimum, the communication area kept for later.
        QCOMPARE(window->leftAreaWidth(), 288);
        QCOMPARE(window->getCommunicationAreaWidth(), 603);
    }

    void sceneThatDoesNotLoadIsReported()
    {
        TestSupport::LogFile log;
        // The address is read when the window loads its scene, so it has to be set before
        // activate(); cleanup() puts the real one back.
        QML::MainWindow::setSceneUrl(QUrl::fromLocalFile(QStringLiteral("/nonexistent/MainWindow.qml")));
        MainWindowFixture fixture;
        log.mark();
        QVERIFY(!fixture.window->activate());
        QVERIFY(
            log.contains(QStringLiteral("The main window's scene file:///nonexistent/MainWindow.qml did not load")));
        // Nothing binds the views then: the show slots change nothing.
        QVERIFY(fixture.window->activeView().isEmpty());
        // A show slot called without a scene has to do nothing and must not crash on the missing
        // root.
        fixture.window->showDialpad();
        QVERIFY(fixture.window->activeView().isEmpty());
    }

    void windowLeavesTheApplicationShortcutsToTheOtherWindows()
    {
        MainWindowFixture fixture;
        QVERIFY(!fixture.window->hasApplicationShortcuts());
    }

    // The scene opens on the view of the button used last, with the list the window chose for it.
    void nextSignInOpensTheLastViewWithItsList_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("directoryList");
        QTest::newRow("directory") << "directory"
                                   << "directoryView" << true;
        QTest::newRow("contacts") << "contacts"
                                  << "contactsView" << false;
        QTest::newRow("dial pad") << "dialpad"
                                  << "dialpadView" << false;
    }
    void nextSignInOpensTheLastViewWithItsList()
    {
        QFETCH(QString, saved);
        QFETCH(QString, view);
        QFETCH(bool, directoryList);
        // Written before the fixture is built, because the window picks its first view from this
        // setting; init() has just emptied it.
        m_Environment.userSettings.settings().setValue(Keys::LastLeftPaneView, saved);
        TestSupport::QmlWarningGuard guard;
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));

        QCOMPARE(window->activeView(), view);
        // The window and the scene each hold the name of the view. They are compared separately,
        // so that one of them lagging behind is noticed.
        QCOMPARE(TestSupport::findItem(window, QStringLiteral("activeView"))->property("state").toString(), view);
        QCOMPARE(window->isSearchView(), directoryList);
    }

    void viewsSwitchAndRecordTheLeftPaneButton()
    {
        QML::MainWindow::setSceneUrl(viewsScene);
        MainWindowFixture fixture(webButtonsOneAndThree());
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        window->show();
        // The click below goes to a position in the window, which therefore has to be on the
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Created after activate(), so that opening the first view is not counted.
        QSignalSpy selectActive(window, &QML::MainWindow::selectActiveSession);

        // A left-pane click: the scene switches, the window follows and the button is recorded.
        QVERIFY(TestSupport::click(TestSupport::findItem(window, QStringLiteral("leftPane_2_0"))));
        QTRY_COMPARE(window->activeView(), QStringLiteral("callHistoryView"));
        // The pair holds the same two numbers as the name of the clicked item, leftPane_2_0.
        QCOMPARE(fixture.lastActiveView(), qMakePair(2, 0));
        QCOMPARE(selectActive.count(), 1);

        window->showWebLinks(2);
        QCOMPARE(window->activeView(), QStringLiteral("webButtonView"));
        QCOMPARE(TestSupport::findItem(window, QStringLiteral("activeView"))->property("buttonIndex").toInt(), 2);
        QCOMPARE(fixture.lastActiveView(), qMakePair(6, 2));

        // Settings switch the view but record nothing; their help context is the view's name.
        window->showSettings();
        QCOMPARE(window->activeView(), QStringLiteral("settingsView"));
        // Still the pair recorded before the settings were opened.
        QCOMPARE(fixture.lastActiveView(), qMakePair(6, 2));
        QCOMPARE(window->getHelpContext(), QStringLiteral("settingsView"));

        // The view already shown: the scene emits nothing, so the window does nothing either.
        const int switches = selectActive.count();
        window->showSettings();
        QCOMPARE(selectActive.count(), switches);
    }

    // The same steps run with both filters; only the one for calls may lead to the missed calls
    // being marked as seen.
    void leavingTheCallHistoryClearsMissedCallsOfTheCallFilterOnly_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("calls") << int(Zelcor::Models::TimelineFilter::Call) << true;
        QTest::newRow("voicemail") << int(Zelcor::Models::TimelineFilter::VoiceMail) << false;
    }
    void leavingTheCallHistoryClearsMissedCallsOfTheCallFilterOnly()
    {
        QFETCH(int, filter);
        QFETCH(bool, cleared);
        QML::MainWindow::setSceneUrl(viewsScene);
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        window->setTimelineFilter(filter);
        // There have to be new calls before the view is left, otherwise neither row would prove
        // anything.
        QTRY_VERIFY(window->getTimeline()->newCallsCount() > 0);

        window->showCallHistory();
        QCOMPARE(window->activeView(), QStringLiteral("callHistoryView"));
        Zelcor::Simulation::Recorder& recorder = *fixture.simulated.server()->recorder();
        // Emptied between entering and leaving the view, so what the recorder holds afterwards was
        // asked for by leaving it.
        recorder.clear();
        window->showContactList();
        QCOMPARE(TestSupport::changesAsked(recorder).contains(QStringLiteral("history seen")), cleared);
        // The request goes out at once, but the count drops only later, so it is waited for.
        if (cleared)
            QTRY_COMPARE(window->getTimeline()->newCallsCount(), 0);
    }

    void configurationDecidesWebButtonsAndDirectory()
    {
        {
            // In a block of its own, so that this window and its session are gone before the
            // second configuration is set up.
            MainWindowFixture fixture(webButtonsOneAndThree());
            const QML::MainWindow* window = fixture.window.data();
            // Buttons that are not enabled, and -1, which is no button at all, have to give null
            // instead of an object.
            for (int index : { -1, 0, 2, 4 }) {
                QVERIFY2(!window->getWebButtonHandler(index), qPrintable(QString::number(index)));
                QVERIFY2(!window->getWebButtonUiHelper(index), qPrintable(QString::number(index)));
            }
            for (int index : { 1, 3 }) {
                QVERIFY2(window->getWebButtonHandler(index), qPrintable(QString::number(index)));
                QVERIFY2(window->getWebButtonUiHelper(index), qPrintable(QString::number(index)));
            }
            QVERIFY(window->searchManager());
        }
        MainWindowFixture fixture({ { Ids::DirectorySearchEnabled, false } });
        QVERIFY(!fixture.window->searchManager());
        QVERIFY(!fixture.window->isEnterpriseSearching());
        // Typing still filters the own contacts.
        QVERIFY(fixture.window->activate());
        // Without a directory, typed text still brings up the search view, even when it matches
        // nobody, and emptying the text leaves it again.
        fixture.window->searchTextChanged(QStringLiteral("zzzz-nobody"));
        fixture.window->triggerDefaultAction(QStringLiteral("zzzz-nobody"), true);
        QVERIFY(fixture.window->isSearchView());
        fixture.window->searchTextChanged(QString());
        QVERIFY(!fixture.window->isSearchView());
    }

    void geometryIsRestoredWithinTheLimitsAndSaved()
    {
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        // The values differ from one another, so a mix-up between two keys would show. The width
        // of 700 is above the limit on purpose: the window has to come up with 486, while the
        // height of 500 is taken as it is.
        settings.setValue(Keys::MainWindowX, 10);
        settings.setValue(Keys::MainWindowY, 60);
        settings.setValue(Keys::MainWindowWidth, 700);
        settings.setValue(Keys::MainWindowHeight, 500);
        settings.setValue(Keys::MainWindowCommunicationAreaWidth, 640);
        {
            MainWindowFixture fixture;
            QML::MainWindow* window = fixture.window.data();
            QVERIFY(window->activate());
            // Without open communications the list window is at most 486 wide.
            QCOMPARE(window->width(), QML::MainWindow::MaxWidthExcludingTabs);
            QCOMPARE(window->height(), 500);
            QCOMPARE(window->getCommunicationAreaWidth(), 640);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The scene records the list's width as shown; the widths the user leaves are saved.
            window->setLeftAreaWidth(300);
            window->setCommunicationAreaWidth(610);
            // Signing out maximised keeps the normal place.
            window->showMaximized();
            // Waits until maximising has really moved the window. After that, a saved x of 10 can
            // only be the normal place and not the current one.
            QTRY_VERIFY(window->x() != 10);
        }
        // Read after the block has destroyed the window. The saved width is the 300 set for the
        // list, neither the 700 from the start nor the width of the maximised window.
        QCOMPARE(settings.value(Keys::MainWindowWidth).toInt(), 300);
        QCOMPARE(settings.value(Keys::MainWindowCommunicationAreaWidth).toInt(), 610);
        QCOMPARE(settings.value(Keys::MainWindowX).toInt(), 10);
        QCOMPARE(settings.value(Keys::MainWindowY).toInt(), 60);
        QCOMPARE(settings.value(Keys::MainWindowHeight).toInt(), 500);
    }

    void callsMenuSwitchesDoNotDisturbOnTheServer()
    {
        MainWindowFixture fixture;
        // The title has to match with its ampersand, which marks the letter for the keyboard.
        Utils::Menu::MenuModel* calls
            = TestSupport::subMenu(fixture.window->getMenuBarHandler()->menuModel(), QStringLiteral("C&alls"));
        QVERIFY(calls);
        // The entry may be added only after the session has its data, so it is waited for before
        // the pointer is fetched.
        QTRY_VERIFY(TestSupport::menuEntry(calls, QStringLiteral("Do Not Disturb")));
        Utils::Menu::MenuItem* dnd = TestSupport::menuEntry(calls, QStringLiteral("Do Not Disturb"));
        QVERIFY(!dnd->isChecked());
        dnd->trigger();
        // Asks the simulated server and not the window, so a switch that changed only the menu
        // would not pass. The check mark is looked at once the server has the new value.
        QTRY_VERIFY(fixture.simulated.server()
                        ->callServices()
                        .callService(fixture.simulated.account(), Zelcor::Simulation::CallServiceType::DoNotDisturb)
                        .active);
        QVERIFY(dnd->isChecked());
        // Only the first line of the tooltip is compared; the lines after it may tell of other
        // settings.
        QCOMPARE(fixture.window->getCallSettingsToolbarHelper()->getCallSettingsTooltip().section('\n', 0, 0),
            QStringLiteral("Do Not Disturb enabled"));
    }

    void chatStateChangesAreReportedOnce()
    {
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        SubSession* chat = fixture.session()->getXmppSession();
        QVERIFY(window->isXmppConnected());
        QVERIFY(!window->hasXmppError());
        QSignalSpy changed(window, &QML::MainWindow::xmppConnectStateChanged);

        // Neither Connecting nor Reconnecting counts as connected, so the two steps together are
        // one change, and the signal count goes to 1 and not 2. The return to Connected is the
        // second.
        chat->setState(SubSession::Connecting);
        chat->setState(SubSession::Reconnecting);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!window->isXmppConnected());
        QVERIFY(window->hasXmppError());
        // Losing the connection also takes back the mark that the contacts have been received.
        QVERIFY(!window->isRosterReceived());
        chat->setState(SubSession::Connected);
        QCOMPARE(changed.count(), 2);
        QVERIFY(window->isXmppConnected());
        QVERIFY(!window->hasXmppError());
    }

private:
    // Started once for the whole class and stopped at the end, while init() empties its user
    // settings before each test.
    MainWindowTestEnvironment m_Environment;
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
