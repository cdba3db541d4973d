/*
 * Turns the selected rows into contacts in two ways: as pointers for contacts that may be changed,
 * and as a string of ids for a drag. Both start from the base class's selection(), but the string
 * goes through the contact store held in m_Contacts, while the pointer list does not use it.
 */
#include "Utils/Selection/contact_selection_handler.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"

namespace Utils {

ContactSelectionHandler::ContactSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
    , m_Contacts(contacts)
{ }

QList<Zelcor::Contacts::IContact*> ContactSelectionHandler::selectedContacts() const
{
    QList<Zelcor::Contacts::IContact*> contacts;
    for (QObject* object : selection()) {
        auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object);
        // Read-only contacts drop out here but not in selectionAsString(), so the two results can
        // differ in length.
        if (contact && !contact->isReadOnly() && !contacts.contains(contact))
            contacts.append(contact);
    }
    return contacts;
}

QString ContactSelectionHandler::selectionAsString()
{
    QString text;
    if (!m_Contacts)
        return text;
    for (QObject* object : selection()) {
        const auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object);
        if (!contact)
            continue;
        // The id written comes from the object returned here, not from the selected contact; a
        // null result leaves that contact out.
        const Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> stored = m_Contacts->cloneSearchContact(contact);
        if (!stored)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(stored->id());
    }
    return text;
}

} // namespace Utils
