// A reader presses a row as a user clicks it: the program's accessible items offer the press
// first, before the focus, and a press on a row whose document answers no press is a click on
// the area under its centre, once. An area that is off, or not under the centre, makes no press.

#include "kelo_build_paths.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QQuickItem>
#include <QtTest>

namespace {

QAccessibleActionInterface* actionsOf(QQuickWindow* window, const QString& objectName)
{
    QQuickItem* item = TestSupport::findItem(window, objectName);
    QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->actionInterface() : nullptr;
}

bool showPressableRows(TestSupport::QmlTestWindow& window)
{
    if (!window.loadDocument(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/libqml/items/documents/PressableRows.qml")))
        return false;
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

class TestAccessiblePress : public QObject
{
    Q_OBJECT
private slots:
    void rowsArePressedAsClicked_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("actions");
        // After one press: the mouse area's clicks, the document's presses, the drag area's clicks.
        QTest::addColumn<QList<int>>("counts");
        const QString press = QAccessibleActionInterface::pressAction();
        const QString focus = QAccessibleActionInterface::setFocusAction();
        QTest::newRow("mouse area") << "areaRow" << QStringList { press, focus } << QList<int> { 1, 0, 0 };
        QTest::newRow("its own press") << "handledRow" << QStringList { press, focus } << QList<int> { 0, 1, 0 };
        QTest::newRow("drag area") << "dragRow" << QStringList { press } << QList<int> { 0, 0, 1 };
        QTest::newRow("area off") << "disabledRow" << QStringList() << QList<int> { 0, 0, 0 };
        QTest::newRow("area off the centre") << "edgeRow" << QStringList() << QList<int> { 0, 0, 0 };
    }

    void rowsArePressedAsClicked()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, actions);
        QFETCH(QList<int>, counts);
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showPressableRows(window));
        QQuickItem* root = TestSupport::findItem(&window, QStringLiteral("root"));
        QVERIFY(root);

        QAccessibleActionInterface* rowActions = actionsOf(&window, row);
        QVERIFY(rowActions);
        QCOMPARE(rowActions->actionNames(), actions);
        rowActions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE((QList<int> { root->property("areaClicks").toInt(), root->property("pressActions").toInt(),
                     root->property("dragClicks").toInt() }),
            counts);
        QCOMPARE(root->property("disabledClicks").toInt(), 0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The pointer is elsewhere: the pressed row is not left drawn as under it. A press that takes
    // the row's area away on the way down ends there. A text field is typed into, not pressed.
    void pressLeavesNoTrace()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showPressableRows(window));
        QQuickItem* root = TestSupport::findItem(&window, QStringLiteral("root"));
        QVERIFY(root);

        actionsOf(&window, QStringLiteral("areaRow"))->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(root->property("areaClicks").toInt(), 1);
        QQuickItem* area = TestSupport::findItem(&window, QStringLiteral("areaRowArea"));
        QVERIFY(area);
        QVERIFY(!area->property("containsMouse").toBool());
        QVERIFY(!area->property("pressed").toBool());

        QAccessibleActionInterface* vanishing = actionsOf(&window, QStringLiteral("vanishingRow"));
        QVERIFY(vanishing);
        vanishing->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(root->property("takenAway").toBool());
        QTest::qWait(0);

        QAccessibleActionInterface* field = actionsOf(&window, QStringLiteral("field"));
        QVERIFY(field);
        QVERIFY(!field->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A scroll bar to a reader: named by what it scrolls, else by its direction; the program's
    // own tells where the view stands and steps it a view's length down and back.
    void scrollBarIsReadAndStepped()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showPressableRows(window));
        QQuickItem* list = TestSupport::findItem(&window, QStringLiteral("longList"));
        QVERIFY(list);
        QAccessibleInterface* bar
            = QAccessible::queryAccessibleInterface(TestSupport::findItem(&window, QStringLiteral("bar")));
        QVERIFY(bar && bar->valueInterface() && bar->actionInterface());
        QCOMPARE(bar->role(), QAccessible::ScrollBar);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Vertical scroll bar"));
        const auto nameOf = [&window](const char* objectName) {
            return QAccessible::queryAccessibleInterface(TestSupport::findItem(&window, QLatin1String(objectName)))
                ->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("namedBar"), QStringLiteral("Rows"));
        QCOMPARE(nameOf("plainBar"), QStringLiteral("Horizontal scroll bar"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 0);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 100);

        bar->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QTRY_COMPARE(list->property("contentY").toInt(), 60);
        QVERIFY(bar->valueInterface()->currentValue().toInt() > 0);
        bar->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QTRY_COMPARE(list->property("contentY").toInt(), 0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestAccessiblePress)
#include "tst_accessible_press.moc"
