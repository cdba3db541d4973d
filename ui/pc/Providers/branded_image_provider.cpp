/*
 * Loads a picture from the resources, paints its black pixels in the style's colour and scales it
 * on request. One shared instance serves the process. Its counter, raised on each colour change,
 * goes into pathPrefix, and requestImage strips it off again.
 */
#include "Providers/branded_image_provider.h"

#include "Utils/app_logging.h"
#include "libqml/utils/style.h"

namespace Providers {
namespace {

BrandedImageProvider* current = nullptr;

} // namespace

BrandedImageProvider::BrandedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
    CHECKED_CONNECT(QML::Style::instance(), &QML::Style::colorsChanged, this, &BrandedImageProvider::updateNumber);
}

BrandedImageProvider::~BrandedImageProvider()
{
    // The owning engine may delete the provider; clearing the pointer lets the next instance()
    // call create a new one instead of returning a dead one.
    if (current == this)
        current = nullptr;
}

BrandedImageProvider* BrandedImageProvider::instance()
{
    if (!current)
        current = new BrandedImageProvider;
    return current;
}

QString BrandedImageProvider::providerId()
{
    return QStringLiteral("branded_imgs");
}

QString BrandedImageProvider::pathPrefix() const
{
    return QStringLiteral("image://%1/%2/").arg(providerId()).arg(m_Number);
}

void BrandedImageProvider::updateNumber()
{
    // After 9999 the number starts again at 0.
    m_Number = (m_Number + 1) % 10000;
}

QImage BrandedImageProvider::recolor(QImage image, const QColor& color)
{
    // The pixel test needs colour values that are not premultiplied by alpha, and 32 bits a pixel
    // for the QRgb access below.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb paint = color.rgb() & 0x00ffffffu;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // With the colour 3366cc, the half-transparent black pixel 80000000 becomes 803366cc,
            // so soft edges survive.
            if ((line[x] & 0x00ffffffu) == 0)
                line[x] = (line[x] & 0xff000000u) | paint;
        }
    }
    return image;
}

QImage BrandedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // The first part of the id is the palette number that only makes the address new.
    const int slash = id.indexOf(QLatin1Char('/'));
    // "12/windows/a" becomes "windows/a"; an id without a slash is used whole.
    const QString imagePath = slash < 0 ? id : id.mid(slash + 1);
    const QML::Style* style = QML::Style::instance();
    ASSERT_RETURN_VALUE(style, QImage());
    // The condition text is the logged record.
    // clang-format off
    ASSERT_RETURN_VALUE(style->isBrandedImage( imagePath ), QImage());
    // clang-format on

    QImage img(QStringLiteral(":/png_input_images/") + style->getOriginalImagePath(imagePath));
    ASSERT_RETURN_VALUE(!img.isNull(), img);
    // Painted before scaling, because smooth scaling blends neighbouring pixels and recolor
    // matches only pure black.
    img = recolor(img, style->getImageColor(imagePath));
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        img = img.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = img.size();
    return img;
}

} // namespace Providers
