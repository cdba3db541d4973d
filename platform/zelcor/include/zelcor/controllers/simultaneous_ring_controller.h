#pragma once
// The account's simultaneous-ring service: whether it is on, whether it leaves the numbers quiet
// while the user is on a call, and its numbers, a SimultaneousRingDetailList.

#include "zelcor/controllers/call_service_controller.h"
#include "zelcor/controllers/location_list_model.h"

namespace Zelcor {
namespace Controllers {

// The simultaneous-ring numbers; each row gives its SimultaneousRingDetail under DetailRole.
class SimultaneousRingDetailList : public LocationListModel
{
    Q_OBJECT
public:
    static const int DetailRole = Qt::UserRole + 3;
    explicit SimultaneousRingDetailList(QObject* parent = nullptr)
        : LocationListModel(DetailRole, parent)
    { }
};

class SimultaneousRingController : public CallServiceController
{
    Q_OBJECT
public:
    // Its status follows with the session's call services.
    SimultaneousRingController(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    bool getDoNotRing() const { return m_DoNotRing; }

public slots:
    void setDoNotRing(bool doNotRing);
    // Adds a number to the list (asking the callee to confirm the answer: `answerConfirmation`).
    // A number the server cannot dial is refused with operationFailed and nothing is sent.
    void addNewLocation(const QString& number, bool answerConfirmation);

signals:
    void doNotRingChanged(bool doNotRing);

protected:
    QObject* createLocation(const Simulation::RingLocation& location) override;
    void updateLocation(QObject* object, const Simulation::RingLocation& location, bool announce) override;
    void applyOtherValues(const Simulation::CallService& content, bool announce) override;

private:
    bool m_DoNotRing = false;
};

} // namespace Controllers
} // namespace Zelcor
