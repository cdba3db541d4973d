// The future image item over the capture library: sources, reloads, futures completed on worker
// threads, scraping objects that go away, painting and the QML type.

#include "libqml/items/futureimage.h"
#include "orsk/scraping_object.h"
#include "orsk/scraping_object_manager.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRasterWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using ImageFuture = OrskClient::Future<QImage>;
using FuturePtr = QSharedPointer<ImageFuture>;

namespace {

// A window in one colour, so that a capture of it can be told by its pixels.
class SolidWindow : public QRasterWindow
{
public:
    explicit SolidWindow(const QColor& colour)
        : m_Colour(colour)
    {
        // The same 120 by 60 as the items that show this window, which puts the centre of the
        // painted picture at (60, 30).
        setGeometry(40, 40, 120, 60);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), m_Colour); }

private:
    QColor m_Colour;
};

// Calls paint() directly on an image of the item's size, so no scene or window is needed for the
// item. The caller has to give the item a size first: an empty one makes a null image that cannot
// be painted on.
QImage paintItem(FutureImage& item)
{
    QImage canvas(qRound(item.width()), qRound(item.height()), QImage::Format_ARGB32_Premultiplied);
    // Magenta is used by no test window or background, so a pixel that still has it was not
    // painted by the item.
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    item.paint(&painter);
    // Ended by hand so that no painter is active on the image when it is handed out.
    painter.end();
    return canvas;
}

// A future that has its result before the item sees it, so setImage() can report success within
// the call and the test needs no waiting.
FuturePtr completedFuture(const QImage& picture)
{
    FuturePtr future(new ImageFuture());
    future->setResult(picture);
    return future;
}

QImage solidPicture(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

} // namespace

