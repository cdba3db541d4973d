#pragma once
// The chat roster's items of every directory user, written once as the roster answer carries
// them: a user with a chat address as an item with the subscription an account has to it while
// nobody changed it (mutual on the server's own domain, none elsewhere), any other as nothing. A
// large directory's items take a good part of a frame to write, so the host has them written in a
// worker as it starts; each answer then puts in the items of those whose subscription changed for
// the asker and leaves out the user who asks.

#include "zelcor/simulation/service_data.h"

#include "simulation/xmpp/subscriptions.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QVector>

namespace Zelcor {
namespace Simulation {

class RosterItems
{
public:
    RosterItems() = default;
    RosterItems(const QList<DirectoryUser>& users, const Subscriptions& unchanged);

    // The items, UTF-8, with the item of the user at each position of the directory replaced by
    // the bytes given (empty ones leave it out).
    QByteArray replacing(const QMap<int, QByteArray>& items) const;

    // One item as the answer and the pushes write it; `asking` when the owner's request to see the
    // contact waits for an answer.
    static QByteArray item(const QString& jid, const QString& name, Subscriptions::State state, bool asking = false);

private:
    QByteArray m_Text;
    QVector<int> m_Ends; // where the item of the user at each position ends in m_Text
};

} // namespace Simulation
} // namespace Zelcor
