/*
 * Flattens the top two levels of a source model into a one-column list, where a group header is
 * followed by its children as plain rows, and reads the selected items from a separate selection
 * model. Two parallel vectors carry the mapping: m_Shown holds how many children are shown per
 * top-level row, and m_Starts, derived from it by rebuildStarts, the proxy row of the header.
 * Lookups read these vectors, while source signals and setExpanded update them. The order matters:
 * announce the change to the views, change m_Shown, rebuild m_Starts, then end the change.
 */
#include "zelcor/models/selection_handler.h"

#include "zelcor/models/contact_roles.h"

#include <algorithm>

namespace Zelcor {
namespace Models {

SelectionHandler::SelectionHandler(QAbstractItemModel* model, int itemType, QObject* parent)
    : QAbstractProxyModel(parent)
    , m_ItemType(itemType)
{
    setSourceModel(model);
}

// The reset opened here is closed by resetFromSource at the end. The connection handles are kept
// so that cutting them leaves the base class's own connections to the model alone.
void SelectionHandler::setSourceModel(QAbstractItemModel* model)
{
    if (model == sourceModel())
        return;
    beginResetModel();
    for (const QMetaObject::Connection& connection : qAsConst(m_ModelConnections))
        disconnect(connection);
    m_ModelConnections.clear();
    // These persistent indexes point into the old source and would match nothing in the new one.
    m_Collapsed.clear();
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        using M = QAbstractItemModel;
        m_ModelConnections = {
            connect(model, &M::rowsAboutToBeInserted, this, &SelectionHandler::onAboutToBeInserted),
            connect(model, &M::rowsInserted, this, &SelectionHandler::onInserted),
            connect(model, &M::rowsAboutToBeRemoved, this, &SelectionHandler::onAboutToBeRemoved),
            connect(model, &M::rowsRemoved, this, &SelectionHandler::onRemoved),
            connect(model, &M::dataChanged, this, &SelectionHandler::onDataChanged),
            connect(model, &M::layoutAboutToBeChanged, this, &SelectionHandler::onLayoutAboutToBeChanged),
            connect(model, &M::layoutChanged, this, &SelectionHandler::onLayoutChanged),
            connect(model, &M::modelAboutToBeReset, this, &SelectionHandler::beginResetModel),
            connect(model, &M::modelReset, this, &SelectionHandler::resetFromSource),
            // Moves are rare (the sort proxies lay out again instead): taken as a reset.
            connect(model, &M::rowsAboutToBeMoved, this, &SelectionHandler::beginResetModel),
            connect(model, &M::rowsMoved, this, &SelectionHandler::resetFromSource),
            // The base forgets a source that goes; the rows go with it.
            connect(model, &QObject::destroyed, this,
                [this] {
                    // The base connected to destroyed earlier, so sourceModel() is already null
                    // here and resetFromSource ends with zero rows.
                    beginResetModel();
                    m_Collapsed.clear();
                    resetFromSource();
                }),
        };
    }
    resetFromSource();
}

void SelectionHandler::setSelectionModel(QItemSelectionModel* selection)
{
    if (selection == m_Selection)
        return;
    disconnect(m_SelectionConnection);
    m_Selection = selection;
    if (selection) {
        m_SelectionConnection
            = connect(selection, &QItemSelectionModel::selectionChanged, this, &SelectionHandler::selectionChanged);
    }
    // Emitted for a null selection too, since selectedItems then turns empty.
    emit selectionChanged();
}

QList<QObject*> SelectionHandler::selectedItems() const
{
    QList<QObject*> items;
    if (!m_Selection)
        return items;
    for (const QModelIndex& index : m_Selection->selectedIndexes()) {
        // Column 0 stands for the whole row, so a row selected across three columns counts once.
        // The contains check below does the same for one item found in several rows.
        if (index.column() != 0 || index.data(Roles::ItemType).toInt() != m_ItemType)
            continue;
        if (QObject* item = index.data(Roles::Contact).value<QObject*>()) {
            if (!items.contains(item))
                items.append(item);
        }
    }
    return items;
}

QModelIndex SelectionHandler::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex SelectionHandler::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int SelectionHandler::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_Starts.isEmpty())
        return 0;
    // With m_Shown {2, 0, 3}, m_Starts is {0, 3, 4}: the last header sits at row 4, and adding
    // itself and its three children gives 8 rows.
    return m_Starts.last() + 1 + m_Shown.last();
}

