#pragma once
// A video sink of the media engine: a call hands it frames, a view paints its current frame.

#include <QImage>
#include <QObject>

namespace Zelcor {
namespace MediaEngine {

class IVideoRenderer : public QObject
{
    Q_OBJECT
    // Set by the call preview so the engine mirrors the local camera.
    Q_PROPERTY(bool previewing READ isPreviewing WRITE setPreviewing NOTIFY previewingChanged)
    Q_PROPERTY(bool firstFrameRendered READ isFirstFrameRendered NOTIFY firstFrameRenderedChanged)
public:
    // A new renderer that the caller owns.
    static IVideoRenderer* CreateVideoRenderer(QObject* parent);

    ~IVideoRenderer() override = default;

    // Width by height of the latest frame; 0 before the first frame. Safe from any thread.
    virtual float getVideoAspectRatio() const = 0;
    // A standalone copy of the latest frame (null before the first). Safe from any thread, also
    // from the scene graph's render thread.
    virtual QImage getCurrentFrame() const = 0;

    virtual bool isPreviewing() const = 0;
    virtual void setPreviewing(bool previewing) = 0;
    virtual bool isFirstFrameRendered() const = 0;

signals:
    // A new frame is ready; may be emitted from a media thread.
    void updatePainting();
    void videoAspectRatioChanged(float aspectRatio);
    void previewingChanged(bool previewing);
    void firstFrameRenderedChanged();

protected:
    explicit IVideoRenderer(QObject* parent)
        : QObject(parent)
    { }
};

} // namespace MediaEngine
} // namespace Zelcor
