/*
 * Collects the recipients a user picks, each either a contact or a typed name that could not be
 * matched to one. Picks arrive as objects, addresses, ids or typed text, and those that lead to a
 * contact pass through the same step, which swaps directory results for lasting contacts and
 * refuses duplicates. Changes to the list are followed by a signal that the selection changed.
 * Contacts are watched, so that a row whose contact is destroyed disappears.
 */
#include "zelcor/models/contact_selection_model.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/models/contact_list_model.h"

namespace Zelcor {
namespace Models {

using Contacts::IContact;

ContactSelectionModel::ContactSelectionModel(Contacts::Contacts* contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_Contacts(contacts)
{ }

int ContactSelectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Picked.size();
}

QVariant ContactSelectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_Picked.size())
        return QVariant();
    const Recipient& recipient = m_Picked.at(index.row());
    const IContact* contact = recipient.contact.data();
    switch (role) {
    case UnresolvedRole:
        return recipient.isUnresolved();
    case ListingNameRole:
        return recipient.listingName();
    case Roles::Name:
        // A typed name has no contact to ask, so its text stands in for the display name. The
        // remaining contact roles give an empty value for it.
        if (recipient.isUnresolved())
            return recipient.unresolvedName;
        break;
    case Roles::ItemType:
        return ItemTypes::Contact;
    default:
        break;
    }
    return ContactListModel::contactData(contact, role);
}

QHash<int, QByteArray> ContactSelectionModel::roleNames() const
{
    QHash<int, QByteArray> names = ContactListModel::contactRoleNames();
    names.insert(ListingNameRole, "listingName");
    names.insert(UnresolvedRole, "unresolved");
    return names;
}

// Typed names without a contact are left out, so the result can be shorter than the rows and its
// positions need not match them.
QList<IContact*> ContactSelectionModel::getContacts() const
{
    QList<IContact*> contacts;
    for (const Recipient& recipient : m_Picked) {
        if (recipient.contact)
            contacts.append(recipient.contact.data());
    }
    return contacts;
}

QList<int> ContactSelectionModel::getContactIds() const
{
    QList<int> ids;
    for (const IContact* contact : getContacts())
        ids.append(contact->id());
    return ids;
}

// Contacts without a chat address are skipped, so these entries cannot be paired by position with
// those of getContactIds().
QStringList ContactSelectionModel::getContactJids() const
{
    QStringList jids;
    for (const IContact* contact : getContacts()) {
        if (!contact->jid().isEmpty())
            jids.append(contact->jid());
    }
    return jids;
}

// True as soon as one recipient is unmatched or has nothing but blanks to be listed by; an empty
// selection gives false.
bool ContactSelectionModel::hasInvalidNames() const
{
    for (const Recipient& recipient : m_Picked) {
        if (recipient.isUnresolved() || recipient.listingName().trimmed().isEmpty())
            return true;
    }
    return false;
}

IContact* ContactSelectionModel::keptContact(IContact* picked) const
{
    // A directory result lives only as long as its search: a pick keeps the session's contact for
    // the same chat address instead, made when missing and named as the result.
    if (!picked || !picked->isSearchResult())
        return picked;
    if (!m_Contacts || picked->jid().isEmpty())
        return nullptr;
    // The contact made here may be temporary and still nameless. Only then is the result's name
    // taken over, so a name that is already there is kept.
    Contacts::ContactPtr own = m_Contacts->getCreateContact(picked->jid(), true, true);
    if (!own || own->isSearchResult())
        return nullptr;
    if (own->isTemporary() && own->displayName().isEmpty())
        own->setDisplayName(picked->displayName());
    return own.data();
}

// Returns false and changes nothing if the object is null or no contact, if a directory result has
// no lasting counterpart, or if the contact is already picked.
bool ContactSelectionModel::appendContact(QObject* object)
{
    IContact* contact = keptContact(qobject_cast<IContact*>(object));
    if (!contact || rowOf(contact) >= 0)
        return false;
    insertRecipient({ contact, QString() });
    return true;
}

bool ContactSelectionModel::appendContactWithName(const QString& jid, const QString& name)
{
    if (!m_Contacts)
        return false;
    Contacts::ContactPtr contact = m_Contacts->getCreateContact(jid, true, true);
    if (!contact)
        return false;
    if (contact->isTemporary() && contact->displayName().isEmpty())
        contact->setDisplayName(name);
    return appendContact(contact.data());
}

// Matches the typed text to a contact first and keeps it as an unmatched recipient only when that
// fails. Blank text is refused, and so is a text whose contact is already picked.
bool ContactSelectionModel::appendContactWithName(const QString& name)
{
    const QString typed = name.trimmed();
    if (typed.isEmpty())
        return false;
    if (IContact* contact = resolve(typed))
        return appendContact(contact);
    insertRecipient({ nullptr, typed });
    return true;
}

// Takes ids separated by commas. Empty parts and parts that are no number are passed over, so "12,
// x,,15" tries 12 and 15; an id that leads to no contact is turned away by appendContact().
void ContactSelectionModel::appendContactsByIds(const QString& ids)
{
    if (!m_Contacts)
        return;
    for (const QString& text : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = text.trimmed().toInt(&ok);
        if (ok)
            appendContact(m_Contacts->getContact(id).data());
    }
}

