#pragma once
// Who is subscribed to whose presence on the simulated XMPP server. The directory is everyone's
// roster, so two users of the server's domain see each other's presence until one of them says
// otherwise (an "unsubscribed" or "unsubscribe"); anyone else sees nothing until approved. A
// state is kept per owner of a roster and contact, both bare addresses in lower case.

#include <QHash>
#include <QString>

namespace Zelcor {
namespace Simulation {

class Subscriptions
{
public:
    // The subscription of an owner's roster item, as RFC 6121 names it.
    enum State { None = 0, To = 1, From = 2, Both = To | From };

    explicit Subscriptions(const QString& domain);

    // The owner's subscription to the contact.
    State state(const QString& owner, const QString& contact) const;
    // An account's subscription to the contact while neither of them changed it.
    State unchangedState(const QString& contact) const;
    // The owner's subscriptions that are not the unchanged ones, by contact.
    QHash<QString, State> changesOf(const QString& owner) const;
    // Whether the owner is to be told of the contact's presence.
    bool sees(const QString& owner, const QString& contact) const { return state(owner, contact) & To; }
    // `subscriber` may see `contact`'s presence from now on (true) or no longer (false).
    void approve(const QString& subscriber, const QString& contact, bool approved);

private:
    bool isLocal(const QString& jid) const;
    State byDefault(const QString& owner, const QString& contact) const;
    void set(const QString& owner, const QString& contact, State state);

    QString m_Domain;
    QHash<QString, QHash<QString, State>> m_Changed; // owner -> contact -> state, where not the default
};

} // namespace Simulation
} // namespace Zelcor
