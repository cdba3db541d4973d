// The layout and input items of the module "Quorvel": centred rows, the drag area and the
// outside-press overlay, loaded on the program's shared engine.

#include "kelo_build_paths.h"
#include "libqml/items/centered_flow.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/items/focus_helper.h"
#include "libqml/items/outside_item_pressarea.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Puts the two imports before body, compiles it and returns the root item, which the caller owns.
// A document with an error is logged and gives null, as does a root that is no item, so callers
// check the pointer before using it.
std::unique_ptr<QQuickItem> create(QQmlEngine* engine, const QByteArray& body)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\nimport Quorvel 2.0\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
    if (!component.isReady())
        qWarning() << component.errorString();
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.create()));
}

// Left edges in the order of childItems(), which for these documents is the order the children are
// written in, not the order on screen. Rounded, because item positions are floating point and the
// tests compare whole pixels.
QList<int> xs(QQuickItem* flow)
{
    QList<int> positions;
    for (QQuickItem* child : flow->childItems())
        positions << qRound(child->x());
    return positions;
}

// The counterpart of xs() for the top edges; equal values mean that the children stand on the same
// row.
QList<int> ys(QQuickItem* flow)
{
    QList<int> positions;
    for (QQuickItem* child : flow->childItems())
        positions << qRound(child->y());
    return positions;
}

// Builds a flow with spacing 10 and one 20 high Rectangle per entry. flowWidth shares its line
// with the spacing, so it has to bring its own semicolon, as in "width: 200;", or be empty for a
// flow without a width. An entry may hold several properties, such as "width: 70; opacity: 0".
QByteArray flowDocument(const QByteArray& flowWidth, const QList<QByteArray>& children)
{
    QByteArray body = "CenteredFlow { " + flowWidth + " spacing: 10\n";
    for (const QByteArray& child : children)
        body += "Rectangle { height: 20; " + child + " }\n";
    return body + "}";
}

} // namespace

// The tests that build items from QML declare the engine scope and the warning guard first, so the
// items are destroyed while both still exist. Mouse and activation tests put their items under the
// content item of a real window, because events reach items only through one.
class TestLayoutInputItems : public QObject
{
    Q_OBJECT

private slots:
    // Children are set from the left with the spacing between them, and the row is then moved by
    // half of (flow width - row width). Without a width that is (0 - 230) / 2 = -115 for three
    // children of 70. Their places 0, 80 and 160 become -115, -35 and 45, and the negative ones
    // are raised to 0, child by child.
    void centeredFlowPositions_data()
    {
        QTest::addColumn<QByteArray>("flowWidth");
        QTest::addColumn<QList<QByteArray>>("children");
        QTest::addColumn<QList<int>>("x");
        QTest::addColumn<QList<int>>("y");
        QTest::addColumn<int>("implicitHeight");
        const QByteArray w70 = "width: 70";
        // Two children take 70 + 10 + 70 = 150 of 200 and are moved by 25, to 25 and 105. A third
        // would need 230, so it starts a row at y = 20 + 10 = 30, where it is moved by (200 - 70)
        // / 2 = 65. Two rows and a gap make a height of 50.
        QTest::newRow("third wraps") << QByteArray("width: 200;") << QList<QByteArray> { w70, w70, w70 }
                                     << QList<int> { 25, 105, 65 } << QList<int> { 0, 0, 30 } << 50;
        // The exact fit: 3 * 60 + 2 * 10 = 200 is the full width, so the row neither breaks nor
        // moves.
        QTest::newRow("three fit") << QByteArray("width: 200;")
                                   << QList<QByteArray> { "width: 60", "width: 60", "width: 60" }
                                   << QList<int> { 0, 70, 140 } << QList<int> { 0, 0, 0 } << 20;
        // Hidden by size or opacity takes no place; visible: false alone keeps its place.
        QTest::newRow("zero width and opacity")
            << QByteArray("width: 200;") << QList<QByteArray> { w70, "width: 0", "width: 70; opacity: 0", w70 }
            << QList<int> { 25, 0, 0, 105 } << QList<int> { 0, 0, 0, 0 } << 20;
        // The same numbers as in the first row of this table, since the invisible child counts
        // with its full 70.
        QTest::newRow("invisible keeps place")
            << QByteArray("width: 200;") << QList<QByteArray> { w70, "width: 70; visible: false", w70 }
            << QList<int> { 25, 105, 65 } << QList<int> { 0, 0, 30 } << 50;
        // A child wider than the flow still gets a row to itself, with no empty row before it. Its
        // shift of (50 - 70) / 2 = -10 is raised to 0.
        QTest::newRow("first child wider") << QByteArray("width: 50;") << QList<QByteArray> { w70, w70 }
                                           << QList<int> { 0, 0 } << QList<int> { 0, 30 } << 50;
        // Without a width no row breaks; the shift still comes from the width, clamped at 0.
        QTest::newRow("no width") << QByteArray() << QList<QByteArray> { w70, w70, w70 } << QList<int> { 0, 0, 45 }
                                  << QList<int> { 0, 0, 0 } << 20;
    }

