// The driver's pushes of the services: shares, busy lamps, the personal room, the personal
// assistant, web pages and tokens, add-in connectors, the desktop and the dialling shortcut.

#include "zelcor/simulation/driver.h"

#include "simulation/simulation_log.h"

namespace Zelcor {
namespace Simulation {

bool Driver::startShareFromPeer(const QString& fromId, const QString& shareId)
{
    if (!knownUser(fromId, "Driver::startShareFromPeer"))
        return false;
    // An id of blanks counts as none. The id is trimmed again for the signal, so " r1 " arrives as
    // "r1".
    if (shareId.trimmed().isEmpty()) {
        SIMULATION_LOG_WARNING << "Not sent: a share needs a room id";
        return false;
    }
    emit shareStartedByPeer(fromId, shareId.trimmed());
    return true;
}

bool Driver::changeSharer(const QString& shareId, const QString& sharerId)
{
    // An empty `sharerId` needs no directory user, nor a server, and reaches the receivers as
    // empty.
    if (!sharerId.isEmpty() && !knownUser(sharerId, "Driver::changeSharer"))
        return false;
    emit sharerChanged(shareId, sharerId);
    return true;
}

bool Driver::failShare(const QString& shareId, uint code, int type)
{
    // Types 0, 1 and 2 pass; `code` and `shareId` go out unchecked.
    if (type < 0 || type > 2) {
        SIMULATION_LOG_WARNING << "Not sent: no share error type " << type;
        return false;
    }
    emit shareFailed(shareId, code, type);
    return true;
}

void Driver::closeShareRoom(const QString& shareId, uint secondsLeft, bool byOwner)
{
    emit shareRoomClosing(shareId, secondsLeft, byOwner);
}

bool Driver::inviteToExternalShare(const QString& fromId, const QString& joinUrl)
{
    if (!knownUser(fromId, "Driver::inviteToExternalShare"))
        return false;
    emit externalShareInvitation(fromId, joinUrl);
    return true;
}

// Moves the line to `state` through changeBusyLamp(), then stores and announces the caller. An
// unknown user or a state outside 1 to 5 stops it before a caller is stored or announced, and
// changeBusyLamp() has logged why.
bool Driver::changeBusyLampCall(const QString& userId, int state, const QString& callerName)
{
    // The state goes through the server first, so the caller arrives for the line's new state.
    if (!changeBusyLamp(userId, state))
        return false;
    // Kept for a pick-up of the line, which connects the user with this caller.
    m_Server->directory().setBusyLampCaller(userId, state == 3 ? callerName : QString());
    // The stored caller and the announced one can differ: with state 3 and "Ann" both are "Ann",
    // with state 1 an empty name is stored while the signal still carries "Ann".
    emit busyLampCallerChanged(userId, callerName);
    return true;
}

bool Driver::announceMyRoomReady(const QString& account)
{
    // hasMyRoom() is asked only with a server; the log line is the same for a missing server and a
    // missing room.
    if (!m_Server || !m_Server->callServices().hasMyRoom(account)) {
        SIMULATION_LOG_WARNING << "Not sent: account '" << account << "' has no personal room";
        return false;
    }
    emit myRoomReady(account);
    return true;
}

bool Driver::knockAtMyRoom(const QString& account, const QString& fromId, bool asGuest)
{
    if (!knownUser(fromId, "Driver::knockAtMyRoom"))
        return false;
    // knownUser() has passed, so m_Server is set. The room's owner cannot knock at it: if the
    // account's own directory id is `fromId`, the knock is refused.
    if (!m_Server->callServices().hasMyRoom(account) || m_Server->accounts().account(account).directoryId == fromId) {
        SIMULATION_LOG_WARNING << "Not sent: account '" << account << "' has no personal room, or '" << fromId
                               << "' owns it";
        return false;
    }
    emit myRoomGuestKnocked(account, fromId, asGuest);
    return true;
}

bool Driver::changeRoomApproval(const QString& account, const QString& roomId, int state)
{
    // The account is the guest's, and the room may belong to another account: it only needs an
    // owner. The tests run left to right, so the null check must stay first. States 0 to 7 pass,
    // -1 and 8 do not.
    if (!m_Server || !m_Server->accounts().contains(account)
        || m_Server->callServices().personalRoomOwner(roomId).isEmpty() || state < 0 || state > 7) {
        SIMULATION_LOG_WARNING << "Not sent: no guest of account '" << account << "' in a personal room " << roomId
                               << ", or state " << state << " unknown";
        return false;
    }
    emit roomApprovalChanged(account, roomId, state);
    return true;
}

bool Driver::changePersonalAssistantStatus(const QString& account, bool active)
{
    if (!m_Server || !m_Server->accounts().contains(account)) {
        SIMULATION_LOG_WARNING << "Not sent: no account '" << account << "'";
        return false;
    }
    emit personalAssistantStatusChanged(account, active);
    return true;
}

void Driver::answerTokenRequests(bool succeed)
{
    emit tokenAnswersChanged(succeed);
}

void Driver::requestPageReload(bool force)
{
    emit pageReloadRequested(force);
}

void Driver::requestOstrelReload()
{
    emit ostrelReloadRequested();
}

// No list of connectors is kept here: `clientId` goes out as given, also in the web tab and
// command pushes below, so telling an unknown id is left to the receivers.
void Driver::connectConnector(
    int clientId, const QString& name, const QString& vendor, const QString& description, const QString& version)
{
    emit connectorConnected(clientId, name, vendor, description, version);
}

void Driver::disconnectConnector(int clientId)
{
    emit connectorDisconnected(clientId);
}

void Driver::sendOpenWebTab(int clientId, const QString& url, const QString& name)
{
    emit webTabOpenRequested(clientId, url, name);
}

void Driver::sendUpdateWebTab(int clientId, const QUuid& tabId, const QString& url, const QString& name)
{
    emit webTabUpdateRequested(clientId, tabId, url, name);
}

void Driver::sendCloseWebTab(int clientId, const QUuid& tabId)
{
    emit webTabCloseRequested(clientId, tabId);
}

void Driver::sendConnectorCommand(int clientId, const QString& command)
{
    emit connectorCommand(clientId, command);
}

// The commands differ in what they carry: "communicationControls" sends `on` as text and ignores
// `withId`, the others send `withId` and ignore `on`. With `on` true and `withId` "u1",
// "communicationControls" sends "on" while "call" sends "u1".
bool Driver::sendCommunicationCommand(int clientId, const QString& command, const QString& withId, bool on)
{
    // Handled before the list, which does not hold this command and would refuse it.
    if (command == QLatin1String("communicationControls")) {
        emit connectorCommunicationCommand(clientId, command, on ? QStringLiteral("on") : QStringLiteral("off"));
        return true;
    }
    // Built once, at the first call that gets here. Matching is exact and case-sensitive: "chat"
    // passes, "Chat" is refused.
    static const QStringList withUser = { QStringLiteral("call"), QStringLiteral("chat"), QStringLiteral("myRoom"),
        QStringLiteral("webCollaboration"), QStringLiteral("activateSession") };
    if (!withUser.contains(command)) {
        SIMULATION_LOG_WARNING << "Not sent: no connector command '" << command << "'";
        return false;
    }
    // Looked up after the command name, so a wrong command is the one reported when both are
    // wrong.
    if (!knownUser(withId, "Driver::sendCommunicationCommand"))
        return false;
    emit connectorCommunicationCommand(clientId, command, withId);
    return true;
}

void Driver::sendSetPresence(int clientId, int state)
{
    emit connectorPresenceCommand(clientId, state);
}

void Driver::sendSetFreeText(int clientId, const QString& text)
{
    emit connectorFreeTextCommand(clientId, text);
}

void Driver::changeDesktopVisible(bool visible)
{
    emit desktopVisibilityChanged(visible);
}

void Driver::dialFromShortcut(const QString& address, bool confirmationRequired)
{
    // The address is not looked up in the directory; it goes out with the confirmation flag as
    // given.
    emit shortcutDialed(address, confirmationRequired);
}

void Driver::changeMessengerConnection(bool connected)
{
    emit messengerConnectionChanged(connected);
}

void Driver::callFromMessenger(const QString& jid)
{
    emit messengerCall(jid);
}

} // namespace Simulation
} // namespace Zelcor
