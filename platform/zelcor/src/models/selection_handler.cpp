#include "zelcor/models/selection_handler.h"

#include "zelcor/models/contact_roles.h"

namespace Zelcor {
namespace Models {

SelectionHandler::SelectionHandler(QAbstractItemModel* model, int itemType, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_ItemType(itemType)
{
    setSourceModel(model);
}

void SelectionHandler::setSelectionModel(QItemSelectionModel* selection)
{
    if (selection == m_Selection)
        return;
    disconnect(m_Connection);
    m_Selection = selection;
    if (selection) {
        m_Connection
            = connect(selection, &QItemSelectionModel::selectionChanged, this, &SelectionHandler::selectionChanged);
    }
    emit selectionChanged();
}

QList<QObject*> SelectionHandler::selectedItems() const
{
    QList<QObject*> items;
    if (!m_Selection)
        return items;
    for (const QModelIndex& index : m_Selection->selectedIndexes()) {
        if (index.column() != 0 || index.data(Roles::ItemType).toInt() != m_ItemType)
            continue;
        if (QObject* item = index.data(Roles::Contact).value<QObject*>()) {
            if (!items.contains(item))
                items.append(item);
        }
    }
    return items;
}

} // namespace Models
} // namespace Zelcor
