#include "zelcor/controllers/search/contact_search_data.h"

namespace Zelcor {
namespace Controllers {
namespace Search {

QString ContactSearchData::searchedText() const
{
    QString text = m_Text;
    return text.remove(QLatin1Char('*')).trimmed();
}

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
