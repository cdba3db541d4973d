#include "zelcor/controllers/halvane_anywhere_controller.h"

#include "zelcor/controllers/location_list_model.h"
#include "zelcor/controllers/morv_location.h"
#include "zelcor/simulation/service_data.h"

namespace Zelcor {
namespace Controllers {

HalvaneAnywhereController::HalvaneAnywhereController(
    Simulation::Server* server, const QString& account, QObject* parent)
    : CallServiceController(server, account, static_cast<int>(Simulation::CallServiceType::Anywhere),
        new LocationListModel(LocationRole), parent)
{ }

QObject* HalvaneAnywhereController::createLocation(const Simulation::RingLocation& location)
{
    return new MorvLocation(this, location.active, location.number, location.description);
}

void HalvaneAnywhereController::updateLocation(QObject* object, const Simulation::RingLocation& location, bool announce)
{
    if (auto* morv = qobject_cast<MorvLocation*>(object))
        morv->update(location.active, location.number, location.description, announce);
}

void HalvaneAnywhereController::applyOtherValues(const Simulation::CallService& content, bool)
{
    m_AlertAll = content.alertAll;
}

} // namespace Controllers
} // namespace Zelcor
