#pragma once
// The session's QML image provider "previews": pictures of windows, applications, application
// icons and displays from the screen-capture library, and the preview of a running share.
// Ids: windows/N, applications/N, appicons/N[/anything], displays/N, sharepreview/S/N.

#include <QPointer>
#include <QQuickImageProvider>

namespace Zelcor {
namespace Webcollab {
class WebcollabControllerNew;
}
} // namespace Zelcor

namespace Providers {

class ScrapePreviewProvider : public QQuickImageProvider
{
public:
    explicit ScrapePreviewProvider(Zelcor::Webcollab::WebcollabControllerNew* controller);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<Zelcor::Webcollab::WebcollabControllerNew> m_Controller;
};

} // namespace Providers
