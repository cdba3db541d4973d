// The video item over the renderer: frames made on a worker thread reach the item and repaint it,
// the aspect ratio follows the frames, and the renderer lives exactly as long as the item.

#include "kelo_build_paths.h"
#include "libqml/items/videoitem.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "settle.h"
#include "zelcor/media_engine/video_renderer_simulated.h"

#include <QPointer>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using Zelcor::MediaEngine::SimulatedVideoRenderer;

namespace {

// Records what the scene graph asked of the item.
class ProbedVideoItem : public QML::VideoItem
{
public:
    // Atomic because updatePaintNode() may run on Qt Quick's render thread while the test polls
    // from the GUI thread.
    std::atomic<int> paints { 0 };
    std::atomic<bool> hadTexture { false };
    QSize textureSize;

protected:
    // Lets VideoItem build its node first and then inspects the result. The static_cast is
    // unchecked, so it relies on VideoItem returning either null or a QSGSimpleTextureNode.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override
    {
        QSGNode* node = VideoItem::updatePaintNode(oldNode, data);
        if (auto* textureNode = static_cast<QSGSimpleTextureNode*>(node)) {
            if (textureNode->texture()) {
                textureSize = textureNode->texture()->textureSize();
                hadTexture = true;
            }
            // A node that does not fill the item overwrites the size with -1 x -1, so a later
            // comparison of textureSize also fails on wrong geometry.
            if (textureNode->rect() != QRectF(0, 0, width(), height()))
                textureSize = QSize(-1, -1);
        }
        // Counted for a null node too; noNodeBeforeTheFirstFrame() relies on that to know that a
        // paint took place.
        ++paints;
        return node;
    }
};

SimulatedVideoRenderer* simulated(QML::VideoItem* item)
{
    // Gives null when the item's renderer is of another class.
    return qobject_cast<SimulatedVideoRenderer*>(item->renderer());
}

// Blocks until the worker has finished, so the frame has been handed over on return. The item may
// still react later through the event loop, which is why callers wait with QTRY_COMPARE. The wait
// also has to come before the unique_ptr deletes the thread, since destroying a running QThread
// aborts the program.
void deliverFromThread(SimulatedVideoRenderer* renderer, const QImage& frame)
{
    std::unique_ptr<QThread> thread(QThread::create([renderer, frame]() { renderer->deliverFrame(frame); }));
    thread->start();
    thread->wait();
}

} // namespace

class TestVideoItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void workerFramesReachTheScene()
    {
        TestSupport::QmlTestWindow window;
        window.resize(200, 100);
        window.show();
        // An unexposed window is not rendered, and without rendering updatePaintNode() would not
        // be called.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* item = new ProbedVideoItem();
        // This sets the visual parent and passes no ownership, so the test can delete the item
        // itself further down.
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(200, 100));
        SimulatedVideoRenderer* renderer = simulated(item);
        QVERIFY(renderer);
        QVERIFY(!renderer->isFirstFrameRendered());

        // Attached before the frames start, so the first one cannot slip past the spy.
        QSignalSpy firstFrame(renderer, &SimulatedVideoRenderer::firstFrameRenderedChanged);
        renderer->startSyntheticFrames(QSize(64, 48), 5);
        QVERIFY(renderer->isGeneratingFrames());
        QTRY_VERIFY(item->hadTexture);
        // Several paints show that later frames repaint the item as well, and not just the first
        // one.
        QTRY_VERIFY(item->paints >= 3);
        QCOMPARE(item->textureSize, QSize(64, 48));
        QTRY_COMPARE(firstFrame.count(), 1);
        QVERIFY(renderer->isFirstFrameRendered());
        QCOMPARE(item->videoAspectRatio(), 64.0f / 48.0f);

        // Deleting the item while frames still arrive stops the worker and takes the renderer.
        QPointer<QObject> guardedRenderer(renderer);
        delete item;
        // The QPointer turns null when the renderer is destroyed. No event loop runs in between,
        // so the item's destructor must delete the renderer directly and not through
        // deleteLater().
        QVERIFY(guardedRenderer.isNull());
        // Runs whatever the worker had queued before it stopped, so a late delivery to the deleted
        // item would show up inside this test.
        QCoreApplication::processEvents();
    }

    void noNodeBeforeTheFirstFrame()
    {
        TestSupport::QmlTestWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* item = new ProbedVideoItem();
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(100, 100));
        item->update();
        // With no frame to trigger a repaint, the update() above requests this one.
        QTRY_VERIFY(item->paints >= 1);
        QVERIFY(!item->hadTexture);
    }

    void aspectRatioFollowsFrames()
    {
        QML::VideoItem item;
        SimulatedVideoRenderer* renderer = simulated(&item);
        // Zero stands for "no frame yet"; the first real ratio is therefore a change and is
        // reported.
        QCOMPARE(item.videoAspectRatio(), 0.0f);
        QSignalSpy spy(&item, &QML::VideoItem::videoAspectRatioChanged);

        deliverFromThread(renderer, QImage(160, 90, QImage::Format_RGB32));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toFloat(), 160.0f / 90.0f);

        // Same shape, other size: no change to report.
        deliverFromThread(renderer, QImage(320, 180, QImage::Format_RGB32));
        // The count is already 1, so waiting for it would pass at once. Settling first gives an
        // unwanted second signal time to arrive.
        QVERIFY(TestSupport::settle());
        QCOMPARE(spy.count(), 1);

        deliverFromThread(renderer, QImage(90, 160, QImage::Format_RGB32));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(item.videoAspectRatio(), 90.0f / 160.0f);

        // A null frame is not a frame.
        renderer->deliverFrame(QImage());
        // The ratio and the stored frame both stay those of the 90 x 160 image, so the null image
        // is dropped before it replaces anything.
        QCOMPARE(item.videoAspectRatio(), 90.0f / 160.0f);
        QCOMPARE(renderer->getCurrentFrame().size(), QSize(90, 160));
    }

    void currentFrameIsAStandaloneCopy()
    {
        SimulatedVideoRenderer renderer;
        QImage frame(4, 4, QImage::Format_RGB32);
        frame.fill(Qt::red);
        renderer.deliverFrame(frame);
        QImage copy = renderer.getCurrentFrame();
        renderer.deliverFrame(QImage(8, 8, QImage::Format_RGB32));
        // The second delivery replaced the renderer's frame with an 8 x 8 one; the image taken
        // earlier must keep its own size and pixels.
        QCOMPARE(copy.size(), QSize(4, 4));
        QCOMPARE(copy.pixelColor(0, 0), QColor(Qt::red));
    }

    void qmlReachesTheRenderer()
    {
        // Created before the document is loaded, so that warnings from loading count as well.
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(KELO_SOURCE_DIR "/tests/ui/libqml/items/documents/VideoScene.qml"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* item = qobject_cast<QML::VideoItem*>(TestSupport::findItem(&window, QStringLiteral("video")));
        QVERIFY(item);
        // Qt Quick calls updatePaintNode() just for items with this flag; without it no frame
        // would be drawn.
        QVERIFY(item->flags() & QQuickItem::ItemHasContents);
        // The test does not switch previewing on itself, so the state must come from the document
        // or the item.
        QVERIFY(simulated(item)->isPreviewing());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestVideoItem)
#include "tst_video_item.moc"
