/*
 * Narrows a list of group chats to those that match the filter text and include every selected
 * contact. A change of selection runs the filter again; without a selection model only the text
 * decides.
 */
#include "zelcor/models/group_messagings_filter.h"

#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_messaging_model.h"

namespace Zelcor {
namespace Models {

GroupMessagingsFilter::GroupMessagingsFilter(
    ContactSelectionModel* selection, QAbstractItemModel* model, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_Selection(selection)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    setSourceModel(model);
    if (m_Selection)
        connect(m_Selection, &ContactSelectionModel::selectedContactsChanged, this,
            &GroupMessagingsFilter::invalidateFilter);
}

QHash<int, QByteArray> GroupMessagingsFilter::roleNames() const
{
    return GroupMessagingModel::groupChatRoleNames();
}

bool GroupMessagingsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel() || !QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (!m_Selection)
        return true;
    const QStringList peers
        = sourceModel()->index(sourceRow, 0, sourceParent).data(GroupMessagingModel::JidsRole).toStringList();
    // With two contacts picked, a chat holding both and a third person passes, and a chat missing
    // one of them fails. An empty selection passes every row that matched the text.
    for (const QString& jid : m_Selection->getContactJids()) {
        if (!peers.contains(jid.toLower()))
            return false;
    }
    return true;
}

} // namespace Models
} // namespace Zelcor
