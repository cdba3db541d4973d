#pragma once
// The account's anywhere service: whether it is on and its locations, a list whose rows give
// their MorvLocation under LocationRole. Location objects stay while the server lists their
// number: a location the server adds is announced by newLocationAdded, one it drops by
// locationDeleted before its object goes. Requests on one location answer with
// operationSucceeded or operationFailed for that location (null when none is listed).

#include "zelcor/controllers/call_service_controller.h"

namespace Zelcor {
namespace Controllers {

class MorvLocation;

class HalvaneAnywhereController : public CallServiceController
{
    Q_OBJECT
public:
    static const int LocationRole = Qt::UserRole + 12;

    // Its status follows with the session's call services.
    HalvaneAnywhereController(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    bool getAlertAllLocations() const { return m_AlertAll; }

public slots:
    void setAlertAll(bool alertAll);
    // Asks for one location's values: detailsReady follows.
    void fetchLocationDetails(Zelcor::Controllers::MorvLocation* location);
    // A number the server cannot dial, or one already listed, is refused with operationFailed
    // and nothing is sent.
    void addLocation(const QString& number, bool active);
    void removeLocation(Zelcor::Controllers::MorvLocation* location);
    // Sends the location's values as its getters give them; the two flags are not used here.
    void saveLocationDetails(Zelcor::Controllers::MorvLocation* location, bool, bool);

signals:
    void newLocationAdded(Zelcor::Controllers::MorvLocation* location);
    void locationDeleted(Zelcor::Controllers::MorvLocation* location);
    void detailsReady(Zelcor::Controllers::MorvLocation* location);
    void alertAllChanged(bool alertAll);
    void operationSucceeded(Zelcor::Controllers::MorvLocation* location);
    void operationFailed(Zelcor::Controllers::MorvLocation* location, Zelcor::Qvi::QviCallback::Error error,
        const Zelcor::Qvi::QviErrorInfo& info);

protected:
    QObject* createLocation(const Simulation::RingLocation& location) override;
    void updateLocation(QObject* object, const Simulation::RingLocation& location, bool announce) override;
    void syncLocations(const QList<Simulation::RingLocation>& kept, bool announce) override;
    void applyOtherValues(const Simulation::CallService& content, bool announce) override;

private:
    MorvLocation* listedLocation(const QString& serverNumber) const;
    // Sends `edit` and answers for `location` (looked up again by its number after the answer).
    void sendLocationChange(const QString& serverNumber, const std::function<void(Simulation::CallService&)>& edit);
    void refuse(MorvLocation* location, int code, const QString& text);

    bool m_AlertAll = false;
};

} // namespace Controllers
} // namespace Zelcor
