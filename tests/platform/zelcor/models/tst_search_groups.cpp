// Search results as groups of one tree: groups shown, hidden and shown again in their place,
// changes of a group's model forwarded row by row, and the search filter over a contact list.

#include "zelcor/contacts/group_impl.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

using Zelcor::Models::SearchFilter;
using Zelcor::Models::SearchGroups;
using Group = Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup>;

namespace {

// The parent owns the list and the list owns its items. Callers pass an object declared before the
// tree, so the lists outlive the tree unless a test deletes one itself.
QStandardItemModel* listOf(const QStringList& names, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const QString& name : names)
        model->appendRow(new QStandardItem(name));
    return model;
}

// Reads the second level of the tree, the results under one group. The row has to be that of a
// shown group: an invalid index stands for the root, and the loop would then list the groups.
QStringList childNames(const QAbstractItemModel& model, int groupRow)
{
    QStringList names;
    const QModelIndex group = model.index(groupRow, 0);
    for (int row = 0; row < model.rowCount(group); ++row)
        names.append(model.index(row, 0, group).data().toString());
    return names;
}

} // namespace

// Most tests stack plain item models under the tree, change either end and compare the child names
// with what the source holds. A model tester is attached before the first change, so a signal that
// does not match the structure fails the test at once. Locals are destroyed in reverse, so the
// order of the declarations decides whether a model or the tree goes first.
class TestSearchGroups : public QObject
{
    Q_OBJECT
private slots:
    void groupsComeBackInTheirPlace()
    {
        QObject owner;
        SearchGroups groups(nullptr);
        QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The returned handle is what hides and shows the group later; the groups take rows in the
        // order they were added.
        const Group contacts = groups.addSearchModel(listOf({ "Ann", "Bob" }, &owner));
        const Group directory = groups.addSearchModel(listOf({ "Cy" }, &owner));
        QVERIFY(contacts && directory);
        // Without a model no group is made and the handle is null.
        QVERIFY(!groups.addSearchModel(nullptr));
        QCOMPARE(groups.rowCount(), 2);
        QCOMPARE(groups.index(0, 0).data(SearchGroups::GroupRole).value<QObject*>(), contacts.data());
        // A list tells group rows from result rows by their item type, as in the contact list.
        QCOMPARE(groups.index(0, 0).data(Zelcor::Models::Roles::ItemType).toInt(), Zelcor::Models::ItemTypes::Group);
        QCOMPARE(childNames(groups, 0), (QStringList { "Ann", "Bob" }));
        QCOMPARE(childNames(groups, 1), QStringList { "Cy" });

        // The result tells whether something changed: hiding a group that is already hidden gives
        // false, as does showing one that is already shown.
        QVERIFY(groups.removeGroup(contacts));
        QVERIFY(!groups.removeGroup(contacts));
        QVERIFY(!groups.hasGroup(contacts));
        QCOMPARE(childNames(groups, 0), QStringList { "Cy" });
        QVERIFY(groups.addGroup(contacts));
        QVERIFY(!groups.addGroup(contacts));
        QVERIFY(groups.hasGroup(contacts));
        // The group is back in row 0, ahead of the directory that stayed visible, and not appended
        // at the end.
        QCOMPARE(childNames(groups, 0), (QStringList { "Ann", "Bob" }));

        Zelcor::Contacts::IGroup foreign(7, QStringLiteral("Friends"));
        // A group the tree did not make, here one without a model, is refused, and the refusal
        // leaves no trace in the tree.
        QVERIFY(!groups.addGroup(Group(&foreign)));
        QVERIFY(!groups.hasGroup(Group(&foreign)));
    }

