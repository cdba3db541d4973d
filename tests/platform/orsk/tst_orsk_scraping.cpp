// The capture library's entry point over real windows of this process: what it captures, what it
// refuses, what it lists, and many futures at once.

#include "solid_window.h"

#include "orsk/scraping_object.h"
#include "orsk/scraping_object_manager.h"
#include "orsk/window_information_object.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSharedPointer>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <limits>
#include <memory>

using OrskClient::FutureBase;
using OrskClient::Option;
using OrskClient::ScrapingObject;
using OrskClient::ScrapingObjectManager;
using OrskClient::WindowInformationObject;
using ImageFuture = OrskClient::Future<QImage>;
using FuturePtr = QSharedPointer<ImageFuture>;

namespace {

qint64 idOf(const QWindow& window)
{
    // winId() creates the platform window if there is none yet, so this belongs on the GUI thread.
    return static_cast<qint64>(window.winId());
}

Option<QImage> captureNow(ScrapingObject::SourceType type, qint64 id)
{
    switch (type) {
    case ScrapingObject::Display:
        return ScrapingObjectManager::getDisplayImage(id);
    case ScrapingObject::Application:
        return ScrapingObjectManager::getApplicationImage(id);
    case ScrapingObject::Window:
        // Window leaves the switch for the return below, so every path returns a value without a
        // default case that would hide a newly added source type from compiler warnings.
        break;
    }
    return ScrapingObjectManager::getWindowImage(id);
}

// Counts the signals of one future and checks they come on the GUI thread.
struct Watched
{
    FuturePtr future;
    int successes = 0;
    int failures = 0;
    bool offThread = false;

    // Connect on the GUI thread before its event loop turns: the signal is queued there, so even a
    // future that is already completed is still counted. The lambdas hold this, so a Watched must
    // not move or go away while its future can still signal.
    explicit Watched(FuturePtr f)
        : future(std::move(f))
    {
        QObject::connect(
            future.data(), &FutureBase::success, future.data(),
            [this]() {
                ++successes;
                // Once set the flag stays set, so a later signal on the right thread cannot hide
                // an earlier one on the wrong thread.
                offThread |= QThread::currentThread() != qApp->thread();
            },
            Qt::DirectConnection);
        QObject::connect(
            future.data(), &FutureBase::failure, future.data(),
            [this]() {
                ++failures;
                offThread |= QThread::currentThread() != qApp->thread();
            },
            Qt::DirectConnection);
    }
    bool done() const { return successes + failures > 0; }
};

bool isSolid(const QImage& image, const QColor& colour)
{
    // A null image has no pixels, so the points below would lie outside it.
    if (image.isNull())
        return false;
    // Two opposite corners and the middle: for a 120 x 90 picture these are (0, 0), (119, 89) and
    // (60, 45). A picture that is shifted or only partly painted tends to miss one of them.
    const QPoint points[]
        = { { 0, 0 }, { image.width() - 1, image.height() - 1 }, { image.width() / 2, image.height() / 2 } };
    for (const QPoint& p : points) {
        if (image.pixelColor(p) != colour)
            return false;
    }
    return true;
}

} // namespace

class TestOrskScraping : public QObject
{
    Q_OBJECT

private slots:
    void unknownSourcesFail_data();
    void unknownSourcesFail();
    void ownWindowIsCaptured();
    void hiddenOrMinimizedWindowFails();
    void ownApplicationIsCaptured();
    void displaysAreListedAndAnswered();
    void listsOnlyOwnShowingWindows();
    void syncCaptureRefusedOffGuiThread();
    void asyncFromWorkerThreadSignalsOnGuiThread();
    void scalingFactor();
    void manyConcurrentFutures();
};

