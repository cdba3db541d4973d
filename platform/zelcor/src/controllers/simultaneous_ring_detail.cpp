/*
 * Holds one location of a ring list, its number and active flag. A setter only asks the controller
 * for a change; the members and their signals move when update is called with new values.
 */
#include "zelcor/controllers/simultaneous_ring_detail.h"

#include "zelcor/controllers/call_service_controller.h"

namespace Zelcor {
namespace Controllers {

SimultaneousRingDetail::SimultaneousRingDetail(
    CallServiceController* controller, bool active, const QString& phoneNumber, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
    , m_Active(active)
    , m_PhoneNumber(phoneNumber)
{ }

void SimultaneousRingDetail::setActive(bool active)
{
    // The number goes along unchanged, since changeLocation takes the whole location.
    if (m_Controller)
        m_Controller->changeLocation(this, active, m_PhoneNumber, QString());
}

void SimultaneousRingDetail::setPhoneNumber(const QString& phoneNumber)
{
    if (m_Controller)
        m_Controller->changeLocation(this, m_Active, phoneNumber, QString());
}

void SimultaneousRingDetail::update(bool active, const QString& phoneNumber, bool announce)
{
    if (announce || m_PhoneNumber != phoneNumber) {
        m_PhoneNumber = phoneNumber;
        emit phoneNumberChanged(m_PhoneNumber);
    }
    if (announce || m_Active != active) {
        m_Active = active;
        emit activeChanged(m_Active);
    }
}

} // namespace Controllers
} // namespace Zelcor
