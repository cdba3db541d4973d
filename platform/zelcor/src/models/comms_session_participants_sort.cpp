/*
 * Sorts session participants by a chosen contact field, falling back to their names, and keeps the
 * user's own entry first in either direction. The sort key is worked out from the source model's
 * roles at each comparison, so nothing is cached between sorts.
 */
#include "zelcor/models/comms_session_participants_sort.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/models/comms_session_participants.h"

namespace Zelcor {
namespace Models {

CommsSessionParticipantsSort::CommsSessionParticipantsSort(int sortField, bool descending, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_SortField(sortField)
{
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // The proxy remembers column and order, so a source model set later is sorted without another
    // call.
    sort(0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CommsSessionParticipantsSort::changePrimarySortField(int sortField)
{
    if (sortField == m_SortField)
        return;
    m_SortField = sortField;
    // The base class cannot know that lessThan() now reads another field, so the order has to be
    // rebuilt explicitly.
    invalidate();
}

// A participant without a contact, or whose contact has the field empty, is sorted by name among
// the others.
QString CommsSessionParticipantsSort::sortText(const QModelIndex& index) const
{
    const auto* contact
        = qobject_cast<Contacts::IContact*>(index.data(CommsSessionParticipants::ContactRole).value<QObject*>());
    const QString field = contact ? contact->fieldValue(m_SortField).toString() : QString();
    return field.isEmpty() ? index.data(CommsSessionParticipants::NameRole).toString() : field;
}

bool CommsSessionParticipantsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The user stays on top whatever the order.
    const bool leftOwn = left.data(CommsSessionParticipants::OwnRole).toBool();
    const bool rightOwn = right.data(CommsSessionParticipants::OwnRole).toBool();
    // For a descending sort the proxy puts the greater row first, so the user's row must then
    // compare as greater. With the user on the left, this gives true when ascending and false when
    // descending, and both put that row on top.
    if (leftOwn != rightOwn)
        return (sortOrder() == Qt::AscendingOrder) == leftOwn;
    return QString::localeAwareCompare(sortText(left).toCaseFolded(), sortText(right).toCaseFolded()) < 0;
}

} // namespace Models
} // namespace Zelcor
