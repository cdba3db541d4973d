#include "simulation/xmpp/recent_message_ids.h"

namespace Zelcor {
namespace Simulation {

namespace {
// Far more than a client keeps unacknowledged between two acknowledgements.
const int KeptPerAccount = 200;
} // namespace

bool RecentMessageIds::takeFirst(const QString& bareJid, const QString& id)
{
    if (id.isEmpty())
        return true;
    Ids& ids = m_ByAccount[bareJid];
    if (ids.known.contains(id))
        return false;
    ids.known.insert(id);
    ids.order.push_back(id);
    if (int(ids.order.size()) > KeptPerAccount) {
        ids.known.remove(ids.order.front());
        ids.order.pop_front();
    }
    return true;
}

} // namespace Simulation
} // namespace Zelcor
