/*
 * Narrows a list of actions to the call buttons and arranges them by how many remain. Each
 * decision rests on the id that actionId reads from a source row, -1 when the row holds no action,
 * so such rows are filtered out. The order shows once sort() has been called on the proxy; after
 * that the dynamic setting keeps it current.
 */
#include "Models/dialpad_buttons_model.h"

#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"

namespace Models {

namespace {

const int DefaultCallAction = 4;
const int FirstCallAction = 5;
const int LastCallAction = 6;

} // namespace

DialpadButtonsModel::DialpadButtonsModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

int DialpadButtonsModel::actionId(const QModelIndex& sourceIndex)
{
    const auto* action = sourceIndex.data(Zelcor::Actions::Provider::ActionRole).value<Zelcor::Actions::Action*>();
    return action ? action->getId() : -1;
}

QVariant DialpadButtonsModel::data(const QModelIndex& index, int role) const
{
    if (role == IsDefaultActionRole)
        return isDefaultAction(index);
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> DialpadButtonsModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(IsDefaultActionRole, "isDefaultAction");
    return names;
}

bool DialpadButtonsModel::isDefaultAction(const QModelIndex& index) const
{
    // A lone button is the default whatever its id, so a row holding just action 6 is still
    // marked.
    if (rowCount() == 1)
        return true;
    return actionId(mapToSource(index)) == DefaultCallAction;
}

bool DialpadButtonsModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const int id = actionId(sourceModel()->index(sourceRow, 0, sourceParent));
    return id == DefaultCallAction || id == FirstCallAction || id == LastCallAction;
}

bool DialpadButtonsModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftId = actionId(left);
    switch (rowCount()) {
    case 3:
        // 5, 4, 6: the default call action in the middle.
        return leftId == FirstCallAction || (leftId == DefaultCallAction && actionId(right) == LastCallAction);
    case 2:
        // With two buttons the default goes first: 4, 5 or 4, 6.
        return leftId == DefaultCallAction;
    default:
        return false;
    }
}

} // namespace Models
