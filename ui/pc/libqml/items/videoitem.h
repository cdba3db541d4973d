#pragma once
// The QML item "Video": shows the frames of a video renderer as a scene-graph texture.

#include <QQuickItem>

namespace Zelcor {
namespace MediaEngine {
class IVideoRenderer;
}
} // namespace Zelcor

namespace QML {

class VideoItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float videoAspectRatio READ videoAspectRatio NOTIFY videoAspectRatioChanged)
    // The sink a call renders into; QML reaches its previewing and firstFrameRendered through it.
    Q_PROPERTY(QObject* renderer READ renderer CONSTANT)
public:
    explicit VideoItem(QQuickItem* parent = nullptr);
    ~VideoItem() override;

    float videoAspectRatio() const;
    QObject* renderer() const;

signals:
    void videoAspectRatioChanged(float aspectRatio);
    void updatePainting();

protected:
    // Runs where the scene graph renders; only copies the renderer's current frame into a texture.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    Zelcor::MediaEngine::IVideoRenderer* m_Renderer = nullptr;
};

} // namespace QML
