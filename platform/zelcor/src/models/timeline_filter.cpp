/*
 * Narrows a timeline model to the entries of one kind, such as calls. resetFilter picks the kind,
 * and filterAcceptsRow compares each source row's type with it through entryTypeOf.
 */
#include "zelcor/models/timeline_filter.h"

#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"

namespace Zelcor {
namespace Models {

namespace {
// The entry type each filter type shows.
int entryTypeOf(int filterType)
{
    switch (filterType) {
    case TimelineFilter::Chat:
        return TimelineEntry::Chat;
    case TimelineFilter::Call:
        return TimelineEntry::Call;
    case TimelineFilter::VoiceMail:
        return TimelineEntry::Voicemail;
    default:
        return -1;
    }
}
} // namespace

TimelineFilter::TimelineFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void TimelineFilter::resetFilter(int type)
{
    const bool changed = type != m_Type;
    m_Type = type;
    // Runs even when the type is unchanged, so a reset makes the rows be tested again. It comes
    // before the signal, so listeners already see the new selection.
    invalidateFilter();
    if (changed)
        emit filterTypeChanged();
}

bool TimelineFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(Timeline::TypeRole).toInt() == entryTypeOf(m_Type);
}

} // namespace Models
} // namespace Zelcor
