// Native menus built from menu models follow every change of the model and of its entries; menu
// entries mirrored from existing actions follow the actions.

#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_adapter.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "log_file.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::Menu::MenuAdapter;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;

namespace {

// Flattens one level of a menu, in order, so that a single comparison checks both content and
// order. A separator becomes "-", and a sub-menu appears only as the text of its own entry.
QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Carries out pending deleteLater() calls now. They normally wait for the event loop, so a
// QPointer checked straight after a removal could still see its object.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Most tests put a MenuAdapter between a model and a native menu, change the model and read the
// menu's actions; mirroredActionDrivesItsEntry goes the other way. The adapters are created with
// new and not deleted here, because an adapter goes with the menu it fills.
class TestMenuAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Makes the pointer type known to the meta-type system, so that a QSignalSpy can record the
    // argument of MenuModel::triggered.
    void initTestCase() { qRegisterMetaType<MenuItem*>(); }

    void nativeTreeMirrorsTheModel()
    {
        MenuModel model(nullptr, -1);
        model.addMenuItem(model.createMenuItem(QStringLiteral("A")));
        model.addSeparator();
        MenuItem* b = model.addMenuItem(model.createMenuItem(QStringLiteral("B")));
        // The call on the left creates the sub-menu's model, and C++17 evaluates it before the
        // argument that reads the same model back with getMenuModel().
        MenuItem* c = b->getCreateMenuModel()->addMenuItem(b->getMenuModel()->createMenuItem(QStringLiteral("C")));
        QMenu menu;
        new MenuAdapter(&model, &menu, -1);
        QCOMPARE(texts(&menu), QStringList({ "A", "-", "B" }));
        QMenu* subMenu = menu.actions().at(2)->menu();
        QVERIFY(subMenu);
        QCOMPARE(texts(subMenu), QStringList({ "C" }));

        // The spy sits on the top model although C lives in the model of B: a native trigger has
        // to climb to the top and still name C itself.
        QSignalSpy triggered(&model, &MenuModel::triggered);
        subMenu->actions().at(0)->trigger();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().at(0).value<MenuItem*>(), c);
    }

    void rowsInsertedRemovedAndMoved()
    {
        MenuModel model(nullptr, -1);
        for (const char* text : { "A", "B", "C" })
            model.addMenuItem(model.createMenuItem(text));
        QMenu menu;
        new MenuAdapter(&model, &menu, -1);

        model.addMenuItem(model.createMenuItem(QStringLiteral("new")), 1);
        QCOMPARE(texts(&menu), QStringList({ "A", "new", "B", "C" }));
        // The target is the index the row has after the move. Taking A out leaves new, B, C, and
        // index 3 then puts it behind C; the reverse call restores the order.
        model.moveItem(0, 3);
        QCOMPARE(texts(&menu), QStringList({ "new", "B", "C", "A" }));
        model.moveItem(3, 0);
        QCOMPARE(texts(&menu), QStringList({ "A", "new", "B", "C" }));

        model.removeMenuItem(1);
        QCOMPARE(texts(&menu), QStringList({ "A", "B", "C" }));
    }

    void entryStateReachesItsAction()
    {
        MenuModel model(nullptr, -1);
        MenuItem* item = model.addMenuItem(model.createMenuItem(QStringLiteral("Call")));
        // Set before the adapter exists, while the changes further down come after it, so both the
        // first copy and the later updates are covered.
        item->setIsCheckable(true);
        QMenu menu;
        new MenuAdapter(&model, &menu, -1);
        QAction* action = menu.actions().at(0);
        QVERIFY(action->isCheckable());

        item->setText(QStringLiteral("Call back"));
        item->setIsChecked(true);
        // Enabled and visible are not set on the entry directly but voted on, so the adapter has
        // to follow the outcome of the votes.
        Utils::AggregationVoter* voter = item->getCreateVoter(&model);
        voter->setEnabled(false);
        QCOMPARE(action->text(), QStringLiteral("Call back"));
        QVERIFY(action->isChecked());
        QVERIFY(!action->isEnabled());
        voter->setVisible(false);
        QVERIFY(!action->isVisible());

        // A resource path without its colon.
        item->setIconSource(QStringLiteral("/windows/MainWindow/avatarmask.svg"));
        // An icon that could not be loaded would give a null pixmap here.
        QVERIFY(!action->icon().pixmap(16, 16).isNull());
        const qint64 icon = action->icon().cacheKey();
        // An empty source leaves the action's icon alone; the unchanged cache key shows that it
        // was neither cleared nor replaced.
        item->setIconSource(QString());
        QCOMPARE(action->icon().cacheKey(), icon);
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    }

    void shortcutsOnlyForEntriesOfTheWindowContext_data()
    {
        QTest::addColumn<int>("adapterContext");
        QTest::addColumn<bool>("shown");
        // The model belongs to the main window in each row and only the adapter's context varies.
        // Another window's context drops the shortcut; the same context, or -1, keeps it.
        QTest::newRow("communications window") << int(MenuBar::WindowContext::ECommsWindow) << false;
        QTest::newRow("main window") << int(MenuBar::WindowContext::EMainWindow) << true;
        QTest::newRow("every window") << -1 << true;
    }
    void shortcutsOnlyForEntriesOfTheWindowContext()
    {
        QFETCH(int, adapterContext);
        QFETCH(bool, shown);
        MenuModel model(nullptr, int(MenuBar::WindowContext::EMainWindow));
        MenuItem* item = model.addMenuItem(model.createMenuItem(QStringLiteral("Chat")));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        QMenu menu;
        new MenuAdapter(&model, &menu, adapterContext);
        // The entry itself is mirrored in all three rows, so the action at 0 exists even where its
        // shortcut is held back.
        QCOMPARE(menu.actions().at(0)->shortcut().isEmpty(), !shown);
    }

    void removedEntryTakesItsSubMenuAndShortcut()
    {
        MenuModel model(nullptr, -1);
        MenuItem* more = model.addMenuItem(model.createMenuItem(QStringLiteral("More")));
        more->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        more->getCreateMenuModel()->addMenuItem(more->getMenuModel()->createMenuItem(QStringLiteral("Inner")));
        MenuItem* plain = model.addMenuItem(model.createMenuItem(QStringLiteral("Plain")));
        plain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        QMenu menu;
        new MenuAdapter(&model, &menu, -1);
        // A QPointer turns null when its object is destroyed, which lets the test tell an action
        // taken out of the menu from one that is deleted.
        QPointer<QAction> plainAction = menu.actions().at(1);
        QPointer<QMenu> subMenu = menu.actions().at(0)->menu();
        QVERIFY(subMenu);

        model.removeMenuItem(1);
        // The action outlives its row until the deferred deletion runs. A shortcut left on it for
        // that time could clash with the same keys on a new entry, hence the next check.
        QVERIFY(plainAction);
        QVERIFY(plainAction->shortcut().isEmpty()); // gone at once, before the deferred deletion
        model.removeMenuItem(0);
        QVERIFY(menu.actions().isEmpty());
        flushDeletions();
        QVERIFY(!plainAction);
        QVERIFY(!subMenu);
    }

    void replacedSubMenuIsBuiltUnderTheSameAction()
    {
        MenuModel model(nullptr, -1);
        MenuItem* more = model.addMenuItem(model.createMenuItem(QStringLiteral("More")));
        more->getCreateMenuModel()->addMenuItem(more->getMenuModel()->createMenuItem(QStringLiteral("Old")));
        QMenu menu;
        new MenuAdapter(&model, &menu, -1);
        QAction* action = menu.actions().at(0);

        // Passing true replaces the existing sub-menu model. The new one is still empty when the
        // adapter hears of it and gets its entry only afterwards, so the adapter must also listen
        // to the replacement.
        MenuModel* fresh = more->getCreateMenuModel(true);
        fresh->addMenuItem(fresh->createMenuItem(QStringLiteral("New")));
        // The QAction is the same object as before, so pointers to it stay valid when the sub-menu
        // is exchanged.
        QCOMPARE(menu.actions().at(0), action);
        QVERIFY(action->menu());
        QCOMPARE(texts(action->menu()), QStringList({ "New" }));
    }

    void resetWhileTheMenuIsOpen()
    {
        MenuModel model(nullptr, -1);
        for (const char* text : { "A", "B" })
            model.addMenuItem(model.createMenuItem(text));
        MenuItem* more = model.addMenuItem(model.createMenuItem(QStringLiteral("More")));
        more->getCreateMenuModel()->addMenuItem(more->getMenuModel()->createMenuItem(QStringLiteral("Inner")));
        QMenu menu;
        new MenuAdapter(&model, &menu, -1);
        // popup() returns at once, unlike exec(), so the model can be changed while the menu is on
        // screen.
        menu.popup(QPoint(10, 10));
        QTRY_VERIFY(menu.isVisible());

        // Opened only now, so that it covers just the clearing and refilling of the open menu,
        // which must log nothing.
        TestSupport::LogFile log;
        model.clear();
        QVERIFY(menu.actions().isEmpty());
        // The old actions and the sub-menu are destroyed here with the popup still showing, before
        // the model gets a new entry.
        flushDeletions();
        model.addMenuItem(model.createMenuItem(QStringLiteral("After")));
        QCOMPARE(texts(&menu), QStringList({ "After" }));
        QVERIFY(log.records(QStringLiteral("AppLogger")).isEmpty());
        menu.hide();
    }

    void destroyedPopupTakesTheAdapterOnly()
    {
        MenuModel model(nullptr, -1);
        MenuItem* item = model.addMenuItem(model.createMenuItem(QStringLiteral("A")));
        // On the heap, so that the test decides when the menu goes while the model stays.
        auto* menu = new QMenu;
        QPointer<MenuAdapter> adapter = new MenuAdapter(&model, menu, -1);
        delete menu;
        flushDeletions();
        QVERIFY(!adapter);
        QCOMPARE(model.getItemAt(0), item);
        // The model and its entry survive the popup. This change has no adapter left to reach, and
        // the test passes if the call simply returns.
        item->setText(QStringLiteral("still here"));
    }

    void menuBarEntriesGetTheirPlatformDetails()
    {
        Utils::MenuBarLayoutItem edit(16, MenuBar::ItemType::EMenu, MenuBar::MenuId::EEdit);
        MenuModel model(nullptr, -1);
        // An EMenu layout item comes with its sub-menu model already made, so getMenuModel() is
        // enough here.
        MenuItem* editItem = MenuItem::fromLayoutItem(edit, &model);
        MenuModel* editMenu = editItem->getMenuModel();
        QVERIFY(editMenu);
        for (int id : { int(MenuBar::ActionId::ECut), int(MenuBar::ActionId::EQuit) })
            editMenu->addMenuItem(MenuItem::fromLayoutItem(
                Utils::MenuBarLayoutItem(16, MenuBar::ItemType::EMenuBarAction, id), editMenu));
        editMenu->addMenuItem(
            MenuItem::fromLayoutItem(Utils::MenuBarLayoutItem(16, MenuBar::ItemType::EProviderAction, 1), editMenu));
        model.addMenuItem(editItem);

        auto bar = std::make_unique<QMenuBar>();
        new MenuAdapter(&model, bar.get(), -1);
        QCOMPARE(bar->actions().size(), 1);
        // The bar holds only the Edit entry; the three entries added to it are one level down, in
        // that action's menu.
        const QList<QAction*> actions = bar->actions().at(0)->menu()->actions();
        QCOMPARE(actions.size(), 3);
        // The role depends on the layout item's type and id: ECut keeps Qt's default, EQuit and
        // the provider action get roles of their own. On macOS Qt uses these roles to move entries
        // into the application menu.
        QCOMPARE(actions.at(0)->menuRole(), QAction::TextHeuristicRole);
        QCOMPARE(actions.at(1)->menuRole(), QAction::QuitRole);
        QCOMPARE(actions.at(2)->menuRole(), QAction::PreferencesRole);
        // Application-wide, so the keys work whichever of the application's windows is active.
        QCOMPARE(actions.at(2)->shortcutContext(), Qt::ApplicationShortcut);
        QCOMPARE(actions.at(2)->shortcut(), QKeySequence(QKeySequence::Preferences));
    }

    void mirroredActionDrivesItsEntry()
    {
        QMenu source;
        QAction* call = source.addAction(QStringLiteral("Call"));
        call->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
        QMenu* more = source.addMenu(QStringLiteral("More"));
        more->addAction(QStringLiteral("Inner"));
        QSignalSpy callTriggered(call, &QAction::triggered);

        // The model is made without a parent, so the caller owns it.
        std::unique_ptr<MenuModel> model(MenuModel::createModelFromQMenu(&source, nullptr));
        MenuItem* item = model->getItemAt(0);
        QCOMPARE(item->getText(), QStringLiteral("Call"));
        QCOMPARE(item->getShortcut(true), QKeySequence(Qt::CTRL | Qt::Key_2));
        // Only the widget action is touched from here on; the entry has to pick up the state and
        // the text by itself.
        call->setEnabled(false);
        QVERIFY(!item->isEnabled());
        call->setEnabled(true);
        call->setText(QStringLiteral("Call now"));
        QVERIFY(item->isEnabled());
        QCOMPARE(item->getText(), QStringLiteral("Call now"));

        // The action may fire only after the emit has returned, so its count is waited for.
        emit item->deferredTrigger();
        QTRY_COMPARE(callTriggered.count(), 1);
        QCOMPARE(model->getItemAt(1)->getMenuModel()->getItemAt(0)->getText(), QStringLiteral("Inner"));

        // The model form fills a model from a widget's actions, one level only.
        MenuModel flat(nullptr, -1);
        new Utils::Menu::MenuItemAdapter(&flat, &source);
        QCOMPARE(flat.rowCount(), 2);
        QVERIFY(!flat.getItemAt(1)->getMenuModel());
    }

    void refusedInputsAreLogged()
    {
        // Open from the start to count one record for each refusal: an adapter target that is no
        // menu, a null source menu, and a layout item of type ELayout. The last two also return
        // null.
        TestSupport::LogFile log;
        MenuModel model(nullptr, -1);
        QObject notAMenu;
        new MenuAdapter(&model, &notAMenu, -1);
        QVERIFY(!MenuModel::createModelFromQMenu(nullptr, nullptr));
        QVERIFY(!MenuItem::fromLayoutItem(Utils::MenuBarLayoutItem(0, MenuBar::ItemType::ELayout, 0), &model));
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 3);
    }
};

QTEST_MAIN(TestMenuAdapter)
#include "tst_menu_adapter.moc"
