/*
 * Pushes contact changes into an account: a presence request from a directory user, a new name for
 * a contact, or its removal. Each method returns false when its checks or the server refuse the
 * change. Renaming and removal act on the server's contact store and emit no signal here.
 */
#include "zelcor/simulation/driver.h"

#include "zelcor/simulation/xmpp_host.h"

#include "simulation/simulation_log.h"

namespace Zelcor {
namespace Simulation {

bool Driver::requestPresence(const QString& account, const QString& fromId)
{
    if (!knownUser(fromId, "Driver::requestPresence"))
        return false;
    if (!m_Server->accounts().contains(account)) {
        SIMULATION_LOG_WARNING << "Not sent: no account '" << account << "'";
        return false;
    }
    // The request goes to the account's chat clients as a subscription request.
    XmppHost::of(m_Server)->requestPresence(account, fromId);
    emit presenceRequested(account, fromId);
    return true;
}

bool Driver::renameContact(const QString& account, int contactId, const QString& name)
{
    if (!m_Server)
        return false;
    Contact contact = m_Server->contacts().contact(account, contactId);
    // An id of 0 marks a contact that was not found.
    if (contact.id == 0) {
        SIMULATION_LOG_WARNING << "Not sent: account '" << account << "' has no contact " << contactId;
        return false;
    }
    // Edits a local copy; the stored contact changes only through updateContact(), which can
    // refuse.
    contact.displayName = name;
    QString error;
    if (!m_Server->contacts().updateContact(account, contact, &error)) {
        SIMULATION_LOG_WARNING << "Not sent: " << error;
        return false;
    }
    return true;
}

bool Driver::removeContact(const QString& account, int contactId)
{
    // A missing server and a missing contact end in the same log line.
    if (m_Server && m_Server->contacts().removeContact(account, contactId))
        return true;
    SIMULATION_LOG_WARNING << "Not sent: account '" << account << "' has no contact " << contactId;
    return false;
}

} // namespace Simulation
} // namespace Zelcor
