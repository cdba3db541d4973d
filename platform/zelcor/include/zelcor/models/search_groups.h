#pragma once
// The results of several searches as one tree: one top-level row per shown group, its children
// the rows of the group's model (the user's contacts, the directory, Outlook, ...). Groups are
// shown in the order they were made; a hidden group keeps its model and comes back in its place.
// Changes of a group's model reach the tree as the same insertions, removals and data changes.

#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_source.h"
#include "zelcor/utils/shared_pointer.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>
#include <vector>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Models {

class SearchGroups : public QAbstractItemModel, public ContactSource
{
    Q_OBJECT
public:
    // The group object of a top-level row (a QObject*); whether a row is a group row.
    enum Role { GroupRole = Qt::UserRole + 400, IsGroupRole };

    explicit SearchGroups(const Configuration::Config* config, QObject* parent = nullptr);
    ~SearchGroups() override;

    // Makes a group for `model`, shows it last and returns it; an empty handle for a null model.
    Utils::SharedPointer<Contacts::IGroup> addSearchModel(QAbstractItemModel* model);
    bool hasGroup(const Utils::SharedPointer<Contacts::IGroup>& group) const;
    // Shows a group made here again. A group made elsewhere with a model of its own and no parent
    // (Contacts::GroupImpl) is taken over, shown last and deleted with this model; any other
    // group is refused (false).
    bool addGroup(const Utils::SharedPointer<Contacts::IGroup>& group);
    // Hides a shown group; it keeps its model.
    bool removeGroup(const Utils::SharedPointer<Contacts::IGroup>& group);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    const Contacts::IContact* contactOfRow(const QModelIndex& index) const override;

private:
    struct Entry;

    Entry* entryOf(const Contacts::IGroup* group) const;
    Entry* adopt(Contacts::IGroup* group);
    int shownRow(const Entry* entry) const;
    QModelIndex groupIndex(const Entry* entry) const;
    void connectModel(Entry* entry);
    bool hide(Entry* entry);

    const Configuration::Config* m_Config;
    std::vector<std::unique_ptr<Entry>> m_Entries; // in the order they were made
    QList<Entry*> m_Shown; // in the same order
};

} // namespace Models
} // namespace Zelcor
