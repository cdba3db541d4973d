/*
 * Joins several search models into one tree, with a group row for each shown model and that
 * model's top-level rows as its children. m_Entries owns the groups in the order they were added,
 * and m_Shown lists the visible ones in that same order. Hiding a group keeps its entry, so it can
 * return to its old place. Child indexes point to their Entry and group indexes hold null. Child
 * data is read straight from the model beneath, and connectModel passes that model's signals on as
 * signals of this tree.
 */
#include "zelcor/models/search_groups.h"

#include "zelcor/contacts/group_impl.h"
#include "zelcor/models/contact_roles.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace Models {

struct SearchGroups::Entry
{
    std::unique_ptr<Contacts::IGroup> group;
    // Not owned: the pointer turns null by itself when the model is destroyed, and the reading
    // methods test for that.
    QPointer<QAbstractItemModel> model;
    // The model as a contact source, looked up once.
    const ContactSource* source = nullptr;
    // Our persistent child indexes and their source rows across a layout change of the model.
    QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> layoutIndexes;
    // Set only when the group was shown as the change began, so layoutChanged is passed on just
    // for a change that was announced.
    bool inLayoutChange = false;
};

namespace {
// Search groups are not stored on the server: negative ids keep them apart from the user's groups.
int nextGroupId()
{
    // One counter serves all SearchGroups objects, so their ids do not collide; the first id
    // handed out is -1.
    static int id = 0;
    return --id;
}
} // namespace

SearchGroups::SearchGroups(const Configuration::Config* config, QObject* parent)
    : QAbstractItemModel(parent)
    , m_Config(config)
{ }

SearchGroups::~SearchGroups()
{
    // The models outlive no entry: stop hearing them before the entries go.
    for (const auto& entry : m_Entries) {
        // QObject would drop the connections only in its own destructor, after the members of this
        // class are gone.
        if (entry->model)
            disconnect(entry->model, nullptr, this, nullptr);
    }
}

Utils::SharedPointer<Contacts::IGroup> SearchGroups::addSearchModel(QAbstractItemModel* model)
{
    if (!model) {
        ZELCOR_LOG_WARNING << "No model to make a search group of";
        return Utils::SharedPointer<Contacts::IGroup>();
    }
    auto entry = std::make_unique<Entry>();
    entry->group = std::make_unique<Contacts::IGroup>(nextGroupId(), QString());
    entry->model = model;
    // Taken before the move empties the unique_ptr. The Entry keeps its address when m_Entries
    // grows, which the child indexes and the signal handlers rely on.
    Entry* added = entry.get();
    m_Entries.push_back(std::move(entry));
    // The row handlers test whether the entry is shown, so they pass nothing on until addGroup has
    // listed it.
    connectModel(added);
    addGroup(Utils::SharedPointer<Contacts::IGroup>(added->group.get()));
    return Utils::SharedPointer<Contacts::IGroup>(added->group.get());
}

bool SearchGroups::hasGroup(const Utils::SharedPointer<Contacts::IGroup>& group) const
{
    const Entry* entry = entryOf(group.data());
    return entry && m_Shown.contains(const_cast<Entry*>(entry));
}

// Also brings back a hidden group. The result is false for a group that cannot be adopted, one
// whose model is gone and one that is already shown.
bool SearchGroups::addGroup(const Utils::SharedPointer<Contacts::IGroup>& group)
{
    Entry* entry = entryOf(group.data());
    if (!entry)
        entry = adopt(group.data());
    if (!entry || !entry->model || m_Shown.contains(entry))
        return false;
    // Its place: after every shown group made before it.
    int row = 0;
    // Say three groups were made and the second is hidden: showing it again counts only the first,
    // so it goes in at row 1, ahead of the third.
    for (const auto& other : m_Entries) {
        if (other.get() == entry)
            break;
        if (m_Shown.contains(other.get()))
            ++row;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_Shown.insert(row, entry);
    endInsertRows();
    return true;
}

SearchGroups::Entry* SearchGroups::adopt(Contacts::IGroup* group)
{
    auto* made = qobject_cast<Contacts::GroupImpl*>(group);
    // Takes only a GroupImpl that has a model and no parent. The entry will delete the group, so a
    // parent would make a second owner.
    if (!made || !made->model() || made->parent())
        return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->group.reset(made);
    entry->model = made->model();
    Entry* added = entry.get();
    m_Entries.push_back(std::move(entry));
    connectModel(added);
    return added;
}

// Only hides the group: the entry and its connections stay, and addGroup can show it again.
bool SearchGroups::removeGroup(const Utils::SharedPointer<Contacts::IGroup>& group)
{
    return hide(entryOf(group.data()));
}

bool SearchGroups::hide(Entry* entry)
{
    // A null, unknown or already hidden entry gives -1, so hiding twice does no harm and the
    // second call returns false.
    const int row = shownRow(entry);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_Shown.removeAt(row);
    endRemoveRows();
    return true;
}

SearchGroups::Entry* SearchGroups::entryOf(const Contacts::IGroup* group) const
{
    if (!group)
        return nullptr;
    for (const auto& entry : m_Entries) {
        if (entry->group.get() == group)
            return entry.get();
    }
    return nullptr;
}

int SearchGroups::shownRow(const Entry* entry) const
{
    return entry ? m_Shown.indexOf(const_cast<Entry*>(entry)) : -1;
}

QModelIndex SearchGroups::groupIndex(const Entry* entry) const
{
    const int row = shownRow(entry);
    // The null pointer marks a group row; a hidden entry has no row and gives an invalid index.
    return row < 0 ? QModelIndex() : createIndex(row, 0, nullptr);
}

QModelIndex SearchGroups::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, nullptr);
    // Carrying the Entry and not the group's row keeps a child index tied to its group when groups
    // ahead of it come or go.
    return createIndex(row, column, m_Shown.at(parent.row()));
}

