// The menu model the window base publishes to QML, the native adapter and the shortcut table.

#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "log_file.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

// The class has no fields and the menu slots each build their own model, so a slot can run alone
// or in any order. Where a QAbstractItemModelTester is attached, it checks the model's signals and
// indexes at each change and fails the running test on an inconsistency.
class TestMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowChanges()
    {
        MenuModel model(nullptr, -1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.isEmpty(true));
        QVERIFY(model.isEmpty(false));
        // Attached before the first row is added, so that the four additions below give exactly
        // four signals.
        QSignalSpy count(&model, &MenuModel::countChanged);

        MenuItem* first = model.addMenuItem(model.createMenuItem(QStringLiteral("first")));
        model.addSeparator();
        // Row 0 pushes the earlier rows down, and 99 lies past the end and appends. The order
        // becomes inserted, first, separator, appended.
        MenuItem* inserted = model.addMenuItem(model.createMenuItem(QStringLiteral("inserted")), 0);
        model.addMenuItem(model.createMenuItem(QStringLiteral("appended")), 99);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.getItemAt(0), inserted);
        QCOMPARE(model.getItemAt(1), first);
        QCOMPARE(model.getItemAt(2)->itemType(), int(Utils::Menu::ItemType::ESeparator));
        QCOMPARE(model.getItemAt(3)->text(), QStringLiteral("appended"));
        // With four rows the last valid index is 3; one past it gives null.
        QVERIFY(!model.getItemAt(4));
        QCOMPARE(model.data(model.index(1), MenuModel::MenuItemRole).value<MenuItem*>(), first);
        QCOMPARE(model.roleNames().value(MenuModel::MenuItemRole), QByteArray("menuItem"));
        QCOMPARE(count.count(), 4);

        // QPointer turns null when the item is destroyed. The check below polls while events run,
        // so a deletion deferred to the event loop passes too.
        QPointer<MenuItem> removed = inserted;
        model.removeMenuItem(0);
        QTRY_VERIFY(!removed); // the model's own item goes with its row
        model.removeMenuItem(7); // refused
        QCOMPARE(model.rowCount(), 3);

        // An item destroyed elsewhere leaves its row.
        delete model.getItemAt(2);
        // Row 2 was the appended item, so first and the separator are left.
        QCOMPARE(model.rowCount(), 2);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // The flag decides whether a separator counts as content: it does with true and does not with
    // false.
    void separatorsAloneAreEmptyButNotStrictly()
    {
        MenuModel model(nullptr, -1);
        model.addSeparator();
        QVERIFY(model.isEmpty(false));
        QVERIFY(!model.isEmpty(true));
    }

    void modelMirrorsAWidgetMenu()
    {
        QMenu menu;
        QAction* call = menu.addAction(QStringLiteral("Call"));
        call->setCheckable(true);
        menu.addSeparator();
        QMenu* more = menu.addMenu(QStringLiteral("More"));
        QAction* chat = more->addAction(QStringLiteral("Chat"));
        // Disabled on purpose: the state has to show in the mirrored item, and trigger() on that
        // item is still expected to get through below.
        chat->setEnabled(false);
        QSignalSpy chatTriggered(chat, &QAction::triggered);

        // No parent is given, so the test owns the model. It is declared after the menu and
        // therefore destroyed before it.
        std::unique_ptr<MenuModel> model(MenuModel::createModelFromQMenu(&menu, nullptr));
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(model->getItemAt(0)->isCheckable());
        MenuItem* moreItem = model->getItemAt(2);
        QCOMPARE(moreItem->itemType(), int(Utils::Menu::ItemType::EMenu));
        // Rows of a submenu count from 0 in its own model, not in the root's.
        MenuItem* chatItem = moreItem->menuModel()->getItemAt(0);
        QVERIFY(!chatItem->isEnabled());

        // An entry two levels down reaches the root model and the widget action.
        QSignalSpy rootTriggered(model.get(), &MenuModel::triggered);
        chatItem->trigger();
        QCOMPARE(rootTriggered.count(), 1);
        QCOMPARE(rootTriggered.at(0).at(0).value<MenuItem*>(), chatItem);
        QCOMPARE(chatTriggered.count(), 1);
        QVERIFY(!MenuModel::createModelFromQMenu(nullptr, nullptr));
    }

    void adapterBuildsANativeMenu()
    {
        MenuModel model(nullptr, -1);
        MenuItem* call = model.addMenuItem(model.createMenuItem(QStringLiteral("Call")));
        model.addSeparator();
        QSignalSpy triggered(call, &MenuItem::triggered);
        QMenu menu;
        // The model is filled beforehand, so this covers the entries the constructor builds and
        // not rows added later.
        new Utils::Menu::MenuAdapter(&model, &menu, -1);
        QCOMPARE(menu.actions().size(), 2);
        QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("Call"));
        QVERIFY(menu.actions().at(1)->isSeparator());
        // Here the native action is triggered and the model's item must signal, the reverse of the
        // mirrored menu above.
        menu.actions().at(0)->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    void shortcutTable_data()
    {
        // A plain int, so that rows can pass numbers that are no enumerator.
        QTest::addColumn<int>("value");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("logged");
        QTest::newRow("close window") << 11 << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
        QTest::newRow("sign out") << 19 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << false;
        QTest::newRow("help") << 21 << QKeySequence(QKeySequence::HelpContents) << false;
        QTest::newRow("quit") << 22 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q) << false;
        QTest::newRow("mute") << 46 << QKeySequence(Qt::CTRL | Qt::Key_Space) << false;
        // An existing shortcut may have no keys. It returns the same empty sequence as an unknown
        // number, and only the missing log record tells them apart.
        QTest::newRow("no keys") << 43 << QKeySequence() << false;
        // The highest number the table accepts; 87 is already refused.
        QTest::newRow("edit access code") << 86 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12) << false;
        // Numbers that name no shortcut, also beyond what the enumeration can hold.
        QTest::newRow("beyond the table") << 87 << QKeySequence() << true;
        // 86 fits in seven bits, which reach 127, so 128 is the first number beyond them.
        QTest::newRow("beyond the enum's bits") << 128 << QKeySequence() << true;
        QTest::newRow("negative") << -1 << QKeySequence() << true;
        QTest::newRow("INT_MIN") << INT_MIN << QKeySequence() << true;
        QTest::newRow("INT_MAX") << INT_MAX << QKeySequence() << true;
    }

    void shortcutTable()
    {
        QFETCH(int, value);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, logged);
        // Made before the lookup and anew for each row, since the count below must cover this
        // lookup alone.
        TestSupport::LogFile log;
        QCOMPARE(Utils::KeyboardShortcuts::getShortcut(value), keys);
        const QStringList records = log.records(QStringLiteral("AppLogger"));
        QCOMPARE(records.size(), logged ? 1 : 0);
        if (logged)
            QVERIFY(records.first().contains(QStringLiteral("Trying to get shortcut for nonexistent key")));
    }
};

// QMenu is a widget and needs a QApplication, which QTEST_MAIN creates when the widgets module is
// in use.
QTEST_MAIN(TestMenuModel)
#include "tst_menu_model.moc"
