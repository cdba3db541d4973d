/*
 * Fits the generic call service controller to simultaneous ringing. Edits go out through
 * sendChange as functions that alter the wanted service content; what is shown changes when
 * content is applied, through createLocation, updateLocation and applyOtherValues.
 */
#include "zelcor/controllers/simultaneous_ring_controller.h"

#include "services/call_service_request.h"
#include "zelcor/controllers/simultaneous_ring_detail.h"
#include "zelcor/simulation/service_data.h"

namespace Zelcor {
namespace Controllers {

SimultaneousRingController::SimultaneousRingController(
    Simulation::Server* server, const QString& account, QObject* parent)
    : CallServiceController(server, account, static_cast<int>(Simulation::CallServiceType::SimultaneousRing),
        new SimultaneousRingDetailList, parent)
{ }

void SimultaneousRingController::setDoNotRing(bool doNotRing)
{
    // m_DoNotRing is left alone here; it follows in applyOtherValues.
    sendChange([doNotRing](Simulation::CallService& wanted) { wanted.doNotRingWhenBusy = doNotRing; });
}

void SimultaneousRingController::addNewLocation(const QString& number, bool answerConfirmation)
{
    if (number.isEmpty() || refuseNumber(number))
        return;
    sendChange([number, answerConfirmation](Simulation::CallService& wanted) {
        Simulation::RingLocation location;
        location.number = number;
        // The confirmation choice travels in the active flag, which createLocation hands to the
        // detail object.
        location.active = answerConfirmation;
        wanted.locations << location;
    });
}

QObject* SimultaneousRingController::createLocation(const Simulation::RingLocation& location)
{
    return new SimultaneousRingDetail(this, location.active, location.number);
}

void SimultaneousRingController::updateLocation(
    QObject* object, const Simulation::RingLocation& location, bool announce)
{
    if (auto* detail = qobject_cast<SimultaneousRingDetail*>(object))
        detail->update(location.active, location.number, announce);
}

void SimultaneousRingController::applyOtherValues(const Simulation::CallService& content, bool announce)
{
    // With `announce` the signal goes out even for an equal value; without it only a difference is
    // reported.
    if (announce || m_DoNotRing != content.doNotRingWhenBusy) {
        m_DoNotRing = content.doNotRingWhenBusy;
        emit doNotRingChanged(m_DoNotRing);
    }
}

} // namespace Controllers
} // namespace Zelcor