void TestOrskScraping::unknownSourcesFail_data()
{
    QTest::addColumn<ScrapingObject::SourceType>("type");
    QTest::addColumn<qint64>("id");
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("window 0") << ScrapingObject::Window << qint64(0);
    QTest::newRow("window -1") << ScrapingObject::Window << qint64(-1);
    QTest::newRow("window unknown") << ScrapingObject::Window << qint64(987654321);
    QTest::newRow("window max") << ScrapingObject::Window << max;
    QTest::newRow("application 0") << ScrapingObject::Application << qint64(0);
    QTest::newRow("application min") << ScrapingObject::Application << min;
    QTest::newRow("application of another process") << ScrapingObject::Application << qint64(1);
    QTest::newRow("display -1") << ScrapingObject::Display << qint64(-1);
    // Display ids count from 0, so the number of screens is the first id that is out of range:
    // with one screen, id 1.
    QTest::newRow("display past the last") << ScrapingObject::Display << qint64(QGuiApplication::screens().size());
    QTest::newRow("display max") << ScrapingObject::Display << max;
}

void TestOrskScraping::unknownSourcesFail()
{
    QFETCH(ScrapingObject::SourceType, type);
    QFETCH(qint64, id);
    // A window of our own is showing, so a failure is the id's doing, not an empty desktop.
    SolidWindow window(Qt::red, QRect(0, 0, 100, 80), QStringLiteral("own"));
    QVERIFY(window.showAndWait());

    const Option<QImage> now = captureNow(type, id);
    QVERIFY(now.isNone());
    // value() has to be callable on an empty option and give a null image; other tests use it
    // without asking first.
    QVERIFY(now.value().isNull());

    ScrapingObject source(type, id, QStringLiteral("gone"));
    Watched later(source.getScrape());
    QVERIFY(later.future);
    // Even an id that could be refused at once has to yield a pending future, so the caller has
    // time to connect before the failure is signalled.
    QCOMPARE(later.future->getState(), int(FutureBase::Pending));
    QTRY_VERIFY(later.done());
    QTest::qWait(20); // a late second answer would come from the scraper's own threads
    QCOMPARE(later.failures, 1);
    QCOMPARE(later.successes, 0);
    QVERIFY(!later.offThread);
    QCOMPARE(later.future->getState(), int(FutureBase::Failed));
    QVERIFY(later.future->getResult().isNull());
}

void TestOrskScraping::ownWindowIsCaptured()
{
    SolidWindow window(QColor(200, 30, 40), QRect(10, 10, 120, 90), QStringLiteral("red"));
    QVERIFY(window.showAndWait());

    const Option<QImage> now = ScrapingObjectManager::getWindowImage(idOf(window));
    QVERIFY(now.hasValue());
    // The picture is expected in the window's own size, which holds where the device pixel ratio
    // is 1, as scalingFactor() checks for this platform.
    QCOMPARE(now.value().size(), QSize(120, 90));
    QVERIFY(isSolid(now.value(), QColor(200, 30, 40)));

    Watched later(ScrapingObjectManager::asyncGetWindowImage(idOf(window)));
    QTRY_VERIFY(later.done());
    QCOMPARE(later.successes, 1);
    QCOMPARE(later.failures, 0);
    QVERIFY(!later.offThread);
    QImage copy;
    {
        // The lock covers only the state and the copy; the pixel checks then work on the copy
        // without holding up anyone else who needs the mutex.
        QMutexLocker locker(later.future->getMutex());
        QCOMPARE(later.future->getState(), int(FutureBase::Succeeded));
        copy = later.future->getResult();
    }
    QCOMPARE(copy.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(isSolid(copy, QColor(200, 30, 40)));

    // The same window as a scraping source keeps giving fresh captures.
    ScrapingObject source(ScrapingObject::Window, idOf(window), window.title());
    Watched again(source.getScrape());
    // A source must not hand out a finished future again, since its signal would already have been
    // spent.
    QVERIFY(again.future != later.future);
    QTRY_COMPARE(again.successes, 1);
}

void TestOrskScraping::hiddenOrMinimizedWindowFails()
{
    SolidWindow window(Qt::blue, QRect(0, 0, 60, 60), QStringLiteral("blue"));
    QVERIFY(window.showAndWait());
    // The id is taken once while the window shows, so the failures below come from the window's
    // state and not from a different id.
    const qint64 id = idOf(window);
    QVERIFY(ScrapingObjectManager::getWindowImage(id).hasValue());

    window.showMinimized();
    // The new state may be reported only after events have run, so it is awaited before capturing.
    QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowMinimized));
    QVERIFY(ScrapingObjectManager::getWindowImage(id).isNone());
    Watched minimized(ScrapingObjectManager::asyncGetWindowImage(id));
    QTRY_COMPARE(minimized.failures, 1);

    window.hide();
    QVERIFY(ScrapingObjectManager::getWindowImage(id).isNone());
    Watched hidden(ScrapingObjectManager::asyncGetWindowImage(id));
    QTRY_COMPARE(hidden.failures, 1);
    QCOMPARE(hidden.successes, 0);
}

