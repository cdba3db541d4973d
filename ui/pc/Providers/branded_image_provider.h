#pragma once
// The QML image provider "branded_imgs": every recolourable picture, loaded from its black-on-
// transparent source below ":/png_input_images/" and painted in the palette colour the style's
// picture table gives its state. Addresses are pathPrefix() followed by the picture path; the
// number in the prefix changes with every palette change, so Qt Quick fetches them again.
// The engine it is added to owns it.

#include <QObject>
#include <QQuickImageProvider>

namespace Providers {

class BrandedImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT
public:
    ~BrandedImageProvider() override;

    // The provider of the process, created on the first call.
    static BrandedImageProvider* instance();
    static QString providerId();

    // "image://branded_imgs/<number>/".
    Q_INVOKABLE QString pathPrefix() const;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Pure black pixels (any alpha) take the colour's red, green and blue and keep their own
    // alpha; every other pixel stays. The colour's alpha is not used.
    static QImage recolor(QImage image, const QColor& color);

public slots:
    // The number counts modulo 10000.
    void updateNumber();

private:
    BrandedImageProvider();

    int m_Number = 0;
};

} // namespace Providers