    // A group made elsewhere with a model and no owner is taken over; it shows last and goes with
    // the tree. One with an owner or without a model is refused.
    void groupMadeElsewhereIsTakenOver()
    {
        QObject owner;
        // The guarded pointer becomes null when the group is deleted, which is how the end of the
        // test sees that the tree took it along.
        QPointer<Zelcor::Contacts::GroupImpl> chats = new Zelcor::Contacts::GroupImpl(16777207, nullptr);
        {
            SearchGroups groups(nullptr);
            QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
            groups.addSearchModel(listOf({ "Ann" }, &owner));
            QVERIFY(!groups.addGroup(Group(chats.data()))); // no model yet
            chats->setModel(listOf({ "Ann, Bob" }, &owner));
            QVERIFY(groups.addGroup(Group(chats.data())));
            QCOMPARE(groups.rowCount(), 2);
            QCOMPARE(childNames(groups, 1), QStringList { "Ann, Bob" });
            // Hiding a group that was taken over does not delete it: the guarded pointer still
            // yields the group to show again.
            QVERIFY(groups.removeGroup(Group(chats.data())));
            QVERIFY(groups.addGroup(Group(chats.data())));

            // This group has a model, so its owner is the one reason left to refuse it: two owners
            // would both delete it.
            Zelcor::Contacts::GroupImpl owned(1, nullptr, &owner);
            owned.setModel(listOf({ "Cy" }, &owner));
            QVERIFY(!groups.addGroup(Group(&owned)));
        }
        QVERIFY(!chats);
    }

    void changesOfAGroupsModelArriveRowByRow()
    {
        QObject owner;
        SearchGroups groups(nullptr);
        QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStandardItemModel* contacts = listOf({ "Ann" }, &owner);
        QStandardItemModel* directory = listOf({ "Cy", "Dee" }, &owner);
        groups.addSearchModel(contacts);
        const Group directoryGroup = groups.addSearchModel(directory);
        // The spies are attached after the groups were added, so the counts start at zero with the
        // first change of a source.
        QSignalSpy inserted(&groups, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&groups, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&groups, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&groups, &QAbstractItemModel::modelReset);

        directory->insertRow(1, new QStandardItem(QStringLiteral("Cat")));
        QCOMPARE(inserted.count(), 1);
        // The row number is passed on unchanged, while the parent becomes the group: row 1 of the
        // directory is row 1 below the second group.
        QCOMPARE(inserted.first().at(0).toModelIndex(), groups.index(1, 0));
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        directory->item(0)->setText(QStringLiteral("Cyd"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), groups.index(0, 0, groups.index(1, 0)));
        contacts->removeRow(0);
        QCOMPARE(removed.count(), 1);
        // A group whose results are all gone stays as an empty row, so the directory keeps row 1.
        QCOMPARE(childNames(groups, 0), QStringList());
        QCOMPARE(childNames(groups, 1), (QStringList { "Cyd", "Cat", "Dee" }));

        // A hidden group's changes are not shown; its rows are there when it comes back.
        groups.removeGroup(directoryGroup);
        // The insertion counted earlier is dropped, so that the next check sees only what arrives
        // while the group is hidden.
        inserted.clear();
        directory->appendRow(new QStandardItem(QStringLiteral("Eve")));
        QCOMPARE(inserted.count(), 0);
        groups.addGroup(directoryGroup);
        QCOMPARE(childNames(groups, 1), (QStringList { "Cyd", "Cat", "Dee", "Eve" }));
        // Hiding and showing the group went through row signals as well; a reset would have cost
        // the views above their selection and expanded rows.
        QCOMPARE(reset.count(), 0);

        // A model that goes away takes its group along.
        delete directory;
        // The deletion is noticed within the call. What remains is the group of contacts, although
        // it is empty.
        QCOMPARE(groups.rowCount(), 1);
        QVERIFY(!groups.hasGroup(directoryGroup));
    }

    void sortedAndFilteredModelsKeepTheTreeConsistent()
    {
        QObject owner;
        SearchGroups groups(nullptr);
        QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStandardItemModel* contacts = listOf({ "bob", "Ann", "alice", "Cy" }, &owner);
        // Declared after the tree, the filter is destroyed before it, so this test also ends with
        // a model leaving a living tree.
        SearchFilter filter(contacts, true);
        groups.addSearchModel(&filter);
        // A persistent index is kept up to date by the model, so it shows whether the tree moves
        // its indexes along with the rows.
        const QPersistentModelIndex bob = groups.index(0, 0, groups.index(0, 0));
        QCOMPARE(bob.data().toString(), QStringLiteral("bob"));

        filter.sort(0);
        // Sorting is case-sensitive by default, with capitals before small letters, although this
        // filter matches without regard to case.
        QCOMPARE(childNames(groups, 0), (QStringList { "Ann", "Cy", "alice", "bob" }));
        // The sort moved the row from 0 to 3 and the index followed it.
        QCOMPARE(bob.row(), 3);
        filter.setFilterRegExp(QStringLiteral("^a"));
        QCOMPARE(childNames(groups, 0), (QStringList { "Ann", "alice" }));
        // A row that is filtered out takes its persistent indexes with it; one left valid would
        // point at another result.
        QVERIFY(!bob.isValid());
        filter.setFilterRegExp(QString());
        QCOMPARE(groups.rowCount(groups.index(0, 0)), 4);
    }

