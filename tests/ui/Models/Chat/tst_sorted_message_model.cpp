// The chat's time-ordered view against a plain list it follows: after every insertion, removal,
// change of time and reset, its rows are the list sorted by time (history links first), each
// way of the mapping agrees with the other, and rows the views hold stay on their items.

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>

using Models::Chat::MessageModel;
using Models::Chat::SortedMessageModel;

namespace {

const QDateTime kStart(QDate(2026, 3, 9), QTime(9, 0), Qt::UTC);

QStandardItem* message(int minute)
{
    auto* item = new QStandardItem(QString::number(minute));
    item->setData(int(MessageModel::TypeChatMessage), MessageModel::ItemTypeRole);
    item->setData(kStart.addSecs(60 * minute), MessageModel::SortTimeRole);
    return item;
}

QStandardItem* historyLinks()
{
    auto* item = new QStandardItem(QStringLiteral("links"));
    item->setData(int(MessageModel::TypeHistorySelection), MessageModel::ItemTypeRole);
    return item;
}

QStringList shown(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// What the view must show: the links, then the messages by time (all times differ).
QStringList expected(const QStandardItemModel& source)
{
    QStringList links;
    QVector<int> minutes;
    for (int row = 0; row < source.rowCount(); ++row) {
        const QString text = source.item(row)->text();
        if (text == QLatin1String("links"))
            links << text;
        else
            minutes << text.toInt();
    }
    std::sort(minutes.begin(), minutes.end());
    for (const int minute : qAsConst(minutes))
        links << QString::number(minute);
    return links;
}

bool mappingAgrees(const SortedMessageModel& sorted, const QStandardItemModel& source)
{
    for (int row = 0; row < sorted.rowCount(); ++row)
        if (sorted.mapFromSource(sorted.mapToSource(sorted.index(row, 0))).row() != row)
            return false;
    for (int row = 0; row < source.rowCount(); ++row)
        if (sorted.mapToSource(sorted.mapFromSource(source.index(row, 0))).row() != row)
            return false;
    return true;
}

} // namespace

class TestSortedMessageModel : public QObject
{
    Q_OBJECT

private slots:
    void followsEachKindOfChange()
    {
        QStandardItemModel source;
        SortedMessageModel sorted;
        QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        sorted.setSourceModel(&source);
        auto check = [&](const QStringList& rows) {
            QCOMPARE(shown(sorted), rows);
            QCOMPARE(shown(sorted), expected(source));
            QVERIFY(mappingAgrees(sorted, source));
        };

        source.appendRow(historyLinks());
        for (const int minute : { 10, 20, 30 })
            source.insertRow(source.rowCount() - 1, message(minute));
        check({ "links", "10", "20", "30" });

        // A batch of older and newer rows at the front of the list, in no order: one insertion
        // per place they land at.
        QSignalSpy inserted(&sorted, &QAbstractItemModel::rowsInserted);
        source.invisibleRootItem()->insertRows(0, { message(35), message(5), message(15), message(25) });
        check({ "links", "5", "10", "15", "20", "25", "30", "35" });
        QList<QPair<int, int>> ranges;
        for (const QList<QVariant>& arguments : qAsConst(inserted))
            ranges << qMakePair(arguments.at(1).toInt(), arguments.at(2).toInt());
        // Made from the last place back: 35 at the end, 25 before 30, 15 before 20, 5 first.
        QCOMPARE(ranges, (QList<QPair<int, int>> { { 4, 4 }, { 3, 3 }, { 2, 2 }, { 1, 1 } }));

        // A row the view holds stays on its item when another's time moves it.
        const QPersistentModelIndex twenty = sorted.index(4, 0);
        QCOMPARE(twenty.data().toString(), QStringLiteral("20"));
        source.item(4)->setData(kStart.addSecs(60 * 40), MessageModel::SortTimeRole); // "10" to the end
        source.item(4)->setText(QStringLiteral("40"));
        check({ "links", "5", "15", "20", "25", "30", "35", "40" });
        QCOMPARE(twenty.data().toString(), QStringLiteral("20"));
        QCOMPARE(twenty.row(), 3);

        // Rows of the list that lie apart in the view are removed run by run.
        source.removeRows(1, 3); // 5, 15, 25
        check({ "links", "20", "30", "35", "40" });
        QCOMPARE(twenty.row(), 1);

        sorted.sort(0, Qt::DescendingOrder);
        QCOMPARE(shown(sorted), (QStringList { "links", "40", "35", "30", "20" }));
        QCOMPARE(twenty.row(), 4);
        QVERIFY(mappingAgrees(sorted, source));
        sorted.sort(0, Qt::AscendingOrder);

        source.clear();
        check({});
        sorted.setSourceModel(nullptr);
        QCOMPARE(sorted.rowCount(), 0);
    }

    // Items of one moment keep the order they came in.
    void equalTimesKeepTheirArrival()
    {
        QStandardItemModel source;
        SortedMessageModel sorted;
        sorted.setSourceModel(&source);
        for (const char* text : { "first", "second", "third" }) {
            QStandardItem* item = message(7);
            item->setText(QString::fromLatin1(text));
            source.insertRow(0, item);
        }
        QCOMPARE(shown(sorted), (QStringList { "first", "second", "third" }));
    }

    // Many mixed changes, each checked against the plain sort.
    void randomChangesKeepTheOrder()
    {
        QRandomGenerator random(6401);
        QStandardItemModel source;
        SortedMessageModel sorted;
        QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        sorted.setSourceModel(&source);
        source.appendRow(historyLinks());
        int nextMinute = 0;
        for (int step = 0; step < 300; ++step) {
            const int rows = source.rowCount();
            switch (random.bounded(4)) {
            case 0:
            case 1: { // a few rows at once anywhere, at fresh times
                QList<QStandardItem*> items;
                for (int count = 1 + random.bounded(4); count > 0; --count)
                    items << message(random.bounded(100) * 1000 + nextMinute++);
                source.invisibleRootItem()->insertRows(random.bounded(rows + 1), items);
                break;
            }
            case 2: // a few rows removed
                if (rows > 1) {
                    const int at = random.bounded(rows);
                    source.removeRows(at, std::min(rows - at, 1 + random.bounded(3)));
                }
                break;
            default: // a new time
                if (rows > 1) {
                    QStandardItem* item = source.item(random.bounded(rows));
                    if (item->text() == QLatin1String("links"))
                        break;
                    const int minute = random.bounded(100) * 1000 + nextMinute++;
                    item->setData(kStart.addSecs(60 * minute), MessageModel::SortTimeRole);
                    item->setText(QString::number(minute));
                }
            }
            QCOMPARE(shown(sorted), expected(source));
            QVERIFY(mappingAgrees(sorted, source));
        }
    }
};

QTEST_GUILESS_MAIN(TestSortedMessageModel)
#include "tst_sorted_message_model.moc"
