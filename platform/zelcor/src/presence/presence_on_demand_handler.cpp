#include "zelcor/presence/presence_on_demand_handler.h"

#include "zelcor/presence/presence_data.h"

namespace Zelcor {
namespace Presence {

PresenceOnDemandHandler::PresenceOnDemandHandler(QObject* parent)
    : QObject(parent)
{ }

PresenceData* PresenceOnDemandHandler::getPresence(const QString& address) const
{
    return m_Presences.value(address).data();
}

void PresenceOnDemandHandler::setPresence(const QString& address, PresenceData* presence)
{
    m_Presences.insert(address, presence);
}

} // namespace Presence
} // namespace Zelcor
