/*
 * Puts the rows of a flat source model in time order and keeps that order as the source changes.
 * m_Keys holds a sort key per source row, while m_ProxyToSource and m_SourceToProxy are inverse
 * maps that must change together. Comparisons read only the stored keys, so keys have to be filled
 * before a sort or search. Insertions are spliced in, removals take two steps around the source's
 * own, data changes re-sort only if a key differs, and resets, moves and layout changes rebuild
 * everything. The two run roles are worked out from neighbouring rows on each read.
 */
#include "Models/Chat/sorted_message_model.h"

#include "Models/Chat/message_model.h"
#include "Utils/Selection/text_selection.h"
#include "Utils/app_logging.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <numeric>

namespace Models {
namespace Chat {

namespace {

// The history links' key: ahead of every moment.
constexpr qint64 kHistoryKey = std::numeric_limits<qint64>::min();

// Proxy rows in ascending order, cut into runs of neighbours: [first, last] pairs.
QVector<QPair<int, int>> runsOf(QVector<int> rows)
{
    // Rows 7, 2, 3 become the runs [2, 3] and [7, 7], and no rows give no runs. The callers pass
    // distinct rows; a repeated one would start a run of its own.
    std::sort(rows.begin(), rows.end());
    QVector<QPair<int, int>> runs;
    for (const int row : qAsConst(rows)) {
        if (!runs.isEmpty() && runs.last().second + 1 == row)
            runs.last().second = row;
        else
            runs.append({ row, row });
    }
    return runs;
}

} // namespace

SortedMessageModel::SortedMessageModel(QObject* parent)
    : QAbstractProxyModel(parent)
{
    // The model listens to its own signal, so every endInsertRows also refreshes the run roles of
    // the rows around the new block.
    CHECKED_CONNECT(this, &SortedMessageModel::rowsInserted, this, &SortedMessageModel::onRowsInserted);
}

void SortedMessageModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // Only the connections made here are cut, so those the base class makes for itself stay under
    // its own control.
    for (const QMetaObject::Connection& connection : qAsConst(m_SourceConnections))
        disconnect(connection);
    m_SourceConnections.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        using Model = QAbstractItemModel;
        m_SourceConnections = {
            connect(source, &Model::rowsInserted, this, &SortedMessageModel::onSourceRowsInserted),
            connect(source, &Model::rowsAboutToBeRemoved, this, &SortedMessageModel::onSourceRowsAboutToBeRemoved),
            connect(source, &Model::rowsRemoved, this, &SortedMessageModel::onSourceRowsRemoved),
            connect(source, &Model::dataChanged, this, &SortedMessageModel::onSourceDataChanged),
            connect(source, &Model::modelAboutToBeReset, this, &SortedMessageModel::onSourceAboutToBeReset),
            connect(source, &Model::modelReset, this, &SortedMessageModel::onSourceReset),
            // Moves and layout changes never come from the joined list; they start over.
            connect(source, &Model::layoutAboutToBeChanged, this, &SortedMessageModel::onSourceAboutToBeReset),
            connect(source, &Model::layoutChanged, this, &SortedMessageModel::onSourceReset),
            connect(source, &Model::rowsAboutToBeMoved, this, &SortedMessageModel::onSourceAboutToBeReset),
            connect(source, &Model::rowsMoved, this, &SortedMessageModel::onSourceReset),
        };
    }
    // Runs inside the reset, after the base class has taken the new source, because the keys are
    // read through sourceModel(). With no source all three vectors end up empty.
    rebuild();
    endResetModel();
}

// ---- the mapping

QModelIndex SortedMessageModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.model() != this)
        return QModelIndex();
    const int row = proxyIndex.row();
    if (row < 0 || row >= m_ProxyToSource.size())
        return QModelIndex();
    return sourceModel()->index(m_ProxyToSource.at(row), proxyIndex.column());
}

QModelIndex SortedMessageModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceModel() || !sourceIndex.isValid() || sourceIndex.model() != sourceModel()
        || sourceIndex.parent().isValid())
        return QModelIndex();
    const int row = sourceIndex.row();
    // A source row holds -1 while it is being inserted or removed, and has no proxy index during
    // that time.
    if (row < 0 || row >= m_SourceToProxy.size() || m_SourceToProxy.at(row) < 0)
        return QModelIndex();
    return createIndex(m_SourceToProxy.at(row), sourceIndex.column());
}

