/*
 * Keeps a single flipped image shared through one instance, which QML asks for by address.
 * toImageSource replaces the image, and requestImage serves the latest one whatever id is asked
 * for.
 */
#include "Providers/flipped_image_provider.h"

#include <QPointer>
#include <QQuickItemGrabResult>

namespace Providers {
namespace {

QPointer<FlippedImageProvider> current;
int sourceCounter = 0;

} // namespace

FlippedImageProvider::FlippedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{ }

FlippedImageProvider::~FlippedImageProvider() = default;

FlippedImageProvider* FlippedImageProvider::instance()
{
    if (!current)
        current = new FlippedImageProvider;
    return current;
}

QString FlippedImageProvider::toImageSource(QQuickItemGrabResult* result)
{
    if (result)
        m_FlippedImage = result->image().mirrored(false, true);
    // QML caches images by address, so a repeated address could show the previous grab.
    return QStringLiteral("image://flipped/") + QString::number(sourceCounter++);
}

QImage FlippedImageProvider::requestImage(const QString&, QSize* size, const QSize& requestedSize)
{
    QImage image = m_FlippedImage;
    // A 200x100 image requested at 50x50 comes out as 50x25.
    if (requestedSize.isValid() && !image.isNull())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace Providers
