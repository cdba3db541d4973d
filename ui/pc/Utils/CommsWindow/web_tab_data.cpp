/*
 * Stores the page address of a web tab and announces it only on change.
 */
#include "Utils/CommsWindow/web_tab_data.h"

namespace Utils {

WebTabData::WebTabData(const QString& url, QObject* parent)
    : TabData(parent)
    , m_Url(url)
{ }

void WebTabData::setUrl(const QString& url)
{
    if (m_Url == url)
        return;
    m_Url = url;
    emit urlChanged(url);
}

} // namespace Utils
