/*
 * Paints the latest frame of a remote screen share and keeps the web collaboration informed of the
 * item's size. Data runs both ways: frames arrive through frameChanged, are stored and cause a
 * repaint, while width and height changes go back as view sizes. Each repaint asks the web
 * collaboration afresh for translation, fitted size and scale.
 */
#include "libqml/items/viewshareorsk.h"

#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/webcollab/webcollab_share_view.h"

#include <QPainter>
#include <QTimer>

namespace QML {

using Zelcor::Webcollab::WebcollabShareView;

ViewShareOrsk::ViewShareOrsk(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{ }

ViewShareOrsk::~ViewShareOrsk() = default;

QObject* ViewShareOrsk::webcollab() const
{
    return m_webcollab.data();
}

void ViewShareOrsk::setWebCollab(QObject* wc)
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    WebcollabShareView* webcollab = qobject_cast<WebcollabShareView*>(wc);
    if (webcollab == m_webcollab.data())
        return;
    // Both directions must be cut: the size lambdas have the old web collaboration as receiver, so
    // the second call removes them. Otherwise it would go on getting sizes.
    if (m_webcollab) {
        disconnect(m_webcollab.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_webcollab.data(), nullptr);
    }
    m_webcollab = webcollab;
    if (!webcollab)
        return;

    CHECKED_CONNECT(webcollab, &WebcollabShareView::frameChanged, this, &ViewShareOrsk::shareImageReady);
    CHECKED_CONNECT(
        webcollab, &WebcollabShareView::viewUpdated, this, static_cast<void (QQuickItem::*)()>(&QQuickItem::update));
    // The web collaboration is the context, so these end with it.
    CHECKED_CONNECT(
        this, &QQuickItem::widthChanged, webcollab, [this, webcollab]() { webcollab->setViewWidth(int(width())); });
    CHECKED_CONNECT(
        this, &QQuickItem::heightChanged, webcollab, [this, webcollab]() { webcollab->setViewHeight(int(height())); });

    QTimer::singleShot(0, webcollab, &WebcollabShareView::requestLastShareFrameUpdate);
    // The change signals do not report the size the item already has, so it is sent once from the
    // event loop, after this setter has returned.
    QTimer::singleShot(0, this, [this]() { sendViewSize(); });
}

void ViewShareOrsk::sendViewSize()
{
    if (!m_webcollab)
        return;
    m_webcollab->setViewWidth(int(width()));
    m_webcollab->setViewHeight(int(height()));
}

void ViewShareOrsk::shareImageReady(QImage frame)
{
    m_LastFrame = frame;
    if (!m_ShareStarted) {
        emit shareStarted();
        m_ShareStarted = true;
    }
    update();
}

void ViewShareOrsk::resizeViewShare(int w, int h)
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    // A zero height would give an infinite or undefined ratio; the last good one is kept.
    if (h != 0) {
        // The casts keep the fraction: 1920 by 1080 gives about 1.78, not 1.
        const double ratio = double(w) / double(h);
        if (ratio != m_AspectRatio) {
            m_AspectRatio = ratio;
            emit aspectRatioChanged();
        }
    }
    update();
}

void ViewShareOrsk::setBackgroundColor(QColor color)
{
    m_BackgroundColor = color;
}

void ViewShareOrsk::paint(QPainter* painter)
{
    ASSERT_RETURN(painter);
    painter->fillRect(QRect(0, 0, int(width()), int(height())), m_BackgroundColor);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!m_webcollab)
        return;
    // Truncation toward zero, as the web collaboration counts its translation.
    const QPoint topLeft(int(m_webcollab->getTranslationX()), int(m_webcollab->getTranslationY()));
    const QSizeF fitted = m_webcollab->getFitToScreenSize();
    const double scale = m_webcollab->getScale();
    // A fitted size of 800 by 450 at scale 1.5 gives 1200 by 675; the frame is stretched to that,
    // whatever its own size.
    const QSize size(qRound(fitted.width() * scale), qRound(fitted.height() * scale));
    if (m_LastFrame.isNull())
        return;
    painter->drawImage(QRect(topLeft, size), m_LastFrame);
}

} // namespace QML
