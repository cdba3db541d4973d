#pragma once
// The QML image provider "branded_imgs": pictures below ":/png_input_images/" by path.
// The engine it is added to owns it.

#include <QQuickImageProvider>

namespace Providers {

class BrandedImageProvider : public QQuickImageProvider
{
public:
    ~BrandedImageProvider() override;

    // The provider of the process, created on first use.
    static BrandedImageProvider* instance();

    // "image://branded_imgs/<palette number>/": the number changes with every palette change.
    QString pathPrefix() const;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    BrandedImageProvider();

    int m_PaletteNumber = 0;
};

} // namespace Providers
