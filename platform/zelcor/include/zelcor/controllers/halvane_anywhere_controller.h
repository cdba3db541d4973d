#pragma once
// The account's anywhere service: whether it is on and its locations, a list whose rows give
// their MorvLocation under LocationRole.

#include "zelcor/controllers/call_service_controller.h"

namespace Zelcor {
namespace Controllers {

class HalvaneAnywhereController : public CallServiceController
{
    Q_OBJECT
public:
    static const int LocationRole = Qt::UserRole + 12;

    // Its status follows with the session's call services.
    HalvaneAnywhereController(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    bool getAlertAllLocations() const { return m_AlertAll; }

protected:
    QObject* createLocation(const Simulation::RingLocation& location) override;
    void updateLocation(QObject* object, const Simulation::RingLocation& location, bool announce) override;
    void applyOtherValues(const Simulation::CallService& content, bool announce) override;

private:
    bool m_AlertAll = false;
};

} // namespace Controllers
} // namespace Zelcor