    void centeredFlowPositions()
    {
        QFETCH(QByteArray, flowWidth);
        QFETCH(QList<QByteArray>, children);
        QFETCH(QList<int>, x);
        QFETCH(QList<int>, y);
        QFETCH(int, implicitHeight);
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        std::unique_ptr<QQuickItem> flow = create(scope.engine(), flowDocument(flowWidth, children));
        // Covers two failures at once: a document that did not load, which gives null, and a type
        // name bound to another class.
        QVERIFY(qobject_cast<CenteredFlow*>(flow.get()));
        // Read with no event loop in between, so the layout has to be in place as soon as the
        // document is created.
        QCOMPARE(xs(flow.get()), x);
        QCOMPARE(ys(flow.get()), y);
        QCOMPARE(qRound(flow->implicitHeight()), implicitHeight);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void centeredFlowFollowsChanges()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        std::unique_ptr<QQuickItem> flow
            = create(scope.engine(), flowDocument("width: 200;", { "width: 70", "width: 70", "width: 70" }));
        QVERIFY(flow);
        // A copy of the list taken before the changes, so the indices below keep naming the same
        // children. The first pointer must not be used after its child is deleted.
        QList<QQuickItem*> children = flow->childItems();

        // The flow grows: all three fit on one row.
        flow->setWidth(300);
        // The row is 3 * 70 + 2 * 10 = 230 wide, and half of the 70 left over is 35.
        QCOMPARE(xs(flow.get()), QList<int>({ 35, 115, 195 }));
        // A child shrinks to nothing and keeps its old place.
        children[1]->setWidth(0);
        // Two children and one gap make 150, so the row starts at 75 and the last child stands at
        // 75 + 80 = 155. The middle 115 is the shrunk child's earlier place.
        QCOMPARE(xs(flow.get()), QList<int>({ 75, 115, 155 }));
        children[1]->setWidth(70);
        flow->setProperty("spacing", 0);
        // Without gaps the row is 210 wide and starts at (300 - 210) / 2 = 45.
        QCOMPARE(xs(flow.get()), QList<int>({ 45, 115, 185 }));
        // A child that leaves is no longer placed; a new one is.
        delete children[0];
        // Two children of 70 remain: (300 - 140) / 2 = 80.
        QCOMPARE(xs(flow.get()), QList<int>({ 80, 150 }));
        // Added without any size; the flow has to place it when setSize() gives it one. The flow
        // owns it as its parent.
        auto* added = new QQuickItem(flow.get());
        added->setSize(QSizeF(70, 40));
        QCOMPARE(xs(flow.get()), QList<int>({ 45, 115, 185 }));
        // The row is as high as its tallest child, the new one with 40, not the 20 of the others.
        QCOMPARE(qRound(flow->implicitHeight()), 40);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void dragAreaClicksAndDrags()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        QQuickWindow window;
        window.resize(200, 200);
        std::unique_ptr<QQuickItem> item = create(scope.engine(),
            "DragArea { width: 100; height: 40; mimeType: \"application/kelo.contact\"; data: \"31,4\"\n"
            "  Rectangle { anchors.fill: parent } }");
        auto* area = qobject_cast<DeclarativeDragArea*>(item.get());
        QVERIFY(area);
        // Setting data to a string does not keep the nested Rectangle from becoming a child item.
        QCOMPARE(area->childItems().size(), 1);
        QCOMPARE(area->supportedActions(), Qt::DropActions(Qt::MoveAction));
        QCOMPARE(area->acceptedMouseButtons(), Qt::MouseButtons(Qt::LeftButton));
        area->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy pressed(area, &DeclarativeDragArea::pressed);
        QSignalSpy clicked(area, &DeclarativeDragArea::clicked);
        QSignalSpy startDrag(area, &DeclarativeDragArea::startDrag);
        // A press and release on one spot is a click. The arguments of pressed are the button, the
        // modifiers and the position.
        QTest::mousePress(&window, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), int(Qt::LeftButton));
        QCOMPARE(pressed.at(0).at(1).toInt(), int(Qt::ControlModifier));
        QCOMPARE(pressed.at(0).at(2).toPoint(), QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(startDrag.count(), 0);

        // Within the start distance no drag begins; beyond it one, and no click follows.
        const int distance = QApplication::startDragDistance();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseMove(&window, QPoint(10 + distance - 1, 10));
        QCOMPARE(startDrag.count(), 0);
        // The first move past the start distance begins the drag; the further move after it must
        // not begin a second one.
        QTest::mouseMove(&window, QPoint(10 + distance + 5, 10));
        QTest::mouseMove(&window, QPoint(10 + distance + 20, 12));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10 + distance + 20, 12));
        QCOMPARE(startDrag.count(), 1);
        // Still the one click from before: the release that ends a drag does not count as a click.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(startDrag.at(0).at(0).toString(), QStringLiteral("application/kelo.contact"));
        QCOMPARE(startDrag.at(0).at(1).toByteArray(), QByteArray("31,4"));
        // The third argument is the picture to drag, which is null here because the area was given
        // no contacts.
        QVERIFY(startDrag.at(0).at(2).value<QPixmap>().isNull());

        // Disabled: no drag at all.
        area->setEnabled(false);
        // The same long movement as before now ends as a click: clicked goes from 1 to 2 while
        // startDrag stays at 1.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseMove(&window, QPoint(10 + distance + 20, 10));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10 + distance + 20, 10));
        QCOMPARE(startDrag.count(), 1);
        QCOMPARE(clicked.count(), 2);
        area->setParentItem(nullptr);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void dragAreaSortsContactsAndDrawsThem()
    {
        QObject owner;
        auto* bob = new Zelcor::Contacts::IContact(&owner);
        bob->setDisplayName(QStringLiteral("Bob"));
        auto* alice = new Zelcor::Contacts::IContact(&owner);
        alice->setDisplayName(QStringLiteral("Zoe Alice"));
        // Makes the sort text matter: by display name "Zoe Alice" would come after "Bob", by sort
        // text she comes first.
        alice->setSortText(QStringLiteral("Alice"));
        auto* presence = new Zelcor::Presence::PresenceData(&owner);
        QPixmap red(32, 32);
        red.fill(Qt::red);
        presence->setAvatar(red);
        alice->setPresenceData(presence);

        DeclarativeDragArea area;
        QSignalSpy changed(&area, &DeclarativeDragArea::contactsChanged);
        area.setContacts({ bob, alice });
        QCOMPARE(area.contacts(), QList<QObject*>({ alice, bob }));
        // Handing back the list in its sorted order still notifies, so the count is 2 although
        // nothing moved.
        area.setContacts(area.contacts());
        QCOMPARE(changed.count(), 2);

        const QPixmap picture = DeclarativeDragArea::dragPicture(area.contacts(), 1.0);
        // Two rows of 18 pixels at scale 1. The second row therefore starts at y = 18, and the
        // point (8, 26) checked below is the same spot in it as (8, 8) in the first.
        QCOMPARE(picture.size(), QSize(200, 36));
        const QImage image = picture.toImage();
        // Alice's avatar in the first row; Bob has no presence, so no avatar in the second.
        QCOMPARE(image.pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(image.pixelColor(8, 26).alpha(), 0);
        bool textDrawn = false;
        // Which pixels a letter covers depends on the font, so one painted pixel anywhere right of
        // the avatar column in the second row is taken as Bob's name.
        for (int x = 26; x < 120 && !textDrawn; ++x) {
            for (int y = 18; y < 36 && !textDrawn; ++y)
                textDrawn = image.pixelColor(x, y).alpha() > 0;
        }
        QVERIFY(textDrawn);

        // Twice the scale, twice the rows; a long name widens the picture.
        bob->setDisplayName(QString(80, QLatin1Char('W')));
        // Height is 2 rows * 18 * 2.0 = 72. The plain width of 200 would become 400 at this scale,
        // so anything above that comes from the long name.
        const QPixmap scaled = DeclarativeDragArea::dragPicture(area.contacts(), 2.0);
        QCOMPARE(scaled.height(), 72);
        QVERIFY(scaled.width() > 400);
        QVERIFY(DeclarativeDragArea::dragPicture({}, 1.0).isNull());
        // Entries that are no contacts take no row.
        QObject other;
        QCOMPARE(DeclarativeDragArea::dragPicture({ alice, &other }, 1.0).height(), 36);
    }

    void outsidePressIsReportedAndPassedOn()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        QQuickWindow window;
        window.resize(200, 200);
        // The overlay fills the root above the popup and a mouse area. The mouse area counts
        // presses in "below", which shows whether the overlay lets them through.
        std::unique_ptr<QQuickItem> root = create(scope.engine(),
            "Item { width: 200; height: 200\n"
            "  property int below: 0\n"
            "  MouseArea { anchors.fill: parent; acceptedButtons: Qt.LeftButton | Qt.RightButton;"
            " onPressed: below++ }\n"
            "  Rectangle { objectName: \"popup\"; x: 20; y: 20; width: 50; height: 50 }\n"
            "  OutsideItemPressArea { objectName: \"area\"; anchors.fill: parent }\n"
            "}");
        QVERIFY(root);
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* area
            = qobject_cast<QML::OutsideItemPressArea*>(TestSupport::findItem(root.get(), QStringLiteral("area")));
        QQuickItem* popup = TestSupport::findItem(root.get(), QStringLiteral("popup"));
        QVERIFY(area && popup);
        // The high z keeps the overlay above its siblings whatever their order, so that it sees a
        // press before they do.
        QCOMPARE(area->z(), 10001.0);
        QSignalSpy outside(area, &QML::OutsideItemPressArea::pressOutsideItem);

        // Without an item nothing is reported.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QCOMPARE(outside.count(), 0);

        QSignalSpy itemChanged(area, &QML::OutsideItemPressArea::itemChanged);
        area->setItem(popup);
        // Setting the same item again must not notify.
        area->setItem(popup);
        QCOMPARE(itemChanged.count(), 1);
        // Inside the popup, which covers 20 up to 70 in both directions, so there is nothing to
        // report.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(outside.count(), 0);
        // Outside it, and with the other button: the report does not depend on the left one. The
        // position arrives unchanged because the overlay starts at the window's origin.
        QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(150, 40));
        QCOMPARE(outside.count(), 1);
        QCOMPARE(outside.at(0).at(0).toPoint(), QPoint(150, 40));
        // Every press reached the mouse area below.
        QCOMPARE(root->property("below").toInt(), 3);

        // A gone item leaves the area silent.
        delete popup;
        // With its item deleted the area behaves as it did before one was set, and the count stays
        // at 1.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QCOMPARE(outside.count(), 1);
        root->setParentItem(nullptr);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void windowDeactivationIsReported()
    {
        QQuickWindow window;
        QML::OutsideItemPressArea area;
        QSignalSpy deactivated(&area, &QML::OutsideItemPressArea::windowDeactivated);
        area.setParentItem(window.contentItem());
        // A second area of the same window makes no second connection.
        QML::OutsideItemPressArea second;
        second.setParentItem(window.contentItem());
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Becoming active is not reported, only losing activation is.
        QCOMPARE(deactivated.count(), 0);

        QQuickWindow other;
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Activation moves to the other window once, and the first area reports it once even
        // though two areas share its window.
        QTRY_COMPARE(deactivated.count(), 1);
        area.setParentItem(nullptr);
        second.setParentItem(nullptr);
    }

    void typesLoadInADocument()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/libqml/items/documents/Items.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Blanks typed or pasted into a validated field are dropped.
        QQuickItem* field = TestSupport::findItem(&window, QStringLiteral("field"));
        QVERIFY(field);
        // Inserted at the front of the field; the blank is dropped and the digits on both sides of
        // it are kept.
        QVERIFY(QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("12 34"))));
        QCOMPARE(field->property("text").toString(), QStringLiteral("1234"));
        // Position 4 is the end of "1234". The letter does not pass the validator, so the text
        // stays as it was.
        QVERIFY(QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 4), Q_ARG(QString, QStringLiteral("x"))));
        QCOMPARE(field->property("text").toString(), QStringLiteral("1234"));

        // The clipboard adapter as the dial pad calls it.
        QQuickItem* root = TestSupport::findItem(&window, QStringLiteral("root"));
        QVERIFY(root);
        QVERIFY(QMetaObject::invokeMethod(root, "pasteDialText"));
        QCOMPARE(root->property("pasted").toString(), QStringLiteral("+4930,1"));

        // Hovering the drag area.
        QQuickItem* area = TestSupport::findItem(&window, QStringLiteral("dragArea"));
        QVERIFY(area);
        // The variable is a plain QQuickItem pointer, a type without this signal, so the spy has
        // to name it as a string.
        QSignalSpy hovered(area, SIGNAL(containsMouseChanged()));
        QTest::mouseMove(&window, QPoint(5, 5));
        QTest::mouseMove(&window, QPoint(15, 15));
        // Hover changes may be delivered after the move call has returned, so the state is waited
        // for.
        QTRY_COMPARE(area->property("containsMouse").toBool(), true);
        QTest::mouseMove(&window, QPoint(150, 150));
        QTRY_COMPARE(area->property("containsMouse").toBool(), false);
        // One change on the way in and one on the way out, however many moves there are.
        QCOMPARE(hovered.count(), 2);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void focusHelperRelays()
    {
        FocusHelper helper;
        QSignalSpy changed(&helper, &FocusHelper::focusItemChanged);
        // Called by name through the meta-object, so the test also fails if the method can no
        // longer be invoked that way. One call has to give exactly one focusItemChanged.
        QVERIFY(QMetaObject::invokeMethod(&helper, "activeCommsItemSelected"));
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestLayoutInputItems)
#include "tst_layout_input_items.moc"
