#pragma once
// The chat roster's items of every directory user, written once as the roster answer carries
// them: a user with a chat address as an item of mutual subscription, any other as nothing. A
// large directory's items take a good part of a frame to write, so the host has them written in a
// worker as it starts; each answer then leaves out the user who asks.

#include "zelcor/simulation/service_data.h"

#include <QByteArray>
#include <QList>
#include <QVector>

namespace Zelcor {
namespace Simulation {

class RosterItems
{
public:
    RosterItems() = default;
    explicit RosterItems(const QList<DirectoryUser>& users);

    // The items, UTF-8, of every user but the one at `position` in the directory (none left out
    // when it is negative).
    QByteArray without(int position) const;

private:
    QByteArray m_Text;
    QVector<int> m_Ends; // where the item of the user at each position ends in m_Text
};

} // namespace Simulation
} // namespace Zelcor
