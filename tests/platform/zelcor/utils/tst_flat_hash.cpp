// The one-table hash: entries found, replaced and removed as a node-based hash would, whatever the
// order and however their probes collide.

#include "zelcor/utils/flat_hash.h"

#include <QHash>
#include <QtTest>

#include <vector>

using Zelcor::Utils::FlatHash;

// The main test applies the same operations to FlatHash and to QHash and expects equal answers;
// the others cover pointer keys, interning and the empty text.
class TestFlatHash : public QObject
{
    Q_OBJECT
private slots:
    void keepsWhatANodeBasedHashKeeps_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("removeEvery");
        // Numbers divisible by 7 are always kept. Of 10 keys with every second one removed, 2, 4,
        // 6 and 8 go, while 0 stays although it is even.
        QTest::newRow("a few, every other removed") << 10 << 2;
        QTest::newRow("past several growths, every third removed") << 5000 << 3;
        // With 1 each number qualifies for removal except the multiples of 7, so 715 of the 5000
        // keys remain.
        QTest::newRow("past several growths, all but one in seven removed") << 5000 << 1;
    }
    void keepsWhatANodeBasedHashKeeps()
    {
        QFETCH(int, keys);
        QFETCH(int, removeEvery);
        FlatHash<QString, int> hash;
        QHash<QString, int> reference;
        // Multiplying modulo 100003 scatters the numbers without repeating one: 13 gives 102947 -
        // 100003 = 2944. The product stays within int for 5000 keys.
        const auto key = [](int i) { return QStringLiteral("user%1@test").arg(i * 7919 % 100003); };
        for (int i = 0; i < keys; ++i) {
            hash.insert(key(i), i);
            reference.insert(key(i), i);
        }
        // Replacing a value keeps one entry.
        hash.insert(key(0), -1);
        reference.insert(key(0), -1);
        // Removals in another order than the inserts, leaving runs of probes with holes in them.
        for (int i = keys - 1; i >= 0; --i) {
            if (i % 7 != 0 && i % removeEvery == 0) {
                // -2 stands for "not found"; the stored values start at -1, so the two cannot be
                // confused.
                QCOMPARE(hash.take(key(i), -2), reference.take(key(i)));
            }
        }
        QCOMPARE(hash.take(QStringLiteral("nobody"), -2), -2);
        QCOMPARE(hash.size(), reference.size());
        for (int i = 0; i < keys; ++i)
            QCOMPARE(hash.value(key(i), -2), reference.value(key(i), -2));
        hash.clear();
        QCOMPARE(hash.size(), 0);
        // Key 7 survived the removals above, so only clear() can have taken it away.
        QVERIFY(!hash.contains(key(7)));
    }

    void pointerKeys()
    {
        // The vector gets its full size at once and never grows, so the addresses used as keys
        // stay valid.
        std::vector<int> objects(1000);
        FlatHash<const int*, int> rows;
        for (int i = 0; i < int(objects.size()); ++i)
            rows.insert(&objects[size_t(i)], i);
        for (int i = 0; i < int(objects.size()); i += 2)
            rows.take(&objects[size_t(i)]);
        // A null key is not stored, which leaves the 500 odd entries.
        rows.insert(nullptr, 5);
        QCOMPARE(rows.size(), 500);
        for (int i = 0; i < int(objects.size()); ++i)
            QCOMPARE(rows.value(&objects[size_t(i)], -1), i % 2 ? i : -1);
    }

    void internKeepsARecurringTextOnce()
    {
        FlatHash<QString, bool> texts;
        const QString first = QStringLiteral("Sales");
        // The text is put together at run time so that it equals "Sales" but has a buffer of its
        // own. Comparing the data pointers then tells which of the two copies was returned.
        QString again = QStringLiteral("Sal");
        again += QLatin1Char('e') + QStringLiteral("s");
        QCOMPARE(texts.intern(first).constData(), first.constData());
        QCOMPARE(texts.intern(again).constData(), first.constData());
        QCOMPARE(texts.size(), 1);
    }

    void anEmptyTextIsNeverHeld()
    {
        FlatHash<QString, int> hash;
        hash.insert(QString(), 1);
        // A null string and an empty one are both ignored.
        hash.insert(QStringLiteral(""), 2);
        QCOMPARE(hash.size(), 0);
        QVERIFY(!hash.contains(QString()));
        QCOMPARE(hash.value(QString(), -1), -1);
        QVERIFY(hash.intern(QString()).isEmpty());
        QCOMPARE(hash.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFlatHash)
#include "tst_flat_hash.moc"
