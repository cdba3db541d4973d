/*
 * Keeps a flat list of contacts that satisfy a rule given at construction, together with a hash
 * from contact to row so that lookups need no search. Additions are filtered by the rule, and an
 * update checks it again, so a contact enters, leaves or is refreshed as its state requires.
 * Whatever changes the list must bring the hash up to date before the views are told that the
 * change is complete. The contacts are not owned here.
 */
#include "zelcor/models/contact_list_model.h"

#include "zelcor/contacts/icontact.h"

namespace Zelcor {
namespace Models {

using Contacts::IContact;

ContactListModel::ContactListModel(Rule belongs, QObject* parent)
    : QAbstractListModel(parent)
    , m_Belongs(std::move(belongs))
{ }

int ContactListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Contacts.size();
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const
{
    // An invalid or nested index is turned into a null contact, for which contactData() gives an
    // empty value.
    return contactData(index.isValid() && !index.parent().isValid() ? contactAt(index.row()) : nullptr, role);
}

// Static and without reference to any row, so that other models can answer the same roles for
// contacts they hold themselves.
QVariant ContactListModel::contactData(const IContact* contact, int role)
{
    if (!contact)
        return QVariant();
    switch (role) {
    case Roles::Name:
        return contact->displayName();
    case Roles::ContactId:
        return contact->id();
    case Roles::Online: {
        // Only this role and Presence read the presence: sorting asks for a row's contact many times.
        const Presence::PresenceData* presence = contact->getPresenceData();
        return presence && presence->online();
    }
    case Roles::ItemType:
        return ItemTypes::Contact;
    case Roles::Contact:
        return QVariant::fromValue<QObject*>(const_cast<IContact*>(contact));
    case Roles::Jid:
        return contact->jid();
    case Roles::Presence: {
        const Presence::PresenceData* presence = contact->getPresenceData();
        // A contact without presence data reports Unknown here, and false for the Online role.
        return presence ? presence->internalPresence() : int(Presence::PresenceState::Unknown);
    }
    case Roles::Favourite:
        return contact->isFavourite();
    case Roles::BlfState:
        return int(contact->blfState());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return contactRoleNames();
}

QHash<int, QByteArray> ContactListModel::contactRoleNames()
{
    return { { Roles::Name, "name" }, { Roles::ContactId, "id" }, { Roles::Online, "online" },
        { Roles::ItemType, "itemType" }, { Roles::Contact, "contact" }, { Roles::Jid, "jid" },
        { Roles::Presence, "presenceState" }, { Roles::Favourite, "favourite" }, { Roles::BlfState, "blfState" } };
}

const IContact* ContactListModel::contactOfRow(const QModelIndex& index) const
{
    return contactAt(index.row());
}

// Any row outside the list gives null, so callers need not check the range first.
IContact* ContactListModel::contactAt(int row) const
{
    return row >= 0 && row < m_Contacts.size() ? m_Contacts.at(row) : nullptr;
}

// Null contacts, those already listed and those the rule rejects are left out. The rest go in as
// one block: with 4 rows present and 3 contacts accepted, rows 4 to 6 are announced once.
void ContactListModel::appendAll(const QList<IContact*>& contacts)
{
    QList<IContact*> added;
    for (IContact* contact : contacts) {
        if (contact && !contains(contact) && m_Belongs(contact))
            added.append(contact);
    }
    // Inserting nothing would announce a range whose last row lies before its first.
    if (added.isEmpty())
        return;
    const int first = m_Contacts.size();
    beginInsertRows(QModelIndex(), first, first + added.size() - 1);
    m_Contacts.append(added);
    // Done before endInsertRows(), because views may call back into the model as soon as that
    // signal goes out.
    reindexFrom(first);
    endInsertRows();
}

// Call this after anything the rule looks at has changed. An unlisted contact that now belongs is
// appended, a listed one that no longer does is removed, and one that stays has its row refreshed
// in all roles.
void ContactListModel::update(IContact* contact)
{
    const int row = rowOf(contact);
    const bool belongsNow = contact && m_Belongs(contact);
    if (row < 0) {
        if (belongsNow)
            appendAll({ contact });
    } else if (!belongsNow) {
        remove(contact);
    } else {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    }
}

void ContactListModel::remove(const IContact* contact)
{
    const int row = rowOf(contact);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Contacts.removeAt(row);
    m_Rows.take(contact);
    // The contacts behind the removed one have moved up: after removing row 2 of 5, the old rows 3
    // and 4 are stored as 2 and 3.
    reindexFrom(row);
    endRemoveRows();
}

// Swaps contact objects in place, so rows keep their number and order. The rule is not asked again
// for the replacements.
void ContactListModel::replaceAll(const QHash<const IContact*, IContact*>& replacements)
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_Contacts.size(); ++row) {
        const auto replacement = replacements.constFind(m_Contacts.at(row));
        if (replacement == replacements.constEnd())
            continue;
        m_Rows.take(m_Contacts.at(row));
        m_Contacts[row] = replacement.value();
        m_Rows.insert(replacement.value(), row);
        if (first < 0)
            first = row;
        last = row;
    }
    // One signal spans the first to the last replaced row: replacing rows 2 and 5 also refreshes
    // rows 3 and 4, which is harmless.
    if (first >= 0)
        emit dataChanged(index(first), index(last));
}

void ContactListModel::clear()
{
    if (m_Contacts.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_Contacts.size() - 1);
    m_Contacts.clear();
    m_Rows.clear();
    endRemoveRows();
}

void ContactListModel::reindexFrom(int row)
{
    for (int i = row; i < m_Contacts.size(); ++i)
        m_Rows.insert(m_Contacts.at(i), i);
}

} // namespace Models
} // namespace Zelcor
