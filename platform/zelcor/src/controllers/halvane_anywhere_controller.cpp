/*
 * Edits the locations of an account's Anywhere service and keeps the page's MorvLocation objects
 * in step with the server's content. Each edit is a function applied to the wanted content through
 * sendLocationChange, and the answer becomes operationSucceeded or operationFailed with the
 * location concerned. Content from the server reaches the objects through syncLocations,
 * updateLocation and applyOtherValues. Locations are matched by the number the server holds, so an
 * object is still found while its number is being edited.
 */
#include "zelcor/controllers/halvane_anywhere_controller.h"

#include "services/call_service_request.h"
#include "zelcor/controllers/location_list_model.h"
#include "zelcor/controllers/morv_location.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/service_data.h"

namespace Zelcor {
namespace Controllers {

namespace {

// Numbers are compared as exact text, so "0100" and "100" are two locations. The result is -1 when
// the number is not listed.
int rowOfNumber(const QList<Simulation::RingLocation>& locations, const QString& number)
{
    for (int row = 0; row < locations.size(); ++row) {
        if (locations.at(row).number == number)
            return row;
    }
    return -1;
}

} // namespace

HalvaneAnywhereController::HalvaneAnywhereController(
    Simulation::Server* server, const QString& account, QObject* parent)
    : CallServiceController(server, account, static_cast<int>(Simulation::CallServiceType::Anywhere),
        new LocationListModel(LocationRole), parent)
{
    // Refusals of the service as a whole (its state, a location's own setActive) belong to no
    // location of the page.
    connect(this, &CallServiceController::operationFailed, this,
        [this](Qvi::QviCallback::Error error, const Qvi::QviErrorInfo& info) {
            emit operationFailed(nullptr, error, info);
        });
}

void HalvaneAnywhereController::setAlertAll(bool alertAll)
{
    // The empty number marks a change that concerns no single location, so the result signals
    // carry null.
    sendLocationChange(QString(), [alertAll](Simulation::CallService& wanted) { wanted.alertAll = alertAll; });
}

void HalvaneAnywhereController::fetchLocationDetails(MorvLocation* location)
{
    // The list is searched by address before anything is read from the location, so a pointer that
    // is no longer listed is ignored.
    if (!location || !locationList()->objects().contains(location))
        return;
    // The service's content carries every location's values; the answer comes on the clock.
    const QPointer<MorvLocation> asked = location;
    Simulation::Clock::later(this, [this, asked] {
        // The location may go before the clock fires: the QPointer is null if it was deleted, and
        // the list test catches one that was only taken out.
        if (asked && locationList()->objects().contains(asked.data()))
            emit detailsReady(asked);
    });
}

void HalvaneAnywhereController::addLocation(const QString& number, bool active)
{
    if (number.isEmpty() || !Services::isDiallableNumber(number)) {
        refuse(nullptr, Services::BadRequestCode, Services::notDiallableText());
        return;
    }
    // A number may appear only once, because it is the key by which locations are found.
    if (listedLocation(number)) {
        refuse(nullptr, Services::BadRequestCode, QStringLiteral("The location %1 is listed already.").arg(number));
        return;
    }
    sendLocationChange(number, [number, active](Simulation::CallService& wanted) {
        // The edit works on the content it is handed, not on the page's list, so the duplicate
        // test is repeated here; a number already present leaves the content unchanged.
        if (rowOfNumber(wanted.locations, number) >= 0)
            return;
        Simulation::RingLocation location;
        location.number = number;
        location.active = active;
        wanted.locations << location;
    });
}

void HalvaneAnywhereController::removeLocation(MorvLocation* location)
{
    if (!location || !locationList()->objects().contains(location))
        return;
    // The number is copied into the edit instead of the pointer, so the edit does not depend on
    // the object staying alive.
    const QString number = location->getServerPhoneNumber();
    sendLocationChange(number, [number](Simulation::CallService& wanted) {
        const int row = rowOfNumber(wanted.locations, number);
        if (row >= 0)
            wanted.locations.removeAt(row);
    });
}

void HalvaneAnywhereController::saveLocationDetails(MorvLocation* location, bool, bool)
{
    if (!location || !locationList()->objects().contains(location))
        return;
    const Simulation::RingLocation values = location->toRingLocation();
    // Only a changed number is checked, so the other values of a location can be saved even if its
    // stored number would not pass.
    if (values.number != location->getServerPhoneNumber()
        && (!Services::isDiallableNumber(values.number) || values.number.isEmpty())) {
        refuse(location, Services::BadRequestCode, Services::notDiallableText());
        return;
    }
    // The row is found by the number the server still holds, while the values may carry a new one:
    // changing "100" to "200" looks up "100" and replaces that entry.
    const QString number = location->getServerPhoneNumber();
    sendLocationChange(number, [number, values](Simulation::CallService& wanted) {
        const int row = rowOfNumber(wanted.locations, number);
        if (row >= 0)
            wanted.locations[row] = values;
    });
}

void HalvaneAnywhereController::sendLocationChange(
    const QString& serverNumber, const std::function<void(Simulation::CallService&)>& edit)
{
    sendChange(edit, [this, serverNumber](bool accepted, const Qvi::QviErrorInfo& info) {
        // Looked up only when the answer arrives: a location being added has no object when the
        // change is sent, and a listed one may be deleted in the meantime.
        MorvLocation* location = serverNumber.isEmpty() ? nullptr : listedLocation(serverNumber);
        if (accepted)
            emit operationSucceeded(location);
        else
            emit operationFailed(location, Qvi::QviCallback::ServiceRefused, info);
    });
}

void HalvaneAnywhereController::refuse(MorvLocation* location, int code, const QString& text)
{
    emit operationFailed(location, Qvi::QviCallback::ServiceRefused, Qvi::QviErrorInfo(code, text));
}

MorvLocation* HalvaneAnywhereController::listedLocation(const QString& serverNumber) const
{
    for (QObject* object : locationList()->objects()) {
        auto* location = qobject_cast<MorvLocation*>(object);
        if (location && location->getServerPhoneNumber() == serverNumber)
            return location;
    }
    return nullptr;
}

QObject* HalvaneAnywhereController::createLocation(const Simulation::RingLocation& location)
{
    auto* created = new MorvLocation(this, location.active, location.number, location.description);
    created->update(location, false);
    return created;
}

void HalvaneAnywhereController::updateLocation(QObject* object, const Simulation::RingLocation& location, bool announce)
{
    if (auto* morv = qobject_cast<MorvLocation*>(object))
        morv->update(location, announce);
}

void HalvaneAnywhereController::syncLocations(const QList<Simulation::RingLocation>& kept, bool announce)
{
    LocationListModel* list = locationList();
    // Locations the server no longer lists go first, announced before their objects are deleted.
    for (int row = list->rowCount() - 1; row >= 0; --row) {
        auto* location = qobject_cast<MorvLocation*>(list->objectAt(row));
        // An object that is not a MorvLocation is removed as well, but without a signal.
        if (location && rowOfNumber(kept, location->getServerPhoneNumber()) >= 0)
            continue;
        QObject* gone = list->takeObjectAt(row);
        if (location)
            emit locationDeleted(location);
        delete gone;
    }
    QList<MorvLocation*> added;
    for (int row = 0; row < kept.size(); ++row) {
        MorvLocation* location = listedLocation(kept.at(row).number);
        if (location) {
            location->update(kept.at(row), announce);
            continue;
        }
        location = static_cast<MorvLocation*>(createLocation(kept.at(row)));
        // Rows are filled in ascending order, so a new location lands at its place: with A and C
        // listed and A, B, C kept, B goes in at row 1. Objects already listed are updated where
        // they stand and not reordered.
        list->insertObject(row, location);
        added << location;
    }
    // Announced only after the loop, so a receiver sees the complete list and not one half filled.
    for (MorvLocation* location : qAsConst(added))
        emit newLocationAdded(location);
}

void HalvaneAnywhereController::applyOtherValues(const Simulation::CallService& content, bool announce)
{
    // With announce set the signal is sent even if the value is the same; otherwise only a change
    // is signalled.
    if (announce || m_AlertAll != content.alertAll) {
        m_AlertAll = content.alertAll;
        emit alertAllChanged(m_AlertAll);
    }
}

} // namespace Controllers
} // namespace Zelcor