int SelectionHandler::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

// The base would ask the source, where a header can have children; in this flat list only the root
// has them.
bool SelectionHandler::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

bool SelectionHandler::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && sourceModel() && sourceModel()->canFetchMore(QModelIndex());
}

void SelectionHandler::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        sourceModel()->fetchMore(QModelIndex());
}

QVariant SelectionHandler::data(const QModelIndex& index, int role) const
{
    const QModelIndex source = mapToSource(index);
    if (!source.isValid())
        return QVariant();
    if (role == ExpandedRole || role == ChildCountRole) {
        // Child rows carry no group state. The count comes from the source and not from m_Shown,
        // so a collapsed group of 5 still reports 5.
        if (source.parent().isValid())
            return QVariant();
        return role == ExpandedRole ? QVariant(!isCollapsed(source)) : QVariant(sourceModel()->rowCount(source));
    }
    return source.data(role);
}

QHash<int, QByteArray> SelectionHandler::roleNames() const
{
    QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : QAbstractItemModel::roleNames();
    names.insert(ExpandedRole, "expanded");
    names.insert(ChildCountRole, "childCount");
    return names;
}

QModelIndex SelectionHandler::mapToSource(const QModelIndex& proxy) const
{
    return proxy.isValid() && proxy.model() == this && proxy.column() == 0 ? sourceOfRow(proxy.row()) : QModelIndex();
}

QModelIndex SelectionHandler::mapFromSource(const QModelIndex& source) const
{
    const int row = rowOfSource(source);
    return row >= 0 ? index(row) : QModelIndex();
}

QModelIndex SelectionHandler::sourceOfRow(int row) const
{
    if (!sourceModel() || row < 0 || row >= rowCount())
        return QModelIndex();
    const int top = topRowAt(row);
    const QModelIndex topIndex = sourceModel()->index(top, 0);
    // With m_Starts {0, 3, 4}, row 6 belongs to top 2 and gives child 6 - 4 - 1 = 1, while row 3
    // is the header of top 1 and gives -1.
    const int child = row - m_Starts.at(top) - 1;
    return child < 0 ? topIndex : sourceModel()->index(child, 0, topIndex);
}

// Gives -1 for what the list does not show: other columns, the third level and deeper, rows the
// vectors do not count, and children of a collapsed group, whose m_Shown of 0 fails the row test.
int SelectionHandler::rowOfSource(const QModelIndex& source) const
{
    if (!source.isValid() || source.model() != sourceModel() || source.column() != 0)
        return -1;
    const QModelIndex parent = source.parent();
    if (!parent.isValid())
        return source.row() < m_Starts.size() ? m_Starts.at(source.row()) : -1;
    if (parent.parent().isValid() || parent.row() >= m_Starts.size() || source.row() >= m_Shown.at(parent.row()))
        return -1;
    return m_Starts.at(parent.row()) + 1 + source.row();
}

// Acts on header rows only; a child row, a row out of range or a state already held is ignored. An
// empty group changes its state without any row coming or going.
void SelectionHandler::setExpanded(int row, bool expanded)
{
    const QModelIndex source = sourceOfRow(row);
    if (!source.isValid() || source.parent().isValid() || isCollapsed(source) == !expanded)
        return;
    const int top = source.row();
    if (expanded) {
        m_Collapsed.removeAll(QPersistentModelIndex(source));
        const int children = sourceModel()->rowCount(source);
        if (children > 0) {
            // A header at row 3 with 4 children opens rows 4 to 7. m_Shown may change only after
            // this announcement, as rowCount must still give the old count during it.
            beginInsertRows(QModelIndex(), row + 1, row + children);
            m_Shown[top] = children;
            rebuildStarts();
            endInsertRows();
        }
    } else {
        m_Collapsed.append(QPersistentModelIndex(source));
        if (m_Shown.at(top) > 0) {
            beginRemoveRows(QModelIndex(), row + 1, row + m_Shown.at(top));
            m_Shown[top] = 0;
            rebuildStarts();
            endRemoveRows();
        }
    }
    // The header kept its row, since only rows below it came or went, but its expanded role has to
    // be read again.
    emitHeaderChanged(top);
}

