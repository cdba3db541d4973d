#pragma once
// A flat list of contacts, kept by the contacts manager: the contact list, search, presence,
// executives, busy lamps and presence requests are each one of these with its own rule of who
// belongs. Rows change one at a time (insert, remove, data changed).

#include "zelcor/models/contact_roles.h"
#include "zelcor/models/contact_source.h"
#include "zelcor/utils/flat_hash.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <functional>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Models {

class ContactListModel : public QAbstractListModel, public ContactSource
{
    Q_OBJECT
public:
    using Rule = std::function<bool(const Contacts::IContact*)>;

    explicit ContactListModel(Rule belongs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const Contacts::IContact* contactOfRow(const QModelIndex& index) const override;

    // What a contact row of any contact model answers for `role`.
    static QVariant contactData(const Contacts::IContact* contact, int role);
    static QHash<int, QByteArray> contactRoleNames();

    Contacts::IContact* contactAt(int row) const;
    int rowOf(const Contacts::IContact* contact) const { return m_Rows.value(contact, -1); }
    bool contains(const Contacts::IContact* contact) const { return m_Rows.contains(contact); }
    bool belongs(const Contacts::IContact* contact) const { return m_Belongs(contact); }

    // Adds the contacts that belong, in one insertion.
    void appendAll(const QList<Contacts::IContact*>& contacts);
    // Adds, refreshes or removes the row of `contact` as the rule now says.
    void update(Contacts::IContact* contact);
    void remove(const Contacts::IContact* contact);
    // Puts each listed contact's stand-in in its row, in one pass and without moving a row.
    void replaceAll(const QHash<const Contacts::IContact*, Contacts::IContact*>& replacements);
    void clear();

private:
    void reindexFrom(int row);

    Rule m_Belongs;
    QList<Contacts::IContact*> m_Contacts;
    Utils::FlatHash<const Contacts::IContact*, int> m_Rows;
};

} // namespace Models
} // namespace Zelcor
