#include "zelcor/models/sorted_contact_filter.h"

#include "zelcor/contacts/contact_order.h"
#include "zelcor/contacts/contact_sort_keys.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/helper.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>
#include <utility>

namespace Zelcor {
namespace Models {

using Contacts::IContact;

namespace {

// More rows than this inserted at once are sorted again with the rest, not one by one.
constexpr int MostRowsInsertedInPlace = 64;
// A list of at most this many rows is sorted and matched at once, here: it takes well under a
// millisecond, and what a search shows is there as soon as its text is.
constexpr int MostRowsDoneHere = 2000;
// The sort keys of this many rows are copied in one turn of the GUI thread (about 3 ms).
constexpr int RowsCopiedPerTurn = 10000;

} // namespace

// What the worker sorts by: copies made on the GUI thread (the keys are shared, read only).
struct SortedContactFilter::SortEntry
{
    const IContact* contact;
    Contacts::ContactSortKeys keys;
    int id;
    QString name;
};

SortedContactFilter::SortedContactFilter(Sessions::SessionManagerBase* session, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
    , m_PrimarySortField(Helper::getPrimarySortField(session))
{
    connect(&m_Sorting, &QFutureWatcherBase::finished, this, &SortedContactFilter::takeSorted);
    connect(&m_Filtering, &QFutureWatcherBase::finished, this, &SortedContactFilter::takeFiltered);
    if (session && session->contactsManager())
        connect(session->contactsManager().data(), &Contacts::Contacts::primarySortFieldChanged, this,
            &SortedContactFilter::updatePrimarySortField);
}

SortedContactFilter::~SortedContactFilter() = default;

void SortedContactFilter::setSourceModel(ContactListModel* model)
{
    if (model == m_Source)
        return;
    for (const QMetaObject::Connection& connection : qAsConst(m_SourceConnections))
        disconnect(connection);
    m_SourceConnections.clear();
    beginResetModel();
    m_Source = model;
    m_Order.clear();
    m_Names.clear();
    m_Rows.clear();
    m_Pending.clear();
    m_Sorted = false;
    m_RowsInOrder = false;
    endResetModel();
    if (!model)
        return;
    using M = QAbstractItemModel;
    m_SourceConnections = {
        connect(model, &M::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { onSourceRowsInserted(first, last); }),
        connect(model, &M::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { onSourceRowsAboutToBeRemoved(first, last); }),
        connect(model, &M::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                onSourceDataChanged(topLeft.row(), bottomRight.row());
            }),
        connect(model, &M::modelReset, this, [this] { setSourceModelAgain(); }),
        connect(model, &QObject::destroyed, this, [this] { setSourceModel(nullptr); }),
    };
    startSort();
}

void SortedContactFilter::setSourceModelAgain()
{
    ContactListModel* source = m_Source.data();
    setSourceModel(nullptr);
    setSourceModel(source);
}

void SortedContactFilter::setFilterText(const QString& text)
{
    if (text == m_Text && !m_Rows.isEmpty())
        return;
    m_Text = text;
    startFilter();
}

void SortedContactFilter::updatePrimarySortField()
{
    const QString field = Helper::getPrimarySortField(m_Session.data());
    if (field == m_PrimarySortField)
        return;
    m_PrimarySortField = field;
    sortAgain();
}

void SortedContactFilter::sortAgain()
{
    if (m_Source)
        startSort();
}

bool SortedContactFilter::isBusy() const
{
    // A worker's answer may be in while its finished signal is still on its way.
    return (m_Source && !m_Sorted) || m_Matching;
}

int SortedContactFilter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant SortedContactFilter::data(const QModelIndex& index, int role) const
{
    return ContactListModel::contactData(contactOfRow(index), role);
}

QHash<int, QByteArray> SortedContactFilter::roleNames() const
{
    return ContactListModel::contactRoleNames();
}

const IContact* SortedContactFilter::contactOfRow(const QModelIndex& index) const
{
    return index.isValid() && !index.parent().isValid() ? m_Rows.value(index.row()) : nullptr;
}

void SortedContactFilter::startSort()
{
    // The order in hand no longer holds (a new choice, many new rows): changes wait for the new one.
    m_Sorted = false;
    m_RowsInOrder = false;
    if (m_Ordering) {
        m_SortStale = true;
        return;
    }
    if (!m_Source)
        return;
    m_Ordering = true;
    m_SortStale = true;
    copySortKeys();
}

void SortedContactFilter::copySortKeys()
{
    const ContactListModel* source = m_Source.data();
    if (!source) {
        m_Ordering = false;
        m_Copied.clear();
        return;
    }
    // Rows that came or went since the last slice moved the rest: the copy starts over.
    if (m_SortStale) {
        m_SortStale = false;
        m_Pending.clear();
        m_Copied.clear();
        m_Copied.reserve(size_t(source->rowCount()));
    }
    const int end = std::min(source->rowCount(), int(m_Copied.size()) + RowsCopiedPerTurn);
    for (int row = int(m_Copied.size()); row < end; ++row) {
        const IContact* contact = source->contactAt(row);
        m_Copied.push_back({ contact, contact->sortKeys(), contact->id(), contact->displayName() });
    }
    if (end < source->rowCount()) {
        QTimer::singleShot(0, this, &SortedContactFilter::copySortKeys);
        return;
    }
    const bool byLast = m_PrimarySortField == QLatin1String(Helper::lastName());
    if (m_Copied.size() <= size_t(MostRowsDoneHere)) {
        m_Ordering = false;
        applySorted(sortedOf(std::exchange(m_Copied, {}), byLast));
        return;
    }
    m_Sorting.setFuture(QtConcurrent::run(
        [entries = std::exchange(m_Copied, {}), byLast]() mutable { return sortedOf(std::move(entries), byLast); }));
}

SortedContactFilter::Sorted SortedContactFilter::sortedOf(std::vector<SortEntry> entries, bool byLast)
{
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&entries, byLast](int a, int b) {
        const SortEntry& left = entries[size_t(a)];
        const SortEntry& right = entries[size_t(b)];
        return Contacts::sortsBefore(left.keys, left.id, right.keys, right.id, byLast);
    });
    Sorted sorted;
    sorted.order.reserve(int(order.size()));
    sorted.names.reserve(int(order.size()));
    for (int at : order) {
        sorted.order.append(entries[size_t(at)].contact);
        sorted.names.append(entries[size_t(at)].name);
    }
    return sorted;
}

