#include "zelcor/webcollab/webcollab_controller_new.h"

#include "zelcor/webcollab/application_icons.h"
#include "zelcor/webcollab/webcollab_new.h"

namespace Zelcor {
namespace Webcollab {

WebcollabControllerNew::WebcollabControllerNew(QObject* parent)
    : QObject(parent)
{ }

ApplicationIcons* WebcollabControllerNew::getApplicationIcons() const
{
    return m_Icons.data();
}

void WebcollabControllerNew::setApplicationIcons(ApplicationIcons* icons)
{
    m_Icons = icons;
}

WebcollabNew* WebcollabControllerNew::getWebcollab(const QString& shareId) const
{
    return m_Webcollabs.value(shareId).data();
}

void WebcollabControllerNew::addWebcollab(WebcollabNew* webcollab)
{
    if (webcollab)
        m_Webcollabs.insert(webcollab->shareId(), webcollab);
}

} // namespace Webcollab
} // namespace Zelcor
