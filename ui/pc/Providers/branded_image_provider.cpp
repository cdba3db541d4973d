#include "Providers/branded_image_provider.h"

#include "Utils/app_logging.h"

#include <QFile>

namespace Providers {
namespace {

BrandedImageProvider* current = nullptr;

} // namespace

BrandedImageProvider::BrandedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{ }

BrandedImageProvider::~BrandedImageProvider()
{
    if (current == this)
        current = nullptr;
}

BrandedImageProvider* BrandedImageProvider::instance()
{
    if (!current)
        current = new BrandedImageProvider;
    return current;
}

QString BrandedImageProvider::pathPrefix() const
{
    return QStringLiteral("image://branded_imgs/%1/").arg(m_PaletteNumber);
}

QImage BrandedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // id is "<palette number>/<path below png_input_images>".
    const QString path = id.section(QLatin1Char('/'), 1);
    QString file = QStringLiteral(":/png_input_images/") + path;
    if (!QFile::exists(file) && QFile::exists(file + QStringLiteral(".png")))
        file += QStringLiteral(".png");
    QImage image(file);
    if (image.isNull()) {
        LOG_WARNING << "No picture for " << id;
        return image;
    }
    if (requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace Providers
