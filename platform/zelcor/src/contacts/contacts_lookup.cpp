#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"

namespace Zelcor {
namespace Contacts {

Utils::SharedPointer<IContact> Contacts::getContactByKey(const QString& key) const
{
    for (IContact* contact : findChildren<IContact*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (contact->key() == key)
            return Utils::SharedPointer<IContact>(contact);
    }
    return Utils::SharedPointer<IContact>();
}

Utils::SharedPointer<IContact> Contacts::getContactByFieldValue(int field, const QVariant& value) const
{
    for (IContact* contact : findChildren<IContact*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant held = contact->fieldValue(field);
        if (held.isValid() && held == value)
            return Utils::SharedPointer<IContact>(contact);
    }
    return Utils::SharedPointer<IContact>();
}

Utils::SharedPointer<IContact> Contacts::cloneSearchContact(const IContact* contact) const
{
    if (!contact || contact->key().isEmpty())
        return Utils::SharedPointer<IContact>();
    return getContactByKey(contact->key());
}

void Contacts::addContact(IContact* contact)
{
    if (contact)
        contact->setParent(this);
}

} // namespace Contacts
} // namespace Zelcor
