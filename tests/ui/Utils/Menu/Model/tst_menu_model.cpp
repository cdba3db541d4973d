// The menu model the window base publishes to QML, the native adapter and the shortcut table.

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_adapter.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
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

// Rows, counts and triggers change within the call that causes them and are compared directly.
// Separator visibility and the deletion of removed items come later, through the event loop, so
// they are polled with the QTRY macros or forced by sending the deferred deletions; a plain
// comparison there would read the old state.
class TestMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowChanges()
    {
        MenuModel model(nullptr, -1);
        // Listens to the model's signals and fails the test when an announced change does not
        // match the rows. It has to exist before the changes it should watch.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A model without rows is empty under either value of the flag;
        // separatorsAloneAreEmptyButNotStrictly shows where the two differ.
        QVERIFY(model.isEmpty(true));
        QVERIFY(model.isEmpty(false));
        // Each of the four additions below must signal once, the separator included.
        QSignalSpy count(&model, &MenuModel::countChanged);

        MenuItem* first = model.addMenuItem(model.createMenuItem(QStringLiteral("first")));
        model.addSeparator();
        MenuItem* inserted = model.addMenuItem(model.createMenuItem(QStringLiteral("inserted")), 0);
        // An index past the end appends instead of being refused: there are three rows at this
        // point, and 99 becomes row 3.
        model.addMenuItem(model.createMenuItem(QStringLiteral("appended")), 99);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.getItemAt(0), inserted);
        QCOMPARE(model.getItemAt(1), first);
        QCOMPARE(model.getItemAt(2)->getItemType(), int(Utils::Menu::ItemType::ESeparator));
        QCOMPARE(model.getItemAt(3)->getText(), QStringLiteral("appended"));
        // With rows 0 to 3, index 4 is the first outside and gives null.
        QVERIFY(!model.getItemAt(4));
        QCOMPARE(model.data(model.index(1), MenuModel::MenuItemRole).value<MenuItem*>(), first);
        QCOMPARE(model.roleNames().value(MenuModel::MenuItemRole), QByteArray("menuItem"));
        QCOMPARE(count.count(), 4);

        QPointer<MenuItem> removed = inserted;
        model.removeMenuItem(0);
        QTRY_VERIFY(!removed); // the model's own item goes with its row
        model.removeMenuItem(7); // refused
        QCOMPARE(model.rowCount(), 3);

        // An item destroyed elsewhere leaves its row.
        delete model.getItemAt(2);
        // The row is gone as soon as delete returns, so the model keeps no pointer to the
        // destroyed item.
        QCOMPARE(model.rowCount(), 2);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void separatorsAloneAreEmptyButNotStrictly()
    {
        MenuModel model(nullptr, -1);
        // The model's own voter says whether there is anything to choose or to show. With no rows
        // it holds false for both.
        QVERIFY(!model.getVoter()->isEnabled());
        QVERIFY(!model.getVoter()->isVisible());
        model.addSeparator();
        model.addLabel(QStringLiteral("Heading"));
        // With false the question is whether there is a real entry, and separators and headings do
        // not count; with true any row does. These two rows are therefore empty in the first sense
        // only.
        QVERIFY(model.isEmpty(false));
        QVERIFY(!model.isEmpty(true));
        QVERIFY(!model.getVoter()->isEnabled());
        QVERIFY(!model.getVoter()->isVisible());
        QCOMPARE(model.getItemAt(1)->getItemType(), int(Utils::Menu::ItemType::ELabel));
        // A heading cannot be chosen, so it is disabled from the start.
        QVERIFY(!model.getItemAt(1)->isEnabled());
        // The heading in row 1 is found under the layout type EText although its own item type is
        // ELabel; -1 stands for no match.
        QCOMPARE(model.indexOfLayoutItemType(Utils::MenuBar::ItemType::EText, 0), 1);
        QCOMPARE(model.indexOfLayoutItemType(Utils::MenuBar::ItemType::EText, 2), -1);
    }

    // Rows by text: "-" a separator, a lower-case name a hidden entry. The expected visibility of
    // each separator, in row order, 5 ms after the last change.
    void separatorsShowBetweenVisibleEntries_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<bool>>("shown");
        // Of two neighbouring separators the first stays, so that one line is drawn and not two.
        QTest::newRow("doubled") << QStringList { "A", "-", "-", "B" } << QList<bool> { true, false };
        // A separator needs a visible entry on both sides; each of these lacks one.
        QTest::newRow("leading and trailing") << QStringList { "-", "A", "-" } << QList<bool> { false, false };
        // The hidden b counts as absent, which makes the separator a trailing one.
        QTest::newRow("before a hidden entry") << QStringList { "A", "-", "b" } << QList<bool> { false };
        // The hidden c does not keep the separators apart: they count as neighbours, and as in the
        // doubled case only the first shows.
        QTest::newRow("doubled around a hidden entry")
            << QStringList { "A", "-", "c", "-", "B" } << QList<bool> { true, false };
    }
    void separatorsShowBetweenVisibleEntries()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<bool>, shown);
        MenuModel model(nullptr, -1);
        QList<MenuItem*> separators;
        for (const QString& row : rows) {
            if (row == QLatin1String("-")) {
                separators << model.addSeparator();
                continue;
            }
            MenuItem* item = model.addMenuItem(model.createMenuItem(row));
            // Hidden only after its row was added, so the model has to react to the change and
            // cannot settle the separators once at insertion.
            if (row.at(0).isLower())
                item->getCreateVoter(&model)->setVisible(false);
        }
        // Polled, because the separators are settled after a short delay and not within the call
        // that changed a row.
        for (int i = 0; i < shown.size(); ++i)
            QTRY_COMPARE(separators.at(i)->isVisible(), shown.at(i));
    }

    void hiddenEntryShowingAgainBringsItsSeparatorBack()
    {
        MenuModel model(nullptr, -1);
        model.addMenuItem(model.createMenuItem(QStringLiteral("A")));
        MenuItem* separator = model.addSeparator();
        MenuItem* b = model.addMenuItem(model.createMenuItem(QStringLiteral("B")));
        Utils::AggregationVoter* voter = b->getCreateVoter(&model);
        voter->setVisible(false);
        // Waiting for the hidden state first matters: without it the last check could pass on the
        // separator's initial visibility, before the model had reacted at all.
        QTRY_VERIFY(!separator->isVisible());
        voter->setVisible(true);
        // Hiding must not take the separator out of the model; the same item has to show again
        // once B follows it.
        QTRY_VERIFY(separator->isVisible());
    }

    // The sub-menu's contents decide its entry's state as the entry's appearance says.
    void subMenuVotesOnItsEntry_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::addColumn<bool>("enabledWhenDisabled");
        QTest::addColumn<bool>("visibleWhenHidden");
        // The two flags are the entry's expected states once both sub-entries are disabled, and
        // then hidden as well. EUntouched ignores the sub-menu, EEnabled passes on its enabled
        // state alone, and EVisible passes on both.
        QTest::newRow("untouched") << int(Utils::Menu::Appearance::EUntouched) << true << true;
        QTest::newRow("enabled") << int(Utils::Menu::Appearance::EEnabled) << false << true;
        QTest::newRow("visible") << int(Utils::Menu::Appearance::EVisible) << false << false;
    }
    void subMenuVotesOnItsEntry()
    {
        QFETCH(int, appearance);
        QFETCH(bool, enabledWhenDisabled);
        QFETCH(bool, visibleWhenHidden);
        MenuModel model(nullptr, -1);
        MenuItem* entry = model.createMenuItem(QStringLiteral("More"));
        entry->setAppearance(Utils::Menu::Appearance::Value(appearance));
        MenuModel* sub = entry->getCreateMenuModel();
        MenuItem* a = sub->addMenuItem(sub->createMenuItem(QStringLiteral("A")));
        MenuItem* b = sub->addMenuItem(sub->createMenuItem(QStringLiteral("B")));
        model.addMenuItem(entry);
        // With two usable sub-entries there is nothing to hold the entry back, whatever its
        // appearance.
        QVERIFY(entry->isEnabled());
        QVERIFY(entry->isVisible());

        a->getCreateVoter(&model)->setEnabled(false);
        // One usable sub-entry is enough: A is disabled, but B still gives a reason to open the
        // sub-menu.
        QVERIFY(entry->isEnabled());
        b->getCreateVoter(&model)->setEnabled(false);
        QCOMPARE(entry->isEnabled(), enabledWhenDisabled);
        // Disabled sub-entries are still shown, so visibility stays true in each row of the data,
        // EVisible included.
        QCOMPARE(entry->isVisible(), true);
        a->getCreateVoter(&model)->setVisible(false);
        b->getCreateVoter(&model)->setVisible(false);
        QCOMPARE(entry->isVisible(), visibleWhenHidden);

        // A replaced sub-menu no longer votes.
        MenuModel* fresh = entry->getCreateMenuModel(true);
        fresh->addMenuItem(fresh->createMenuItem(QStringLiteral("C")));
        // The first sub-menu's contents are still disabled and hidden at the time of the exchange.
        // If its votes stayed behind, the "enabled" and "visible" rows would fail here in spite of
        // the usable C.
        QVERIFY(entry->isEnabled());
        QVERIFY(entry->isVisible());
    }

    void rowsMoveAsAnnounced_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("announced");
        // The target is the row's index after the move, while Qt announces the row it is put in
        // front of, counted before the move. Going down the two differ by one: from 0 to 2 is
        // announced as 3. Going up they agree: from 2 to 0 is announced as 0.
        QTest::newRow("first to last") << 0 << 2 << "BCA" << 3;
        QTest::newRow("last to first") << 2 << 0 << "CAB" << 0;
    }
    void rowsMoveAsAnnounced()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        QFETCH(int, announced);
        MenuModel model(nullptr, -1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* text : { "A", "B", "C" })
            model.addMenuItem(model.createMenuItem(text));
        QSignalSpy moved(&model, &MenuModel::rowsMoved);
        model.moveItem(from, to);
        QString texts;
        for (MenuItem* item : model.getMenuItems())
            texts += item->getText();
        QCOMPARE(texts, order);
        QCOMPARE(moved.count(), 1);
        // The arguments of rowsMoved are the source parent, first row, last row, destination
        // parent and destination row, so index 4 is the announced row.
        QCOMPARE(moved.first().at(4).toInt(), announced);

        TestSupport::LogFile log;
        // Row 3 does not exist among three rows, so it is refused as a target even though 3 is a
        // proper announced destination. A negative source is refused too, with one record each.
        model.moveItem(0, 3);
        model.moveItem(-1, 0);
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 2);
    }

    void removalDeletesOnlyWhatTheModelOwns()
    {
        MenuModel model(nullptr, -1);
        // Made by the test and living on the stack, so the model must never delete it; only items
        // from createMenuItem are the model's own.
        MenuItem caller(QStringLiteral("caller"), nullptr, -1);
        QPointer<MenuItem> owned = model.addMenuItem(model.createMenuItem(QStringLiteral("owned")));
        model.addMenuItem(&caller);
        // The same item may stand in several rows. The order is now owned, owned, caller.
        model.addMenuItem(owned, 0);
        QCOMPARE(model.rowCount(), 3);

        // Still in another row: it stays.
        model.removeMenuItem(0);
        // Carries out any deletion already requested, so the next check would catch one scheduled
        // while the item still had a row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owned);
        // Removal by item takes its last remaining row, and only now does the model let go of the
        // item for good.
        model.removeMenuItem(owned.data());
        QTRY_VERIFY(!owned);

        QSignalSpy triggered(&model, &MenuModel::triggered);
        // Leaving the model also ends the forwarding: the trigger that follows still works on the
        // item, but the model no longer repeats it.
        model.removeMenuItem(&caller);
        caller.trigger();
        QCOMPARE(triggered.count(), 0);
        QCOMPARE(model.rowCount(), 0);
    }

    void destroyedItemLeavesEveryRow()
    {
        MenuModel model(nullptr, -1);
        // It has no parent and does not come from createMenuItem, so the test deletes it itself.
        auto* item = new MenuItem(QStringLiteral("twice"), nullptr, -1);
        model.addMenuItem(item);
        model.addMenuItem(model.createMenuItem(QStringLiteral("other")));
        // The item now stands in rows 0 and 2, with "other" between them. Removing the first of
        // these shifts the second, so the rows cannot be cleared by indexes noted beforehand.
        model.addMenuItem(item);
        QSignalSpy count(&model, &MenuModel::countChanged);
        delete item;
        QCOMPARE(model.rowCount(), 1);
        // One signal for each row that goes, not one for the item: three rows become one in two
        // steps.
        QCOMPARE(count.count(), 2);
    }

    void triggersReachTheRootFromAnyDepth()
    {
        MenuModel root(nullptr, -1);
        MenuItem* first = root.addMenuItem(root.createMenuItem(QStringLiteral("First")));
        MenuModel* middle = first->getCreateMenuModel();
        MenuItem* second = middle->addMenuItem(middle->createMenuItem(QStringLiteral("Second")));
        // A sub-menu given after the entry joined its model forwards too.
        MenuModel* deepest = second->getCreateMenuModel();
        MenuItem* leaf = deepest->addMenuItem(deepest->createMenuItem(QStringLiteral("Leaf")));
        QSignalSpy triggered(&root, &MenuModel::triggered);
        leaf->trigger();
        // Once in total, not once per level, and the argument is still the leaf. A listener on the
        // root therefore needs no connection to any sub-menu.
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().at(0).value<MenuItem*>(), leaf);
    }

    void dataOutsideTheRowsIsLogged()
    {
        MenuModel model(nullptr, -1);
        for (const char* text : { "A", "B", "C" })
            model.addMenuItem(model.createMenuItem(text));
        // A valid row asked for a role other than MenuItemRole gives an invalid value. This
        // happens before the log is opened, so only the lookup beyond the rows is counted.
        QVERIFY(!model.data(model.index(0), 0).isValid());
        TestSupport::LogFile log;
        QVERIFY(!model.data(model.index(7), MenuModel::MenuItemRole).isValid());
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 1);
    }

    void modelMirrorsAWidgetMenu()
    {
        QMenu menu;
        QAction* call = menu.addAction(QStringLiteral("Call"));
        call->setCheckable(true);
        menu.addSeparator();
        QMenu* more = menu.addMenu(QStringLiteral("More"));
        QAction* chat = more->addAction(QStringLiteral("Chat"));
        chat->setEnabled(false);
        QSignalSpy chatTriggered(chat, &QAction::triggered);

        // Created without a parent, so the unique_ptr is what deletes it.
        std::unique_ptr<MenuModel> model(MenuModel::createModelFromQMenu(&menu, nullptr));
        QVERIFY(model);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Call, the separator and More; Chat is not among them, since it lies in the model of the
        // More entry.
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(model->getItemAt(0)->isCheckable());
        // The widget's sub-menu arrives as an entry of type EMenu with a model of its own, so the
        // nesting is kept and not flattened.
        MenuItem* moreItem = model->getItemAt(2);
        QCOMPARE(moreItem->getItemType(), int(Utils::Menu::ItemType::EMenu));
        MenuItem* chatItem = moreItem->getMenuModel()->getItemAt(0);
        // The state set on the widget action before the model was made is taken over with it.
        QVERIFY(!chatItem->isEnabled());

        // An entry two levels down reaches the root model and the widget action.
        QSignalSpy rootTriggered(model.get(), &MenuModel::triggered);
        chatItem->trigger();
        QCOMPARE(rootTriggered.count(), 1);
        QCOMPARE(rootTriggered.at(0).at(0).value<MenuItem*>(), chatItem);
        QCOMPARE(chatTriggered.count(), 1);
        QVERIFY(!MenuModel::createModelFromQMenu(nullptr, nullptr));
    }

    // A ticked entry of a menu made from widget actions: each choice turns the tick over, and the
    // next menu made from the same actions shows it as the user left it.
    void tickOutlivesItsMenu()
    {
        QMenu menu;
        QAction* onTop = menu.addAction(QStringLiteral("Always on Top"));
        onTop->setCheckable(true);
        QSignalSpy triggered(onTop, &QAction::triggered);
        // The action starts unticked, so the three choices give true, false, true. Each round
        // makes its own model and destroys it at the end, which leaves the QAction as the only
        // place where the tick can survive.
        for (const bool expected : { true, false, true }) {
            std::unique_ptr<MenuModel> model(MenuModel::createModelFromQMenu(&menu, nullptr));
            MenuItem* item = model->getItemAt(0);
            // Before the choice the new entry shows what the round before left behind, the
            // opposite of what this round should give.
            QCOMPARE(item->isChecked(), !expected);
            item->trigger();
            // The signal carries the state after the change, so a listener need not turn it over
            // itself.
            QCOMPARE(triggered.last().at(0).toBool(), expected);
            QCOMPARE(onTop->isChecked(), expected);
        }
        QCOMPARE(triggered.count(), 3);
    }

    void adapterBuildsANativeMenu()
    {
        MenuModel model(nullptr, -1);
        MenuItem* call = model.addMenuItem(model.createMenuItem(QStringLiteral("Call")));
        model.addSeparator();
        // The spy is on the entry and not on the model, to show that a native click comes back to
        // the very item its action was made from.
        QSignalSpy triggered(call, &MenuItem::triggered);
        QMenu menu;
        new Utils::Menu::MenuAdapter(&model, &menu, -1);
        QCOMPARE(menu.actions().size(), 2);
        QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("Call"));
        QVERIFY(menu.actions().at(1)->isSeparator());
        menu.actions().at(0)->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    // The numbers are written out, so a renumbered shortcut fails its row here. The last column
    // separates two kinds of empty result: a known value without keys stays silent, while an
    // unknown number leaves a log record.
    void shortcutTable_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("logged");
        // Every shortcut value with the keys it stands for.
        QTest::newRow("0 sNone") << 0 << QKeySequence() << false;
        // Where Qt has a standard key, the row names it instead of the keys, because the binding
        // differs between platforms; the other rows spell their keys out.
        QTest::newRow("1 sUndo") << 1 << QKeySequence(QKeySequence::Undo) << false;
        QTest::newRow("2 sRedo") << 2 << QKeySequence(QKeySequence::Redo) << false;
        QTest::newRow("3 sCopy") << 3 << QKeySequence(QKeySequence::Copy) << false;
        QTest::newRow("4 sCut") << 4 << QKeySequence(QKeySequence::Cut) << false;
        QTest::newRow("5 sPaste") << 5 << QKeySequence(QKeySequence::Paste) << false;
        QTest::newRow("6 sSelectAll") << 6 << QKeySequence(QKeySequence::SelectAll) << false;
        // On macOS Qt takes CTRL for the Command key and META for the Control key, so these are
        // different physical keys there than on Windows or Linux.
        QTest::newRow("7 sEmoji") << 7 << QKeySequence(Qt::CTRL | Qt::META | Qt::Key_Space) << false;
        QTest::newRow("8 sFind") << 8 << QKeySequence(QKeySequence::Find) << false;
        QTest::newRow("9 sFindAgain") << 9 << QKeySequence(QKeySequence::FindNext) << false;
        QTest::newRow("10 sMinimize") << 10 << QKeySequence(Qt::CTRL | Qt::Key_M) << false;
        QTest::newRow("11 sCloseWindow") << 11 << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
        QTest::newRow("12 sSelectNextTab") << 12 << QKeySequence(Qt::CTRL | Qt::Key_Tab) << false;
        QTest::newRow("13 sSelectPreviousTab") << 13 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab) << false;
        QTest::newRow("14 sNextWindow") << 14 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right) << false;
        QTest::newRow("15 sPreviousWindow") << 15 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Left) << false;
        QTest::newRow("16 sZoomIn") << 16 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << false;
        QTest::newRow("17 sZoomOut") << 17 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << false;
        QTest::newRow("18 sAlwaysOnTop") << 18 << QKeySequence(Qt::CTRL | Qt::Key_T) << false;
        // Keys need not be unique in the table: this row and 62 share Ctrl+Shift+O, and 53 and 71
        // share Ctrl+Shift+U. A value can therefore not be found back from its keys.
        QTest::newRow("19 sSignOut") << 19 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << false;
        QTest::newRow("20 sPreferences") << 20 << QKeySequence(QKeySequence::Preferences) << false;
        QTest::newRow("21 sHelp") << 21 << QKeySequence(QKeySequence::HelpContents) << false;
        QTest::newRow("22 sQuit") << 22 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q) << false;
        QTest::newRow("23 sNewChat") << 23 << QKeySequence(Qt::CTRL | Qt::Key_N) << false;
        QTest::newRow("24 sNewContact") << 24 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N) << false;
        QTest::newRow("25 sSetAsFavorite") << 25 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F) << false;
        QTest::newRow("26 sDeleteContact") << 26 << QKeySequence(Qt::CTRL | Qt::Key_Delete) << false;
        QTest::newRow("27 sNewGroup") << 27 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N) << false;
        QTest::newRow("28 sMoveFirst") << 28 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up) << false;
        QTest::newRow("29 sMoveLast") << 29 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down) << false;
        QTest::newRow("30 sPullCall") << 30 << QKeySequence(Qt::CTRL | Qt::Key_P) << false;
        QTest::newRow("31 sParkCall") << 31 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) << false;
        QTest::newRow("32 sRetrieveParkedCall")
            << 32 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_P) << false;
        QTest::newRow("33 sSaveProfile") << 33 << QKeySequence(QKeySequence::Save) << false;
        QTest::newRow("34 sDoNotDisturb") << 34 << QKeySequence(Qt::CTRL | Qt::Key_D) << false;
        QTest::newRow("35 sChat") << 35 << QKeySequence(Qt::CTRL | Qt::Key_1) << false;
        QTest::newRow("36 sCall") << 36 << QKeySequence(Qt::CTRL | Qt::Key_2) << false;
        QTest::newRow("37 sQviCall") << 37 << QKeySequence(Qt::CTRL | Qt::Key_3) << false;
        QTest::newRow("38 sVideoCall") << 38 << QKeySequence(Qt::CTRL | Qt::Key_4) << false;
        QTest::newRow("39 sJoinRoom") << 39 << QKeySequence(Qt::CTRL | Qt::Key_5) << false;
        QTest::newRow("40 sInviteToMyRoom") << 40 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_5) << false;
        QTest::newRow("41 sEmail") << 41 << QKeySequence(Qt::CTRL | Qt::Key_6) << false;
        QTest::newRow("42 sViewProfile") << 42 << QKeySequence(Qt::CTRL | Qt::Key_I) << false;
        // Values 43 to 45 are known but have no keys, so like sNone they give an empty sequence
        // without a log record.
        QTest::newRow("43 sCallVoiceMail") << 43 << QKeySequence() << false;
        QTest::newRow("44 sQviCallVoiceMail") << 44 << QKeySequence() << false;
        QTest::newRow("45 sVideoCallVoiceMail") << 45 << QKeySequence() << false;
        QTest::newRow("46 sMute") << 46 << QKeySequence(Qt::CTRL | Qt::Key_Space) << false;
        QTest::newRow("47 sVolumeUp") << 47 << QKeySequence(Qt::CTRL | Qt::Key_Greater) << false;
        QTest::newRow("48 sVolumeDown") << 48 << QKeySequence(Qt::CTRL | Qt::Key_Less) << false;
        QTest::newRow("49 sHoldCall") << 49 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H) << false;
        QTest::newRow("50 sInCallDialpad") << 50 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I) << false;
        QTest::newRow("51 sTransferToExecutive") << 51 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T) << false;
        QTest::newRow("52 sOpenShareSelector") << 52 << QKeySequence(Qt::CTRL | Qt::Key_U) << false;
        QTest::newRow("53 sStopShare") << 53 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U) << false;
        QTest::newRow("54 sAnswerIncomingCallWithAudio") << 54 << QKeySequence(Qt::CTRL | Qt::Key_7) << false;
        QTest::newRow("55 sAnswerIncomingCallWithVideo") << 55 << QKeySequence(Qt::CTRL | Qt::Key_8) << false;
        QTest::newRow("56 sDeclineIncomingCall") << 56 << QKeySequence(Qt::CTRL | Qt::Key_9) << false;
        QTest::newRow("57 sSendFile") << 57 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << false;
        QTest::newRow("58 sPresenceAutomatic") << 58 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Asterisk) << false;
        QTest::newRow("59 sPresenceAvailable") << 59 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A) << false;
        QTest::newRow("60 sPresenceAway") << 60 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y) << false;
        QTest::newRow("61 sPresenceBusy") << 61 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B) << false;
        QTest::newRow("62 sPresenceOffline") << 62 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << false;
        QTest::newRow("63 sContacts") << 63 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << false;
        QTest::newRow("64 sDialpad") << 64 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D) << false;
        QTest::newRow("65 sEnterpriseDirectory") << 65 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) << false;
        QTest::newRow("66 sMyRoom") << 66 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R) << false;
        QTest::newRow("67 sWebLinks1") << 67 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W) << false;
        QTest::newRow("68 sWebLinks2") << 68 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_2) << false;
        QTest::newRow("69 sWebLinks3") << 69 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_3) << false;
        QTest::newRow("70 sWebLinks4") << 70 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_4) << false;
        QTest::newRow("71 sOstrel") << 71 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U) << false;
        QTest::newRow("72 sHistoryChats") << 72 << QKeySequence(Qt::CTRL | Qt::Key_F1) << false;
        QTest::newRow("73 sHistoryCalls") << 73 << QKeySequence(Qt::CTRL | Qt::Key_F2) << false;
        QTest::newRow("74 sHistoryVoicemails") << 74 << QKeySequence(Qt::CTRL | Qt::Key_F3) << false;
        QTest::newRow("75 sShowMainWindow") << 75 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M) << false;
        QTest::newRow("76 sShowSessionDebugWindow")
            << 76 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_N) << false;
        QTest::newRow("77 sShowQmlLoggerWindow")
            << 77 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F11) << false;
        QTest::newRow("78 sShowStyleView") << 78 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | 0x96) << false;
        QTest::newRow("79 sStyleViewToggleFontSelector")
            << 79 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F) << false;
        QTest::newRow("80 sShowXmppDebugConsole")
            << 80 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_X) << false;
        QTest::newRow("81 sShowCallDebugInfoWindow")
            << 81 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_I) << false;
        QTest::newRow("82 sShowLMSessionDebugWindow")
            << 82 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_L) << false;
        QTest::newRow("83 sCallDebugRenderSwitch")
            << 83 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_R) << false;
        QTest::newRow("84 sUploadLogs") << 84 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_U) << false;
        // A number without a name but inside the table: it counts as a value without keys, not as
        // an unknown one, and is not logged.
        QTest::newRow("85 unused") << 85 << QKeySequence() << false;
        QTest::newRow("86 sEditAccessCode") << 86 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12) << false;
        // Numbers that name no shortcut, also beyond what the enumeration can hold.
        QTest::newRow("beyond the table") << 87 << QKeySequence() << true;
        // The largest value, 86, needs seven bits, and an enumeration without a fixed underlying
        // type then holds 0 to 127 only. Converting 128 to such a type is undefined, so the range
        // has to be checked on the int first.
        QTest::newRow("beyond the enum's bits") << 128 << QKeySequence() << true;
        // A check against the upper end alone would let this row and INT_MIN through.
        QTest::newRow("negative") << -1 << QKeySequence() << true;
        QTest::newRow("INT_MIN") << INT_MIN << QKeySequence() << true;
        QTest::newRow("INT_MAX") << INT_MAX << QKeySequence() << true;
    }

    void shortcutTable()
    {
        QFETCH(int, value);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, logged);
        // Opened before the lookup and new for each row, so the count below belongs to this one
        // value.
        TestSupport::LogFile log;
        QCOMPARE(Utils::KeyboardShortcuts::getShortcut(value), keys);
        const QStringList records = log.records(QStringLiteral("AppLogger"));
        QCOMPARE(records.size(), logged ? 1 : 0);
        // QCOMPARE leaves the function when it fails, so at this point a logged row has exactly
        // one record and first() has something to return.
        if (logged)
            QVERIFY(records.first().contains(QStringLiteral("Trying to get shortcut for nonexistent key")));
    }
};

QTEST_MAIN(TestMenuModel)
#include "tst_menu_model.moc"
