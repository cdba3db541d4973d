// Search results taken in over several turns of the event loop: every one of them, in the order
// given, a later answer after the earlier one's rest, and nothing after the queue is cleared.

#include "settle.h"

#include "Utils/Search/result_batches.h"

#include <QThread>
#include <QtTest>

using Utils::Search::ResultBatches;
using Zelcor::Controllers::Search::ContactSearchResult;
using Zelcor::Controllers::Search::ContactSearchResultPtr;

namespace {

ResultBatches::ResultList results(const QString& prefix, int count)
{
    ResultBatches::ResultList list;
    for (int i = 0; i < count; ++i) {
        ContactSearchResultPtr::Fields fields;
        fields.jid = QStringLiteral("%1%2").arg(prefix).arg(i);
        list.append(ContactSearchResult::create(fields));
    }
    return list;
}

QStringList jids(const ResultBatches::ResultList& list)
{
    QStringList found;
    for (const ContactSearchResult& result : list)
        found.append(result->jid());
    return found;
}

} // namespace

class TestResultBatches : public QObject
{
    Q_OBJECT
private:
    QStringList m_Taken;
    // Each result takes a millisecond, so one turn's budget holds a few of them only.
    ResultBatches::Take slowTake()
    {
        return [this](const ContactSearchResult& result) {
            QThread::usleep(1000);
            m_Taken.append(result->jid());
        };
    }

private slots:
    void init() { m_Taken.clear(); }

    void answersAreTakenOverSeveralTurnsInOrder()
    {
        ResultBatches batches(slowTake());
        QSignalSpy drained(&batches, &ResultBatches::drained);
        const ResultBatches::ResultList first = results(QStringLiteral("a"), 30);
        const ResultBatches::ResultList second = results(QStringLiteral("b"), 20);
        batches.add(first);
        // Some at once, not all in one turn.
        QVERIFY(!m_Taken.isEmpty());
        QVERIFY(m_Taken.size() < first.size());
        QVERIFY(!batches.isEmpty());
        // A later answer queues behind what is still waiting.
        batches.add(second);
        QTRY_COMPARE(drained.size(), 1);
        QCOMPARE(m_Taken, jids(first) + jids(second));
        QVERIFY(batches.isEmpty());

        // A small answer is taken whole at once.
        m_Taken.clear();
        ResultBatches quick([this](const ContactSearchResult& result) { m_Taken.append(result->jid()); });
        quick.add(results(QStringLiteral("c"), 3));
        QCOMPARE(m_Taken, jids(results(QStringLiteral("c"), 3)));
    }

    // Chunks that come while earlier ones still wait, with the queue taken from to varying depths
    // between them: every result once, in the order given.
    void chunksComingWhileOthersWaitKeepTheirOrder()
    {
        ResultBatches batches(slowTake());
        QSignalSpy drained(&batches, &ResultBatches::drained);
        QStringList given;
        for (int chunk = 0; chunk < 12; ++chunk) {
            const ResultBatches::ResultList list = results(QStringLiteral("c%1-").arg(chunk), 8);
            given += jids(list);
            batches.add(list);
            for (int turn = 0; turn < chunk % 4; ++turn)
                QCoreApplication::processEvents();
        }
        QTRY_COMPARE(drained.size(), 1);
        QCOMPARE(m_Taken, given);
    }

    void clearedResultsAreNeverTaken()
    {
        ResultBatches batches(slowTake());
        QSignalSpy drained(&batches, &ResultBatches::drained);
        batches.add(results(QStringLiteral("old"), 40));
        const int takenBefore = m_Taken.size();
        QVERIFY(takenBefore < 40);
        batches.clear();
        QVERIFY(TestSupport::settle());
        QCOMPARE(m_Taken.size(), takenBefore);
        QCOMPARE(drained.size(), 0);

        // The next answer starts from its own first result.
        m_Taken.clear();
        batches.add(results(QStringLiteral("new"), 10));
        QTRY_COMPARE(drained.size(), 1);
        QCOMPARE(m_Taken, jids(results(QStringLiteral("new"), 10)));
    }

    // Taking a result may clear the queue (a listener starts a new search): the rest is dropped.
    void aTakeThatClearsStopsTheBatch()
    {
        ResultBatches* queue = nullptr;
        ResultBatches batches([this, &queue](const ContactSearchResult& result) {
            m_Taken.append(result->jid());
            if (m_Taken.size() == 2)
                queue->clear();
        });
        queue = &batches;
        batches.add(results(QStringLiteral("a"), 10));
        QVERIFY(TestSupport::settle());
        QCOMPARE(m_Taken, (QStringList { QStringLiteral("a0"), QStringLiteral("a1") }));
        QVERIFY(batches.isEmpty());
    }
};

QTEST_MAIN(TestResultBatches)
#include "tst_result_batches.moc"
