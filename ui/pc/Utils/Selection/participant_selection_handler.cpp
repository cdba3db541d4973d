/*
 * Limits keyboard selection to rows whose kind is 3; a row without a kind converts to 0 and is
 * passed over.
 */
#include "Utils/Selection/participant_selection_handler.h"

namespace Utils {

ParticipantSelectionHandler::ParticipantSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{ }

bool ParticipantSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return index.data(RowKindRole).toInt() == 3;
}

} // namespace Utils