void TestOrskScraping::ownApplicationIsCaptured()
{
    const qint64 pid = QCoreApplication::applicationPid();
    // Depends on no earlier test leaving a window open. They hold their windows as locals, so
    // those are gone by now.
    QVERIFY(ScrapingObjectManager::getApplicationImage(pid).isNone()); // nothing showing yet
    QVERIFY(ScrapingObjectManager::getApplications().isEmpty());

    SolidWindow left(Qt::red, QRect(0, 0, 50, 40), QStringLiteral("left"));
    SolidWindow right(Qt::blue, QRect(100, 20, 50, 40), QStringLiteral("right"));
    QVERIFY(left.showAndWait());
    QVERIFY(right.showAndWait());

    const Option<QImage> now = ScrapingObjectManager::getApplicationImage(pid);
    QVERIFY(now.hasValue());
    // Both windows, each where it stands, inside their common bounds.
    const QRect bounds = left.geometry() | right.geometry();
    // As asked for, the windows cover (0, 0) to (49, 39) and (100, 20) to (149, 59), so the common
    // bounds are 150 x 60 starting at (0, 0).
    QCOMPARE(now.value().size(), bounds.size());
    // Window positions are moved into picture coordinates by subtracting the corner of the bounds.
    // With the geometries above, the centres are (24, 19) for the left window and (124, 39) for
    // the right.
    QCOMPARE(now.value().pixelColor(left.geometry().center() - bounds.topLeft()), QColor(Qt::red));
    QCOMPARE(now.value().pixelColor(right.geometry().center() - bounds.topLeft()), QColor(Qt::blue));
    // The point (75, 5) lies in the gap from x = 50 to 99. It has to be transparent, so uncovered
    // area cannot be mistaken for black content.
    QCOMPARE(now.value().pixelColor(QPoint(75, 5) - bounds.topLeft()).alpha(), 0); // between them

    const QList<ScrapingObject*> applications = ScrapingObjectManager::getApplications(this);
    QCOMPARE(applications.size(), 1);
    QCOMPARE(applications.first()->getSourceType(), ScrapingObject::Application);
    QCOMPARE(applications.first()->getSourceId(), pid);
    QCOMPARE(applications.first()->parent(), this);
    Watched later(applications.first()->getScrape());
    QTRY_COMPARE(later.successes, 1);
    QCOMPARE(later.future->getResult().size(), bounds.size());
    // The sources are children of the test object, which lives until the last test, so they are
    // deleted here and do not pile up. The future is held separately by later.
    qDeleteAll(applications);
}

void TestOrskScraping::displaysAreListedAndAnswered()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY(!screens.isEmpty());
    const QList<ScrapingObject*> displays = ScrapingObjectManager::getDisplays(this);
    QCOMPARE(displays.size(), screens.size());
    for (int index = 0; index < displays.size(); ++index) {
        QCOMPARE(displays.at(index)->getSourceType(), ScrapingObject::Display);
        // A display's id is its position in QGuiApplication::screens(), so it identifies the same
        // screen only while that list stays unchanged.
        QCOMPARE(displays.at(index)->getSourceId(), qint64(index));
        QCOMPARE(displays.at(index)->property("name").toString(), screens.at(index)->name());
    }

    // A platform without a screen picture (offscreen) fails honestly; either way the two calls agree.
    const Option<QImage> now = ScrapingObjectManager::getDisplayImage(0);
    Watched later(displays.first()->getScrape());
    QTRY_VERIFY(later.done());
    QTest::qWait(20); // a late second answer would come from the scraper's own threads
    QCOMPARE(later.successes + later.failures, 1);
    // Both sides are booleans, so this passes when both calls succeed or both fail, and fails when
    // only one of them delivers a picture.
    QCOMPARE(later.successes == 1, now.hasValue());
    if (now.hasValue())
        QVERIFY(!later.future->getResult().isNull());
    qDeleteAll(displays);
}

