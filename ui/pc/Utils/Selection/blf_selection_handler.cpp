/*
 * Supplies the row test and the drag text for a list of contacts, on top of the base class's click
 * and keyboard handling. Selected objects that are not contacts are left out of the text, so
 * contacts 4 and 9 give "4,9" and an empty selection gives an empty string.
 */
#include "Utils/Selection/blf_selection_handler.h"

#include "zelcor/contacts/icontact.h"

#include <QStringList>

namespace Utils {

BlfSelectionHandler::BlfSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{ }

QString BlfSelectionHandler::selectionAsString()
{
    QStringList ids;
    for (QObject* object : selection()) {
        if (const auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object))
            ids.append(QString::number(contact->id()));
    }
    return ids.join(QLatin1Char(','));
}

bool BlfSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return index.data(RowKindRole).toInt() == ContactItemType;
}

} // namespace Utils