    void searchFilterMatchesAsAsked_data()
    {
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("case-insensitive") << true << QStringList { "Ann", "anna" };
        QTest::newRow("case-sensitive") << false << QStringList { "anna" };
    }
    void searchFilterMatchesAsAsked()
    {
        QFETCH(bool, caseInsensitive);
        QFETCH(QStringList, expected);
        QObject owner;
        SearchFilter filter(listOf({ "Ann", "Bob", "anna" }, &owner), caseInsensitive);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The anchor ties the match to the start of the name. The filter is never sorted, so the
        // matches come in the order of the source.
        filter.setFilterRegExp(QStringLiteral("^an"));
        QStringList names;
        for (int row = 0; row < filter.rowCount(); ++row)
            names.append(filter.index(row, 0).data().toString());
        QCOMPARE(names, expected);
    }

    // A text over a large list comes as one layout change: no run of rows is removed or inserted
    // (each would cost every proxy above its whole mapping), and the tree and a sorted proxy above
    // it show what the text finds, also for a text that widens the search again.
    void filterTextOverALargeListChangesItAtOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("small list, row by row") << 50 << false;
        // One row above the constant, so this case moves with it. The 50 rows of the other case
        // have to stay below it.
        QTest::newRow("large list, at once") << SearchFilter::LargeSource + 1 << true;
    }
    void filterTextOverALargeListChangesItAtOnce()
    {
        QFETCH(int, rows);
        QFETCH(bool, atOnce);
        QObject owner;
        QStringList names;
        // Every third name is Zeno: of 50 rows, 17 are Zeno and 33 Petra. The row number makes
        // each name different.
        for (int row = 0; row < rows; ++row)
            names.append(QStringLiteral("%1 %2").arg(row % 3 == 0 ? "Zeno" : "Petra").arg(row));
        SearchFilter filter(listOf(names, &owner), true);
        SearchGroups groups(nullptr);
        QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        groups.addSearchModel(&filter);
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&groups);
        // Descending order puts Zeno before Petra, the reverse of what the names would give, so
        // this proxy needs a mapping of its own that has to survive each change below.
        sorted.sort(0, Qt::DescendingOrder);
        QAbstractItemModelTester sortedTester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex group = sorted.index(0, 0);
        QCOMPARE(sorted.rowCount(group), rows);

        // The spies watch the filter itself, since the way it reports a change decides what the
        // proxies above it have to rebuild.
        QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&filter, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&filter, &QAbstractItemModel::layoutChanged);
        // The texts narrow the list, narrow it further and widen it again. Of 50 rows, "zeno 1"
        // leaves 12, 15 and 18, while "E" occurs in both names and brings back all of them.
        for (const QString& text : { QStringLiteral("zeno"), QStringLiteral("zeno 1"), QStringLiteral("E") }) {
            filter.setFilterText(text);
            QCOMPARE(filter.filterText(), text);
            // The expected number is counted from the names directly, independent of the filter.
            int expected = 0;
            for (const QString& name : qAsConst(names))
                expected += name.contains(text, Qt::CaseInsensitive) ? 1 : 0;
            QCOMPARE(sorted.rowCount(sorted.index(0, 0)), expected);
            // The count alone could be right over a stale mapping, so the text of the first row is
            // checked too. Each text has at least one match, so that row exists.
            QVERIFY(sorted.index(0, 0, sorted.index(0, 0)).data().toString().contains(text, Qt::CaseInsensitive));
        }
        QCOMPARE(sorted.rowCount(sorted.index(0, 0)), rows);
        // Checked in both directions: the large list reports no removed or inserted rows, and the
        // small one has to report some.
        QCOMPARE(removed.isEmpty() && inserted.isEmpty(), atOnce);
        // On the large list there is one layout change for each of the three texts.
        QCOMPARE(layouts.count() == 3, atOnce);
        // The same text again changes nothing.
        layouts.clear();
        filter.setFilterText(QStringLiteral("E"));
        QVERIFY(layouts.isEmpty());
    }
};

QTEST_MAIN(TestSearchGroups)
#include "tst_search_groups.moc"