void TestOrskScraping::listsOnlyOwnShowingWindows()
{
    SolidWindow shown(Qt::green, QRect(30, 40, 70, 50), QStringLiteral("Shown window"));
    SolidWindow hidden(Qt::green, QRect(0, 0, 70, 50), QStringLiteral("Hidden window"));
    SolidWindow tip(Qt::green, QRect(0, 0, 20, 10), QStringLiteral("Tip"));
    // The flag is set before the first show, so the window appears as a tooltip from the start. It
    // does show, which means the list has to leave it out because of its type.
    tip.setFlags(Qt::ToolTip);
    QVERIFY(shown.showAndWait());
    QVERIFY(tip.showAndWait());
    // create() makes the platform window without showing it, so the list has to go by visibility
    // and not by whether a native window exists.
    hidden.create();

    const QList<WindowInformationObject*> windows = ScrapingObjectManager::getWindows(this);
    QCOMPARE(windows.size(), 1);
    const WindowInformationObject* info = windows.first();
    QCOMPARE(info->parent(), this);
    // Read as QML reads them.
    QCOMPARE(info->property("windowId").toLongLong(), idOf(shown));
    // Properties are looked up by name at run time. A renamed one would give an invalid QVariant,
    // which reads as 0 here and fails the comparison.
    QCOMPARE(info->property("processId").toLongLong(), QCoreApplication::applicationPid());
    QCOMPARE(info->property("title").toString(), QStringLiteral("Shown window"));
    QCOMPARE(info->property("geometry").toRect(), shown.geometry());
    QCOMPARE(info->property("minimized").toBool(), false);
    qDeleteAll(windows);

    // Capturing by id has to follow the same rule as the list: what is not listed cannot be
    // captured, even when its id is known.
    QVERIFY(ScrapingObjectManager::getWindowImage(idOf(tip)).isNone());
    QVERIFY(ScrapingObjectManager::getWindowImage(idOf(hidden)).isNone());
}

void TestOrskScraping::syncCaptureRefusedOffGuiThread()
{
    SolidWindow window(Qt::red, QRect(0, 0, 40, 40));
    QVERIFY(window.showAndWait());
    // The id is fetched on the GUI thread, so the worker handles a plain number and never touches
    // the QWindow.
    const qint64 id = idOf(window);
    // Both start at values the checks reject, so a worker that did nothing would not pass.
    bool gotPicture = true;
    int listed = -1;
    QThread* worker = QThread::create([&]() {
        gotPicture = ScrapingObjectManager::getWindowImage(id).hasValue();
        listed = ScrapingObjectManager::getWindows().size();
    });
    worker->start();
    // The GUI thread is blocked here and runs no events. A call that passed the work to this
    // thread and waited for it would run into the timeout; the calls have to refuse at once
    // instead.
    QVERIFY(worker->wait(5000));
    delete worker;
    QVERIFY(!gotPicture);
    QCOMPARE(listed, 0);
}

