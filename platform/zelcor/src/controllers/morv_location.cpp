#include "zelcor/controllers/morv_location.h"

#include "zelcor/controllers/call_service_controller.h"

namespace Zelcor {
namespace Controllers {

MorvLocation::MorvLocation(QObject* parent)
    : QObject(parent)
{ }

MorvLocation::MorvLocation(CallServiceController* controller, bool active, const QString& phoneNumber,
    const QString& description, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
    , m_Active(active)
    , m_PhoneNumber(phoneNumber)
    , m_Description(description)
{ }

void MorvLocation::setActive(bool active)
{
    request(active, m_PhoneNumber, m_Description);
}

void MorvLocation::setPhoneNumber(const QString& phoneNumber)
{
    request(m_Active, phoneNumber, m_Description);
}

void MorvLocation::setDescription(const QString& description)
{
    request(m_Active, m_PhoneNumber, description);
}

void MorvLocation::request(bool active, const QString& phoneNumber, const QString& description)
{
    if (m_Controller)
        m_Controller->changeLocation(this, active, phoneNumber, description);
    else
        update(active, phoneNumber, description, false);
}

void MorvLocation::update(bool active, const QString& phoneNumber, const QString& description, bool announce)
{
    const bool changed = m_Active != active || m_PhoneNumber != phoneNumber || m_Description != description;
    m_Active = active;
    m_PhoneNumber = phoneNumber;
    m_Description = description;
    if (changed || announce)
        emit locationChanged(this);
}

} // namespace Controllers
} // namespace Zelcor