SortedContactFilter::Rows SortedContactFilter::matching(
    const Rows& order, const QVector<QString>& names, const QString& text)
{
    if (text.isEmpty())
        return order;
    Rows rows;
    for (int i = 0; i < order.size(); ++i) {
        if (names.at(i).contains(text, Qt::CaseInsensitive))
            rows.append(order.at(i));
    }
    return rows;
}

void SortedContactFilter::takeSorted()
{
    m_Ordering = false;
    if (m_SortStale || !m_Source) {
        startSort();
        return;
    }
    applySorted(m_Sorting.result());
}

void SortedContactFilter::applySorted(Sorted sorted)
{
    m_Order = std::move(sorted.order);
    m_Names = std::move(sorted.names);
    m_Sorted = true;
    // Contacts added or changed while the worker sorted find their places now.
    const QSet<const IContact*> pending = std::exchange(m_Pending, {});
    for (const IContact* contact : pending)
        contactChanged(contact);
    startFilter();
}

void SortedContactFilter::startFilter()
{
    if (!m_Sorted)
        return;
    if (m_Matching) {
        m_FilterStale = true;
        return;
    }
    m_FilterStale = false;
    if (m_Order.size() <= MostRowsDoneHere) {
        showFiltered(matching(m_Order, m_Names, m_Text));
        return;
    }
    m_Matching = true;
    m_Filtering.setFuture(QtConcurrent::run(&SortedContactFilter::matching, m_Order, m_Names, m_Text));
}

