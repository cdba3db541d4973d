// The main window minimising itself again after a call another program placed while it was
// minimised: only a minimised window waits, the last communication gone minimises it, and a chat
// with someone else, a call of that party or disabling cancels it.

#include "libqml/components/MainWindow/auto_minimize.h"

#include <QWindow>
#include <QtTest>

using QML::AutoMinimize;

// These tests feed AutoMinimize by hand with the events it reacts to and read the result from
// needsToMinimize() and the window's state. aboutToCallFromOutside() starts the wait,
// activeCountChanged() ends it by minimising, and chatChanged(), callAdded() or disable() can call
// it off. Each test makes its own QWindow, which is never shown, and declares it before the
// AutoMinimize so that it outlives the object pointing at it.
class TestAutoMinimize : public QObject
{
    Q_OBJECT

private slots:
    void onlyAMinimisedWindowWaits_data()
    {
        // The state travels through the table as an int and is cast back to Qt::WindowState in the
        // test.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("waits");
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << true;
        QTest::newRow("normal") << int(Qt::WindowNoState) << false;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
    }
    void onlyAMinimisedWindowWaits()
    {
        QFETCH(int, state);
        QFETCH(bool, waits);
        QWindow window;
        // The state has to be set before the call is announced, because aboutToCallFromOutside()
        // decides by it whether to wait.
        window.setWindowState(Qt::WindowState(state));
        AutoMinimize minimize(&window);
        minimize.aboutToCallFromOutside(QStringLiteral("bob@example.com"));
        QCOMPARE(minimize.needsToMinimize(), waits);
    }

    void theLastCommunicationGoneMinimises()
    {
        QWindow window;
        AutoMinimize minimize(&window);
        // Setting the wait directly skips the check of the window's state, so the window can start
        // out normal and its minimising shows as a change.
        minimize.setNeedsToMinimize(true);
        // One communication left keeps the wait and the window as they are; only a count of 0
        // minimises, and it clears the wait as well.
        minimize.activeCountChanged(1);
        QVERIFY(minimize.needsToMinimize());
        QVERIFY(window.windowState() != Qt::WindowMinimized);
        minimize.activeCountChanged(0);
        QVERIFY(!minimize.needsToMinimize());
        QCOMPARE(window.windowState(), Qt::WindowMinimized);
        // Once is enough: another count of none leaves the window alone.
        window.setWindowState(Qt::WindowNoState);
        minimize.activeCountChanged(0);
        QCOMPARE(window.windowState(), Qt::WindowNoState);
    }

    // The party matters in opposite ways: a chat with bob, who is being called, keeps the wait and
    // one with eve ends it, while a call of bob ends it and one of eve keeps it. The "disabled"
    // row needs no address.
    void otherActivityCancels_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("jid");
        QTest::addColumn<bool>("stillWaits");
        QTest::newRow("chat with the party called") << "chat"
                                                    << "bob@example.com" << true;
        QTest::newRow("chat with someone else") << "chat"
                                                << "eve@example.com" << false;
        QTest::newRow("call of the party called") << "call"
                                                  << "bob@example.com" << false;
        QTest::newRow("call of someone else") << "call"
                                              << "eve@example.com" << true;
        QTest::newRow("disabled") << "disable" << QString() << false;
    }
    void otherActivityCancels()
    {
        QFETCH(QString, what);
        QFETCH(QString, jid);
        QFETCH(bool, stillWaits);
        QWindow window;
        window.setWindowState(Qt::WindowMinimized);
        AutoMinimize minimize(&window);
        minimize.aboutToCallFromOutside(QStringLiteral("bob@example.com"));
        // Checked first, so that a false at the end can only come from the one step taken below.
        QVERIFY(minimize.needsToMinimize());
        if (what == QLatin1String("chat"))
            minimize.chatChanged(jid);
        else if (what == QLatin1String("call"))
            minimize.callAdded(jid);
        else
            minimize.disable();
        QCOMPARE(minimize.needsToMinimize(), stillWaits);
    }
};

QTEST_MAIN(TestAutoMinimize)
#include "tst_auto_minimize.moc"