// Pictures reach the item in two ways. The load functions request a capture that arrives later
// through the event loop, so those tests wait with the QTRY macros. setImage() takes a future
// directly, and a completed one is reported before the call returns, so those tests compare at
// once.
class TestFutureImage : public QObject
{
    Q_OBJECT

private slots:
    // The rows with known set to false ask for an id that is expected not to exist and so must
    // fail. checkColour is off for the display, since what the whole screen shows at its centre is
    // not up to the test.
    void sourcesLoadAndPaint_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("checkColour");
        QTest::newRow("window") << int(ImageSource::WindowImage) << true << true;
        QTest::newRow("application") << int(ImageSource::ApplicationImage) << true << true;
        QTest::newRow("display") << int(ImageSource::DisplayImage) << true << false;
        QTest::newRow("unknown window") << int(ImageSource::WindowImage) << false << false;
        QTest::newRow("unknown application") << int(ImageSource::ApplicationImage) << false << false;
        QTest::newRow("unknown display") << int(ImageSource::DisplayImage) << false << false;
    }

    void sourcesLoadAndPaint()
    {
        QFETCH(int, type);
        QFETCH(bool, known);
        QFETCH(bool, checkColour);
        // Shown for the unknown rows as well, so that those fail because of the id and not for
        // want of a window.
        SolidWindow window(Qt::red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(20); // the platform paints the exposed window in its own time

        FutureImage item;
        item.setSize(QSizeF(120, 60));
        item.setBackgroundColor(Qt::blue);
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        QSignalSpy failure(&item, &FutureImage::loadingFailed);
        QSignalSpy loadedChanged(&item, &FutureImage::imageLoadedChanged);
        switch (type) {
        case ImageSource::WindowImage:
            item.loadWindowImage(known ? qlonglong(window.winId()) : 987654321);
            break;
        case ImageSource::ApplicationImage:
            item.loadApplicationImage(known ? QCoreApplication::applicationPid() : 987654321);
            break;
        default:
            item.loadDisplayImage(known ? 0 : 99);
            break;
        }
        // No event has been processed since the request, so nothing can count as loaded yet.
        QVERIFY(!item.isImageLoaded());
        // Waits for either outcome, so that an unexpected failure ends the wait at once and is
        // told apart by the checks below.
        QTRY_COMPARE(success.count() + failure.count(), 1);
        // A platform without a screen picture (offscreen) fails a display honestly.
        if (known && type == ImageSource::DisplayImage)
            known = OrskClient::ScrapingObjectManager::getDisplayImage(0).hasValue();
        QCOMPARE(success.count(), known ? 1 : 0);
        QCOMPARE(item.isImageLoaded(), known);
        QVERIFY(loadedChanged.count() >= 2); // on hand-over and on completion
        const QImage canvas = paintItem(item);
        // Three results at the centre: a failed load leaves the blue background, a window or
        // application capture shows the window's red, and a display shows anything except the
        // untouched magenta.
        if (!known)
            QCOMPARE(canvas.pixelColor(60, 30), QColor(Qt::blue));
        else if (checkColour)
            QCOMPARE(canvas.pixelColor(60, 30), QColor(Qt::red));
        else
            QVERIFY(canvas.pixelColor(60, 30) != QColor(Qt::magenta));
        // No interval: one picture only (the reload timer is the item's own).
        QTest::qWait(100);
        QCOMPARE(success.count() + failure.count(), 1);
    }

    void reloadIntervalRequestsAgain()
    {
        SolidWindow window(Qt::green);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        FutureImage item;
        item.setSize(QSizeF(50, 50));
        QSignalSpy intervalChanged(&item, &FutureImage::reloadIntervalChanged);
        item.setReloadInterval(30);
        // The same value again must not notify, hence a single change.
        item.setReloadInterval(30);
        QCOMPARE(intervalChanged.count(), 1);
        QCOMPARE(item.getReloadInterval(), 30);

        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        item.loadWindowImage(qlonglong(window.winId()));
        // One load call, three pictures: the first and at least two reloads that the item asked
        // for itself.
        QTRY_VERIFY(success.count() >= 3);

        // Interval 0 ends the chain after the picture in flight.
        item.setReloadInterval(0);
        QTest::qWait(100); // the picture in flight lands; reloads run on the item's own timer
        // Taken once the picture in flight has had time to land; a reload still running on would
        // raise the count during the next 150 ms, five times the old interval.
        const int settled = success.count();
        QTest::qWait(150);
        QCOMPARE(success.count(), settled);

        // A new background repaints and, with a source and an interval, arms a reload.
        item.setReloadInterval(30);
        item.setBackgroundColor(Qt::black);
        QTRY_VERIFY(success.count() > settled);
        item.setReloadInterval(0);
        QTest::qWait(100); // the reload in flight ends before the item goes
    }

    void failedFutureStopsReloads()
    {
        FutureImage item;
        item.setSize(QSizeF(20, 20));
        // Set before the load, so that a reload would be due if the failure did not end the chain.
        item.setReloadInterval(20);
        QSignalSpy failure(&item, &FutureImage::loadingFailed);
        item.loadWindowImage(987654321);
        QTRY_COMPARE(failure.count(), 1);
        QTest::qWait(150); // several reload intervals
        QCOMPARE(failure.count(), 1);
    }

    void completedFuturesReportAtOnce()
    {
        FutureImage item;
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        QSignalSpy failure(&item, &FutureImage::loadingFailed);
        item.setImage(completedFuture(solidPicture(QSize(4, 4), Qt::red)));
        // No event loop has run since setImage(), so this success was emitted inside the call.
        QCOMPARE(success.count(), 1);
        QVERIFY(item.isImageLoaded());

        FuturePtr failed(new ImageFuture());
        failed->setFailed();
        item.setImage(failed);
        QCOMPARE(failure.count(), 1);
        // The loaded state follows the current future: the red picture accepted before no longer
        // counts once a failed future replaces it.
        QVERIFY(!item.isImageLoaded());

        // The replaced future no longer reaches the item.
        FuturePtr pending(new ImageFuture());
        item.setImage(pending);
        // An empty pointer detaches the item from the pending future, which the test keeps alive
        // in order to complete it afterwards.
        item.setImage(FuturePtr());
        pending->setResult(solidPicture(QSize(4, 4), Qt::red));
        // A notification that was queued would show up only after events have run, so the count is
        // read after settling. It stays at 1, from the first picture.
        QVERIFY(TestSupport::settle());
        QCOMPARE(success.count(), 1);
        QVERIFY(!item.isImageLoaded());

        // Without a source reload changes nothing.
        FutureImage fresh;
        QSignalSpy freshLoaded(&fresh, &FutureImage::imageLoadedChanged);
        fresh.reload();
        QCOMPARE(freshLoaded.count(), 0);
    }

    // The picture is scaled to fit the 100 by 100 item and centred. The wide one, 200 by 100, is
    // halved to 100 by 50; the 50 spare rows are split into 25 above and 25 below. The tall one,
    // 50 by 100, fits as it is and leaves 25 columns on either side. The 10 by 10 one is enlarged
    // to fill the item.
    void paintKeepsAspectRatio_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("wide") << QSize(200, 100) << QRect(0, 25, 100, 50);
        QTest::newRow("tall") << QSize(50, 100) << QRect(25, 0, 50, 100);
        QTest::newRow("small grows") << QSize(10, 10) << QRect(0, 0, 100, 100);
    }

    void paintKeepsAspectRatio()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, drawn);
        FutureImage item;
        item.setSize(QSizeF(100, 100));
        item.setBackgroundColor(Qt::blue);
        item.setImage(completedFuture(solidPicture(picture, Qt::red)));
        const QImage canvas = paintItem(item);
        // Samples every third pixel, 1 to 97 in both directions, which is enough to find a
        // misplaced edge.
        for (int y = 1; y < 100; y += 3) {
            for (int x = 1; x < 100; x += 3) {
                // One pixel on either side of the edge is left unjudged, as scaling may blend the
                // colours there. For the wide picture red is required in rows 26 to 73 and blue
                // above row 24 and below row 75.
                const QRect inner = drawn.adjusted(1, 1, -1, -1);
                const QRect outer = drawn.adjusted(-1, -1, 1, 1);
                if (inner.contains(x, y))
                    QCOMPARE(canvas.pixelColor(x, y), QColor(Qt::red));
                else if (!outer.contains(x, y))
                    QCOMPARE(canvas.pixelColor(x, y), QColor(Qt::blue));
            }
        }
    }

    // Two semaphores fix the order. The worker completes the future, locks its mutex and releases
    // "locked"; it then keeps the mutex until the test releases "release", and for another 200 ms
    // after that. In between, the test sees what the item does while the lock is taken.
    void workerCompletedFutureIsReadUnderItsMutex()
    {
        FutureImage item;
        item.setSize(QSizeF(10, 10));
        FuturePtr future(new ImageFuture());
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        item.setImage(future);

        QSemaphore locked;
        QSemaphore release;
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            future->setResult(solidPicture(QSize(10, 10), Qt::red));
            QMutexLocker locker(future->getMutex());
            locked.release();
            release.acquire();
            QThread::msleep(200);
        }));
        worker->start();
        QVERIFY(locked.tryAcquire(1, 5000));
        // The result was set on the worker thread, and the item reports it once this thread runs
        // its events. The worker still holds the mutex here, so neither the report nor
        // isImageLoaded() may wait for it: the test would hang.
        QTRY_COMPARE(success.count(), 1);
        QVERIFY(item.isImageLoaded());

        // While the worker holds the future's lock, painting waits for it.
        release.release();
        QElapsedTimer timer;
        timer.start();
        const QImage canvas = paintItem(item);
        // The worker sleeps for 200 ms with the lock held. Asking for 150 leaves room for the
        // moment between the release and the start of the timer.
        QVERIFY2(timer.elapsed() >= 150, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(canvas.pixelColor(5, 5), QColor(Qt::red));
        // The worker's function refers to locals of this test, so it has to finish before they are
        // destroyed.
        QVERIFY(worker->wait(5000));
    }

    void scraperSourceReloadsUntilTheObjectIsGone()
    {
        SolidWindow window(Qt::yellow);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        FutureImage item;
        item.setSize(QSizeF(120, 60));
        item.setReloadInterval(20);
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        // Has no parent and is deleted by hand below, while the item still has it as its source.
        auto* scraper = new OrskClient::ScrapingObject(
            OrskClient::ScrapingObject::Window, qint64(window.winId()), QStringLiteral("window"));
        item.loadFromScraper(scraper);
        QTRY_VERIFY(success.count() >= 3);
        // On a busy machine the first captures may come before the window has painted.
        QTRY_COMPARE(paintItem(item).pixelColor(60, 30), QColor(Qt::yellow));

        delete scraper;
        item.reload(); // never reaches through the stale address
        QTest::qWait(150); // captures run on the scraper's own timer
        // The interval is still 20 ms, so the count can stand still only because the source is
        // gone.
        const int settled = success.count();
        QTest::qWait(150);
        QCOMPARE(success.count(), settled);
        // The last picture stays.
        QVERIFY(item.isImageLoaded());
    }

    void scraperSourceMustBeAScrapingObject()
    {
        FutureImage item;
        item.setImage(completedFuture(solidPicture(QSize(4, 4), Qt::red)));
        QObject notAScraper;
        // Created after the first picture was accepted, so it would count only what the two
        // refused calls cause.
        QSignalSpy loaded(&item, &FutureImage::imageLoadedChanged);
        item.loadFromScraper(&notAScraper);
        item.loadFromScraper(nullptr);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(item.isImageLoaded()); // the previous future stays
    }

    void loadsInQml()
    {
        SolidWindow window(Qt::red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        QQmlComponent component(scope.engine());
        // The document covers the QML side: a binding on imageLoaded, a handler that counts
        // loadingSuccess, and a function that starts the load.
        component.setData("import QtQuick 2.12\nimport Quorvel 2.0\n"
                          "FutureImage {\n"
                          "    width: 100; height: 50\n"
                          "    backgroundColor: \"black\"\n"
                          "    reloadInterval: 400\n"
                          "    property int successes: 0\n"
                          "    property bool loaded: imageLoaded\n"
                          "    onLoadingSuccess: successes++\n"
                          "    function show(id) { reloadInterval = 0; loadWindowImage(id) }\n"
                          "}\n",
            QUrl(QStringLiteral("qrc:/future_image_test.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The caller owns what create() returns. Declared after the scope, the object is destroyed
        // before the engine scope ends.
        std::unique_ptr<QObject> object(component.create());
        auto* item = qobject_cast<FutureImage*>(object.get());
        QVERIFY(item);
        QCOMPARE(item->getReloadInterval(), 400);
        QCOMPARE(item->getBackgroundColor(), QColor(Qt::black));
        // Parameters of a QML function are passed as QVariant, hence the double wrapping. show()
        // sets the interval to 0 before it loads, so exactly one success can follow; the 400 of
        // the document matters only to the property check above.
        QVERIFY(QMetaObject::invokeMethod(item, "show", Q_ARG(QVariant, QVariant(qlonglong(window.winId())))));
        QTRY_COMPARE(item->property("successes").toInt(), 1);
        QVERIFY(item->property("loaded").toBool());
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestFutureImage)
#include "tst_future_image.moc"