// Starts from an empty selection even when there are no contacts to look the addresses up in.
void ContactSelectionModel::initFromMessagingEntry(const QStringList& participantJids)
{
    clear();
    if (!m_Contacts)
        return;
    for (const QString& jid : participantJids) {
        Contacts::ContactPtr contact = m_Contacts->getCreateContact(jid, true, true);
        // The user is in every group chat of theirs, never a recipient of it.
        if (contact && contact->id() != 0)
            appendContact(contact.data());
    }
}

// Typing over a row resolves the text anew. A match goes through replaceContact(), otherwise the
// row becomes an unmatched name; blank text leaves the row as it was.
bool ContactSelectionModel::updateNameForContact(int row, const QString& name)
{
    const QString typed = name.trimmed();
    if (row < 0 || row >= m_Picked.size() || typed.isEmpty())
        return false;
    IContact* contact = resolve(typed);
    if (contact)
        return replaceContact(row, contact);
    m_Picked[row] = { nullptr, typed };
    emit dataChanged(index(row), index(row));
    emit selectedContactsChanged();
    return true;
}

bool ContactSelectionModel::replaceContact(int row, QObject* object)
{
    IContact* contact = keptContact(qobject_cast<IContact*>(object));
    if (row < 0 || row >= m_Picked.size() || !contact)
        return false;
    const int existing = rowOf(contact);
    if (existing == row)
        return true;
    // The contact is already in another row, so this row goes instead of listing it twice. With A,
    // B and a typed name, replacing row 2 by A leaves A and B. The call still counts as
    // successful, although the list is one row shorter.
    if (existing >= 0) {
        removeRow(row);
        return true;
    }
    m_Picked[row] = { contact, QString() };
    // The contact that was replaced may stay watched. That does no harm, since the slot looks at
    // the rows and not at the sender.
    watch(contact);
    emit dataChanged(index(row), index(row));
    emit selectedContactsChanged();
    return true;
}

bool ContactSelectionModel::removeContact(QObject* contact)
{
    const auto* picked = qobject_cast<IContact*>(contact);
    // An unlisted contact gives row -1, which the overload taking a row refuses.
    return picked && removeContact(rowOf(picked));
}

bool ContactSelectionModel::removeContact(int row)
{
    if (row < 0 || row >= m_Picked.size())
        return false;
    removeRow(row);
    return true;
}

void ContactSelectionModel::clear()
{
    if (m_Picked.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_Picked.size() - 1);
    m_Picked.clear();
    endRemoveRows();
    emit selectedContactsChanged();
}

QString ContactSelectionModel::Recipient::listingName() const
{
    if (isUnresolved())
        return unresolvedName;
    if (!contact)
        return QString();
    // A contact known only by its address is listed by it.
    return contact->displayName().isEmpty() ? contact->jid() : contact->displayName();
}

// Display names are tried first, without regard to case, and the first match wins when several
// contacts share a name. Only then is the text taken as an address.
IContact* ContactSelectionModel::resolve(const QString& name) const
{
    if (!m_Contacts)
        return nullptr;
    for (IContact* contact : m_Contacts->contactList()) {
        if (contact->displayName().compare(name, Qt::CaseInsensitive) == 0)
            return contact;
    }
    // A chat address or its user part; an address nobody stores is still someone to write to.
    const bool address = name.contains(QLatin1Char('@'));
    return m_Contacts->getCreateContact(name, address, true).data();
}

// The contact must not be null: rows with a typed name hold a null pointer and would match. The
// callers rule that out first.
int ContactSelectionModel::rowOf(const IContact* contact) const
{
    for (int row = 0; row < m_Picked.size(); ++row) {
        if (m_Picked.at(row).contact == contact)
            return row;
    }
    return -1;
}

void ContactSelectionModel::insertRecipient(const Recipient& recipient)
{
    const int row = m_Picked.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Picked.append(recipient);
    endInsertRows();
    // Typed names have no object to watch.
    if (recipient.contact)
        watch(recipient.contact.data());
    emit selectedContactsChanged();
}

void ContactSelectionModel::watch(IContact* contact)
{
    // A contact destroyed elsewhere leaves the list at once.
    connect(contact, &QObject::destroyed, this, &ContactSelectionModel::removeDestroyedContacts, Qt::UniqueConnection);
}

// By the time the signal arrives the row's pointer reads null, so the row is found by that. Typed
// names are null as well and have to be told apart by isUnresolved().
void ContactSelectionModel::removeDestroyedContacts()
{
    // Going from the last row up, a removal does not shift the rows still to be checked.
    for (int row = m_Picked.size() - 1; row >= 0; --row) {
        if (!m_Picked.at(row).contact && !m_Picked.at(row).isUnresolved())
            removeRow(row);
    }
}

void ContactSelectionModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_Picked.removeAt(row);
    endRemoveRows();
    emit selectedContactsChanged();
}

} // namespace Models
} // namespace Zelcor
