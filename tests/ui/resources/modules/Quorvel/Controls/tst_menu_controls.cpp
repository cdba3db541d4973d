// The window root with its menu bar, the menus bound to menu models and the context menu: which
// menus and entries show, how they follow the models, and what triggering an entry does.

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "kelo_build_paths.h"
#include "qml_objects.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using ControlsTest::entryAt;
using ControlsTest::entryCount;
using ControlsTest::entryText;
using ControlsTest::entryType;
using ControlsTest::objectProperty;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// Drives the menu QML from both ends: a test builds a MenuModel, hands it to a document as
// testMenuModel, and reads the QML menus back through the ControlsTest helpers. The model given
// that way is declared before the window and so outlives it. A plain QCOMPARE or QVERIFY after a
// change demands that the change is there when the call returns, while the QTRY forms let the
// event loop run until it comes. The tests share one engine scope, and cleanup() flushes deferred
// deletions between them.
const QString documents = QStringLiteral(KELO_SOURCE_DIR "/tests/ui/resources/modules/Quorvel/Controls/documents/");
// These three are compared with what entryType() reads from a QML entry, so they have to stay
// equal to the numbers the QML side reports.
constexpr int separatorType = 0;
constexpr int entryKind = 1;
constexpr int subMenuType = 2;

// A top-level model of count menus "Menu 0", "Menu 1", ..., each with the entries "Entry 0" and
// "Entry 1".
std::unique_ptr<MenuModel> makeBarModel(int count)
{
    auto model = std::make_unique<MenuModel>(nullptr, -1);
    // The index is part of the title, so makeBarModel(3) gives "Menu 0" to "Menu 2" and a test can
    // work out the title expected at a place.
    for (int i = 0; i < count; ++i) {
        MenuItem* top = model->createMenuItem(QStringLiteral("Menu %1").arg(i));
        auto* sub = new MenuModel(nullptr, -1);
        sub->addMenuItem(sub->createMenuItem(QStringLiteral("Entry 0")));
        sub->addMenuItem(sub->createMenuItem(QStringLiteral("Entry 1")));
        // The sub-model is filled and attached before its item joins the model, so a window bound
        // later finds complete menus.
        top->setMenuModel(sub);
        model->addMenuItem(top);
    }
    return model;
}

