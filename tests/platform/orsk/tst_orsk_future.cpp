// The capture future: completed once from a worker, read under its mutex, signalled queued on
// the thread it lives in.

#include "settle.h"

#include "orsk/future.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <functional>

using OrskClient::FutureBase;
using ImageFuture = OrskClient::Future<QImage>;

namespace {

QImage solidImage(const QColor& colour, const QSize& size = QSize(64, 48))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Records every emission of both signals and the thread it came on.
struct SignalLog
{
    QList<QThread*> successThreads;
    QList<QThread*> failureThreads;

    // With a direct connection the lambda runs on the emitting thread, so currentThread() names
    // the emitter; an automatic connection would queue the call and hide a wrong thread. The
    // lambdas hold this, so the log must stay in place while signals can still arrive.
    void watch(FutureBase* future)
    {
        QObject::connect(
            future, &FutureBase::success, future, [this]() { successThreads.append(QThread::currentThread()); },
            Qt::DirectConnection);
        QObject::connect(
            future, &FutureBase::failure, future, [this]() { failureThreads.append(QThread::currentThread()); },
            Qt::DirectConnection);
    }
};

// Waits for the thread to end before returning, so work can capture the caller's locals by
// reference and the caller can read them straight afterwards.
void runOnWorker(std::function<void()> work)
{
    QThread* thread = QThread::create(std::move(work));
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
}

} // namespace

class TestOrskFuture : public QObject
{
    Q_OBJECT

private slots:
    void completesOnceFromWorker_data();
    void completesOnceFromWorker();
    void signalIsQueuedEvenOnOwnThread();
    void racingProducersHaveOneWinner();
    void readerUnderMutexSeesWholePicture();
    void deletedBeforeDeliveryEmitsNothing();
};

void TestOrskFuture::completesOnceFromWorker_data()
{
    QTest::addColumn<bool>("succeed");
    QTest::newRow("success") << true;
    QTest::newRow("failure") << false;
}

void TestOrskFuture::completesOnceFromWorker()
{
    QFETCH(bool, succeed);
    ImageFuture future;
    SignalLog log;
    log.watch(&future);
    QCOMPARE(future.getState(), int(FutureBase::Pending));
    QVERIFY(future.getResult().isNull());

    const QImage picture = solidImage(Qt::red);
    // Both flags start at the opposite of what is expected, so a worker that never ran would fail
    // the checks.
    bool first = false;
    bool second = true;
    runOnWorker([&]() {
        first = succeed ? future.setResult(picture) : future.setFailed();
        // Whatever comes after the first completion is refused.
        second = future.setResult(solidImage(Qt::blue)) || future.setFailed();
    });
    QVERIFY(first);
    QVERIFY(!second);
    QCOMPARE(future.getState(), succeed ? int(FutureBase::Succeeded) : int(FutureBase::Failed));
    if (succeed)
        QCOMPARE(future.getResult(), picture);
    else
        QVERIFY(future.getResult().isNull());

    // The signal needs a turn of the event loop to arrive. The counts are checked again after
    // settle(), so a second emission delivered by then would show.
    QTRY_COMPARE(log.successThreads.size() + log.failureThreads.size(), 1);
    QVERIFY(TestSupport::settle());
    const QList<QThread*> threads = succeed ? log.successThreads : log.failureThreads;
    QCOMPARE(threads.size(), 1);
    QCOMPARE(threads.first(), QThread::currentThread());
    QCOMPARE((succeed ? log.failureThreads : log.successThreads).size(), 0);
}

void TestOrskFuture::signalIsQueuedEvenOnOwnThread()
{
    // A receiver that reads the state and then connects must never miss the signal.
    ImageFuture future;
    QSignalSpy spy(&future, &FutureBase::success);
    QVERIFY(future.setResult(solidImage(Qt::green)));
    // The state is already Succeeded when setResult() returns, but the signal waits for the event
    // loop, which has not run yet. Code that connects in between therefore still gets it.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(future.getState(), int(FutureBase::Succeeded));
    QTRY_COMPARE(spy.count(), 1);
}

