// Controller: the communications an accepted connector starts, activates and shows controls for.

#include "zelcor/api_provider/controller.h"

#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace ApiProvider {

namespace {
// The call action of an audio call (Actions ids: 4 the default call).
const int AudioCallAction = 4;
} // namespace

// Tells whether the configuration of the bound session switches a command on. Without a session
// there is no configuration and the answer is no, so a missing binding never counts as permission.
bool Controller::offers(int configurationId, const QString& command) const
{
    const Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    if (config && config->value(configurationId).toBool())
        return true;
    ZELCOR_LOG_WARNING << "Not run: connector command " << command << ": the configuration does not offer it";
    return false;
}

// Finds the contact for an address and asks for one to be created when none is known. The result
// is null for a blank address or without a contact list, so callers must test it.
Contacts::ContactPtr Controller::contactOf(const QString& address) const
{
    if (!m_Contacts || address.trimmed().isEmpty())
        return Contacts::ContactPtr();
    Contacts::ContactPtr contact = m_Contacts->getContactByJid(address.trimmed());
    return contact ? contact : m_Contacts->getCreateContact(address.trimmed(), true, true);
}

// Runs a command that comes with a separate address. Controls and session activation are handled
// first, as their address is a switch or a call number and no configuration entry is consulted.
// The remaining commands need somebody to reach, a known name and a configuration that offers
// them, checked in that order.
void Controller::onCommunicationCommand(int clientId, const QString& command, const QString& address)
{
    if (!acceptsCommandsOf(clientId))
        return;
    const QString to = address.trimmed();
    // Recorded before the checks below, so commands of an accepted connector that are then refused
    // appear in the record too.
    record(QStringLiteral("connector command"), { { "client", clientId }, { "command", command }, { "to", to } });
    if (command == QLatin1String("communicationControls")) {
        if (to != QLatin1String("on") && to != QLatin1String("off")) {
            ZELCOR_LOG_WARNING << "Not run: communication controls of connector " << clientId << " neither on nor off";
            return;
        }
        emit setCommunicationControls(to == QLatin1String("on"));
        return;
    }
    if (command == QLatin1String("activateSession")) {
        bool isNumber = false;
        const int callId = to.toInt(&isNumber);
        // An empty or partly numeric address, such as "12a", leaves isNumber false; without the
        // test it would activate call 0.
        if (!isNumber) {
            ZELCOR_LOG_WARNING << "Not run: session of connector " << clientId << " names no call";
            return;
        }
        emit activateSession(callId);
        return;
    }
    if (to.isEmpty()) {
        ZELCOR_LOG_WARNING << "Not run: connector command " << command << " names nobody";
        return;
    }
    // Zero marks a command that matched no name, so a configuration id used here must not be 0.
    int offeredBy = 0;
    if (command == QLatin1String("call"))
        offeredBy = Configuration::Ids::AudioCallsEnabled;
    else if (command == QLatin1String("chat"))
        offeredBy = Configuration::Ids::ChatEnabled;
    else if (command == QLatin1String("myRoom"))
        offeredBy = Configuration::Ids::MyRoomEnabled;
    else if (command == QLatin1String("webCollaboration"))
        offeredBy = Configuration::Ids::SharingEnabled;
    if (!offeredBy) {
        ZELCOR_LOG_WARNING << "Not run: unknown command " << command << " of connector " << clientId;
        return;
    }
    if (!offers(offeredBy, command))
        return;
    // Chat and room need a contact object, while a call and a web collaboration work from the
    // address itself and so create no contact.
    const Contacts::ContactPtr contact = command == QLatin1String("chat") || command == QLatin1String("myRoom")
        ? contactOf(to)
        : Contacts::ContactPtr();
    if ((command == QLatin1String("chat") || command == QLatin1String("myRoom")) && !contact) {
        ZELCOR_LOG_WARNING << "Not run: connector command " << command << ": no contact for " << to;
        return;
    }
    // All refusals lie above this point, so communicationAttempt is emitted only for a command
    // that goes ahead, and the true here is always followed by the false below.
    emit initiatingCommunication(true);
    emit communicationAttempt();
    if (command == QLatin1String("call"))
        emit createCall(to, AudioCallAction);
    else if (command == QLatin1String("chat"))
        emit createChat({ contact.data() });
    else if (command == QLatin1String("myRoom"))
        emit createMyRoomSession(contact, QString());
    else
        emit createWebCollabSession({ to });
    emit initiatingCommunication(false);
}

} // namespace ApiProvider
} // namespace Zelcor
