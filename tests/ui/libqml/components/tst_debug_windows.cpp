// The diagnostic windows: the QML logger window is one window however often its shortcut is
// pressed, shows the QML warnings that arrive and stores its start-up choice at once; the session
// debug window follows its model and empties when the model goes; the call debug window shows the
// statistics of its call while the call is active, and lays its panels out by width.

#include "Utils/shortcut_handler.h"
#include "libqml/components/call_debug_window.h"
#include "libqml/components/qml_logger_window.h"
#include "libqml/components/sessiondebugwindow.h"
#include "libqml/items/qml_logger.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "top_level.h"
#include "window_items.h"
#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/setting/settings.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using TestSupport::findItem;
using WindowItems::text;

// The cases share one QML engine and the single logger window, and Qt Test runs them in the order
// they are declared. A logger window that one case leaves open is therefore still there for the
// next, until destroyInstance() removes it. The session and call windows are made fresh in each
// case that needs them.
class TestDebugWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase()
    {
        // The logger window has to go while the engine its QML runs in still exists, so this comes
        // before the reset.
        QML::QmlLoggerWindow::destroyInstance();
        m_Engine.reset();
    }

    void qmlLoggerShortcutOpensOneWindow()
    {
        // Made before the window, so that warnings raised while its QML loads count as well.
        TestSupport::QmlWarningGuard guard;
        Utils::ShortcutHandler handler;
        handler.showQmlLoggerWindow();
        // A QPointer turns null when the window is deleted, which is how the close further down is
        // observed; a plain pointer would dangle there.
        QPointer<QML::QmlLoggerWindow> window = QML::QmlLoggerWindow::existingInstance();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QCOMPARE(window->title(), QStringLiteral("QML Logger"));
        QCOMPARE(window->size(), QSize(600, 800));

        handler.showQmlLoggerWindow();
        QCOMPARE(QML::QmlLoggerWindow::existingInstance(), window.data());
        // existingInstance() can report one window only, so the top-level windows are counted too:
        // a second one made by the second press would show up here.
        const int loggers = TestSupport::topLevels<QML::QmlLoggerWindow>().size();
        QCOMPARE(loggers, 1);

        // Closed, it is gone; the next press makes a new one.
        window->close();
        // The window need not be deleted inside close(). The retry runs the event loop, so a
        // deferred deletion can take place.
        QTRY_VERIFY(!window);
        QVERIFY(!QML::QmlLoggerWindow::existingInstance());
        handler.showQmlLoggerWindow();
        QVERIFY(QML::QmlLoggerWindow::existingInstance());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void qmlLoggerShowsArrivingWarnings()
    {
        QML::QmlLoggerWindow* window = QML::QmlLoggerWindow::instance();
        // Gives -1 when no type of that module, version and name is registered, hence the check
        // for 0 or more.
        const int typeId = qmlTypeId("Quorvel", 2, 0, "Logger");
        QVERIFY(typeId >= 0);
        // A QML singleton exists once per engine. The signals must come from this very object, as
        // the window's QML is not connected to a Logger made by hand.
        auto* logger = m_Engine->engine()->singletonInstance<QML::Logger*>(typeId);
        QVERIFY(logger);
        // Emitting the signal stands in for real QML warnings. Each message is followed by an
        // empty line, so two messages give two pairs of line breaks, and the exact comparison also
        // requires a log that was empty before.
        emit logger->qmlWarningMessageAdded(QStringLiteral("first warning"));
        emit logger->qmlWarningMessageAdded(QStringLiteral("second warning"));
        QTRY_COMPARE(text(window, "logText"), QStringLiteral("first warning\n\nsecond warning\n\n"));
    }

    void alwaysShowOnStartupIsStoredAtOnce()
    {
        QML::QmlLoggerWindow* window = QML::QmlLoggerWindow::instance();
        // The case starts from a choice of true; a false left in the application settings would
        // fail here.
        QVERIFY(window->alwaysShowOnStartup());
        QQuickItem* box = findItem(window, "alwaysShowOnStartup");
        QVERIFY(box->property("checked").toBool());

        QSignalSpy changed(window, &QML::QmlLoggerWindow::alwaysShowOnStartupChanged);
        TestSupport::click(box);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), false);
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        // The fallback is true, so a key that was never written would read as true and fail. Only
        // a stored false passes.
        QCOMPARE(settings.value(Zelcor::Setting::Keys::LogWindowAlwaysShown, true).toBool(), false);

        // A new window reads the stored choice.
        QML::QmlLoggerWindow::destroyInstance();
        // The window has been destroyed, so the pointer is fetched again, and the check box is
        // looked up anew rather than through box.
        window = QML::QmlLoggerWindow::instance();
        QVERIFY(!window->alwaysShowOnStartup());
        QVERIFY(!findItem(window, "alwaysShowOnStartup")->property("checked").toBool());
        // The other direction: a value set from C++ must reach the check box without a click. It
        // also leaves the choice at true, as the case found it.
        window->setAlwaysShowOnStartup(true);
        QVERIFY(findItem(window, "alwaysShowOnStartup")->property("checked").toBool());
        QML::QmlLoggerWindow::destroyInstance();
    }

    void sessionDebugWindowListsTheSubSessions()
    {
        TestSupport::QmlWarningGuard guard;
        QML::SessionDebugWindow window;
        QVERIFY(window.loadQML(QStringLiteral("qrc:/windows/SessionDebugWindow/SessionDebugWindow.qml"), true));
        // A reader names the window by its title.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Session Debug"));
        // On the heap, because the case deletes the model while the window still shows it. Neither
        // model nor sip is used after that.
        auto* model = new Zelcor::Sessions::SessionModel;
        auto* sip = new Zelcor::Sessions::SubSession(
            Zelcor::Sessions::SubSession::SIP, 1, true, QStringLiteral("sip.example.test"), model);
        model->addSubSession(sip);
        model->addSubSession(new Zelcor::Sessions::SubSession(
            Zelcor::Sessions::SubSession::XMPP, 2, true, QStringLiteral("xmpp.example.test"), model));

        // Setting the same model twice must signal once. The count goes to 1 here and to 2 when
        // the model is deleted.
        QSignalSpy changed(&window, &QML::SessionDebugWindow::modelChanged);
        window.setModel(model);
        window.setModel(model);
        QCOMPARE(changed.count(), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(text(&window, "sessionCount"), QStringLiteral("Sessions: 2"));
        // The rows may appear a little later than the count, so the test waits for one host text
        // and then reads everything else from a single list.
        QTRY_VERIFY(WindowItems::texts(window.rootObject()).contains(QStringLiteral("CurrentHost: sip.example.test")));
        const QStringList shown = WindowItems::texts(window.rootObject());
        QVERIFY(shown.contains(QStringLiteral("Type: SIP")));
        QVERIFY(shown.contains(QStringLiteral("Type: XMPP")));
        QVERIFY(shown.contains(QStringLiteral("State: None")));
        QVERIFY(shown.contains(QStringLiteral("Start")));

        // Start connects the sub-session and the button turns to Stop, which disconnects it.
        QQuickItem* button = findItem(&window, QStringLiteral("startStop_1"));
        QVERIFY(button);
        TestSupport::click(button);
        QTRY_COMPARE(sip->getState(), Zelcor::Sessions::SubSession::Connected);
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Stop"));
        TestSupport::click(button);
        QTRY_COMPARE(sip->getState(), Zelcor::Sessions::SubSession::None);
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Start"));

        // The model going away empties the list.
        delete model;
        // Read without waiting: the window has to let go of the model during the delete itself, or
        // it would hold a dangling pointer.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().value<QAbstractItemModel*>(), nullptr);
        QVERIFY(!window.sessionModel());
        QTRY_COMPARE(text(&window, "sessionCount"), QStringLiteral("Sessions: 0"));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void callDebugWindowWithoutCall()
    {
        TestSupport::QmlWarningGuard guard;
        QPointer<QML::CallDebugWindow> window = QML::CallDebugWindow::create(QML::CallDebugWindow::CallPtr());
        QCOMPARE(window->title(), QStringLiteral("Call Debug Info"));
        // Creating the window does not show it; loadAndShow() does that and reports whether it
        // worked.
        QVERIFY(!window->isVisible());
        QVERIFY(window->loadAndShow());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // Without a call there is no statistics object at all, so users of debugInfo() must expect
        // null.
        QVERIFY(!window->debugInfo());
        QVERIFY(text(window, "lastError").contains(QStringLiteral("No call statistics")));
        delete window;
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The statistics stand still until the call is active, then move with every refresh, and the
    // audio modes typed into the window take whole numbers from 0 to 6 only.
    void callStatisticsFollowTheCall()
    {
        TestSupport::QmlWarningGuard guard;
        QML::CallDebugWindow::CallPtr call(new Zelcor::MediaEngine::CallBasePtr);
        std::unique_ptr<QML::CallDebugWindow> window(QML::CallDebugWindow::create(call));
        QVERIFY(window->loadAndShow());
        Zelcor::MediaEngine::WebRTC::CallDebugInfo* info = window->debugInfo();
        QVERIFY(info);
        QCOMPARE(text(window.get(), "lastError"), QStringLiteral("The call is not active."));
        QCOMPARE(info->value("SendAplname").toString(), QStringLiteral("opus"));
        // An invalid value means not measured yet. The codec name, in contrast, can be read before
        // the call is active.
        QVERIFY(!info->value("getRoundTripDelayLocal").isValid());

        call->setCallState(Zelcor::MediaEngine::CallBasePtr::InACall);
        // Compared at once, so the state change must reach the QML text without a turn of the
        // event loop.
        QCOMPARE(text(window.get(), "lastError"), QString());
        QStringList roundTrips;
        for (int i = 0; i < 5; ++i) {
            info->refresh();
            roundTrips.append(info->value("getRoundTripDelayLocal").toString());
        }
        // Neighbouring readings may be equal; it is enough that five refreshes give two different
        // values. Readings of 40, 40, 41, 41, 40 would leave two entries and pass.
        roundTrips.removeDuplicates();
        QVERIFY2(roundTrips.size() > 1, qPrintable(roundTrips.join(',')));
        QVERIFY(info->value("SendArate").toInt() >= 24000);
        const double loss = info->value("getLossRateLocal").toDouble();
        QVERIFY(loss >= 0.0 && loss < 3.0);

        QObject* root = window->rootObject();
        // The order matters: "3" is taken first, then "9" is out of range and "x" is no number, so
        // both must leave the 3 in place.
        for (const auto& typed : { std::make_pair("3", 3), std::make_pair("9", 3), std::make_pair("x", 3) }) {
            // Untyped parameters of a QML function are QVariants to C++, so the arguments are
            // wrapped; a signature that does not match makes invokeMethod() return false.
            QVERIFY(QMetaObject::invokeMethod(
                root, "setValue", Q_ARG(QVariant, QStringLiteral("NsModes")), Q_ARG(QVariant, QString(typed.first))));
            QCOMPARE(info->value("NsModes").toInt(), typed.second);
        }

        call->setCallState(Zelcor::MediaEngine::CallBasePtr::Disconnected);
        QCOMPARE(text(window.get(), "lastError"), QStringLiteral("The call is not active."));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The rows stand on both sides of each limit: 400 and 800 already belong to the wider layout,
    // 399 and 799 still to the narrower one.
    void callStatisticsColumnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << 399 << 1;
        QTest::newRow("400") << 400 << 2;
        QTest::newRow("799") << 799 << 2;
        QTest::newRow("800") << 800 << 3;
    }
    void callStatisticsColumnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QML::CallDebugWindow::CallPtr call(new Zelcor::MediaEngine::CallBasePtr);
        std::unique_ptr<QML::CallDebugWindow> window(QML::CallDebugWindow::create(call));
        QVERIFY(window->loadAndShow());
        // The width is set on the root item, so the result does not hang on the size the platform
        // gives the window. The grid's own width is checked first, as the column count means
        // nothing at another width.
        window->rootObject()->setWidth(width);
        QQuickItem* grid = findItem(window.get(), "statsGrid");
        QCOMPARE(grid->width(), qreal(width));
        QCOMPARE(grid->property("columns").toInt(), columns);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below; without it the test would not link.
QTEST_MAIN(TestDebugWindows)
#include "tst_debug_windows.moc"
