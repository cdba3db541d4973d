// The manager's indexes: every look-up by id, key, chat address or directory id is one hash
// look-up, so a roster of thousands loads and changes without scanning it.

#include "zelcor/contacts/contacts.h"

#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/utils/bare_jid.h"

namespace Zelcor {
namespace Contacts {

namespace {

// Removes `key` from `index` when it stands for `contact`: another contact may have taken it since.
void removeIfHeld(Utils::FlatHash<QString, IContact*>& index, const QString& key, const IContact* contact)
{
    if (index.value(key) == contact)
        index.take(key);
}

} // namespace

void Contacts::index(IContact* contact)
{
    m_ById.insert(contact->id(), contact);
    // Most keys are the directory id: those contacts are found by key through that index.
    if (!contact->key().isEmpty() && contact->key() != contact->directoryId())
        m_ByKey.insert(contact->key(), contact);
    if (!contact->jid().isEmpty())
        m_ByJid.insert(Utils::bareJid(contact->jid()), contact);
    if (!contact->directoryId().isEmpty())
        m_ByDirectoryId.insert(contact->directoryId(), contact);
}

void Contacts::unindex(IContact* contact)
{
    if (m_ById.value(contact->id()) == contact)
        m_ById.remove(contact->id());
    removeIfHeld(m_ByKey, contact->key(), contact);
    removeIfHeld(m_ByJid, Utils::bareJid(contact->jid()), contact);
    removeIfHeld(m_ByDirectoryId, contact->directoryId(), contact);
}

void Contacts::storeContact(IContact* contact)
{
    contact->setParent(this);
    contact->setManager(this);
    // A stand-in made for the same person before the contact was stored leaves the lists that
    // held it (the executives, the watched lines), so that the person is listed once.
    IContact* standIn = m_Temporary.take(contact->key());
    index(contact);
    m_Roster.append(contact);
    contact->m_Stored = true;
    if (standIn && standIn != contact) {
        for (Models::ContactListModel* model : qAsConst(m_Models))
            model->remove(standIn);
    }
}

void Contacts::dropContact(IContact* contact)
{
    // A contact another manager lent leaves this store only; it stays its lender's.
    if (unlistShared(contact))
        return;
    tellBorrowersReleased(contact);
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->remove(contact);
    if (m_GroupsModel)
        m_GroupsModel->removeContact(contact);
    m_Requests.removeAll(contact);
    m_Roster.removeOne(contact);
    contact->m_Stored = false;
    unindex(contact);
    emit contactRemoved(*contact);
    contact->deleteLater();
}

void Contacts::contactChanged(IContact* contact)
{
    tellBorrowersChanged(contact);
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->update(contact);
    if (m_GroupsModel)
        m_GroupsModel->updateContact(contact);
}

void Contacts::storeGroup(IGroup* group)
{
    group->setParent(this);
    m_Groups.insert(group->id(), group);
    m_GroupOrder.append(group->id());
    if (!group->isBuiltIn()) {
        // A new group goes after the others.
        const QList<int> order = accountGroupOrder();
        group->setQValue(order.size() - 1);
        connect(group, &IGroup::moveRequested, this, [this, group](int move) { moveGroup(group, move); });
    }
    if (m_GroupsModel)
        m_GroupsModel->addGroup(group);
    emit groupAdded(group);
}

void Contacts::dropGroup(int id)
{
    IGroup* group = m_Groups.take(id);
    if (!group)
        return;
    m_GroupOrder.removeAll(id);
    if (m_GroupsModel)
        m_GroupsModel->removeGroup(group);
    emit groupRemoved(id);
    group->deleteLater();
}

IContact* Contacts::makeTemporary()
{
    auto* contact = new IContact(this);
    contact->setId(m_NextTemporaryId++);
    contact->setManager(this);
    m_ById.insert(contact->id(), contact);
    return contact;
}

void Contacts::forget(IContact* contact)
{
    // The contact is still whole here, so each index is looked up by the contact's own keys
    // instead of being walked entry by entry for every contact that goes.
    tellBorrowersReleased(contact);
    unindex(contact);
    removeIfHeld(m_Temporary, contact->key(), contact);
    if (isStored(contact)) {
        contact->m_Stored = false;
        m_Roster.removeOne(contact);
    }
    m_Requests.removeAll(contact);
    if (m_Adopting == contact)
        m_Adopting = nullptr;
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->remove(contact);
    if (m_GroupsModel)
        m_GroupsModel->removeContact(contact);
}

} // namespace Contacts
} // namespace Zelcor
