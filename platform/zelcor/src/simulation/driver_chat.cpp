// The driver's chat events: stanzas the simulated world sends through the XMPP server.

#include "zelcor/simulation/driver.h"

#include "zelcor/simulation/xmpp_host.h"

#include "simulation/simulation_log.h"

namespace Zelcor {
namespace Simulation {

// Room counterpart of knownUser(): true also tells the caller that m_Server is set and the account
// exists. A room is taken as missing when the lookup returns one with an empty id.
bool Driver::knownRoom(const QString& account, const QString& roomId, const char* function)
{
    if (m_Server && m_Server->accounts().contains(account) && !m_Server->rooms().room(account, roomId).id.isEmpty())
        return true;
    Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, function, Qor::Core::Logging::LevelWarning, "ZelcorLogger")
            .stream()
        << "Not sent: no room '" << roomId << "' of account '" << account << "'";
    return false;
}

// Does nothing when there is no server, and logs nothing.
void Driver::dropChatConnections()
{
    if (m_Server)
        XmppHost::of(m_Server)->dropClients();
}

bool Driver::sendTyping(const QString& fromId, int state)
{
    if (!knownUser(fromId, "Driver::sendTyping"))
        return false;
    // 1 active ... 5 paused, as the chat states are numbered.
    if (state < 1 || state > 5) {
        SIMULATION_LOG_WARNING << "Not sent: chat state " << state << " is not 1 to 5";
        return false;
    }
    XmppHost::of(m_Server)->sendChatState(fromId, state);
    return true;
}

bool Driver::offerFile(const QString& fromId, const QString& fileName, qint64 size)
{
    if (!knownUser(fromId, "Driver::offerFile"))
        return false;
    // A size of 0 is accepted. The trim is for the check alone: a name of blanks is refused, but "
    // a.txt " is sent with its spaces.
    if (fileName.trimmed().isEmpty() || size < 0) {
        SIMULATION_LOG_WARNING << "Not sent: a file offer needs a name and a size";
        return false;
    }
    XmppHost::of(m_Server)->offerFile(fromId, fileName, size);
    return true;
}

bool Driver::sendRoomMessage(const QString& account, const QString& roomId, const QString& fromId, const QString& text)
{
    // The room is looked up for this account, so the same room id can pass for one account and
    // fail for another.
    if (!knownUser(fromId, "Driver::sendRoomMessage") || !knownRoom(account, roomId, "Driver::sendRoomMessage"))
        return false;
    XmppHost::of(m_Server)->sendRoomMessage(account, roomId, fromId, text);
    // True means the checks passed and the host was called, not that a client received the
    // message.
    return true;
}

bool Driver::changeRoomPresence(const QString& account, const QString& roomId, const QString& fromId, bool left)
{
    if (!knownUser(fromId, "Driver::changeRoomPresence") || !knownRoom(account, roomId, "Driver::changeRoomPresence"))
        return false;
    XmppHost::of(m_Server)->sendRoomPresence(account, roomId, fromId, left);
    return true;
}

bool Driver::moderateRoomMember(const QString& account, const QString& roomId, const QString& memberId, int change)
{
    if (!knownUser(memberId, "Driver::moderateRoomMember") || !knownRoom(account, roomId, "Driver::moderateRoomMember"))
        return false;
    // Unlike the other room pushes, this returns the host's own answer: `change` is not checked
    // here, so false can also come from the host.
    return XmppHost::of(m_Server)->moderateRoomMember(account, roomId, memberId, change);
}

} // namespace Simulation
} // namespace Zelcor
