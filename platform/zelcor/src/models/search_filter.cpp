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

void SearchFilter::setSourceModel(QAbstractItemModel* model)
{
    m_Source = ContactSource::of(model);
    QSortFilterProxyModel::setSourceModel(model);
}

const Contacts::IContact* SearchFilter::contactOfRow(const QModelIndex& index) const
{
    return ContactSource::contactOf(mapToSource(index), m_Source);
}

} // namespace Models
} // namespace Zelcor
