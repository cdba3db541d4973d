#pragma once
// The ids of the messages each account's clients sent lately. A client whose stream could not be
// resumed sends again what the server had not acknowledged (XEP-0198), some of which the server
// had already passed on: a message whose id the account used lately is passed on once.

#include <QHash>
#include <QSet>
#include <QString>

#include <deque>

namespace Zelcor {
namespace Simulation {

class RecentMessageIds
{
public:
    // False when the account's clients sent a message with this id lately; notes it otherwise.
    bool takeFirst(const QString& bareJid, const QString& id);

private:
    struct Ids
    {
        QSet<QString> known;
        std::deque<QString> order; // the oldest leave first
    };
    QHash<QString, Ids> m_ByAccount;
};

} // namespace Simulation
} // namespace Zelcor
