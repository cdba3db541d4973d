#pragma once
// The contacts manager of a session: the user's contacts and groups.

#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Contacts {

class IContact;

class Contacts : public QObject
{
    Q_OBJECT
public:
    explicit Contacts(QObject* parent = nullptr);

    // Look-ups (contacts_lookup.cpp): empty when no contact matches.
    Utils::SharedPointer<IContact> getContactByKey(const QString& key) const;
    Utils::SharedPointer<IContact> getContactByFieldValue(int field, const QVariant& value) const;
    // The stored counterpart of a contact found elsewhere (same key); empty when not stored.
    Utils::SharedPointer<IContact> cloneSearchContact(const IContact* contact) const;
    // The store becomes the contact's parent.
    void addContact(IContact* contact);
};

} // namespace Contacts
} // namespace Zelcor