QModelIndex SearchGroups::parent(const QModelIndex& child) const
{
    if (!child.isValid() || !child.internalPointer())
        return QModelIndex();
    return groupIndex(static_cast<const Entry*>(child.internalPointer()));
}

int SearchGroups::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_Shown.size();
    if (parent.internalPointer() || parent.column() != 0)
        return 0;
    const Entry* entry = m_Shown.value(parent.row());
    // Once its model is destroyed a group has no children, even before its row is taken away.
    return entry && entry->model ? entry->model->rowCount() : 0;
}

int SearchGroups::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant SearchGroups::data(const QModelIndex& index, int role) const
{
    // Both levels are allowed here, so the parent is not required to be invalid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const auto* entry = static_cast<const Entry*>(index.internalPointer());
    if (!entry) {
        const Entry* group = m_Shown.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return group->group->name();
        case GroupRole:
            return QVariant::fromValue<QObject*>(group->group.get());
        case IsGroupRole:
            return true;
        case Roles::ItemType:
            // Group rows are told apart as in the contact list's groups.
            return ItemTypes::Group;
        default:
            return QVariant();
        }
    }
    if (role == IsGroupRole)
        return false;
    if (!entry->model)
        return QVariant();
    // A child has the same row in the model as under its group, so no table of rows has to be
    // kept.
    return entry->model->index(index.row(), index.column()).data(role);
}

const Contacts::IContact* SearchGroups::contactOfRow(const QModelIndex& index) const
{
    const auto* entry = index.isValid() ? static_cast<const Entry*>(index.internalPointer()) : nullptr;
    if (!entry || !entry->model)
        return nullptr;
    return ContactSource::contactOf(entry->model->index(index.row(), index.column()), entry->source);
}

QHash<int, QByteArray> SearchGroups::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    // Hidden groups count too. Where models name the same role differently, the later entry wins,
    // and the two names inserted last win over them all.
    for (const auto& entry : m_Entries) {
        if (entry->model)
            names.insert(entry->model->roleNames());
    }
    names.insert(GroupRole, "group");
    names.insert(IsGroupRole, "isGroup");
    return names;
}

// Runs once for each entry, when it is created, and so looks up the contact source only once. The
// handlers hold the bare Entry pointer, which is why entries are not deleted while the connections
// last.
void SearchGroups::connectModel(Entry* entry)
{
    QAbstractItemModel* model = entry->model;
    entry->source = ContactSource::of(model);
    // Only the top level of a group's model is shown.
    auto shown = [this, entry](const QModelIndex& parent) { return !parent.isValid() && shownRow(entry) >= 0; };
    // The begin and end handlers make the same test, so they pair up as long as the group is not
    // shown or hidden between the two signals. The model's row numbers go through unchanged, under
    // the group's own index.
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
        [this, entry, shown](const QModelIndex& parent, int first, int last) {
            if (shown(parent))
                beginInsertRows(groupIndex(entry), first, last);
        });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, shown](const QModelIndex& parent) {
        if (shown(parent))
            endInsertRows();
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this, entry, shown](const QModelIndex& parent, int first, int last) {
            if (shown(parent))
                beginRemoveRows(groupIndex(entry), first, last);
        });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, shown](const QModelIndex& parent) {
        if (shown(parent))
            endRemoveRows();
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this,
        [this, entry, shown](const QModelIndex& from, int first, int last, const QModelIndex& to, int row) {
            if (shown(from) && shown(to))
                beginMoveRows(groupIndex(entry), first, last, groupIndex(entry), row);
        });
    connect(model, &QAbstractItemModel::rowsMoved, this,
        [this, shown](const QModelIndex& from, int, int, const QModelIndex& to) {
            if (shown(from) && shown(to))
                endMoveRows();
        });
    // Only the rows are carried over: the tree has a single column, so both corners are built with
    // column 0.
    connect(model, &QAbstractItemModel::dataChanged, this,
        [this, entry, shown](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
            if (!shown(topLeft.parent()))
                return;
            emit dataChanged(createIndex(topLeft.row(), 0, entry), createIndex(bottomRight.row(), 0, entry), roles);
        });
    // Qt has no reset for a single branch, so the whole tree is reset, whether or not this group
    // is shown.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, entry] {
        if (shownRow(entry) < 0)
            return;
        entry->inLayoutChange = true;
        // Sent before the list is gathered, because listeners may make persistent indexes in
        // answer to it and those must be carried over too.
        emit layoutAboutToBeChanged();
        entry->layoutIndexes.clear();
        for (const QModelIndex& ours : persistentIndexList()) {
            // Each of our persistent indexes is paired with one in the model, which the model
            // itself moves along during its layout change.
            if (ours.internalPointer() == entry)
                entry->layoutIndexes.append({ ours, QPersistentModelIndex(entry->model->index(ours.row(), 0)) });
        }
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this, entry] {
        if (!entry->inLayoutChange)
            return;
        entry->inLayoutChange = false;
        for (const auto& pair : qAsConst(entry->layoutIndexes)) {
            // If the model moved a row from 2 to 0, our index goes to row 0 of the same group; if
            // the row is gone, our index becomes invalid.
            const QModelIndex moved = pair.second.isValid() ? createIndex(pair.second.row(), 0, entry) : QModelIndex();
            changePersistentIndex(pair.first, moved);
        }
        entry->layoutIndexes.clear();
        // Comes last, so that listeners find the persistent indexes already moved.
        emit layoutChanged();
    });
    // A model that goes away takes its group along.
    connect(model, &QObject::destroyed, this, [this, entry] { hide(entry); });
}

} // namespace Models
} // namespace Zelcor