void TestOrskScraping::asyncFromWorkerThreadSignalsOnGuiThread()
{
    SolidWindow window(Qt::red, QRect(0, 0, 40, 40));
    QVERIFY(window.showAndWait());
    const qint64 id = idOf(window);
    FuturePtr future;
    QThread* worker = QThread::create([&]() { future = ScrapingObjectManager::asyncGetWindowImage(id); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QVERIFY(future);
    // Although a worker asked for it, the future has to live on the GUI thread, because queued
    // signals are delivered on the thread an object lives in.
    QCOMPARE(future->thread(), qApp->thread());
    // Watching only now loses nothing: the GUI event loop has not run since the request, so the
    // signal cannot have been delivered yet.
    Watched later(future);
    QTRY_VERIFY(later.done());
    QCOMPARE(later.successes, 1);
    QVERIFY(!later.offThread);
}

void TestOrskScraping::scalingFactor()
{
    // A null id and an unknown one both give the neutral factor 1.0, so callers can multiply by
    // the result without checking it.
    QCOMPARE(ScrapingObjectManager::getScalingFactor(0), 1.0);
    QCOMPARE(ScrapingObjectManager::getScalingFactor(WId(987654321)), 1.0);
    SolidWindow window(Qt::red, QRect(0, 0, 40, 40));
    QVERIFY(window.showAndWait());
    QCOMPARE(ScrapingObjectManager::getScalingFactor(window.winId()), window.devicePixelRatio());
    QCOMPARE(ScrapingObjectManager::getScalingFactor(window.winId()), 1.0); // offscreen has no scaling
}

void TestOrskScraping::manyConcurrentFutures()
{
    SolidWindow window(QColor(10, 200, 90), QRect(0, 0, 64, 48), QStringLiteral("busy"));
    QVERIFY(window.showAndWait());
    const qint64 id = idOf(window);

    // Held by pointer because the signal lambdas keep each Watched's address. When the vector
    // grows, it moves the pointers and leaves the objects where they are.
    std::vector<std::unique_ptr<Watched>> kept;
    QAtomicInt askedFromWorkers;
    QList<FuturePtr> fromWorkers;
    QMutex fromWorkersLock;
    QThreadPool askers;
    for (int i = 0; i < 300; ++i) {
        // Every tenth request comes from the pool, 30 in all: 15 for the window (i = 0, 20, 40 and
        // so on) and 15 for display -5, which does not exist.
        if (i % 10 == 0) {
            // Some asked from other threads at the same time.
            askers.start([&, i]() {
                FuturePtr f = i % 20 == 0 ? ScrapingObjectManager::asyncGetWindowImage(id)
                                          : ScrapingObjectManager::asyncGetDisplayImage(-5);
                // The lock guards only the list. The request is made before it is taken, so
                // requests from several workers can overlap.
                QMutexLocker locker(&fromWorkersLock);
                fromWorkers.append(f);
                askedFromWorkers.fetchAndAddOrdered(1);
            });
            continue;
        }
        FuturePtr f;
        // The other 270 requests split evenly, 90 each: the window, an id meant to be unknown, and
        // this whole application.
        switch (i % 3) {
        case 0:
            f = ScrapingObjectManager::asyncGetWindowImage(id);
            break;
        case 1:
            f = ScrapingObjectManager::asyncGetWindowImage(id + 1000);
            break;
        default:
            f = ScrapingObjectManager::asyncGetApplicationImage(QCoreApplication::applicationPid());
            break;
        }
        // Drops 38 of those 270 futures. The library then has to complete a capture for which this
        // test keeps no reference and no connection.
        if (i % 7 == 0)
            continue; // dropped at once: nobody waits for it
        kept.push_back(std::make_unique<Watched>(f));
    }
    // After this no task appends to fromWorkers, so it can be read below without the lock. The GUI
    // event loop has not run yet either, so the signals of those futures are still to come when
    // they are watched.
    QVERIFY(askers.waitForDone(5000));
    QCOMPARE(askedFromWorkers.loadAcquire(), 30);
    for (const FuturePtr& f : fromWorkers)
        kept.push_back(std::make_unique<Watched>(f));

    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(kept.begin(), kept.end(), [](const auto& w) { return w->done(); }), 20000);
    QTest::qWait(50); // a late second answer would come from the scraper's own threads
    int successes = 0;
    for (const auto& w : kept) {
        // The two counts together must be exactly 1, which rules out both a missing answer and a
        // doubled one.
        QCOMPARE(w->successes + w->failures, 1);
        QVERIFY(!w->offThread);
        QCOMPARE(w->future->getState(), w->successes ? int(FutureBase::Succeeded) : int(FutureBase::Failed));
        if (w->successes) {
            ++successes;
            QMutexLocker locker(w->future->getMutex());
            QCOMPARE(w->future->getResult().pixelColor(5, 5), QColor(10, 200, 90));
        }
    }
    // If each window and application request succeeds, 77 + 77 come from the loop and 15 from the
    // workers, 169 in all. The lower limit still proves that the successes are not a mere handful.
    QVERIFY(successes > 100);
    // Both containers hold references to the workers' futures, so both have to be cleared before
    // the last of these can go.
    kept.clear();
    fromWorkers.clear();
    // Deferred deletions normally wait for the event loop; naming the event type carries them out
    // now, while the window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestOrskScraping)
#include "tst_orsk_scraping.moc"