QModelIndex SortedMessageModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex SortedMessageModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int SortedMessageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_ProxyToSource.size();
}

int SortedMessageModel::columnCount(const QModelIndex& parent) const
{
    // The condition covers both tests: a valid parent or a missing source gives 0 columns.
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool SortedMessageModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_ProxyToSource.isEmpty();
}

void SortedMessageModel::sort(int, Qt::SortOrder order)
{
    // The column is ignored, since the order is by time alone. Asking for the present order costs
    // nothing and emits nothing.
    if (order == m_Order)
        return;
    m_Order = order;
    resortKeepingPersistentRows();
}

// ---- the order

qint64 SortedMessageModel::keyOf(int sourceRow) const
{
    const QModelIndex item = sourceModel()->index(sourceRow, 0);
    if (item.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection)
        return kHistoryKey;
    // Times are compared as moments, not as local texts, so rows given in different time zones
    // still interleave right.
    return item.data(MessageModel::SortTimeRole).toDateTime().toMSecsSinceEpoch();
}

bool SortedMessageModel::goesBefore(int sourceA, int sourceB) const
{
    const qint64 a = m_Keys.at(sourceA);
    const qint64 b = m_Keys.at(sourceB);
    // History links lead in both directions, so they are settled before m_Order is looked at. Two
    // links count as equal, which leaves them in source order and keeps this a strict ordering, as
    // the standard sort and search functions require.
    if (a == kHistoryKey || b == kHistoryKey)
        return a == kHistoryKey && b != kHistoryKey;
    return m_Order == Qt::AscendingOrder ? a < b : b < a;
}

// After the rows of equal key, so items of one moment keep the order they came in.
int SortedMessageModel::insertionPoint(int sourceRow, int from) const
{
    // For placed keys 10, 20, 20, 30 an incoming 20 gets row 3, behind both equals. The rows from
    // `from` on must already be in order.
    const auto found = std::upper_bound(m_ProxyToSource.cbegin() + from, m_ProxyToSource.cend(), sourceRow,
        [this](int incoming, int placed) { return goesBefore(incoming, placed); });
    return int(found - m_ProxyToSource.cbegin());
}

void SortedMessageModel::renumberFrom(int from)
{
    // Entries for proxy rows before `from` are left alone, so they must still be right when this
    // is called.
    for (int row = from; row < m_ProxyToSource.size(); ++row)
        m_SourceToProxy[m_ProxyToSource.at(row)] = row;
}

void SortedMessageModel::rebuild()
{
    const int count = sourceModel() ? sourceModel()->rowCount() : 0;
    // Every key is read before sortAll, which compares nothing else. The fill also resizes
    // m_SourceToProxy to the new count, which renumberFrom needs in order to write by source row.
    m_Keys.resize(count);
    for (int row = 0; row < count; ++row)
        m_Keys[row] = keyOf(row);
    m_SourceToProxy.fill(-1, count);
    sortAll();
}

void SortedMessageModel::sortAll()
{
    m_ProxyToSource.resize(m_Keys.size());
    // Starting from source order and sorting stably makes ties follow the source, whatever the
    // proxy order was before. This holds for descending order too: equal times are not reversed.
    std::iota(m_ProxyToSource.begin(), m_ProxyToSource.end(), 0);
    std::stable_sort(m_ProxyToSource.begin(), m_ProxyToSource.end(), [this](int a, int b) { return goesBefore(a, b); });
    renumberFrom(0);
}

