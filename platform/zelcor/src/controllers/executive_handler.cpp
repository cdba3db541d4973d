/*
 * Keeps the contact chosen as the executive for a call and tells whether a contact id belongs to
 * one of the account's executives. The executive and assistant ids are read from the server in the
 * constructor, while the assistant status is looked up afresh on request and delivered later
 * through a signal.
 */
#include "zelcor/controllers/executive_handler.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Controllers {

ExecutiveHandler::ExecutiveHandler(
    Simulation::Server* server, const QString& account, Contacts::Contacts* contacts, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Contacts(contacts)
{
    // Without a server both id lists stay empty, so modeOf answers "Originator" whatever the
    // contact.
    if (!server)
        return;
    m_Executives = server->callServices().executiveIds(account);
    m_Assistants = server->callServices().assistantIds(account);
}

Contacts::IContact* ExecutiveHandler::getExecutiveCallContact() const
{
    return m_CallContact.data();
}

void ExecutiveHandler::setExecutiveCallContact(Contacts::IContact* contact)
{
    // Choosing the same contact again neither records nor signals. Null clears the choice and is
    // recorded with an empty key.
    if (contact == m_CallContact)
        return;
    m_CallContact = contact;
    if (m_Server) {
        m_Server->recorder()->record(QStringLiteral("executive chosen"),
            { { QStringLiteral("executive"), contact ? contact->key() : QString() } });
    }
    emit executiveCallContactChanged();
}

QString ExecutiveHandler::modeOf(int contactId) const
{
    if (m_Contacts) {
        for (const QString& executive : m_Executives) {
            // Executives are held as keys but the caller has a numeric id, so each key is resolved
            // to its contact first; a key without a contact is skipped.
            Contacts::IContact* contact = m_Contacts->getContactByKey(executive).data();
            if (contact && contact->id() == contactId)
                return QStringLiteral("Executive");
        }
    }
    return QStringLiteral("Originator");
}

QString ExecutiveHandler::getNameMode(int contactId) const
{
    return modeOf(contactId);
}

QString ExecutiveHandler::getNumberMode(int contactId) const
{
    return modeOf(contactId);
}

void ExecutiveHandler::fetchPersonalAssistantStatus()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("assistant status requested"));
    Simulation::Clock::later(this, [this] {
        if (m_Server)
            onPersonalAssistantStatus(!m_Server->callServices().assistantIds(m_Account).isEmpty());
    });
}

void ExecutiveHandler::onPersonalAssistantStatus(bool active)
{
    m_AssistantActive = active;
    emit personalAssistantStatusReceived();
}

} // namespace Controllers
} // namespace Zelcor
