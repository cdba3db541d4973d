#include "zelcor/webcollab/webcollab_new.h"

namespace Zelcor {
namespace Webcollab {

WebcollabNew::WebcollabNew(const QString& shareId, QObject* parent)
    : QObject(parent)
    , m_ShareId(shareId)
{ }

QImage WebcollabNew::getSharePreview() const
{
    QReadLocker locker(&m_Lock);
    return m_Preview;
}

void WebcollabNew::setSharePreview(const QImage& preview)
{
    {
        QWriteLocker locker(&m_Lock);
        m_Preview = preview;
    }
    emit sharePreviewChanged();
}

} // namespace Webcollab
} // namespace Zelcor