void SortedMessageModel::resortKeepingPersistentRows()
{
    // Sent before the persistent indexes are collected, so that a listener can still create the
    // ones it wants kept.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QVector<int> sources;
    sources.reserve(before.size());
    // Proxy rows are about to change their meaning, so each persistent index is remembered by its
    // source row, which the sort leaves alone. If proxy row 4 shows source row 9, the index
    // afterwards follows source row 9 to its new place.
    for (const QModelIndex& item : before)
        sources.append(m_ProxyToSource.at(item.row()));
    sortAll();
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i)
        after.append(createIndex(m_SourceToProxy.at(sources.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- following the source

void SortedMessageModel::onSourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    // The source has already renumbered its rows, so placed rows at or after `first` move up by
    // `count` in m_ProxyToSource. Inserting 2 rows at 1 turns source rows 1 and 2 into 3 and 4.
    // This must come before the new slots are put into m_SourceToProxy, as the loop goes by the
    // old numbers.
    for (int row = first; row < m_SourceToProxy.size(); ++row) {
        const int placed = m_SourceToProxy.at(row);
        if (placed >= 0)
            m_ProxyToSource[placed] += count;
    }
    // The new rows are marked as not placed until their block is inserted below. Their keys are
    // all read before the sort that compares them.
    m_SourceToProxy.insert(first, count, -1);
    m_Keys.insert(first, count, 0);
    QVector<int> incoming(count);
    std::iota(incoming.begin(), incoming.end(), first);
    for (const int row : qAsConst(incoming))
        m_Keys[row] = keyOf(row);
    std::stable_sort(incoming.begin(), incoming.end(), [this](int a, int b) { return goesBefore(a, b); });

    // The new rows in blocks that land at one place in the present order; each block is one
    // insertion, made from the last place back so the earlier places stay right.
    struct Block
    {
        int at;
        int begin;
        int end;
    };
    QVector<Block> blocks;
    for (int begin = 0, from = 0; begin < incoming.size();) {
        // As the incoming rows are sorted, no later one can land before the last place found, so
        // the search resumes from there.
        const int at = insertionPoint(incoming.at(begin), from);
        int end = begin + 1;
        // Past the last placed row there is nothing left to compare with, so all remaining rows
        // form one block. Otherwise the block takes each following row that also goes before the
        // row at `at`. With keys 10, 20, 30 placed and 12, 15, 25 incoming, 12 and 15 form a block
        // at 1 and 25 one at 2.
        if (at == m_ProxyToSource.size())
            end = incoming.size();
        else
            while (end < incoming.size() && goesBefore(incoming.at(end), m_ProxyToSource.at(at)))
                ++end;
        blocks.append({ at, begin, end });
        begin = end;
        from = at;
    }
    for (auto block = blocks.crbegin(); block != blocks.crend(); ++block) {
        const int size = block->end - block->begin;
        beginInsertRows(QModelIndex(), block->at, block->at + size - 1);
        // Room is made with zeros that the copy overwrites at once. Both maps are complete again
        // before endInsertRows, whose listeners read through them.
        m_ProxyToSource.insert(block->at, size, 0);
        std::copy(
            incoming.cbegin() + block->begin, incoming.cbegin() + block->end, m_ProxyToSource.begin() + block->at);
        renumberFrom(block->at);
        endInsertRows();
    }
}

void SortedMessageModel::onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Source neighbours can be scattered in the proxy, so their proxy rows are regrouped into
    // runs, each one removal. This happens while the source still holds the rows, so views can
    // read them when the removal is announced.
    QVector<int> rows;
    for (int row = first; row <= last && row < m_SourceToProxy.size(); ++row)
        if (m_SourceToProxy.at(row) >= 0)
            rows.append(m_SourceToProxy.at(row));
    const QVector<QPair<int, int>> runs = runsOf(rows);
    // Going from the last run back keeps the row numbers of the earlier runs valid.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        // The source rows are looked up in m_ProxyToSource, so they are unmarked before the
        // entries are cut out of it.
        for (int row = run->first; row <= run->second; ++row)
            m_SourceToProxy[m_ProxyToSource.at(row)] = -1;
        m_ProxyToSource.remove(run->first, run->second - run->first + 1);
        renumberFrom(run->first);
        endRemoveRows();
    }
}

void SortedMessageModel::onSourceRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The second half of a removal: the proxy rows are already gone, and only the source numbering
    // has to close up. When source rows 2 and 3 go, old row 4 becomes row 2, and its entry in
    // m_ProxyToSource drops from 4 to 2.
    const int count = last - first + 1;
    m_SourceToProxy.remove(first, count);
    m_Keys.remove(first, count);
    for (int row = first; row < m_SourceToProxy.size(); ++row) {
        const int placed = m_SourceToProxy.at(row);
        if (placed >= 0)
            m_ProxyToSource[placed] -= count;
    }
}

