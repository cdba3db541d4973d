/*
 * Answers how the simulated service reacts to a number or address: busy, unanswered, how long
 * until it answers, whether it echoes chat, and which bridge it is. The rules are read from the
 * store's behaviour and bridges at each call, so nothing is cached here. An address is tried as
 * written first and then as the directory user it belongs to, so one rule on a user's id covers
 * that user's addresses.
 */
#include "zelcor/simulation/server/scripted_behaviour.h"

#include "zelcor/simulation/server/directory.h"
#include "zelcor/simulation/server/server_store.h"

namespace Zelcor {
namespace Simulation {

ScriptedBehaviour::ScriptedBehaviour(const ServerStore& store, const Directory& directory)
    : m_Store(store)
    , m_Directory(directory)
{ }

// With "u7" in the list, a call to any number the directory knows for user u7 matches, as does the
// text "u7" itself.
bool ScriptedBehaviour::matches(const QString& address, const QStringList& list) const
{
    if (address.isEmpty())
        return false;
    if (list.contains(address))
        return true;
    const QString id = m_Directory.find(address).id;
    // An unknown address has an empty id, which must not match an empty text in the list.
    return !id.isEmpty() && list.contains(id);
}

// The most exact rule wins: a delay for the address as given, then one for its directory user,
// then the general delay.
int ScriptedBehaviour::answerDelayMs(const QString& address) const
{
    const Behaviour& behaviour = m_Store.data().behaviour;
    if (behaviour.answerDelays.contains(address))
        return behaviour.answerDelays.value(address);
    const QString id = m_Directory.find(address).id;
    if (!id.isEmpty() && behaviour.answerDelays.contains(id))
        return behaviour.answerDelays.value(id);
    return behaviour.answerDelayMs;
}

bool ScriptedBehaviour::isBusy(const QString& address) const
{
    return matches(address, m_Store.data().behaviour.busyNumbers);
}

bool ScriptedBehaviour::isUnanswered(const QString& address) const
{
    return matches(address, m_Store.data().behaviour.unansweredNumbers);
}

QString ScriptedBehaviour::echoContactId() const
{
    return m_Store.data().behaviour.echoContactId;
}

bool ScriptedBehaviour::isEchoContact(const QString& address) const
{
    const QString echo = echoContactId();
    // Without the check for empty, any address unknown to the directory would count as the echo
    // contact when none is set.
    return !echo.isEmpty() && m_Directory.find(address).id == echo;
}

int ScriptedBehaviour::echoReplyDelayMs() const
{
    return m_Store.data().behaviour.echoReplyDelayMs;
}

QString ScriptedBehaviour::echoReply(const QString& text) const
{
    return m_Store.data().behaviour.echoPrefix + text;
}

QString ScriptedBehaviour::callPickupCode() const
{
    return m_Store.data().behaviour.callPickupCode;
}

QString ScriptedBehaviour::callPullCode() const
{
    return m_Store.data().behaviour.callPullCode;
}

bool ScriptedBehaviour::isDirectDialBridge(const QString& number) const
{
    // Blanks around the number are ignored, and a blank number is no bridge.
    return !number.trimmed().isEmpty() && m_Store.data().bridges.directDial.contains(number.trimmed());
}

bool ScriptedBehaviour::isVindelBridge(const QString& number) const
{
    return !number.trimmed().isEmpty() && m_Store.data().bridges.vindel.contains(number.trimmed());
}

} // namespace Simulation
} // namespace Zelcor
