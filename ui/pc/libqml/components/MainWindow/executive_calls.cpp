/*
 * Gives the window the executive on whose behalf calls are made, and the list to choose from. The
 * choice itself is held by the session's executive handler, not here: contact() reads it there at
 * each call, and setContact() writes it there and then signals. A choice from the menu arrives as
 * a contact id and ends in setContact() too.
 */
#include "libqml/components/MainWindow/executive_calls.h"

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/models/executive_contacts.h"
#include "zelcor/sessions/session_manager_base.h"

namespace QML {

ExecutiveCalls::ExecutiveCalls(Zelcor::Sessions::SessionManagerBase* session, bool listed, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    // Unlisted, or without a session or contacts, m_Model stays null and invalidateNames() does
    // nothing.
    if (!listed)
        return;
    LOG_INFO << "Creating executives model";
    if (session)
        if (const auto contacts = session->contactsManager())
            m_Model = contacts->getModel(Zelcor::Contacts::Contacts::ExecutivesModel);
}

QObject* ExecutiveCalls::contact() const
{
    const Zelcor::Controllers::ExecutiveHandler* handler = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    return handler ? handler->getExecutiveCallContact() : nullptr;
}

void ExecutiveCalls::setContact(QObject* contact)
{
    Zelcor::Controllers::ExecutiveHandler* handler = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    if (!handler)
        return;
    // Null, or an object that is not a contact, reaches the handler as null.
    handler->setExecutiveCallContact(qobject_cast<Zelcor::Contacts::IContact*>(contact));
    emit contactChanged();
}

void ExecutiveCalls::chooseByMenuItem(Utils::Menu::MenuItem* item)
{
    ASSERT_RETURN(m_Session);
    ASSERT_RETURN(m_Session->getExecutiveHandler());
    bool isId = false;
    const int id = item ? item->getData().toInt(&isId) : 0;
    // The flag decides, not the number: 0 also results from a missing item or data that is no
    // number.
    if (!isId)
        return;
    const auto contacts = m_Session->contactsManager();
    // The shared pointer holds the contact until setContact() has returned.
    const Zelcor::Contacts::ContactPtr contact = contacts ? contacts->getContact(id) : Zelcor::Contacts::ContactPtr();
    if (!contact) {
        LOG_ERROR << "no contact found with id: " << id;
        return;
    }
    setContact(contact.data());
}

void ExecutiveCalls::sortFieldChanged()
{
    // The chosen contact is the same, but the signal makes its listeners read it again after the
    // order changed.
    if (m_Session && m_Session->getExecutiveHandler())
        emit contactChanged();
    invalidateNames();
}

void ExecutiveCalls::invalidateNames()
{
    if (auto* executives = qobject_cast<Zelcor::Models::ExecutiveContacts*>(m_Model))
        executives->invalidate();
}

} // namespace QML