void SortedContactFilter::takeFiltered()
{
    m_Matching = false;
    // Rows made from an order that changed since may name a contact gone: they are made again.
    if (m_FilterStale || !m_Sorted) {
        startFilter();
        return;
    }
    showFiltered(m_Filtering.result());
}

void SortedContactFilter::showFiltered(const Rows& rows)
{
    showRows(rows);
    m_RowsInOrder = true;
    emit filtered();
}

void SortedContactFilter::showRows(const Rows& rows)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The new row of each contact a view holds, found in one walk of the new rows.
    QHash<const IContact*, int> moved;
    moved.reserve(before.size());
    for (const QModelIndex& index : before)
        moved.insert(m_Rows.value(index.row()), -1);
    for (int row = 0, found = 0; row < rows.size() && found < moved.size(); ++row) {
        const auto held = moved.find(rows.at(row));
        if (held != moved.end() && held.value() < 0) {
            held.value() = row;
            ++found;
        }
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const int row = moved.value(m_Rows.value(index.row()), -1);
        after.append(row >= 0 ? createIndex(row, 0) : QModelIndex());
    }
    m_Rows = rows;
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool SortedContactFilter::matches(const IContact* contact) const
{
    return m_Text.isEmpty() || contact->displayName().contains(m_Text, Qt::CaseInsensitive);
}

bool SortedContactFilter::lessThan(const IContact* a, const IContact* b) const
{
    return Helper::contactLessThan(a, b, m_PrimarySortField);
}

void SortedContactFilter::insertContact(const IContact* contact)
{
    const auto before = [this](const IContact* a, const IContact* b) { return lessThan(a, b); };
    const int at = int(std::lower_bound(m_Order.cbegin(), m_Order.cend(), contact, before) - m_Order.cbegin());
    m_Order.insert(at, contact);
    m_Names.insert(at, contact->displayName());
    // Rows being matched against the order without it would leave it out.
    if (m_Matching)
        m_FilterStale = true;
    // Rows of the last order wait for the rows of this one, which hold it.
    if (!m_RowsInOrder || !matches(contact))
        return;
    const int row = int(std::lower_bound(m_Rows.cbegin(), m_Rows.cend(), contact, before) - m_Rows.cbegin());
    beginInsertRows(QModelIndex(), row, row);
    m_Rows.insert(row, contact);
    endInsertRows();
}

void SortedContactFilter::removeContact(const IContact* contact)
{
    const int at = m_Order.indexOf(contact);
    if (at >= 0) {
        m_Order.remove(at);
        m_Names.remove(at);
    }
    if (m_Matching)
        m_FilterStale = true;
    const int row = m_Rows.indexOf(contact);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Rows.remove(row);
    endRemoveRows();
}

void SortedContactFilter::contactChanged(const IContact* contact)
{
    const auto before = [this](const IContact* a, const IContact* b) { return lessThan(a, b); };
    const auto place = std::lower_bound(m_Order.cbegin(), m_Order.cend(), contact, before);
    const int at = int(place - m_Order.cbegin());
    // A renamed contact may still be found at its old place: its neighbours tell.
    const bool inPlace = place != m_Order.cend() && *place == contact
        && (at == 0 || lessThan(m_Order.at(at - 1), contact))
        && (at + 1 == m_Order.size() || lessThan(contact, m_Order.at(at + 1)));
    if (!inPlace) {
        // New, or renamed out of its place.
        removeContact(contact);
        insertContact(contact);
        return;
    }
    const QString name = contact->displayName();
    if (name != m_Names.at(at)) {
        m_Names[at] = name;
        if (m_Matching)
            m_FilterStale = true;
    }
    updateShownRow(contact);
}

