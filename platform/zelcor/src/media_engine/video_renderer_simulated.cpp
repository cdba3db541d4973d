/*
 * Holds the latest video frame and its aspect ratio and tells listeners when they change. Frames
 * enter through deliverFrame, called from outside or by a worker thread that draws a moving test
 * pattern. A mutex guards frame and ratio, because they may be read on one thread while another
 * delivers.
 */
#include "zelcor/media_engine/video_renderer_simulated.h"

#include <QColor>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>
#include <QTimer>

namespace Zelcor {
namespace MediaEngine {

SimulatedVideoRenderer::SimulatedVideoRenderer(QObject* parent)
    : IVideoRenderer(parent)
{ }

SimulatedVideoRenderer::~SimulatedVideoRenderer()
{
    // The worker's timer calls into this object, so it must end before the members go.
    stopSyntheticFrames();
}

float SimulatedVideoRenderer::getVideoAspectRatio() const
{
    QMutexLocker locker(&m_FrameMutex);
    return m_AspectRatio;
}

QImage SimulatedVideoRenderer::getCurrentFrame() const
{
    QMutexLocker locker(&m_FrameMutex);
    // A deep copy: the caller may use it on another thread while the next frame arrives.
    return m_Frame.copy();
}

void SimulatedVideoRenderer::setPreviewing(bool previewing)
{
    if (m_Previewing == previewing)
        return;
    m_Previewing = previewing;
    emit previewingChanged(previewing);
}

void SimulatedVideoRenderer::deliverFrame(const QImage& frame)
{
    if (frame.isNull())
        return;
    const float ratio = float(frame.width()) / float(frame.height());
    bool ratioChanged = false;
    {
        // The lock ends before the signals, so a directly connected slot can call getCurrentFrame
        // without a deadlock.
        QMutexLocker locker(&m_FrameMutex);
        m_Frame = frame;
        ratioChanged = !qFuzzyCompare(ratio, m_AspectRatio);
        m_AspectRatio = ratio;
    }
    // The atomic exchange lets just one delivery count as the first, even if two threads deliver
    // at once.
    const bool first = !m_FirstFrameRendered.exchange(true);
    if (ratioChanged)
        emit videoAspectRatioChanged(ratio);
    emit updatePainting();
    if (first)
        emit firstFrameRenderedChanged();
}

void SimulatedVideoRenderer::startSyntheticFrames(const QSize& size, int intervalMs, int hue)
{
    stopSyntheticFrames();
    if (size.isEmpty())
        return;
    m_Worker = new QThread();
    m_Worker->setObjectName(QStringLiteral("SimulatedVideo"));
    auto* timer = new QTimer();
    timer->setInterval(qMax(1, intervalMs));
    // With the timer living on the worker and serving as the context object, drawing and delivery
    // run there. It also has to be started on that thread, hence the started signal.
    timer->moveToThread(m_Worker);
    int counter = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [this, size, hue, counter]() mutable {
        // A test pattern that visibly moves: the hue turns and a bar sweeps across.
        QImage frame(size, QImage::Format_RGB32);
        // The hue repeats after 30 frames, as 30 * 12 is 360. At a width of 320 the bar is 40 wide
        // and is back at the left after 40 frames.
        frame.fill(QColor::fromHsv((hue + counter * 12) % 360, 200, 200));
        const int barWidth = qMax(1, size.width() / 8);
        QPainter painter(&frame);
        painter.fillRect((counter * 8) % size.width(), 0, barWidth, size.height(), Qt::white);
        painter.end();
        ++counter;
        deliverFrame(frame);
    });
    QObject::connect(m_Worker, &QThread::started, timer, [timer]() { timer->start(); });
    // Deleted on its own thread as that thread ends; a deleteLater would never run there.
    QObject::connect(
        m_Worker, &QThread::finished, timer, [timer]() { delete timer; }, Qt::DirectConnection);
    m_Worker->start();
}

void SimulatedVideoRenderer::stopSyntheticFrames()
{
    if (!m_Worker)
        return;
    m_Worker->quit();
    // A QThread must not be deleted while running. The wait also covers the frame being drawn and
    // the timer's deletion, so it must be called from a thread other than the worker.
    m_Worker->wait();
    delete m_Worker;
    m_Worker = nullptr;
}

} // namespace MediaEngine
} // namespace Zelcor
