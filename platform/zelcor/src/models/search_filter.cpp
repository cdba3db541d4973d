#include "zelcor/models/search_filter.h"

namespace Zelcor {
namespace Models {

SearchFilter::SearchFilter(QAbstractItemModel* model, bool caseInsensitive, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    setFilterKeyColumn(0);
    setDynamicSortFilter(true);
    setSourceModel(model);
}

} // namespace Models
} // namespace Zelcor
