// Contacts one manager lends another: a directory listing of thousands of users lists the user's
// stored contacts themselves instead of a second contact per person. The lender keeps owning them
// and tells each borrower, while the contact is still whole, when one leaves its roster, changes,
// or is deleted, so no borrower ever holds a contact that is gone.

#include "zelcor/contacts/contacts.h"

#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"

namespace Zelcor {
namespace Contacts {

IContact* Contacts::shareStoredContact(Contacts* lender, const QString& directoryId)
{
    if (!lender || lender == this || directoryId.isEmpty())
        return nullptr;
    IContact* contact = lender->findByDirectoryId(directoryId);
    if (!contact || !lender->isStored(contact) || contact == lender->m_Own)
        return nullptr;
    if (isShared(contact))
        return contact;
    if (!lender->m_Borrowers.contains(this))
        lender->m_Borrowers.append(this);
    m_Shared.insert(contact, true);
    index(contact);
    m_Roster.append(contact);
    contactChanged(contact);
    emit contactAdded(contact);
    return contact;
}

bool Contacts::unlistShared(IContact* contact)
{
    if (!m_Shared.take(contact, false))
        return false;
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->remove(contact);
    if (m_GroupsModel)
        m_GroupsModel->removeContact(contact);
    m_Roster.removeOne(contact);
    unindex(contact);
    emit contactRemoved(*contact);
    return true;
}

IContact* Contacts::copyOfShared(const IContact* contact)
{
    IContact* copy = makeTemporary();
    copy->setKey(contact->key());
    copy->m_Fields = contact->m_Fields;
    copy->m_NumberType = contact->m_NumberType;
    copy->m_DisplayName = contact->m_DisplayName;
    copy->m_SortText = contact->m_SortText;
    if (m_PrepareSharedCopy)
        m_PrepareSharedCopy(copy);
    return copy;
}

void Contacts::releaseShared(IContact* contact)
{
    if (!unlistShared(contact))
        return;
    IContact* copy = copyOfShared(contact);
    storeContact(copy);
    contactChanged(copy);
    emit contactAdded(copy);
}

void Contacts::releaseSharedFrom(const Contacts* lender)
{
    // A lender that goes takes back every contact at once (a directory of 100,000 users): each
    // copy takes its contact's row in one pass, where one removal at a time renumbered the rows
    // behind it every time.
    QHash<const IContact*, IContact*> copies;
    QList<IContact*> released;
    QList<IContact*> kept;
    kept.reserve(m_Roster.size());
    for (IContact* contact : qAsConst(m_Roster)) {
        if (isShared(contact) && contact->manager() == lender) {
            copies.insert(contact, copyOfShared(contact));
            released.append(contact);
        } else {
            kept.append(contact);
        }
    }
    if (copies.isEmpty())
        return;
    m_Roster = kept;
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->replaceAll(copies);
    for (IContact* contact : qAsConst(released)) {
        IContact* copy = copies.value(contact);
        m_Shared.take(contact, false);
        if (m_GroupsModel)
            m_GroupsModel->removeContact(contact);
        unindex(contact);
        emit contactRemoved(*contact);
        storeContact(copy);
        contactChanged(copy);
        emit contactAdded(copy);
    }
}

void Contacts::tellBorrowersReleased(IContact* contact)
{
    for (const QPointer<Contacts>& borrower : qAsConst(m_Borrowers)) {
        if (borrower)
            borrower->releaseShared(contact);
    }
}

void Contacts::tellBorrowersChanged(IContact* contact)
{
    for (const QPointer<Contacts>& borrower : qAsConst(m_Borrowers)) {
        if (borrower && borrower->isShared(contact))
            borrower->contactChanged(contact);
    }
}

} // namespace Contacts
} // namespace Zelcor
