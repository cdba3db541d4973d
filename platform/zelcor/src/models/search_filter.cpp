/*
 * Filters a model by plain text and passes contact lookups on to the model beneath. Until
 * setFilterText is first called, the filter pattern of the base class decides.
 */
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
    // Set before the base call, which resets the proxy and may lead listeners to ask for contacts
    // at once.
    m_Source = ContactSource::of(model);
    QSortFilterProxyModel::setSourceModel(model);
}

const Contacts::IContact* SearchFilter::contactOfRow(const QModelIndex& index) const
{
    return ContactSource::contactOf(mapToSource(index), m_Source);
}

void SearchFilter::setFilterText(const QString& text)
{
    // An unset text differs from an empty one, so a first call with an empty string still takes
    // over from the base pattern.
    if (m_Text == text)
        return;
    m_Text = text;
    // For a large source one layout change replaces the separate signals for each run of rows that
    // comes or goes.
    if (sourceModel() && sourceModel()->rowCount() > LargeSource)
        invalidate();
    else
        invalidateFilter();
}

bool SearchFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_Text)
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    if (m_Text->isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, filterKeyColumn(), sourceParent);
    return index.data(filterRole()).toString().contains(*m_Text, filterCaseSensitivity());
}

} // namespace Models
} // namespace Zelcor
