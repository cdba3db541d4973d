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
    return ContactListModel::contactData(m_Picked.at(index.row()).data(), role);
}

QHash<int, QByteArray> ContactSelectionModel::roleNames() const
{
    return ContactListModel::contactRoleNames();
}

QList<IContact*> ContactSelectionModel::getContacts() const
{
    QList<IContact*> contacts;
    for (const QPointer<IContact>& contact : m_Picked)
        contacts.append(contact.data());
    return contacts;
}

QList<int> ContactSelectionModel::getContactIds() const
{
    QList<int> ids;
    for (const QPointer<IContact>& contact : m_Picked)
        ids.append(contact->id());
    return ids;
}

QStringList ContactSelectionModel::getContactJids() const
{
    QStringList jids;
    for (const QPointer<IContact>& contact : m_Picked) {
        if (!contact->jid().isEmpty())
            jids.append(contact->jid());
    }
    return jids;
}

bool ContactSelectionModel::hasInvalidNames() const
{
    for (const QPointer<IContact>& contact : m_Picked) {
        if (contact->displayName().trimmed().isEmpty())
            return true;
    }
    return false;
}

bool ContactSelectionModel::appendContact(QObject* object)
{
    auto* contact = qobject_cast<IContact*>(object);
    if (!contact || getContacts().contains(contact))
        return false;
    const int row = m_Picked.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Picked.append(contact);
    endInsertRows();
    // A contact destroyed elsewhere leaves the list at once.
    connect(contact, &QObject::destroyed, this, [this] {
        for (int row = m_Picked.size() - 1; row >= 0; --row) {
            if (m_Picked.at(row).isNull())
                removeRow(row);
        }
    });
    emit selectedContactsChanged();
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

bool ContactSelectionModel::removeContact(QObject* contact)
{
    const int row = getContacts().indexOf(qobject_cast<IContact*>(contact));
    if (row < 0)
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

void ContactSelectionModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_Picked.removeAt(row);
    endRemoveRows();
    emit selectedContactsChanged();
}

} // namespace Models
} // namespace Zelcor
