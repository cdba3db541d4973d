/*
 * Stands between external connectors and the client: it takes their commands by client id, checks
 * them and passes them on as signals. A command gets through only while the controller is bound to
 * a session by Initialize and the user has accepted the connector. Web tabs are also tracked by
 * owner, so a connector can change or close only tabs registered for it. Refused commands are
 * logged and dropped, with no reply to the connector.
 */
#include "zelcor/api_provider/controller.h"

#include "utils/web_address.h"
#include "zelcor/actions/action.h"
#include "zelcor/api_provider/command_handler.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor_logging.h"

#include <algorithm>

namespace Zelcor {
namespace ApiProvider {

Controller::Controller(QObject* parent)
    : QObject(parent)
    , m_Connectors(new ConnectorsModel(this))
    , m_Commands(new CommandHandler(this))
{
    // Web tab commands are emitted on m_Commands after their checks; these connections repeat them
    // as signals of the controller, so listeners can attach to either object.
    connect(m_Commands, &CommandHandler::openWebTab, this, &Controller::openWebTab);
    connect(m_Commands, &CommandHandler::updateWebTab, this, &Controller::updateWebTab);
    connect(m_Commands, &CommandHandler::closeWebTab, this, &Controller::closeWebTab);
}

void Controller::InitializeController()
{
    m_ServerStarted = true;
    ZELCOR_LOG_INFO << "Local connector server started";
}

// Binds the controller to a session, and returns false when there is no session or when the
// configuration is missing or does not enable the interface. Session and contacts are stored only
// after both checks. Until this has succeeded, onConnectorConnected refuses new connectors and
// acceptsCommandsOf refuses commands.
bool Controller::Initialize(const Utils::SharedPointer<Contacts::Contacts>& contacts,
    Sessions::SessionManagerBase* session, Configuration::Config* config)
{
    if (!session) {
        ZELCOR_LOG_WARNING << "No session to bind connectors to";
        return false;
    }
    if (!config || !config->value(Configuration::Ids::ApiEnabled).toBool()) {
        ZELCOR_LOG_INFO << "The configuration does not enable connectors";
        m_Initialized = false;
        return false;
    }
    m_Session = session;
    m_Contacts = contacts;
    session->setApiProviderController(this);
    m_Initialized = true;
    return true;
}

void Controller::Uninitialize()
{
    // The session may have been given another controller meanwhile; that one must not be unset.
    if (m_Session && m_Session->apiProviderController() == this)
        m_Session->setApiProviderController(nullptr);
    m_Session.clear();
    m_Contacts = Utils::SharedPointer<Contacts::Contacts>();
    m_Initialized = false;
    m_HasOstrelToken = false;
    // Tab ownership ends with the binding. Connectors stay in the model, but their commands are
    // refused until Initialize succeeds again.
    m_Tabs.clear();
}

QAbstractItemModel* Controller::getModel(int type) const
{
    return type == ConnectorModel || type == AddInsModel ? m_Connectors : nullptr;
}

void Controller::languageChanged()
{ }

void Controller::clearLogs()
{ }

void Controller::preferencesChanged()
{ }

void Controller::onOstrelTokenChanged(const QString& token)
{
    // Kept only as "there is one": no connector is given it.
    m_HasOstrelToken = !token.isEmpty();
}

void Controller::onOstrelLoginDestroyed()
{
    m_HasOstrelToken = false;
}

void Controller::setSettingCache(const QVariantMap& settings)
{
    m_SettingCache = settings;
}

void Controller::settingChanged(const QString& key, const QString& value)
{
    m_SettingCache.insert(key, value);
}

void Controller::updateSettingCacheForDefaultDialService(int callActionType)
{
    // Shares the map with settingChanged, so a later change under the same key replaces this
    // value.
    m_SettingCache.insert(QStringLiteral("defaultDialService"), callActionType);
}

void Controller::guestJoinLinkReceived(const QString&)
{
    // Handed to the connector that asked; the link is a capability and is not logged.
}

void Controller::record(const QString& kind, const QVariantMap& details) const
{
    if (m_Session)
        m_Session->recordRequest(kind, details);
}

void Controller::onConnectorConnected(
    int clientId, const QString& name, const QString& vendor, const QString& description, const QString& version)
{
    if (!m_Initialized) {
        ZELCOR_LOG_WARNING << "Connector " << clientId << " refused: the interface is not bound to a session";
        return;
    }
    auto* connector = new ConnectorData(clientId, name, vendor, description, version);
    // A client id can be listed once. On refusal the model has not taken ownership, so the new
    // object is deleted here.
    if (!m_Connectors->addConnector(connector)) {
        ZELCOR_LOG_WARNING << "Connector " << clientId << " is connected already";
        delete connector;
        return;
    }
    connect(connector, &ConnectorData::stateChanged, this, [this, connector] {
        // Any new state other than Accepted is recorded as a rejection. The record is dropped when
        // no session is bound.
        record(connector->state() == ConnectorData::Accepted ? QStringLiteral("connector accepted")
                                                             : QStringLiteral("connector rejected"),
            { { QStringLiteral("client"), connector->clientId() } });
    });
}

void Controller::onConnectorDisconnected(int clientId)
{
    if (!m_Connectors->removeConnector(clientId))
        ZELCOR_LOG_WARNING << "No connector " << clientId << " to disconnect";
}

// The common gate of the command handlers, to be passed before anything is emitted. It needs a
// bound controller, a listed connector and the Accepted state, which is read anew for each
// command, so a withdrawn acceptance takes effect at once.
bool Controller::acceptsCommandsOf(int clientId) const
{
    const ConnectorData* connector = m_Connectors->connector(clientId);
    if (!m_Initialized || !connector) {
        ZELCOR_LOG_WARNING << "Command of unknown connector " << clientId << " ignored";
        return false;
    }
    if (connector->state() != ConnectorData::Accepted) {
        ZELCOR_LOG_WARNING << "Command of connector " << clientId << " ignored: not accepted by the user";
        return false;
    }
    return true;
}

bool Controller::ownsTab(int clientId, const QUuid& tabId) const
{
    // The default of -1 stands for a tab nobody registered. If tab T belongs to client 7, client 3
    // is refused just as it would be for an unknown tab.
    if (m_Tabs.value(tabId, -1) == clientId)
        return true;
    ZELCOR_LOG_WARNING << "Connector " << clientId << " has no web tab " << tabId.toString() << "; ignored";
    return false;
}

void Controller::onOpenWebTabCommand(int clientId, const QString& url, const QString& name)
{
    if (!acceptsCommandsOf(clientId))
        return;
    if (!Utils::isWebAddress(url)) {
        ZELCOR_LOG_WARNING << "Web tab of connector " << clientId << " refused: not a web address";
        return;
    }
    emit m_Commands->openWebTab(clientId, url, name);
}

void Controller::onUpdateWebTabCommand(int clientId, const QUuid& tabId, const QString& url, const QString& name)
{
    if (!acceptsCommandsOf(clientId) || !ownsTab(clientId, tabId))
        return;
    if (!Utils::isWebAddress(url)) {
        ZELCOR_LOG_WARNING << "Web tab of connector " << clientId << " not changed: not a web address";
        return;
    }
    emit m_Commands->updateWebTab(tabId, url, name);
}

void Controller::onCloseWebTabCommand(int clientId, const QUuid& tabId)
{
    if (!acceptsCommandsOf(clientId) || !ownsTab(clientId, tabId))
        return;
    // Ownership is dropped before the signal goes out, so a repeated close of the same tab stops
    // at ownsTab.
    m_Tabs.remove(tabId);
    emit m_Commands->closeWebTab(tabId);
}

// Runs a command given as one text. The three commands without an argument must match exactly; any
// other text is split at its first space, so "createCall 12 34" becomes the name "createCall" and
// the argument "12 34". A name with no space after it, such as a bare "createCall", ends up as
// unknown.
void Controller::onConnectorCommand(int clientId, const QString& command)
{
    if (!acceptsCommandsOf(clientId))
        return;
    if (command == QLatin1String("callVoicemail"))
        emit callVoicemail();
    else if (command == QLatin1String("requestGuestJoinLink"))
        emit requestGuestJoinLink();
    else if (command == QLatin1String("showClientWindow"))
        emit showClientWindowCommand();
    else if (command.contains(QLatin1Char(' ')))
        onCommandWithArgument(
            clientId, command.section(QLatin1Char(' '), 0, 0), command.section(QLatin1Char(' '), 1).trimmed());
    else
        ZELCOR_LOG_WARNING << "Unknown command of connector " << clientId << " ignored";
}

void Controller::onCommandWithArgument(int clientId, const QString& name, const QString& argument)
{
    // What a connector names is kept out of the log; a control character has no place in it.
    const bool printable = !argument.isEmpty() && std::none_of(argument.cbegin(), argument.cend(), [](QChar c) {
        // The ends were trimmed by the caller, so this catches control characters inside the
        // argument, such as a line break or a tab.
        return c.category() == QChar::Other_Control;
    });
    if (!printable) {
        ZELCOR_LOG_WARNING << "Command of connector " << clientId << " without a usable argument ignored";
        return;
    }
    if (name == QLatin1String("createCall")) {
        // The signals with true and false bracket the request, so listeners can tell what was
        // started from here. Every path that emits true must also emit false.
        emit initiatingCommunication(true);
        emit createCall(argument, Actions::Action::Call);
        emit initiatingCommunication(false);
    } else if (name == QLatin1String("createChat")) {
        // Only a contact that is already known will do here; contactOf, used by
        // onCommunicationCommand, creates a missing one.
        const Contacts::ContactPtr contact
            = m_Contacts ? m_Contacts->getContactByJid(argument) : Contacts::ContactPtr();
        if (!contact) {
            ZELCOR_LOG_WARNING << "Chat of connector " << clientId << " with no known contact ignored";
            return;
        }
        emit initiatingCommunication(true);
        emit createChat({ contact.data() });
        emit initiatingCommunication(false);
    } else if (name == QLatin1String("createMyRoomSession")) {
        emit initiatingCommunication(true);
        emit createMyRoomSession(argument);
        emit initiatingCommunication(false);
    } else if (name == QLatin1String("activateSession")) {
        bool valid = false;
        const int callId = argument.toInt(&valid);
        // Text such as "12a" fails the conversion as a whole and is not read as 12.
        if (valid)
            emit activateSession(callId);
        else
            ZELCOR_LOG_WARNING << "Session of connector " << clientId << " named by no call id ignored";
    } else {
        ZELCOR_LOG_WARNING << "Unknown command of connector " << clientId << " ignored";
    }
}

void Controller::onSetPresenceCommand(int clientId, int state)
{
    if (!acceptsCommandsOf(clientId))
        return;
    // The state arrives as a plain number from the connector, so it is checked before it is passed
    // on as a presence state.
    if (!Presence::PresenceState::isValid(state)) {
        ZELCOR_LOG_WARNING << "Presence state " << state << " of connector " << clientId << " ignored";
        return;
    }
    emit setPresence(state, true, QDateTime(), QString(), false);
}

void Controller::onSetFreeTextCommand(int clientId, const QString& text)
{
    if (acceptsCommandsOf(clientId))
        emit setFreeText(text);
}

void Controller::onWebTabOpened(int clientId, const QUuid& tabId, const QString&)
{
    if (!m_Connectors->connector(clientId)) {
        ZELCOR_LOG_WARNING << "Web tab opened for unknown connector " << clientId;
        return;
    }
    // This entry is what ownsTab checks later: update and close commands for the tab are refused
    // until it exists. Inserting a known tab id again hands the tab to the new client.
    m_Tabs.insert(tabId, clientId);
}

} // namespace ApiProvider
} // namespace Zelcor
