#pragma once
// A web collaboration whose shared screen is shown in a view: the frames as they arrive and the
// placement (translation and scale) of the frame in that view.

#include "zelcor/webcollab/webcollab_new.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>

namespace Zelcor {
namespace Webcollab {

class WebcollabShareView : public WebcollabNew
{
    Q_OBJECT
public:
    explicit WebcollabShareView(const QString& shareId, QObject* parent = nullptr);

    double getTranslationX() const { return m_Translation.x(); }
    double getTranslationY() const { return m_Translation.y(); }
    double getScale() const { return m_Scale; }
    // The last frame's size fitted into the view, keeping its aspect ratio; empty without either.
    QSizeF getFitToScreenSize() const;
    QSize viewSize() const { return m_ViewSize; }

    // The view's size in pixels.
    Q_INVOKABLE void setViewWidth(int width);
    Q_INVOKABLE void setViewHeight(int height);
    // Sends the latest frame again through frameChanged; nothing before the first frame.
    Q_INVOKABLE void requestLastShareFrameUpdate();
    // Scrolling and zooming of the view.
    Q_INVOKABLE void setTranslation(double x, double y);
    Q_INVOKABLE void setScale(double scale);

    // A new frame of the share, as the session delivers it.
    void deliverShareFrame(const QImage& frame);

signals:
    void frameChanged(QImage frame);
    void viewUpdated();

private:
    QPointF m_Translation;
    double m_Scale = 1.0;
    QSize m_ViewSize;
};

} // namespace Webcollab
} // namespace Zelcor
