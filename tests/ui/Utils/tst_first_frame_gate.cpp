// The start-up steps that wait for the first window: they run after its first frame, in the order
// given, and neither a window that is not shown nor one that goes before drawing holds them back.

#include "Utils/first_frame_gate.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestFirstFrameGate : public QObject
{
    Q_OBJECT
private slots:
    void stepsRunAfterTheFirstFrameInOrder()
    {
        QQuickWindow window;
        window.resize(120, 80);
        window.show();
        Utils::FirstFrameGate gate;
        gate.watch(&window);
        QStringList ran;
        bool frameBeforeSteps = false;
        int frames = 0;
        connect(&window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
        gate.whenOpen([&] {
            frameBeforeSteps = frames > 0;
            ran << QStringLiteral("first");
            // A step added by a step runs at once, after those already waiting.
            gate.whenOpen([&ran] { ran << QStringLiteral("added"); });
        });
        gate.whenOpen([&ran] { ran << QStringLiteral("second"); });
        QVERIFY(ran.isEmpty());
        QTRY_VERIFY(gate.isOpen());
        QVERIFY(frameBeforeSteps);
        QCOMPARE(ran, (QStringList { QStringLiteral("first"), QStringLiteral("added"), QStringLiteral("second") }));
        // Once open, a step runs at once; watching again changes nothing.
        gate.watch(&window);
        gate.whenOpen([&ran] { ran << QStringLiteral("late"); });
        QCOMPARE(ran.last(), QStringLiteral("late"));
    }

    void noShownWindowOpensOnTheNextTurn_data()
    {
        QTest::addColumn<bool>("withWindow");
        QTest::newRow("no window") << false;
        QTest::newRow("hidden window") << true;
    }
    void noShownWindowOpensOnTheNextTurn()
    {
        QFETCH(bool, withWindow);
        QQuickWindow window;
        Utils::FirstFrameGate gate;
        gate.watch(withWindow ? &window : nullptr);
        bool ran = false;
        gate.whenOpen([&ran] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY_WITH_TIMEOUT(ran, Utils::FirstFrameGate::fallbackMs / 2);
    }

    void windowGoingBeforeItsFrameOpensTheGate()
    {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(120, 80);
        window->show();
        Utils::FirstFrameGate gate;
        gate.watch(window.get());
        bool ran = false;
        gate.whenOpen([&ran] { ran = true; });
        window.reset();
        QTRY_VERIFY_WITH_TIMEOUT(ran, Utils::FirstFrameGate::fallbackMs / 2);
    }
};

QTEST_MAIN(TestFirstFrameGate)
#include "tst_first_frame_gate.moc"
