#pragma once
// The contact list as groups with their contacts beneath: favourites, the account's groups,
// all contacts (My Contacts) and the people waiting for an answer to a presence request. The
// contacts manager keeps it current one row at a time; the filter can hide offline contacts.
// The groups' members are found in one walk of the contacts, each contact naming its groups, and
// every group knows the row of each member: a roster of 100,000 is neither walked once per group
// nor searched for each contact that changes.

#include "zelcor/models/contact_roles.h"
#include "zelcor/models/contact_source.h"

#include <QAbstractItemModel>
#include <QList>

#include <functional>

namespace Zelcor {
namespace Contacts {
class IContact;
class IGroup;
} // namespace Contacts
namespace Models {

class Groups : public QAbstractItemModel, public ContactSource
{
    Q_OBJECT
public:
    enum Filter { ShowAll = 0, HideOffline = 16 };
    // The ids of the groups a contact belongs to, built-in ones included.
    using Membership = std::function<QList<int>(const Contacts::IContact*)>;
    using AllContacts = std::function<QList<Contacts::IContact*>()>;

    Groups(Membership groupsOf, AllContacts contacts, QObject* parent = nullptr);
    ~Groups() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const Contacts::IContact* contactOfRow(const QModelIndex& index) const override;

    int filter() const { return m_Filter; }
    // 0 shows every contact, 16 hides offline ones.
    void setFilter(int filter);

    // ---- kept current by the contacts manager
    // Adds a group with the contacts that belong to it; built-in groups keep their places.
    void addGroup(Contacts::IGroup* group);
    // Adds the groups not shown yet, their members found in one walk of the contacts.
    void addGroups(const QList<Contacts::IGroup*>& groups);
    void removeGroup(Contacts::IGroup* group);
    void updateContact(Contacts::IContact* contact);
    void removeContact(const Contacts::IContact* contact);
    void clear();

    Contacts::IGroup* groupAt(int row) const;
    int rowOfGroup(const Contacts::IGroup* group) const;

private:
    struct Node;
    // False for an offline contact while those are hidden.
    bool showsContact(const Contacts::IContact* contact) const;
    // Fills the members of `nodes` (new, or emptied) from every contact, in the contacts' order.
    void fillMembers(const QList<Node*>& nodes) const;
    int insertionRow(const Contacts::IGroup* group) const;

    Membership m_GroupsOf;
    AllContacts m_AllContacts;
    QList<Node*> m_Nodes;
    int m_Filter = ShowAll;
};

} // namespace Models
} // namespace Zelcor