void SortedContactFilter::updateShownRow(const IContact* contact)
{
    const bool wanted = matches(contact);
    if (!m_RowsInOrder) {
        // Rows of the last order: the contact's row changes or goes; the rows of this order come.
        const int row = m_Rows.indexOf(contact);
        if (row >= 0 && wanted) {
            emit dataChanged(index(row), index(row));
        } else if (row >= 0) {
            beginRemoveRows(QModelIndex(), row, row);
            m_Rows.remove(row);
            endRemoveRows();
        }
        return;
    }
    const auto before = [this](const IContact* a, const IContact* b) { return lessThan(a, b); };
    const auto shown = std::lower_bound(m_Rows.cbegin(), m_Rows.cend(), contact, before);
    const int row = int(shown - m_Rows.cbegin());
    const bool isShown = shown != m_Rows.cend() && *shown == contact;
    if (isShown && wanted) {
        emit dataChanged(index(row), index(row));
    } else if (isShown) {
        beginRemoveRows(QModelIndex(), row, row);
        m_Rows.remove(row);
        endRemoveRows();
    } else if (wanted) {
        beginInsertRows(QModelIndex(), row, row);
        m_Rows.insert(row, contact);
        endInsertRows();
    }
}

void SortedContactFilter::onSourceRowsInserted(int first, int last)
{
    if (!m_Sorted || last - first >= MostRowsInsertedInPlace) {
        if (m_Sorted) {
            startSort();
            return;
        }
        // Rows inserted while the keys are copied move those not copied yet: the copy starts over.
        if (m_Ordering && !m_Copied.empty())
            m_SortStale = true;
        for (int row = first; row <= last; ++row)
            m_Pending.insert(m_Source->contactAt(row));
        return;
    }
    for (int row = first; row <= last; ++row)
        insertContact(m_Source->contactAt(row));
}

void SortedContactFilter::removeMany(int first, int last)
{
    // Looking each contact up in the order and the rows would take a walk per contact: a roster
    // cleared at sign-out would hold the GUI thread for seconds.
    QSet<const IContact*> gone;
    gone.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) {
        const IContact* contact = m_Source->contactAt(row);
        gone.insert(contact);
        m_Pending.remove(contact);
    }
    if (m_Ordering)
        m_SortStale = true;
    if (m_Matching)
        m_FilterStale = true;
    Rows order;
    QVector<QString> names;
    order.reserve(m_Order.size());
    names.reserve(m_Names.size());
    for (int i = 0; i < m_Order.size(); ++i) {
        if (!gone.contains(m_Order.at(i))) {
            order.append(m_Order.at(i));
            names.append(m_Names.at(i));
        }
    }
    m_Order = std::move(order);
    m_Names = std::move(names);
    Rows rows;
    rows.reserve(m_Rows.size());
    for (const IContact* contact : qAsConst(m_Rows)) {
        if (!gone.contains(contact))
            rows.append(contact);
    }
    if (rows.size() == m_Rows.size())
        return;
    beginResetModel();
    m_Rows = std::move(rows);
    endResetModel();
}

void SortedContactFilter::onSourceRowsAboutToBeRemoved(int first, int last)
{
    if (last - first >= MostRowsInsertedInPlace) {
        removeMany(first, last);
        return;
    }
    for (int row = first; row <= last; ++row) {
        const IContact* contact = m_Source->contactAt(row);
        m_Pending.remove(contact);
        if (m_Sorted) {
            removeContact(contact);
            continue;
        }
        // The order being made still holds it: it is made again. The shown rows lose it now.
        if (m_Ordering)
            m_SortStale = true;
        const int at = m_Order.indexOf(contact);
        if (at >= 0) {
            m_Order.remove(at);
            m_Names.remove(at);
        }
        const int shown = m_Rows.indexOf(contact);
        if (shown >= 0) {
            beginRemoveRows(QModelIndex(), shown, shown);
            m_Rows.remove(shown);
            endRemoveRows();
        }
    }
}

void SortedContactFilter::onSourceDataChanged(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const IContact* contact = m_Source->contactAt(row);
        if (!contact)
            continue;
        if (m_Sorted) {
            contactChanged(contact);
            continue;
        }
        m_Pending.insert(contact);
        updateShownRow(contact);
    }
}

} // namespace Models
} // namespace Zelcor