// Lists the texts in menu order. A separator gives an empty string and a sub-menu its title, which
// is why expected lists hold QString() at a separator's place. The visible property is not looked
// at here; tests that care about it read it from the entry.
QStringList entryTexts(QObject* menu)
{
    QStringList texts;
    for (int i = 0; i < entryCount(menu); ++i)
        texts << entryText(entryAt(menu, i));
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests, apart from the set-up and clean-up slots and the one
// ending in _data, which supplies rows. Only m_Engine is shared: each test makes its own guard,
// models and window, so none relies on what another left behind.
class TestMenuControls : public QObject
{
    Q_OBJECT

private slots:
    // Made once, before the first test, and kept for all of them, so the windows do not each need
    // a scope of their own.
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    // Dropped here and not with the test object, when the last test's window is already gone.
    void cleanupTestCase() { m_Engine.reset(); }
    // Runs after each test and each data row, once its local objects are destroyed. Deletions
    // still pending happen now, so that nothing from one window lives on into the next test and
    // its guard.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Gives the bar more menus than it takes: of 25, Menu 0 to Menu 19 get places 0 to 19, the
    // overflow menu has place 20, and Menu 20 to Menu 24 get none. Then it goes to full screen and
    // back, where the bar has to vanish and return with the same number of menus.
    void barShowsTheFirstTwentyMenusAndLeavesItInFullScreen()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(25);
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QObject* bar = objectProperty(window.rootObject(), "menuBar");
        QVERIFY(bar);
        // The twenty menus and the overflow menu after them.
        QCOMPARE(ControlsTest::listCount(bar, "menus"), 21);
        // Compares the objects themselves, so the last place must hold the window's own overflow
        // menu and not another menu like it.
        QCOMPARE(ControlsTest::listAt(bar, "menus", 20), objectProperty(window.rootObject(), "overflowMenu"));
        for (int i = 0; i < 20; ++i) {
            QObject* menu = ControlsTest::listAt(bar, "menus", i);
            QVERIFY(menu->property("shownInBar").toBool());
            QCOMPARE(menu->property("title").toString(), QStringLiteral("Menu %1").arg(i));
            QCOMPARE(entryTexts(menu), QStringList({ QStringLiteral("Entry 0"), QStringLiteral("Entry 1") }));
        }
        QVERIFY(window.rootObject()->property("menubarHeight").toInt() > 0);
        QQuickItem* content = TestSupport::findItem(&window, QStringLiteral("contentArea"));
        // The content starts right under the bar, so its y follows menubarHeight; in full screen
        // both have to drop to 0.
        QCOMPARE(content->y(), window.rootObject()->property("menubarHeight").toReal());

        window.setFullscreen(true);
        QTRY_VERIFY(window.isFullscreen());
        // The window system may change the state later, hence the polling. The property becomes
        // null, so the window has no menu bar at all then, not merely a hidden one.
        QTRY_VERIFY(!objectProperty(window.rootObject(), "menuBar"));
        QCOMPARE(window.rootObject()->property("menubarHeight").toInt(), 0);
        QCOMPARE(content->y(), 0.0);

        window.setFullscreen(false);
        QTRY_VERIFY(!window.isFullscreen());
        QTRY_VERIFY(objectProperty(window.rootObject(), "menuBar"));
        // The property was null in between, so the pointer taken before full screen must not be
        // used again; the bar is read afresh.
        bar = objectProperty(window.rootObject(), "menuBar");
        int shown = 0;
        // Runs over the whole list, the overflow menu included, so a total of 20 means that
        // exactly twenty are marked as shown in the bar.
        for (int i = 0; i < ControlsTest::listCount(bar, "menus"); ++i)
            shown += ControlsTest::listAt(bar, "menus", i)->property("shownInBar").toBool() ? 1 : 0;
        QCOMPARE(shown, 20);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // With three menus, place 2 is the last one used and place 3 the first spare one, which stays
    // in the list but is not visible. The window is never shown, as the properties alone tell the
    // result. The second half swaps in a model with a single menu, so a place that was in use has
    // to become spare.
    void fewerItemsLeaveTheOtherMenusHiddenAndANewModelReplacesTheEntries()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(3);
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        QObject* bar = objectProperty(window.rootObject(), "menuBar");
        QCOMPARE(ControlsTest::listAt(bar, "menus", 2)->property("visible").toBool(), true);
        QCOMPARE(ControlsTest::listAt(bar, "menus", 3)->property("visible").toBool(), false);

        auto other = std::make_unique<MenuModel>(nullptr, -1);
        MenuItem* top = other->createMenuItem(QStringLiteral("Other"));
        auto* sub = new MenuModel(nullptr, -1);
        sub->addMenuItem(sub->createMenuItem(QStringLiteral("Only")));
        top->setMenuModel(sub);
        other->addMenuItem(top);
        // The model is set on the root object this time, not through the context property, and is
        // wrapped as a plain QObject pointer. The checks below follow without a wait and use the
        // same bar, so the swap has to be complete when setProperty() returns.
        window.rootObject()->setProperty("menuModel", QVariant::fromValue(static_cast<QObject*>(other.get())));

        QObject* first = ControlsTest::listAt(bar, "menus", 0);
        QCOMPARE(first->property("title").toString(), QStringLiteral("Other"));
        QCOMPARE(entryTexts(first), QStringList({ QStringLiteral("Only") }));
        QCOMPARE(ControlsTest::listAt(bar, "menus", 1)->property("visible").toBool(), false);
        // Hiding the place is not enough: the two entries that Menu 1 had from the old model must
        // be gone as well.
        QCOMPARE(entryCount(ControlsTest::listAt(bar, "menus", 1)), 0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A window that holds its entries back (until its first frame) shows the titles of the
    // model's menus only; once it lets them come, the bar has its twenty menus (and its overflow
    // menu), each with a title
    // in the bar's row, and the entries of the model.
    void heldEntriesComeWithTheOtherMenusWhenReleased()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(3);
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("HeldMenuBarWindow.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QObject* bar = objectProperty(window.rootObject(), "menuBar");
        QVERIFY(bar);
        // Only the model's three menus are in the list while entries are held; neither the spare
        // places nor the overflow menu is there yet.
        QCOMPARE(ControlsTest::listCount(bar, "menus"), 3);
        for (int i = 0; i < 3; ++i) {
            QObject* menu = ControlsTest::listAt(bar, "menus", i);
            QCOMPARE(menu->property("title").toString(), QStringLiteral("Menu %1").arg(i));
            QVERIFY(menu->property("visible").toBool());
            // The model has two entries for this menu, so a count of 0 shows that they are held
            // back and not missing.
            QCOMPARE(entryCount(menu), 0);
        }
        QVERIFY(window.rootObject()->property("menubarHeight").toInt() > 0);

        // Releasing takes the list from 3 to 21 at once: the three menus, 17 spare places and the
        // overflow menu.
        window.rootObject()->setProperty("menuEntriesHeld", false);
        // With the overflow menu after them, hidden while every title fits.
        QCOMPARE(ControlsTest::listCount(bar, "menus"), 21);
        // Polled before the loop, so that the overflow menu has settled as hidden by the time the
        // other menus are read.
        QTRY_VERIFY(!ControlsTest::listAt(bar, "menus", 20)->property("visible").toBool());
        for (int i = 0; i < 20; ++i) {
            QObject* menu = ControlsTest::listAt(bar, "menus", i);
            // __visualItem is the menu's title in the bar. It is asked for at the spare places 3
            // to 19 too, since a menu that joins the bar late must get one even while it is not
            // visible.
            QVERIFY2(objectProperty(menu, "__visualItem"), qPrintable(QStringLiteral("menu %1 has no title").arg(i)));
            QCOMPARE(menu->property("visible").toBool(), i < 3);
            QCOMPARE(entryTexts(menu),
                i < 3 ? QStringList({ QStringLiteral("Entry 0"), QStringLiteral("Entry 1") }) : QStringList());
        }
        // The spy sits on the model's entry and the trigger goes to the QML entry made after the
        // release, so a count of 1 proves that late entries are connected to the model.
        QSignalSpy triggered(model->getItemAt(0)->getMenuModel()->getItemAt(0), &MenuItem::triggered);
        QVERIFY(QMetaObject::invokeMethod(entryAt(ControlsTest::listAt(bar, "menus", 0), 0), "trigger"));
        QTRY_COMPARE(triggered.count(), 1);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The contexts are bit masks, and an entry shows when its visibility mask shares a bit with
    // the window's context: 16 & (16 | 32) is 16, so it shows, while 16 & 32 is 0, so it does not.
    // The shortcut follows the same rule with its own mask, and is empty when no bit is shared.
    void entryShowsOnlyInItsWindowContexts_data()
    {
        QTest::addColumn<int>("windowContext");
        QTest::addColumn<int>("visibilityContext");
        QTest::addColumn<int>("shortcutContext");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("shortcut");

        QTest::newRow("shared bit") << 16 << (16 | 32) << 16 << true << QStringLiteral("Ctrl+K");
        // The shortcut is still expected although the entry is hidden, because the two masks are
        // judged apart.
        QTest::newRow("other window kind") << 16 << 32 << 16 << false << QStringLiteral("Ctrl+K");
        QTest::newRow("shortcut of another kind") << 16 << 16 << 32 << true << QString();
        // -1 has all bits set, so it matches whatever bit the window has: 32 & -1 is 32.
        QTest::newRow("every kind") << 32 << -1 << -1 << true << QStringLiteral("Ctrl+K");
    }

    void entryShowsOnlyInItsWindowContexts()
    {
        QFETCH(int, windowContext);
        QFETCH(int, visibilityContext);
        QFETCH(int, shortcutContext);
        QFETCH(bool, visible);
        QFETCH(QString, shortcut);

        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(1);
        MenuItem* item = model->getItemAt(0)->getMenuModel()->getItemAt(1);
        item->setVisibilityContext(visibilityContext);
        // Despite its name this setter takes the mask for the shortcut; whether the entry shows
        // depends on the visibility context set above.
        item->setWindowContext(shortcutContext);
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        // Set after loading, so the entries already made have to follow a change of the window's
        // context, and without a wait.
        window.rootObject()->setProperty("windowContext", windowContext);

        QObject* menu = ControlsTest::listAt(objectProperty(window.rootObject(), "menuBar"), "menus", 0);
        QObject* entry = entryAt(menu, 1);
        QCOMPARE(entry->property("visible").toBool(), visible);
        QCOMPARE(entry->property("shortcut").toString(), shortcut);
        // Entry 0 keeps the contexts a new item starts with, and these have to let it show in each
        // row, for window context 16 as well as 32.
        QVERIFY(entryAt(menu, 0)->property("visible").toBool());

        // A hidden model entry stays hidden whatever its context.
        model->getItemAt(0)->getMenuModel()->getItemAt(0)->setIsVisible(false);
        QVERIFY(!entryAt(menu, 0)->property("visible").toBool());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Changes a model while a window is bound to it and reads the QML menu back after each change,
    // with no event loop in between. The steps build on each other, so a new one has to start from
    // the list the step before it left: at first "Entry 0" and "Entry 1", after the removal
    // "Inserted", "Entry 1" and a separator.
    void menusFollowTheirModels()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(1);
        MenuModel* sub = model->getItemAt(0)->getMenuModel();
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        QObject* menu = ControlsTest::listAt(objectProperty(window.rootObject(), "menuBar"), "menus", 0);

        // The second argument is the position: 1 puts the entry between the two existing ones,
        // while a call without it appends.
        sub->addMenuItem(sub->createMenuItem(QStringLiteral("Inserted")), 1);
        sub->addSeparator();
        QCOMPARE(entryTexts(menu),
            QStringList(
                { QStringLiteral("Entry 0"), QStringLiteral("Inserted"), QStringLiteral("Entry 1"), QString() }));
        QCOMPARE(entryType(entryAt(menu, 3)), separatorType);

        sub->removeMenuItem(0);
        QCOMPARE(entryTexts(menu), QStringList({ QStringLiteral("Inserted"), QStringLiteral("Entry 1"), QString() }));

        // A change of the entry's type makes its QML entry again at the same place.
        QObject* before = entryAt(menu, 1);
        sub->getItemAt(1)->setIsSeparator(true);
        // Still 3, so the old entry leaves the menu as the new one takes its place.
        QCOMPARE(entryCount(menu), 3);
        QCOMPARE(entryType(entryAt(menu, 1)), separatorType);
        QVERIFY(entryAt(menu, 1) != before);
        QCOMPARE(entryText(entryAt(menu, 0)), QStringLiteral("Inserted"));

        // An entry that gets a sub-menu becomes a sub-menu in place, filled from its model.
        auto* deeper = new MenuModel(nullptr, -1);
        deeper->addMenuItem(deeper->createMenuItem(QStringLiteral("Deep")));
        sub->getItemAt(0)->setMenuModel(deeper);
        QObject* subMenu = entryAt(menu, 0);
        QCOMPARE(entryType(subMenu), subMenuType);
        QCOMPARE(entryText(subMenu), QStringLiteral("Inserted"));
        QCOMPARE(entryTexts(subMenu), QStringList({ QStringLiteral("Deep") }));
        // Added after the sub-menu was made, so the sub-menu has to follow its own model and not
        // just copy it once. The subMenu pointer must stay good through this.
        deeper->addMenuItem(deeper->createMenuItem(QStringLiteral("Deeper")));
        QCOMPARE(entryTexts(subMenu), QStringList({ QStringLiteral("Deep"), QStringLiteral("Deeper") }));

        // A new sub-menu model of the top-level entry fills its menu again.
        auto* replacement = new MenuModel(nullptr, -1);
        replacement->addMenuItem(replacement->createMenuItem(QStringLiteral("Fresh")));
        // The same QML menu now lists the replacement; sub is no longer its model and is not used
        // from here on.
        model->getItemAt(0)->setMenuModel(replacement);
        QCOMPARE(entryTexts(menu), QStringList({ QStringLiteral("Fresh") }));

        // An emptied model leaves the menu in the bar with no entries, not with its last ones.
        replacement->clear();
        QCOMPARE(entryCount(menu), 0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Follows one trigger from the QML entry to the model and back: the QML entry passes it on
    // with a delay, the model's item sends its signal and becomes checked, and the QML entry takes
    // over that state. The item is made checkable before the window loads, so the entry is built
    // as a checkable one.
    void triggeringAnEntryTriggersItsModelEntryLater()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(1);
        MenuItem* item = model->getItemAt(0)->getMenuModel()->getItemAt(0);
        item->setIsCheckable(true);
        QSignalSpy triggered(item, &MenuItem::triggered);
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        QObject* entry = entryAt(ControlsTest::listAt(objectProperty(window.rootObject(), "menuBar"), "menus", 0), 0);

        QVERIFY(QMetaObject::invokeMethod(entry, "trigger"));
        // invokeMethod() runs the trigger within the call, so a count of 0 right after it shows
        // the delay; the next line lets the event loop deliver it.
        QCOMPARE(triggered.count(), 0); // deferred until the menu has closed
        QTRY_COMPARE(triggered.count(), 1);
        QVERIFY(item->isChecked());
        QTRY_VERIFY(entry->property("checked").toBool());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void altStateReachesTheWindowAndFocusLossClearsIt()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(2);
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Alt is pressed and let go with no other key. The state is read after the release, so it
        // has to last beyond the key itself, until something clears it.
        QTest::keyPress(&window, Qt::Key_Alt);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QTRY_VERIFY(window.altPressed());

        // Sent by hand in place of a real change of focus. The check does not wait, so the state
        // has to be cleared before the emit returns.
        emit window.menuBarFocusOut(Qt::OtherFocusReason);
        QVERIFY(!window.altPressed());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // At the main window's narrowest width the menus that do not fit stand in the overflow menu
    // at the bar's end; a wider window takes them back. Alt and a title's mnemonic open any menu,
    // also one in the overflow menu.
    void menusThatDoNotFitStandInTheOverflowMenu()
    {
        TestSupport::QmlWarningGuard guard;
        // The letters after the ampersands are F, E, C, A, N, W and H, all different, so Alt with
        // H can mean only Help, which as the last title is also the surest to overflow.
        const QStringList titles { "&File", "&Edit", "&Contacts", "C&alls", "Co&nversations", "&Window", "&Help" };
        MenuModel model(nullptr, -1);
        for (const QString& title : titles) {
            MenuItem* top = model.createMenuItem(title);
            auto* sub = new MenuModel(&model, -1);
            // The ampersand is taken out, so "&Help" gives the entry "Help entry", the text
            // expected further down.
            sub->addMenuItem(sub->createMenuItem(QString(title).remove('&') + QStringLiteral(" entry")));
            top->setMenuModel(sub);
            model.addMenuItem(top);
        }
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), &model);
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        // Resized before it is shown, so the bar is narrow from its first layout on.
        window.resize(288, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject* bar = objectProperty(window.rootObject(), "menuBar");
        QObject* overflow = objectProperty(window.rootObject(), "overflowMenu");
        QVERIFY(bar && overflow);
        QTRY_VERIFY(overflow->property("visible").toBool());

        // Every title is either in the bar, within its width, or in the overflow menu, in order.
        auto barTitles = [bar]() {
            QStringList shown;
            for (int i = 0; i < ControlsTest::listCount(bar, "menus"); ++i) {
                QObject* menu = ControlsTest::listAt(bar, "menus", i);
                // A spare place fails the first condition and a menu moved to the overflow menu
                // the second. The overflow menu stands in the list too and must not pass, as its
                // title would spoil the comparison below.
                if (menu->property("visible").toBool() && menu->property("shownInBar").toBool())
                    shown << menu->property("title").toString();
            }
            return shown;
        };
        const QStringList inBar = barTitles();
        const QStringList inOverflow = entryTexts(overflow);
        QVERIFY(!inBar.isEmpty() && !inOverflow.isEmpty());
        // Joining the two lists checks everything at once: a title that is lost, doubled or out of
        // order makes the result differ. The line above makes sure that there is a real split,
        // with titles on both sides.
        QCOMPARE(inBar + inOverflow, titles);
        qreal used = 0;
        for (int i = 0; i < ControlsTest::listCount(bar, "menus"); ++i) {
            QObject* menu = ControlsTest::listAt(bar, "menus", i);
            auto* place = qobject_cast<QQuickItem*>(objectProperty(menu, "__visualItem"));
            // shownInBar is left out on purpose of the sum: a visible menu whose title still took
            // up room after moving to the overflow menu would count, as does the overflow menu's
            // own title. The total must fit the 288 the window is wide.
            if (place && menu->property("visible").toBool())
                used += place->width();
        }
        QVERIFY2(used <= 288, qPrintable(QString::number(used)));
        // A sub-menu of the overflow menu shows its menu's entries.
        QCOMPARE(entryTexts(entryAt(overflow, inOverflow.size() - 1)), QStringList { QStringLiteral("Help entry") });

        // The keyboard reaches a menu in the overflow menu as it reaches the others.
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A menu keeps its place in the list when it overflows, so Help is still found at 6, the
        // last of seven.
        QObject* help = ControlsTest::listAt(bar, "menus", titles.size() - 1);
        QVERIFY(help->property("overflowed").toBool());
        // Alt stays down while H and Escape are sent and is released last, so the menu opens and
        // closes with the key held. The popup is looked for on Help itself, not on the overflow
        // menu that contains it.
        QTest::keyPress(&window, Qt::Key_Alt);
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->property("__popupVisible").toBool());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QTRY_VERIFY(!help->property("__popupVisible").toBool());

        window.resize(900, 400);
        QTRY_VERIFY(!overflow->property("visible").toBool());
        // The lambda reads the bar anew, so this shows all seven titles back in the bar in their
        // first order.
        QCOMPARE(barTitles(), titles);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The popup has a model of its own, apart from the bar's, and that model is declared before
    // the window so that it outlives the menu showing it.
    void windowShowsItsPopupMenuAndDropsItWithTheModel()
    {
        TestSupport::QmlWarningGuard guard;
        auto model = makeBarModel(1);
        MenuModel popupModel(nullptr, -1);
        popupModel.addMenuItem(popupModel.createMenuItem(QStringLiteral("Copy")));
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
        QVERIFY(window.loadDocument(documents + QStringLiteral("MenuBarWindow.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.openMenu(nullptr, QPoint(30, 40), false, &popupModel);
        // The popup exists with its entries as soon as openMenu() returns; only its appearance on
        // screen is waited for.
        QObject* popup = objectProperty(window.rootObject(), "popupMenu");
        QVERIFY(popup);
        QCOMPARE(entryTexts(popup), QStringList({ QStringLiteral("Copy") }));
        QTRY_VERIFY(popup->property("__popupVisible").toBool());

        // The window's menuModelChanged unloads the popup.
        emit window.menuModelChanged();
        QVERIFY(!objectProperty(window.rootObject(), "popupMenu"));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Covers a menu whose model changes while it is open. An insertion makes its entries anew, and
    // pointers to earlier ones are then stale, so the test fetches an entry again whenever it
    // needs one. The model starts as Cut, a separator and More, whose sub-menu holds Inner.
    void contextMenuRebuildsWhileOpen()
    {
        TestSupport::QmlWarningGuard guard;
        MenuModel model(nullptr, -1);
        MenuItem* cut = model.addMenuItem(model.createMenuItem(QStringLiteral("Cut")));
        model.addSeparator();
        auto* more = new MenuModel(nullptr, -1);
        more->addMenuItem(more->createMenuItem(QStringLiteral("Inner")));
        MenuItem* sub = model.createMenuItem(QStringLiteral("More"));
        sub->setMenuModel(more);
        model.addMenuItem(sub);
        // No window-context rule in a context menu: an entry of another window kind shows.
        cut->setVisibilityContext(32);
        cut->setWindowContext(32);
        cut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        QSignalSpy triggered(cut, &MenuItem::triggered);

        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("testMenuModel"), &model);
        QVERIFY(window.loadDocument(documents + QStringLiteral("ContextMenuHost.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject* menu = objectProperty(window.rootObject(), "menu");
        QCOMPARE(entryTexts(menu), QStringList({ QStringLiteral("Cut"), QString(), QStringLiteral("More") }));
        QVERIFY(entryAt(menu, 0)->property("visible").toBool());
        QCOMPARE(entryAt(menu, 0)->property("shortcut").toString(), QStringLiteral("Ctrl+X"));
        QCOMPARE(entryType(entryAt(menu, 2)), subMenuType);
        QCOMPARE(entryTexts(entryAt(menu, 2)), QStringList({ QStringLiteral("Inner") }));

        QVERIFY(QMetaObject::invokeMethod(menu, "__popup", Q_ARG(QRectF, QRectF(10, 10, 0, 0)), Q_ARG(int, -1)));
        QTRY_VERIFY(menu->property("__popupVisible").toBool());
        // Cut is not touched by the insertion at 1, so a different object at place 0 afterwards
        // shows that the whole list was rebuilt. The pointer is only compared, not followed.
        QObject* firstBefore = entryAt(menu, 0);

        model.addMenuItem(model.createMenuItem(QStringLiteral("Paste")), 1);
        QCOMPARE(entryTexts(menu),
            QStringList({ QStringLiteral("Cut"), QStringLiteral("Paste"), QString(), QStringLiteral("More") }));
        QVERIFY(entryAt(menu, 0) != firstBefore); // made again, not patched
        // Rebuilding must not close the menu under the user's pointer, so it is checked right
        // away, without waiting.
        QVERIFY(menu->property("__popupVisible").toBool());

        model.removeMenuItem(1);
        QCOMPARE(entryTexts(menu), QStringList({ QStringLiteral("Cut"), QString(), QStringLiteral("More") }));

        // The entry is fetched after the rebuild, so this also shows that a remade entry is still
        // connected to the same model item.
        QVERIFY(QMetaObject::invokeMethod(entryAt(menu, 0), "trigger"));
        QTRY_COMPARE(triggered.count(), 1);

        // An entry whose type changes is made again in place.
        model.getItemAt(1)->setIsSeparator(false);
        QCOMPARE(entryType(entryAt(menu, 1)), entryKind);
        QCOMPARE(entryCount(menu), 3);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    // A pointer, because the scope begins in initTestCase() and ends in cleanupTestCase(), not
    // with the test object; outside that span it is null.
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

// The class carries Q_OBJECT in a source file, so its moc output has to be included after it, on
// the next line, or the program does not link.
QTEST_MAIN(TestMenuControls)
#include "tst_menu_controls.moc"
