// The tests' settle(): it runs the clock's answers (those asked for by answers, and those due
// after a delay, too), posted events and deferred deletes, and gives up on a simulation that never
// goes quiet instead of hanging.

#include "settle.h"

#include "zelcor/simulation/clock.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

using Zelcor::Simulation::Clock;

class TestSettle : public QObject
{
    Q_OBJECT
private slots:
    void runsAnswersAskedForByAnswers()
    {
        QObject receiver;
        QStringList order;
        Clock::later(&receiver, [&] {
            order << QStringLiteral("first");
            Clock::later(&receiver, [&] {
                order << QStringLiteral("second");
                Clock::later(&receiver, [&] { order << QStringLiteral("third"); });
            });
        });
        QVERIFY(TestSupport::settle());
        QCOMPARE(order, QStringList({ "first", "second", "third" }));
        QCOMPARE(Clock::instance()->pending(), 0);
    }

    void waitsForAnAnswerDueLater()
    {
        QObject receiver;
        bool answered = false;
        Clock::later(&receiver, 60, [&] { answered = true; });
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(TestSupport::settle());
        QVERIFY(answered);
        QVERIFY(elapsed.elapsed() >= 50);
    }

    void runsPostedEventsZeroTimersAndDeferredDeletes()
    {
        QPointer<QObject> doomed = new QObject;
        doomed->deleteLater();
        bool queued = false;
        bool timed = false;
        QMetaObject::invokeMethod(
            this, [&] { queued = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, this, [&] { timed = true; });
        QVERIFY(TestSupport::settle());
        QVERIFY(!doomed);
        QVERIFY(queued);
        QVERIFY(timed);
    }

    // An answer that always asks for another: settle() ends at its limit and says so.
    void givesUpOnASimulationThatNeverGoesQuiet()
    {
        QObject receiver;
        bool keepGoing = true;
        int answers = 0;
        std::function<void()> again = [&] {
            ++answers;
            if (keepGoing)
                Clock::later(&receiver, again);
        };
        Clock::later(&receiver, again);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^settle: the simulation clock")));
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!TestSupport::settle(100));
        QVERIFY(elapsed.elapsed() < 5000);
        QVERIFY(answers > 1);
        keepGoing = false;
        QVERIFY(TestSupport::settle());
        QCOMPARE(Clock::instance()->pending(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSettle)
#include "tst_settle.moc"
