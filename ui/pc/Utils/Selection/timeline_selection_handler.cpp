/*
 * Offers history rows of kind 4 for keyboard selection and tells whether the selection includes an
 * entry with new communications. That check walks the base class's selection() and stops at the
 * first match; an empty selection gives false.
 */
#include "Utils/Selection/timeline_selection_handler.h"

#include "zelcor/models/timeline_entry.h"

namespace Utils {

TimelineSelectionHandler::TimelineSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{ }

bool TimelineSelectionHandler::selectionHasAnyMissedEntries() const
{
    for (QObject* object : selection()) {
        const auto* entry = qobject_cast<Zelcor::Models::TimelineEntry*>(object);
        if (entry && entry->hasNewComms())
            return true;
    }
    return false;
}

bool TimelineSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return index.data(RowKindRole).toInt() == 4;
}

} // namespace Utils
