/*
 * Holds the answer to one contact sync until its listeners have read it, then deletes itself.
 */
#include "zelcor/controllers/search/contact_sync_result.h"

#include "zelcor/contacts/icontact.h"

namespace Zelcor {
namespace Controllers {
namespace Search {

ContactSyncResult::ContactSyncResult(Contacts::IContact* contact, QObject* parent)
    : QObject(parent)
    , m_Contact(contact)
{ }

Contacts::IContact* ContactSyncResult::getContact() const
{
    return m_Contact.data();
}

void ContactSyncResult::answer(const QMap<int, QVariant>& properties, bool multipleMatches)
{
    // Both members are set before syncDone because that signal carries no data. Several matches
    // leave the properties empty, as no single user is meant.
    m_MultipleMatches = multipleMatches;
    m_Properties = multipleMatches ? QMap<int, QVariant>() : properties;
    emit syncDone();
    deleteLater();
}

void ContactSyncResult::fail(int code, const QString& error)
{
    emit syncError(code, error);
    deleteLater();
}

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
