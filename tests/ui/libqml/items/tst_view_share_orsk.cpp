// The screen-share view over a web collaboration: attaching and detaching, the frames and the
// one shareStarted, the aspect ratio, and where the frame is placed by translation and scale.

#include "kelo_build_paths.h"
#include "libqml/items/viewshareorsk.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "settle.h"
#include "zelcor/webcollab/webcollab_share_view.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Zelcor::Webcollab::WebcollabShareView;

namespace {

// The default red is the colour redArea() searches for, so a frame painted with it can be located
// on the canvas.
QImage solidFrame(const QSize& size, const QColor& colour = Qt::red)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(colour);
    return frame;
}

// Calls paint() directly, without a window or scene graph. The magenta fill differs from the frame
// and background colours used here, so pixels the item left untouched can be told apart. The item
// needs a size of at least 1 x 1, or the canvas is a null image.
QImage paintItem(QML::ViewShareOrsk& item)
{
    QImage canvas(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    item.paint(&painter);
    return canvas;
}

// The rectangle of red pixels on the canvas; empty when there are none.
QRect redArea(const QImage& canvas)
{
    // Starts as a null rectangle; uniting it with the first red pixel gives just that pixel, and
    // each further one widens it to the bounding box. Colours must match exactly, so a blended
    // edge pixel would not count.
    QRect area;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y) == QColor(Qt::red))
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class TestViewShareOrsk : public QObject
{
    Q_OBJECT

private slots:
    void attachAsksOnceForTheLastFrameAndSendsTheViewSize()
    {
        QML::ViewShareOrsk item;
        // Fractions on purpose: the view size expected below is 120 x 80, so 120.7 is cut off and
        // not rounded to 121.
        item.setSize(QSizeF(120.7, 80.2));
        WebcollabShareView share(QStringLiteral("s1"));
        share.deliverShareFrame(solidFrame(QSize(40, 20)));
        // The frame above was delivered before this spy existed, so the one change counted below
        // comes from attaching.
        QSignalSpy frames(&share, &WebcollabShareView::frameChanged);
        QSignalSpy started(&item, &QML::ViewShareOrsk::shareStarted);

        item.setWebCollab(&share);
        QCOMPARE(item.webcollab(), &share);
        QTRY_COMPARE(frames.count(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(share.viewSize(), QSize(120, 80));

        // Setting the same share again must not ask for another frame. The count is already 1,
        // hence the settling before it is read again.
        item.setWebCollab(&share);
        QVERIFY(TestSupport::settle());
        QCOMPARE(frames.count(), 1);

        // The view follows the item's size while attached.
        item.setWidth(200);
        // The height keeps its truncated 80 from the start; just the width has changed.
        QCOMPARE(share.viewSize(), QSize(200, 80));
    }

    void shareStartedOnceInTheItemsLife()
    {
        QML::ViewShareOrsk item;
        WebcollabShareView first(QStringLiteral("a"));
        WebcollabShareView second(QStringLiteral("b"));
        QSignalSpy started(&item, &QML::ViewShareOrsk::shareStarted);
        // Two frames from the first share and one from the second give a single signal, so the
        // "started" mark belongs to the item and is not reset by a new share. The count is read
        // without running the event loop, so the signal has to come during the delivery itself.
        item.setWebCollab(&first);
        first.deliverShareFrame(solidFrame(QSize(10, 10)));
        first.deliverShareFrame(solidFrame(QSize(10, 10)));
        item.setWebCollab(&second);
        second.deliverShareFrame(solidFrame(QSize(10, 10)));
        QCOMPARE(started.count(), 1);
    }

    void otherObjectsAndDeletedSharesDetach()
    {
        QML::ViewShareOrsk item;
        item.setSize(QSizeF(50, 50));
        // Blue differs from the red frame and the magenta canvas, so a painted background can be
        // recognised.
        item.setBackgroundColor(Qt::blue);
        auto share = std::make_unique<WebcollabShareView>(QStringLiteral("s"));
        item.setWebCollab(share.get());
        // Sets the view to the item's 50 x 50 by hand, so the paint below does not depend on when
        // the item passes its own size on.
        share->setViewWidth(50);
        share->setViewHeight(50);
        share->deliverShareFrame(solidFrame(QSize(50, 50)));
        QVERIFY(!redArea(paintItem(item)).isEmpty());

        QObject notAShare;
        // setWebCollab() takes a plain QObject, and one that is not a WebcollabShareView detaches
        // the current share instead of being kept.
        item.setWebCollab(&notAShare);
        QCOMPARE(item.webcollab(), nullptr);
        QImage canvas = paintItem(item);
        QVERIFY(redArea(canvas).isEmpty());
        // The background is painted even with nothing attached; otherwise this pixel would still
        // be magenta.
        QCOMPARE(canvas.pixelColor(25, 25), QColor(Qt::blue));

        // A detached share's frames no longer reach the item.
        item.setWebCollab(share.get());
        // The share dies while attached. The item must drop its pointer by itself, or the paint
        // below would follow a dangling one.
        share.reset();
        QCOMPARE(item.webcollab(), nullptr);
        QVERIFY(redArea(paintItem(item)).isEmpty());
    }

    void aspectRatio_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<double>("ratio");
        // 800/450 is about 1.78 and differs from the initial 1.0, which makes one signal; 1600/900
        // is the same ratio and adds none.
        QTest::newRow("same shape") << QSize(800, 450) << QSize(1600, 900) << 1 << 16.0 / 9.0;
        QTest::newRow("new shape") << QSize(800, 450) << QSize(600, 600) << 2 << 1.0;
        // Both sizes give 1.0, the value the item starts with, so nothing is emitted at all.
        QTest::newRow("square stays") << QSize(10, 10) << QSize(20, 20) << 0 << 1.0;
        // A height of 0 gives no ratio to divide out, so 400/300 stays in force and the second
        // call emits nothing.
        QTest::newRow("zero height kept") << QSize(400, 300) << QSize(400, 0) << 1 << 4.0 / 3.0;
    }

    void aspectRatio()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        QFETCH(int, emitted);
        QFETCH(double, ratio);
        QML::ViewShareOrsk item;
        QCOMPARE(item.aspectRatio(), 1.0);
        QSignalSpy spy(&item, &QML::ViewShareOrsk::aspectRatioChanged);
        item.resizeViewShare(first.width(), first.height());
        item.resizeViewShare(second.width(), second.height());
        QCOMPARE(spy.count(), emitted);
        QCOMPARE(item.aspectRatio(), ratio);
    }

    void placement_data()
    {
        QTest::addColumn<QPointF>("translation");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        // The frame fits the 100 x 100 view; rounding of the scaled size and truncation of the place.
        QTest::newRow("fitted") << QPointF(0, 0) << 1.0 << QSize(200, 100) << QRect(0, 0, 100, 50);
        // The width is halved to fit, and 101 / 2 = 50.5 becomes 51.
        QTest::newRow("half rounds up") << QPointF(0, 0) << 1.0 << QSize(200, 101) << QRect(0, 0, 100, 51);
        // The place (10.7, 20.9) becomes (10, 20). The 100 x 100 frame then runs past the canvas,
        // which leaves 90 x 80 of it visible.
        QTest::newRow("truncated place") << QPointF(10.7, 20.9) << 1.0 << QSize(100, 100) << QRect(10, 20, 90, 80);
        // -10.7 becomes -10, not -11: the 50 pixel wide frame loses 10 columns on the left and
        // shows 40. Rounding down would show 39.
        QTest::newRow("negative toward zero") << QPointF(-10.7, 0) << 0.5 << QSize(100, 100) << QRect(0, 0, 40, 50);
        // The scale multiplies the fitted size, 100 x 0.25 = 25, and leaves the translation of 5
        // as it is.
        QTest::newRow("zoomed") << QPointF(5, 5) << 0.25 << QSize(100, 100) << QRect(5, 5, 25, 25);
    }

    void placement()
    {
        QFETCH(QPointF, translation);
        QFETCH(double, scale);
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        QML::ViewShareOrsk item;
        item.setSize(QSizeF(100, 100));
        WebcollabShareView share(QStringLiteral("s"));
        item.setWebCollab(&share);
        // The fit is computed against the view size, so the test waits for the item's size to
        // reach the share before it sends the frame.
        QTRY_COMPARE(share.viewSize(), QSize(100, 100));
        share.setTranslation(translation.x(), translation.y());
        share.setScale(scale);
        share.deliverShareFrame(solidFrame(frame));
        QCOMPARE(redArea(paintItem(item)), expected);
    }

    void qmlDocumentSetsTheView()
    {
        // Declared before the window so that it is destroyed after it; the items need their engine
        // until they are gone.
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlWarningGuard guard;
        {
            // The inner block destroys the share and then the window before the guard is read, so
            // warnings from the teardown count too.
            TestSupport::QmlTestWindow window;
            QVERIFY(window.loadDocument(KELO_SOURCE_DIR "/tests/ui/libqml/items/documents/VideoScene.qml"));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* item = qobject_cast<QML::ViewShareOrsk*>(TestSupport::findItem(&window, QStringLiteral("share")));
            QVERIFY(item);
            QCOMPARE(item->backgroundColor(), QColor(Qt::black));
            WebcollabShareView share(QStringLiteral("s"));
            // Goes through the property system as a QML binding would; setProperty() returns false
            // if the property is not declared or does not take the value.
            QVERIFY(item->setProperty("webcollab", QVariant::fromValue<QObject*>(&share)));
            // The test gives the item no size, so 160 x 90 comes from the document.
            QTRY_COMPARE(share.viewSize(), QSize(160, 90));
        }
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestViewShareOrsk)
#include "tst_view_share_orsk.moc"
