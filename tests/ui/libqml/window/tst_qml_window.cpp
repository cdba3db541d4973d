// The QML window base over real documents on the shared engine: context properties, shortcuts,
// full screen, size limits, close refusal and popup menus (a closed one goes before the next opens).

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/property_notifier_11.h"
#include "Utils/qml_window_traits.h"
#include "kelo_build_paths.h"
#include "qml_popup_menu.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "settle.h"
#include "stderr_capture.h"

#include <QMenu>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::QmlTestWindow;

namespace {

// The path points into the source tree through a directory fixed at build time, so a changed
// document is picked up without a rebuild, but the sources have to be present where the test runs.
QString document(const char* name)
{
    return QStringLiteral(KELO_SOURCE_DIR "/tests/ui/libqml/window/documents/") + QLatin1String(name);
}

} // namespace

// Drives the window base through small QML documents and reads the results back from root
// properties, signal spies and window state. One engine scope spans the whole run, while the
// windows belong to the single test functions. A window must therefore be gone before
// cleanupTestCase gives up the engine.
class TestQmlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // closedMenuGoesBeforeTheNext looks for log records in the captured stderr, so the log has
        // to be mirrored there before any test runs.
        TestSupport::StderrCapture::mirrorLogToStderr();
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }
    // The engine is let go here, while the application object still exists and after the windows
    // of the tests have gone out of scope.
    void cleanupTestCase() { m_Engine.reset(); }

    void contextPropertiesLoadWithoutWarning()
    {
        // Declared before the window, so it watches the load and is destroyed after the window.
        TestSupport::QmlWarningGuard guard;
        QmlTestWindow window;
        QVERIFY(window.loadDocument(document("ContextProperties.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQuickItem* root = TestSupport::findItem(&window, QStringLiteral("root"));
        QVERIFY(root);
        QCOMPARE(root->property("title").toString(), QStringLiteral("Title"));
        QCOMPARE(root->property("fontFamily").toString(), QStringLiteral("Roboto"));
        QVERIFY(root->property("sameView").toBool());
        QVERIFY(root->property("hasHelper").toBool());
        QVERIFY(root->property("noMenu").toBool());
        // No limits were set on this window, so it takes the size of the document's root as it
        // stands.
        QCOMPARE(window.size(), QSize(320, 200));

        // The language property is re-read on every language change, still without warnings.
        QSignalSpy languageSpy(&window, &QML::Window::languageChanged);
        // sendEvent delivers the event before it returns, so the signal count can be compared at
        // once without waiting.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &languageChange);
        QCOMPARE(languageSpy.count(), 1);
        window.setAltPressed(true);
        QVERIFY(root->property("alt").toBool());
        // Checked last so that it covers the load, the first showing, the language change and the
        // Alt change together.
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Checks three rules of addShortcut: the functor runs later from the event loop, the first
    // registration of a sequence wins, and the key press is still passed on to the QML items.
    void shortcutRunsQueuedAndKeyStillReachesQml()
    {
        QmlTestWindow window;
        QVERIFY(window.loadDocument(document("ContextProperties.qml")));
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        int firstRuns = 0;
        int secondRuns = 0;
        const QKeySequence sequence(Qt::CTRL | Qt::Key_K);
        window.addShortcut(sequence, new Utils::Functor([&firstRuns]() { ++firstRuns; }, &window));
        // A second registration of the same keys keeps the first.
        window.addShortcut(sequence, new Utils::Functor([&secondRuns]() { ++secondRuns; }, &window));

        // Sent directly to the window: the call returns when the press has been handled and does
        // not turn the event loop, so the count read next is the one from inside the key handling.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::sendEvent(&window, &press);
        QCOMPARE(firstRuns, 0); // queued, not run inside the key handling
        QTRY_COMPARE(firstRuns, 1);
        // Meaningful only after the wait above. Before the queued call has had its turn, this
        // count would be 0 in any case.
        QCOMPARE(secondRuns, 0);
        QQuickItem* root = TestSupport::findItem(&window, QStringLiteral("root"));
        QCOMPARE(root->property("keyPresses").toInt(), 1);
    }

    // Ctrl+W arrives twice, first while closing is refused and then while it is allowed. The
    // second press must both close and delete the window.
    void closeWindowShortcutClosesUnlessRefused()
    {
        // Created on the heap because closing deletes it; a window on the stack would be destroyed
        // twice. The QPointer turns null on deletion, which is what the test observes.
        QPointer<QmlTestWindow> window = new QmlTestWindow;
        QVERIFY(window->loadDocument(document("ContextProperties.qml")));
        window->setCanClose(false);
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QTest::keyPress(window, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(TestSupport::settle());
        // Posted deletions are not carried out by ordinary event processing at this level, so they
        // are sent explicitly, for all objects. Had the refused close still scheduled a deletion,
        // the pointer would be null on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QVERIFY(window->isVisible());

        window->setCanClose(true);
        QTest::keyPress(window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!window);
    }

    // A change of full screen is delayed by a timer in the window. The test sends requests before,
    // during and after that delay and counts the change signals.
    void fullScreenRequestedTwiceSwitchesOnce()
    {
        QmlTestWindow window;
        QVERIFY(window.loadDocument(document("ContextProperties.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(&window, &QML::Window::isFullscreenChanged);

        window.setFullscreen(true);
        window.setFullscreen(true);
        // A request to leave while the switch is pending does not cancel it.
        window.setFullscreen(false);
        QVERIFY(!window.isFullscreen()); // the switch waits for the timer
        // This wait ends as soon as the first signal arrives, so it cannot show that a second one
        // is missing. The fixed wait and the second comparison below do that.
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(window.isFullscreen());
        QCOMPARE(window.windowState(), Qt::WindowFullScreen);
        QTest::qWait(400); // longer than the window's own switch delay
        QCOMPARE(spy.count(), 1);

        // Already full screen: asking again starts nothing; leaving switches back once.
        window.setFullscreen(true);
        QTest::qWait(400); // longer than the window's own switch delay
        QCOMPARE(spy.count(), 1);
        // Unlike the earlier request to leave, this one comes with no switch pending and therefore
        // takes effect, bringing the count from 1 to 2.
        window.setFullscreen(false);
        QTRY_COMPARE(spy.count(), 2);
        QVERIFY(!window.isFullscreen());
    }

    void leavingFullScreenRestoresMaximised()
    {
        QmlTestWindow window;
        QVERIFY(window.loadDocument(document("ContextProperties.qml")));
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window system reports the maximised state some time after the request. Going full
        // screen earlier could leave no maximised state to return to.
        QTRY_COMPARE(window.windowState(), Qt::WindowMaximized);
        window.setFullscreen(true);
        QTRY_VERIFY(window.isFullscreen());
        window.setFullscreen(false);
        QTRY_COMPARE(window.windowState(), Qt::WindowMaximized);
    }

    // The limits are applied when a document is loaded and again whenever setMinMaxSizes is
    // called, in both directions.
    void sizeLimitsHold()
    {
        QmlTestWindow window;
        window.setMinimumWindowSize(QSize(400, 300));
        window.setMaximumWindowSize(QSize(600, 450));
        QVERIFY(window.loadDocument(document("ContextProperties.qml")));
        // The 320 x 200 root is raised to the minimum.
        QCOMPARE(window.size(), QSize(400, 300));
        QCOMPARE(window.minimumSize(), QSize(400, 300));
        QCOMPARE(window.maximumSize(), QSize(600, 450));

        // Width and height are limited separately: 1000 x 1000 comes down to 600 x 450, and
        // further below 10 x 10 goes up to 400 x 300.
        window.resize(1000, 1000);
        window.setMinMaxSizes();
        QCOMPARE(window.size(), QSize(600, 450));
        window.resize(10, 10);
        window.setMinMaxSizes();
        QCOMPARE(window.size(), QSize(400, 300));
    }

    // A root without a size of its own must not give an empty window. The minimum, set before the
    // load, supplies both width and height.
    void zeroSizeRootTakesTheMinimum()
    {
        TestSupport::QmlWarningGuard guard;
        QmlTestWindow window;
        window.setMinimumWindowSize(QSize(250, 150));
        QVERIFY(window.loadDocument(document("ZeroSize.qml")));
        QCOMPARE(window.size(), QSize(250, 150));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A failed load shows in two ways, the false result and the missing root object, so callers
    // may test either one.
    void brokenDocumentFailsToLoad()
    {
        QmlTestWindow window;
        QVERIFY(!window.loadDocument(document("DoesNotExist.qml")));
        QVERIFY(!window.rootObject());
    }

    // The constructor argument sets the state and the native window flag together; later requests
    // have to keep the two in step.
    void alwaysOnTopFollowsRequests()
    {
        QmlTestWindow window(true);
        QVERIFY(window.isAlwaysOnTop());
        QVERIFY(window.flags().testFlag(Qt::WindowStaysOnTopHint));
        QSignalSpy spy(&window, &QML::Window::alwaysOnTopChanged);
        QVERIFY(window.setAlwaysOnTop(false));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!window.flags().testFlag(Qt::WindowStaysOnTopHint));
        // The result tells success, not change: repeating a request still returns true, but the
        // signal count stays at 1.
        QVERIFY(window.setAlwaysOnTop(false));
        QCOMPARE(spy.count(), 1);
    }

    // The helpers below the windows read a window's on-top state without the window's header:
    // a window on the base answers with its state, another window (even one with the native
    // on-top hint) and none answer false.
    void helpersReadTheOnTopStateOfQmlWindowsOnly()
    {
        QmlTestWindow window(true);
        QVERIFY(Utils::isQmlWindow(&window));
        QVERIFY(Utils::isQmlWindowAlwaysOnTop(&window));
        // The helper has to read the current state, not the one the window was constructed with,
        // so its answer changes from true to false here.
        QVERIFY(window.setAlwaysOnTop(false));
        QVERIFY(!Utils::isQmlWindowAlwaysOnTop(&window));

        QWindow plain;
        plain.setFlag(Qt::WindowStaysOnTopHint);
        QVERIFY(!Utils::isQmlWindow(&plain));
        QVERIFY(!Utils::isQmlWindowAlwaysOnTop(&plain));
        QVERIFY(!Utils::isQmlWindowAlwaysOnTop(nullptr));
    }

    // Three ways of having nothing to show are refused alike: no menu and no model, a model
    // without items, and a menu without actions. No document is needed, since the signal and the
    // model are read from the window itself.
    void openMenuWithoutEntriesShowsNothing()
    {
        QmlTestWindow window;
        QSignalSpy openSpy(&window, &QML::Window::openQmlMenu);
        window.openMenu(nullptr, QPoint(), false, nullptr);
        Utils::Menu::MenuModel emptyModel(nullptr, -1);
        window.openMenu(nullptr, QPoint(), false, &emptyModel);
        QPointer<QMenu> emptyMenu = new QMenu;
        window.openMenu(emptyMenu, QPoint(), true, nullptr);
        // Counted after all three calls, so a signal from any one of them would fail here.
        QCOMPARE(openSpy.count(), 0);
        QVERIFY(!window.menuModel());
        QTRY_VERIFY(!emptyMenu); // a refused menu given for deletion is deleted
    }

    // Follows a QMenu into the model offered to QML and back: the entries become rows, and
    // triggering a row triggers the action it came from.
    void menuIsPublishedToQml()
    {
        QmlTestWindow window;
        QSignalSpy openSpy(&window, &QML::Window::openQmlMenu);
        QSignalSpy modelSpy(&window, &QML::Window::menuModelChanged);
        // Not deleted here: the true passed to openMenu hands the menu over to the window.
        auto* menu = new QMenu;
        QAction* action = menu->addAction(QStringLiteral("Call"));
        QSignalSpy triggered(action, &QAction::triggered);
        menu->addSeparator();
        menu->addAction(QStringLiteral("Chat"));

        window.openMenu(menu, QPoint(10, 20), true, nullptr);
        QCOMPARE(openSpy.count(), 1);
        QCOMPARE(openSpy.at(0).at(0).toPoint(), QPoint(10, 20));
        // At least one change, not an exact number: the test does not fix how often the model
        // property is announced during one opening.
        QVERIFY(modelSpy.count() >= 1);
        Utils::Menu::MenuModel* model = window.menuModel();
        QVERIFY(model);
        // The separator takes a row too, so the rows are Call, separator and Chat.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->getItemAt(0)->getText(), QStringLiteral("Call"));
        model->getItemAt(0)->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    // An entry chosen in a shown popup reaches its action, in the menu and in a sub-menu, although
    // the menu closes (and lets its model go) before the entry reports the choice.
    void chosenPopupEntryReachesItsAction()
    {
        QmlTestWindow window;
        QVERIFY(window.loadDocument(document("MenuWindow.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each path lists the texts to follow from the top: the first picks an entry of the menu
        // itself, the second goes through the sub-menu Call to Work.
        const QStringList paths[] = { { QStringLiteral("Chat") }, { QStringLiteral("Call"), QStringLiteral("Work") } };
        for (const QStringList& path : paths) {
            // Built anew for each path, because the previous menu has been deleted by the end of
            // its turn.
            QPointer<QMenu> menu = new QMenu;
            QAction* chat = menu->addAction(QStringLiteral("Chat"));
            QMenu* numbers = menu->addMenu(QStringLiteral("Call"));
            QAction* work = numbers->addAction(QStringLiteral("Work"));
            QAction* chosen = path.size() == 1 ? chat : work;
            QSignalSpy triggered(chosen, &QAction::triggered);
            window.openMenu(menu, QPoint(10, 10), true, nullptr);
            // The popup appears some time after openMenu returns, and an entry can be chosen only
            // once it is shown.
            QTRY_VERIFY(TestSupport::shownPopupMenu(window.rootObject()));
            QVERIFY(TestSupport::choosePopupEntry(window.rootObject(), path));
            QTRY_COMPARE(triggered.count(), 1);
            window.releaseClosedMenu(window.menuModel());
            QTRY_VERIFY(!menu);
            // The action has been deleted with its menu by now, so only the spy may be read, not
            // chosen. The count must still be 1: releasing the menu does not report the choice
            // again.
            QCOMPARE(triggered.count(), 1);
        }
    }

    // Each opening of a menu made for one showing: the one closed before is gone by then, so
    // nothing complains of a previous menu still there.
    void closedMenuGoesBeforeTheNext()
    {
        QmlTestWindow window;
        QVERIFY(window.loadDocument(document("MenuWindow.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* root = window.rootObject();
        // Starts after the window is shown, so that it holds the records of the openings below and
        // not those of the load.
        TestSupport::StderrCapture log;
        // Three openings give two cases of a menu following one that was closed.
        for (int opening = 0; opening < 3; ++opening) {
            QPointer<QMenu> menu = new QMenu;
            menu->addAction(QStringLiteral("About"));
            window.openMenu(menu, QPoint(10, 10), true, nullptr);
            QPointer<QObject> popup;
            // The condition assigns as well as tests: it is evaluated repeatedly, and popup is
            // read again each time until the document has set its property.
            QTRY_VERIFY((popup = root->property("popupMenu").value<QObject*>()) != nullptr);
            QTRY_VERIFY(popup->property("__popupVisible").toBool());
            // Closes the popup without choosing an entry. The result is checked because
            // invokeMethod returns false when the popup has no such method.
            QVERIFY(QMetaObject::invokeMethod(popup, "__dismissMenu"));
            QTRY_VERIFY(!menu);
            QVERIFY(!window.menuModel());
        }
        const QStringList errors = log.records(QStringLiteral("AppLogger")).filter(QStringLiteral("previous menu"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

        // A model the caller gives stays the caller's when its menu closes.
        QMenu given;
        given.addAction(QStringLiteral("Help"));
        Utils::Menu::MenuModel* model = Utils::Menu::MenuModel::createModelFromQMenu(&given, nullptr);
        // The false leaves ownership with the caller, in contrast to the menus above.
        window.openMenu(nullptr, QPoint(10, 10), false, model);
        window.releaseClosedMenu(model);
        // Gives anything queued by the release its turn first, so the comparison below does not
        // pass merely because it came too early.
        QVERIFY(TestSupport::settle());
        QCOMPARE(window.menuModel(), model);
        // Deleted by the test as its owner, and before the menu it was made from, which lives
        // until the end of the function.
        delete model;
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestQmlWindow)
#include "tst_qml_window.moc"
