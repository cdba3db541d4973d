/*
 * Checks the order, delay and thread in which the simulation clock runs the answers given to
 * Clock::later(). The tests ask for answers, then let QTRY_COMPARE spin the event loop until the
 * expected order shows up. They share one clock and its process-wide delay, so init() resets that
 * delay before each test.
 */
#include "zelcor/simulation/clock.h"

#include <QtTest>

#include <QThread>

using Zelcor::Simulation::Clock;

class TestSimulationClock : public QObject
{
    Q_OBJECT
private slots:
    // -1 drops a delay set by an earlier test, so the environment's value counts again, as the end
    // of delayComesFromTheEnvironment() shows.
    void init() { Clock::setDelayMs(-1); }

    void delayComesFromTheEnvironment()
    {
        // The test runner sets KELO_SIMULATION_DELAY_MS to 0.
        QCOMPARE(qgetenv(Clock::environmentVariable()), QByteArray("0"));
        QCOMPARE(Clock::delayMs(), 0);
        // A delay of 0 also brings scaled times down to 0, while a delay of 250 leaves 2000 as it
        // is.
        QCOMPARE(Clock::scaled(2000), 0);
        Clock::setDelayMs(250);
        QCOMPARE(Clock::delayMs(), 250);
        QCOMPARE(Clock::scaled(2000), 2000);
        Clock::setDelayMs(-1);
        QCOMPARE(Clock::delayMs(), 0);
    }

    void answerComesAfterTheRequestReturnsInOrder()
    {
        QObject receiver;
        QStringList order;
        for (int i = 0; i < 5; ++i)
            Clock::later(&receiver, [&order, i] { order << QString::number(i); });
        // Control has not been back in the event loop yet, so an answer seen here would have run
        // inside the request.
        QVERIFY(order.isEmpty());
        QTRY_COMPARE(order, QStringList({ "0", "1", "2", "3", "4" }));
        QCOMPARE(Clock::instance()->pending(), 0);
    }

    void answerAskedForByAnAnswerComesAfterTheOnesAskedBefore()
    {
        QObject receiver;
        QStringList order;
        Clock::later(&receiver, [&] {
            order << "a";
            // "b" is already waiting when "a" runs and asks for "c", so "c" has to line up behind
            // it.
            Clock::later(&receiver, [&] { order << "c"; });
        });
        Clock::later(&receiver, [&] { order << "b"; });
        QTRY_COMPARE(order, QStringList({ "a", "b", "c" }));
    }

    void longerDelaysComeLaterAndEqualOnesInOrder()
    {
        QObject receiver;
        QStringList order;
        // The longest wait is asked for first, so running in order of request would give "slow"
        // first and fail.
        Clock::later(&receiver, 60, [&] { order << "slow"; });
        Clock::later(&receiver, 20, [&] { order << "first"; });
        Clock::later(&receiver, 20, [&] { order << "second"; });
        Clock::later(&receiver, [&] { order << "now"; });
        QTRY_COMPARE(order, QStringList({ "now", "first", "second", "slow" }));
    }

    // Answers that fell behind run in turns of bounded length, in order: a socket, a signal or the
    // user's input waiting on the event loop is read between two turns, not after all of them.
    void answersThatFellBehindLeaveTheEventLoopItsTurns()
    {
        QObject receiver;
        QStringList order;
        const int answers = 40;
        int answeredWhenTheLoopCame = -1;
        for (int i = 0; i < answers; ++i) {
            Clock::later(&receiver, [&, i] {
                // What the event loop holds from the first answer on (a socket's bytes, a signal).
                if (i == 0) {
                    // Queued from inside the first answer, this call runs once the event loop gets
                    // a turn. The number of answers done by then shows how long the clock held the
                    // loop.
                    QMetaObject::invokeMethod(
                        &receiver, [&] { answeredWhenTheLoopCame = order.size(); }, Qt::QueuedConnection);
                }
                QThread::msleep(5); // a costly answer, such as a call with its windows
                order << QString::number(i);
            });
        }
        QTRY_COMPARE(order.size(), answers);
        QVERIFY(answeredWhenTheLoopCame >= 0);
        // Forty answers of 5 ms are at least 200 ms of work. Run in one turn, they would let the
        // queued call see all 40.
        QVERIFY2(answeredWhenTheLoopCame < answers, qPrintable(QString::number(answeredWhenTheLoopCame)));
        QStringList expected;
        for (int i = 0; i < answers; ++i)
            expected << QString::number(i);
        QCOMPARE(order, expected);
    }

    void answerOfAGoneReceiverIsDropped()
    {
        QStringList order;
        QObject kept;
        auto* gone = new QObject;
        Clock::later(gone, [&] { order << "gone"; });
        Clock::later(&kept, [&] { order << "kept"; });
        delete gone;
        QTRY_COMPARE(order, QStringList({ "kept" }));
        // The dropped answer must leave the count too, or waiting for the clock to go quiet would
        // not end.
        QCOMPARE(Clock::instance()->pending(), 0);
    }

    void answerAskedForOnAnotherThreadRunsOnTheClocksThread()
    {
        QObject receiver;
        QThread* ranOn = nullptr;
        QThread* worker = QThread::create([&] { Clock::later(&receiver, [&] { ranOn = QThread::currentThread(); }); });
        worker->start();
        // wait() blocks without running this thread's event loop, so the answer can run only in
        // the QTRY_COMPARE below, after the worker has ended.
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE(ranOn, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestSimulationClock)
#include "tst_simulation_clock.moc"
