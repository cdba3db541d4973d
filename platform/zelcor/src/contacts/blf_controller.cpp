/*
 * Follows the state of the account's watched lines and the names of the remote callers on them.
 * The set of watched lines is read from the server in the constructor. State changes come in from
 * the server's directory and are relayed, while caller names arrive through a separate entry point
 * and are kept only for a watched line whose state has a caller. Names are stored by line id and
 * turned into contact ids only when someone asks for them.
 */
#include "zelcor/contacts/blf_controller.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Contacts {

BlfController::BlfController(
    Simulation::Server* server, const QString& account, Contacts* contacts, Sessions::SubSession* sip, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Contacts(contacts)
    , m_Sip(sip)
{
    // Without a server `m_Lines` stays empty, so the handlers below turn every line away and
    // `lineState()` gives 0.
    if (!server)
        return;
    m_Lines = server->callServices().busyLampIds(account);
    connect(
        &server->directory(), &Simulation::Directory::busyLampStateChanged, this, &BlfController::onLineStateChanged);
}

bool BlfController::isControllerReady() const
{
    return m_Sip && m_Sip->getState() == Sessions::SubSession::Connected;
}

int BlfController::lineState(const QString& lineId) const
{
    return m_Server && m_Lines.contains(lineId) ? m_Server->directory().busyLampState(lineId) : 0;
}

IContact* BlfController::contactOfLine(const QString& lineId) const
{
    return m_Contacts ? m_Contacts->getContactByKey(lineId).data() : nullptr;
}

QMap<int, QString> BlfController::getRemoteCallerMap() const
{
    QMap<int, QString> callers;
    for (auto it = m_Callers.constBegin(); it != m_Callers.constEnd(); ++it) {
        // Contacts are looked up anew on each call, so a line without a contact is left out now
        // but appears once it has one.
        if (IContact* contact = contactOfLine(it.key()))
            callers.insert(contact->id(), it.value());
    }
    return callers;
}

QString BlfController::getBlfRemoteCallerName(int contactId) const
{
    return getRemoteCallerMap().value(contactId);
}

void BlfController::onLineStateChanged(const QString& lineId, int state)
{
    if (!m_Lines.contains(lineId))
        return;
    emit lineStateChanged(lineId, state);
    // `remove()` tells whether a name was held, so listeners hear of a change only when the map
    // really lost an entry.
    if (!hasCaller(state) && m_Callers.remove(lineId))
        emit remoteCallerMapChanged();
    if (state != Ringing || !m_Server)
        return;
    IContact* contact = contactOfLine(lineId);
    const QString directoryName = m_Server->directory().user(lineId).displayName;
    if (contact && !directoryName.isEmpty() && contact->displayName() != directoryName)
        emit syncRequestedForContact(contact);
}

void BlfController::onRemoteCallerChanged(const QString& lineId, const QString& callerName)
{
    if (!m_Lines.contains(lineId)) {
        ZELCOR_LOG_WARNING << "Line '" << lineId << "' is not watched; caller ignored";
        return;
    }
    // The state is read from the directory at this moment: a name that comes before the line has a
    // caller is dropped, not kept for later. The comparison also stops an empty name for a line
    // that has none.
    if (!hasCaller(lineState(lineId)) || m_Callers.value(lineId) == callerName)
        return;
    if (callerName.isEmpty())
        m_Callers.remove(lineId);
    else
        m_Callers.insert(lineId, callerName);
    emit remoteCallerMapChanged();
}

} // namespace Contacts
} // namespace Zelcor