bool SelectionHandler::isExpanded(int row) const
{
    const QModelIndex source = sourceOfRow(row);
    return source.isValid() && !source.parent().isValid() && !isCollapsed(source);
}

int SelectionHandler::topRowAt(int row) const
{
    // Finds the first start beyond the row and steps back one. m_Starts rises strictly because a
    // header takes a row even without children, so with {0, 3, 4} row 3 gives top 1 and row 5
    // gives top 2.
    return int(std::upper_bound(m_Starts.cbegin(), m_Starts.cend(), row) - m_Starts.cbegin()) - 1;
}

int SelectionHandler::shownChildren(int top) const
{
    const QModelIndex index = sourceModel()->index(top, 0);
    return isCollapsed(index) ? 0 : sourceModel()->rowCount(index);
}

bool SelectionHandler::isCollapsed(const QModelIndex& top) const
{
    // Persistent indexes follow a group when source rows shift, so the state sticks to the group
    // and not to its position. An entry made invalid by a source reset matches no valid group,
    // which then shows expanded.
    for (const QPersistentModelIndex& collapsed : m_Collapsed) {
        if (collapsed == top)
            return true;
    }
    return false;
}

// Must run after m_Shown changes and before m_Starts is read again: a group's start depends on the
// counts of the groups before it.
void SelectionHandler::rebuildStarts()
{
    m_Starts.resize(m_Shown.size());
    int next = 0;
    for (int top = 0; top < m_Shown.size(); ++top) {
        m_Starts[top] = next;
        next += 1 + m_Shown.at(top);
    }
}

void SelectionHandler::resetFromSource()
{
    m_Collapsed.removeAll(QPersistentModelIndex());
    const int tops = sourceModel() ? sourceModel()->rowCount() : 0;
    m_Shown.resize(tops);
    for (int top = 0; top < tops; ++top)
        m_Shown[top] = shownChildren(top);
    rebuildStarts();
    // Also the end of the resets announced by the source and of setSourceModel.
    endResetModel();
}

void SelectionHandler::emitHeaderChanged(int top)
{
    const QModelIndex header = index(m_Starts.at(top));
    emit dataChanged(header, header, { ExpandedRole, ChildCountRole });
}

// Views read the rows while an insertion is announced: it is announced before the source changes.
void SelectionHandler::onAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // Staying at -1, for a collapsed group or a deeper level, tells onInserted that no insertion
    // was begun and none may be ended.
    m_PendingFirst = -1;
    if (!parent.isValid()) {
        // An append has no start to look up and goes after the last row. With m_Starts {0, 3, 4},
        // a top-level insert at 2 lands at row 4.
        m_PendingFirst = first < m_Starts.size() ? m_Starts.at(first) : rowCount();
    } else if (!parent.parent().isValid() && !isCollapsed(parent)) {
        m_PendingFirst = m_Starts.at(parent.row()) + 1 + first;
    }
    if (m_PendingFirst >= 0)
        beginInsertRows(QModelIndex(), m_PendingFirst, m_PendingFirst + last - first);
}

void SelectionHandler::onInserted(const QModelIndex& parent, int first, int last)
{
    const bool announced = m_PendingFirst >= 0;
    m_PendingFirst = -1;
    if (!parent.isValid()) {
        // The new top-level rows first, then the children they came with.
        m_Shown.insert(first, last - first + 1, 0);
        rebuildStarts();
        endInsertRows();
        // Only header rows were announced, so the new groups were counted without children; those
        // that have some now get their own insertion. The starts are rebuilt inside the loop
        // because these children push the next group down.
        for (int top = first; top <= last; ++top) {
            const int children = shownChildren(top);
            if (children == 0)
                continue;
            beginInsertRows(QModelIndex(), m_Starts.at(top) + 1, m_Starts.at(top) + children);
            m_Shown[top] = children;
            rebuildStarts();
            endInsertRows();
        }
        return;
    }
    if (parent.parent().isValid() || parent.row() >= m_Shown.size())
        return;
    const int top = parent.row();
    if (announced) {
        m_Shown[top] += last - first + 1;
        rebuildStarts();
        endInsertRows();
    }
    // A collapsed group gets no new rows, but its child count changed all the same.
    emitHeaderChanged(top);
}

