#pragma once
// The QML image provider "flipped": the last item grab handed to toImageSource, mirrored top to
// bottom (the 2D renderer draws grabs upside down). Added to the shared engine while a session
// is open and the 2D renderer is on; the engine owns and deletes it.

#include <QImage>
#include <QObject>
#include <QQuickImageProvider>

class QQuickItemGrabResult;

namespace Providers {

class FlippedImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT
public:
    ~FlippedImageProvider() override;

    // The current provider, or a new one when none exists or the last one was destroyed.
    static FlippedImageProvider* instance();

    // Keeps the grab mirrored and returns a new "image://flipped/<n>" address for it.
    Q_INVOKABLE QString toImageSource(QQuickItemGrabResult* result);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    FlippedImageProvider();

    QImage m_FlippedImage;
};

} // namespace Providers
