/*
 * Holds the size, translation and scale with which a share is shown and passes its frames on.
 * deliverShareFrame stores each usable frame as the preview kept by WebcollabNew, where
 * getFitToScreenSize and requestLastShareFrameUpdate read it again.
 */
#include "zelcor/webcollab/webcollab_share_view.h"

namespace Zelcor {
namespace Webcollab {

WebcollabShareView::WebcollabShareView(const QString& shareId, QObject* parent)
    : WebcollabNew(shareId, parent)
{ }

QSizeF WebcollabShareView::getFitToScreenSize() const
{
    const QImage frame = getSharePreview();
    // The view counts as empty until both its width and its height are above zero.
    if (frame.isNull() || m_ViewSize.isEmpty())
        return QSizeF();
    // A frame of 1920 by 1080 in a view of 800 by 800 gives 800 by 450.
    return QSizeF(frame.size()).scaled(QSizeF(m_ViewSize), Qt::KeepAspectRatio);
}

void WebcollabShareView::setViewWidth(int width)
{
    if (width == m_ViewSize.width())
        return;
    m_ViewSize.setWidth(width);
    emit viewUpdated();
}

void WebcollabShareView::setViewHeight(int height)
{
    if (height == m_ViewSize.height())
        return;
    m_ViewSize.setHeight(height);
    emit viewUpdated();
}

void WebcollabShareView::requestLastShareFrameUpdate()
{
    const QImage frame = getSharePreview();
    if (!frame.isNull())
        emit frameChanged(frame);
}

void WebcollabShareView::setTranslation(double x, double y)
{
    const QPointF translation(x, y);
    if (translation == m_Translation)
        return;
    m_Translation = translation;
    emit viewUpdated();
}

void WebcollabShareView::setScale(double scale)
{
    // qFuzzyCompare is unreliable around zero, and the first test keeps such values from it.
    if (scale <= 0.0 || qFuzzyCompare(scale, m_Scale))
        return;
    m_Scale = scale;
    emit viewUpdated();
}

void WebcollabShareView::deliverShareFrame(const QImage& frame)
{
    if (frame.isNull())
        return;
    setSharePreview(frame);
    emit frameChanged(frame);
}

} // namespace Webcollab
} // namespace Zelcor