void SortedMessageModel::onSourceDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    const int last = std::min(bottomRight.row(), int(m_Keys.size()) - 1);
    // An empty role list means, by Qt's convention, that anything may have changed, so the keys
    // are read again then too.
    const bool mayMove
        = roles.isEmpty() || roles.contains(MessageModel::SortTimeRole) || roles.contains(MessageModel::ItemTypeRole);
    bool moved = false;
    for (int row = topLeft.row(); mayMove && row <= last; ++row) {
        const qint64 key = keyOf(row);
        // The loop goes on after the first difference, because every key in the range must be
        // current before the sort compares them.
        moved = moved || key != m_Keys.at(row);
        m_Keys[row] = key;
    }
    if (moved)
        resortKeepingPersistentRows();
    // Looked up after any re-sort, so the signals name the rows' new places. Source rows 4 to 6
    // shown at 9, 2 and 3 give two signals, for 2 to 3 and for 9.
    QVector<int> rows;
    for (int row = topLeft.row(); row <= last; ++row)
        if (m_SourceToProxy.at(row) >= 0)
            rows.append(m_SourceToProxy.at(row));
    for (const auto& run : runsOf(rows))
        emit dataChanged(index(run.first, topLeft.column()), index(run.second, bottomRight.column()), roles);
}

void SortedMessageModel::onSourceAboutToBeReset()
{
    // Opens a reset that onSourceReset closes, so the source's "about to" signal and its follow-up
    // must come as a pair. A reset invalidates persistent indexes, unlike a re-sort.
    beginResetModel();
}

void SortedMessageModel::onSourceReset()
{
    rebuild();
    endResetModel();
}

// ---- the runs of one sender

QVariant SortedMessageModel::data(const QModelIndex& index, int role) const
{
    if (role != IsFirstMessageRole && role != IsLastMessageRole)
        return QAbstractProxyModel::data(index, role);
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rowCount())
        return QVariant();
    // The ends of the list always open or close a run. For senders A, A, B on one day, the first
    // and third rows open a run and the second and third close one.
    if (role == IsFirstMessageRole)
        return row == 0 || isBoundary(row - 1, row);
    return row == rowCount() - 1 || isBoundary(row, row + 1);
}

bool SortedMessageModel::isBoundary(int a, int b) const
{
    const QModelIndex first = index(a, 0);
    const QModelIndex second = index(b, 0);
    if (first.data(MessageModel::SenderRole) != second.data(MessageModel::SenderRole))
        return true;
    // Compares calendar days in the message's local time, so two messages a minute apart across
    // midnight fall into different runs.
    return first.data(MessageModel::LocalTimeRole).toDate() != second.data(MessageModel::LocalTimeRole).toDate();
}

QHash<int, QByteArray> SortedMessageModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractProxyModel::roleNames();
    names.insert(IsFirstMessageRole, "isFirstMessage");
    names.insert(IsLastMessageRole, "isLastMessage");
    return names;
}

void SortedMessageModel::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    const QVector<int> roles { IsFirstMessageRole, IsLastMessageRole };
    // The new rows may have split or extended a run, so the row before them may no longer close
    // one and the row after may no longer open one. Both are announced, as their own data did not
    // change.
    if (first > 0)
        emit dataChanged(index(first - 1, 0, parent), index(first - 1, 0, parent), roles);
    if (last < rowCount(parent) - 1)
        emit dataChanged(index(last + 1, 0, parent), index(last + 1, 0, parent), roles);
}

QMap<int, Utils::TextSelection*> SortedMessageModel::getWholeSelection() const
{
    QMap<int, Utils::TextSelection*> selections;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex item = index(row, 0);
        // History links carry no message text to select, but they still count as rows, so with one
        // link in front the first key is 1.
        if (item.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection)
            continue;
        const QString text = item.data(MessageModel::TextRole).toString();
        auto* selection = new Utils::TextSelection;
        selection->update(text, 0, text.length(), item.data(MessageModel::SenderRole).toString(),
            item.data(MessageModel::LocalTimeRole).toDateTime());
        selections.insert(row, selection);
    }
    return selections;
}

} // namespace Chat
} // namespace Models