void SelectionHandler::onAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    m_PendingFirst = m_PendingLast = -1;
    if (!parent.isValid()) {
        m_PendingFirst = m_Starts.at(first);
        // Shown children go with their header: with m_Shown {2, 0, 3}, removing tops 0 and 1
        // covers rows 0 to 3.
        m_PendingLast = m_Starts.at(last) + m_Shown.at(last);
    } else if (!parent.parent().isValid() && !isCollapsed(parent)) {
        m_PendingFirst = m_Starts.at(parent.row()) + 1 + first;
        m_PendingLast = m_PendingFirst + last - first;
    }
    if (m_PendingFirst >= 0)
        beginRemoveRows(QModelIndex(), m_PendingFirst, m_PendingLast);
}

void SelectionHandler::onRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid()) {
        m_Shown.remove(first, last - first + 1);
        m_Collapsed.removeAll(QPersistentModelIndex());
    } else if (!parent.parent().isValid()) {
        // A collapsed group already counts 0 here, so subtracting would make it negative.
        if (m_PendingFirst >= 0)
            m_Shown[parent.row()] -= last - first + 1;
    } else {
        return;
    }
    rebuildStarts();
    if (m_PendingFirst >= 0)
        endRemoveRows();
    m_PendingFirst = m_PendingLast = -1;
    if (parent.isValid())
        emitHeaderChanged(parent.row());
}

void SelectionHandler::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const QModelIndex parent = topLeft.parent();
    if (!parent.isValid()) {
        // Children can lie between two headers, so the headers are signalled one by one instead of
        // as one range.
        for (int top = topLeft.row(); top <= bottomRight.row() && top < m_Starts.size(); ++top) {
            const QModelIndex header = index(m_Starts.at(top));
            emit dataChanged(header, header);
        }
        return;
    }
    // rowOfSource accepts column 0 only, so both corners are moved there. A hidden child gives -1
    // and no signal.
    const int first = rowOfSource(topLeft.sibling(topLeft.row(), 0));
    const int last = rowOfSource(sourceModel()->index(bottomRight.row(), 0, parent));
    if (first >= 0 && last >= first)
        emit dataChanged(index(first), index(last));
}

void SelectionHandler::onLayoutAboutToBeChanged()
{
    emit layoutAboutToBeChanged();
    // Taken after the signal, so that persistent indexes the views make in answer to it are
    // included.
    m_LayoutPersistent = persistentIndexList();
    m_LayoutSources.clear();
    // Rows are translated while m_Starts still describes the old layout; the persistent source
    // indexes then follow the source through its change.
    for (const QModelIndex& index : qAsConst(m_LayoutPersistent))
        m_LayoutSources.append(QPersistentModelIndex(sourceOfRow(index.row())));
}

void SelectionHandler::onLayoutChanged()
{
    // Counts are read again by position: groups of {2, 3} children that trade places give {3, 2},
    // and the second header moves from row 3 to 4.
    for (int top = 0; top < m_Shown.size(); ++top)
        m_Shown[top] = shownChildren(top);
    rebuildStarts();
    QModelIndexList moved;
    for (const QPersistentModelIndex& source : qAsConst(m_LayoutSources)) {
        // The new list must match m_LayoutPersistent entry for entry, so a row no longer shown
        // gets an invalid index and is not left out.
        const int row = rowOfSource(source);
        moved.append(row >= 0 ? index(row) : QModelIndex());
    }
    changePersistentIndexList(m_LayoutPersistent, moved);
    m_LayoutPersistent.clear();
    m_LayoutSources.clear();
    emit layoutChanged();
}

} // namespace Models
} // namespace Zelcor
