#pragma once
// The contact list as groups with their contacts beneath: favourites, the account's groups,
// all contacts (My Contacts) and the people waiting for an answer to a presence request. The
// contacts manager keeps it current one row at a time; the filter can hide offline contacts.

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
    using Membership = std::function<bool(const Contacts::IGroup*, const Contacts::IContact*)>;
    using AllContacts = std::function<QList<Contacts::IContact*>()>;

    Groups(Membership isMember, AllContacts contacts, QObject* parent = nullptr);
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
    void removeGroup(Contacts::IGroup* group);
    void updateContact(Contacts::IContact* contact);
    void removeContact(const Contacts::IContact* contact);
    void clear();

    Contacts::IGroup* groupAt(int row) const;
    int rowOfGroup(const Contacts::IGroup* group) const;

private:
    struct Node;
    bool shows(const Contacts::IGroup* group, const Contacts::IContact* contact) const;
    QList<Contacts::IContact*> membersOf(const Contacts::IGroup* group) const;
    int insertionRow(const Contacts::IGroup* group) const;

    Membership m_IsMember;
    AllContacts m_AllContacts;
    QList<Node*> m_Nodes;
    int m_Filter = ShowAll;
};

} // namespace Models
} // namespace Zelcor
