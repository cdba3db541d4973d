/*
 * Turns an id from QML into a picture. The first part of the id picks the source, and the number
 * or share id after it picks the item; the result is then fitted to the requested size. Malformed
 * ids, unknown kinds and a missing controller end in a null image. Only icons and share previews
 * depend on the controller, while the other pictures come from static calls to the capture
 * library.
 */
#include "Providers/scrapepreviewprovider.h"

#include "Utils/app_logging.h"
#include "orsk/scraping_object_manager.h"
#include "zelcor/webcollab/application_icons.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QUrl>

namespace Providers {

// The Image type makes Qt call requestImage rather than the pixmap or texture variants.
ScrapePreviewProvider::ScrapePreviewProvider(Zelcor::Webcollab::WebcollabControllerNew* controller)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_Controller(controller)
{ }

QImage ScrapePreviewProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList s = id.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    ASSERT_RETURN_VALUE(s.size() >= 2, QImage());
    const QString& kind = s.at(0);
    const bool isSharePreview = kind == QLatin1String("sharepreview");
    bool ok = false;
    // In sharepreview/S/N the number is the third part, otherwise the second. For a share it must
    // be a valid number but does not affect which picture is returned.
    const qint64 targetId = static_cast<qint64>(s.at(isSharePreview && s.size() >= 3 ? 2 : 1).toUInt(&ok, 10));
    ASSERT_RETURN_VALUE(ok, QImage());

    QImage image;
    if (kind == QLatin1String("windows") || kind == QLatin1String("applications")) {
        // Zero is refused for windows and applications, while displays accept it.
        ASSERT_RETURN_VALUE(targetId != 0, QImage());
        image = kind == QLatin1String("windows")
            ? OrskClient::ScrapingObjectManager::getWindowImage(targetId).value()
            : OrskClient::ScrapingObjectManager::getApplicationImage(targetId).value();
    } else if (kind == QLatin1String("appicons")) {
        if (m_Controller && m_Controller->getApplicationIcons())
            image = m_Controller->getApplicationIcons()->getApplicationIcon(targetId);
    } else if (kind == QLatin1String("displays")) {
        image = OrskClient::ScrapingObjectManager::getDisplayImage(targetId).value();
    } else if (isSharePreview && s.size() >= 3) {
        // The share id arrives percent-encoded, so a slash inside it (%2F) does not split the id.
        const QString shareId = QUrl::fromPercentEncoding(s.at(1).toUtf8());
        if (m_Controller) {
            if (Zelcor::Webcollab::WebcollabNew* webcollab = m_Controller->getWebcollab(shareId))
                image = webcollab->getSharePreview();
        }
    }
    // Scales only if both sides are given and keeps the proportions: 400x200 requested as 100x100
    // becomes 100x50.
    if (requestedSize.width() > 0 && requestedSize.height() > 0 && !image.isNull())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace Providers
