/*
 * Stores the icons of applications under the id of the process each belongs to.
 */
#include "zelcor/webcollab/application_icons.h"

namespace Zelcor {
namespace Webcollab {

ApplicationIcons::ApplicationIcons(QObject* parent)
    : QObject(parent)
{ }

void ApplicationIcons::setApplicationIcon(qint64 processId, const QImage& icon)
{
    m_Icons.insert(processId, icon);
}

} // namespace Webcollab
} // namespace Zelcor
