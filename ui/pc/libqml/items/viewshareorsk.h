#pragma once
// The QML item "ViewShareOrsk": shows the frames of a remote screen share, placed by the web
// collaboration's translation and scale.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Zelcor {
namespace Webcollab {
class WebcollabShareView;
}
} // namespace Zelcor

namespace QML {

class ViewShareOrsk : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QObject* webcollab READ webcollab WRITE setWebCollab)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    explicit ViewShareOrsk(QQuickItem* parent = nullptr);
    ~ViewShareOrsk() override;

    double aspectRatio() const { return m_AspectRatio; }
    QObject* webcollab() const;
    QColor backgroundColor() const { return m_BackgroundColor; }

    void paint(QPainter* painter) override;

signals:
    void shareStarted();
    void endSession();
    void aspectRatioChanged();
    void stopShare();

public slots:
    void resizeViewShare(int w, int h);
    void shareImageReady(QImage frame);
    void setWebCollab(QObject* wc);
    void setBackgroundColor(QColor color);

private:
    void sendViewSize();

    QImage m_LastFrame;
    double m_AspectRatio = 1.0;
    bool m_ShareStarted = false;
    QColor m_BackgroundColor = QColor(Qt::green);
    // Not owned: the session owns the web collaboration.
    QPointer<Zelcor::Webcollab::WebcollabShareView> m_webcollab;
};

} // namespace QML
