/*
 * Stores the title, URL and open mode of one web button link, as given at construction.
 */
#include "zelcor/services/web_button_link.h"

namespace Zelcor {
namespace Services {

WebButtonLink::WebButtonLink(const QString& title, const QString& url, LinkOpenMode target, QObject* parent)
    : QObject(parent)
    , m_Title(title)
    , m_Url(url)
    , m_Target(target)
{ }

} // namespace Services
} // namespace Zelcor
