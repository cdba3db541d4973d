// Work that comes in a burst is done in the order it came, spread over turns of the event loop
// when it does not fit one, and none of it is lost or done after its owner is gone.

#include "settle.h"

#include "zelcor/utils/paced_queue.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Zelcor::Utils::PacedQueue;

class TestPacedQueue : public QObject
{
    Q_OBJECT
private slots:
    void aBurstIsSpreadOverTurnsInTheOrderItCame()
    {
        // No time in a turn: one piece per turn.
        PacedQueue queue(0);
        QSignalSpy drained(&queue, &PacedQueue::drained);
        QList<int> done;
        for (int i = 0; i < 6; ++i)
            queue.post([&done, i] { done.append(i); });
        // The first piece needs no waiting; the rest wait for later turns.
        QCOMPARE(done, QList<int> { 0 });
        QCOMPARE(queue.pending(), 5);

        int turns = 0;
        while (queue.pending() > 0 && turns < 100) {
            const int before = done.size();
            QCoreApplication::processEvents();
            ++turns;
            QVERIFY(done.size() > before);
        }
        QVERIFY(turns > 1);
        QCOMPARE(done, (QList<int> { 0, 1, 2, 3, 4, 5 }));
        QCOMPARE(drained.count(), 1);
    }

    void aTurnWithTimeDoesTheWorkAtOnce()
    {
        PacedQueue queue(60000);
        QList<int> done;
        for (int i = 0; i < 50; ++i)
            queue.post([&done, i] { done.append(i); });
        QCOMPARE(done.size(), 50);
        QCOMPARE(queue.pending(), 0);
    }

    void workHeldBackElsewhereGoesAheadOfWhatWaits()
    {
        PacedQueue queue(0);
        QList<int> done;
        queue.post([&done] { done.append(0); });
        queue.post([&done] { done.append(3); });
        queue.post([&done] { done.append(4); });
        std::deque<PacedQueue::Work> held;
        held.push_back([&done] { done.append(1); });
        held.push_back([&done] { done.append(2); });
        queue.postAhead(std::move(held));
        QCOMPARE(queue.pending(), 4);
        QVERIFY(TestSupport::settle());
        QCOMPARE(done, (QList<int> { 0, 1, 2, 3, 4 }));
    }

    void nothingRunsOnceTheOwnerIsGone()
    {
        auto* owner = new QObject;
        QPointer<PacedQueue> queue(new PacedQueue(0, owner));
        QList<int> done;
        queue->post([&done] { done.append(0); });
        queue->post([&done, owner] {
            done.append(1);
            delete owner;
        });
        queue->post([&done] { done.append(2); });
        QVERIFY(TestSupport::settle());
        QVERIFY(!queue);
        QCOMPARE(done, (QList<int> { 0, 1 }));
    }
};

QTEST_MAIN(TestPacedQueue)
#include "tst_paced_queue.moc"