void TestOrskFuture::racingProducersHaveOneWinner()
{
    for (int round = 0; round < 50; ++round) {
        ImageFuture future;
        SignalLog log;
        log.watch(&future);
        QAtomicInt winners;
        QAtomicInt winningColour(-1);
        QThreadPool pool;
        pool.setMaxThreadCount(8);
        for (int producer = 0; producer < 8; ++producer) {
            pool.start([&future, &winners, &winningColour, producer]() {
                // Producers 0, 3 and 6 try to fail the future; the other five offer pictures with
                // hues of their own, 40 apart, from 40 for producer 1 to 280 for producer 7.
                const bool won = producer % 3 == 0
                    ? future.setFailed()
                    : future.setResult(solidImage(QColor::fromHsv(producer * 40, 255, 255)));
                if (won) {
                    winners.fetchAndAddOrdered(1);
                    winningColour.storeRelease(producer);
                }
            });
        }
        // All producers have to be finished before the winner is read and before the future they
        // refer to goes out of scope.
        QVERIFY(pool.waitForDone(5000));
        QCOMPARE(winners.loadAcquire(), 1);
        // The final state has to match the one producer that was told it won. If that is 4, the
        // picture must have hue 160; if it is 3, the state must be Failed and the picture null.
        const int winner = winningColour.loadAcquire();
        if (winner % 3 == 0) {
            QCOMPARE(future.getState(), int(FutureBase::Failed));
            QVERIFY(future.getResult().isNull());
        } else {
            QCOMPARE(future.getState(), int(FutureBase::Succeeded));
            QCOMPARE(future.getResult().pixel(0, 0), QColor::fromHsv(winner * 40, 255, 255).rgba());
        }
        // Delivers this round's signal while its future and log still exist, as both are destroyed
        // when the round ends.
        QTRY_COMPARE(log.successThreads.size() + log.failureThreads.size(), 1);
    }
    QVERIFY(TestSupport::settle());
}

void TestOrskFuture::readerUnderMutexSeesWholePicture()
{
    // The reader's way: hold the future's mutex over the state and the copy.
    ImageFuture future;
    const QImage picture = solidImage(Qt::magenta, QSize(800, 600));
    QThread* producer = QThread::create([&future, picture]() {
        // The short delay gives the reader a chance to see the pending state before the result
        // arrives.
        QThread::msleep(5);
        future.setResult(picture);
    });
    producer->start();
    QElapsedTimer timer;
    timer.start();
    int state = FutureBase::Pending;
    QImage copy;
    while (state == FutureBase::Pending && timer.elapsed() < 5000) {
        // State and picture are read under one lock, so they have to agree: Pending with a null
        // image, or Succeeded with the full one. Both getters must therefore be callable with the
        // mutex held. The lock is released at the end of each pass, which lets the producer in.
        QMutexLocker locker(future.getMutex());
        state = future.getState();
        copy = future.getResult();
        if (state == FutureBase::Pending)
            QVERIFY(copy.isNull());
    }
    QVERIFY(producer->wait(5000));
    delete producer;
    QCOMPARE(state, int(FutureBase::Succeeded));
    QCOMPARE(copy, picture);
}

void TestOrskFuture::deletedBeforeDeliveryEmitsNothing()
{
    int emitted = 0;
    auto* future = new ImageFuture;
    QObject receiver;
    QObject::connect(future, &FutureBase::failure, &receiver, [&emitted]() { ++emitted; });
    runOnWorker([future]() { future->setFailed(); });
    // The failure has been queued by now but no event loop has run. Qt discards events still
    // posted to an object when it is destroyed, so the receiver must never be called.
    delete future;
    QVERIFY(TestSupport::settle());
    QCOMPARE(emitted, 0);
}

QTEST_MAIN(TestOrskFuture)
#include "tst_orsk_future.moc"
