/*
 * Keeps presence subscriptions as differences from a default that is worked out from the two
 * addresses. state() looks for a stored difference and falls back to byDefault(); set() drops an
 * entry that has become equal to the default again. approve() is the way in for changes and keeps
 * both directions of a pair in step.
 */
#include "simulation/xmpp/subscriptions.h"

#include "zelcor/utils/bare_jid.h"

#include <QXmppUtils.h>

namespace Zelcor {
namespace Simulation {

Subscriptions::Subscriptions(const QString& domain)
    : m_Domain(domain.toLower())
{ }

bool Subscriptions::isLocal(const QString& jid) const
{
    return QXmppUtils::jidToDomain(jid) == m_Domain && !QXmppUtils::jidToUser(jid).isEmpty();
}

Subscriptions::State Subscriptions::byDefault(const QString& owner, const QString& contact) const
{
    // Two different users of the domain start with Both; a user paired with their own address, or
    // with one elsewhere, starts with None.
    return isLocal(owner) && isLocal(contact) && owner != contact ? Both : None;
}

Subscriptions::State Subscriptions::unchangedState(const QString& contact) const
{
    return isLocal(Zelcor::Utils::bareJid(contact)) ? Both : None;
}

QHash<QString, Subscriptions::State> Subscriptions::changesOf(const QString& owner) const
{
    return m_Changed.value(Zelcor::Utils::bareJid(owner));
}

Subscriptions::State Subscriptions::state(const QString& owner, const QString& contact) const
{
    const QString from = Zelcor::Utils::bareJid(owner);
    const QString to = Zelcor::Utils::bareJid(contact);
    const auto changed = m_Changed.constFind(from);
    if (changed != m_Changed.cend()) {
        const auto found = changed->constFind(to);
        if (found != changed->cend())
            return found.value();
    }
    return byDefault(from, to);
}

void Subscriptions::set(const QString& owner, const QString& contact, State state)
{
    const QString from = Zelcor::Utils::bareJid(owner);
    const QString to = Zelcor::Utils::bareJid(contact);
    // Storing only real differences keeps changesOf() exact. An owner whose last difference goes
    // is removed too, so no empty entry stays behind.
    if (state == byDefault(from, to)) {
        auto changed = m_Changed.find(from);
        if (changed != m_Changed.end() && changed->remove(to) && changed->isEmpty())
            m_Changed.erase(changed);
        return;
    }
    m_Changed[from].insert(to, state);
}

// Changes one bit on each side and leaves the opposite direction alone. If both sides hold Both
// (3) and approval is withdrawn, the subscriber keeps 3 without To, which is From (2), and the
// contact keeps 3 without From, which is To (1).
void Subscriptions::approve(const QString& subscriber, const QString& contact, bool approved)
{
    const State subscribers = state(subscriber, contact);
    const State contacts = state(contact, subscriber);
    set(subscriber, contact, State(approved ? subscribers | To : subscribers & ~To));
    set(contact, subscriber, State(approved ? contacts | From : contacts & ~From));
}

} // namespace Simulation
} // namespace Zelcor
