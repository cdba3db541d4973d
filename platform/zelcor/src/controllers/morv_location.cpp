/*
 * Holds one ring location with its number, description, active flag and three call options, and
 * converts it to and from Simulation::RingLocation. With a controller, setActive hands the wish
 * over and leaves the flag alone; without one, the flag changes directly. Values from outside come
 * in through update, which assigns them all before it signals, so listeners see a consistent
 * location.
 */
#include "zelcor/controllers/morv_location.h"

#include "zelcor/controllers/call_service_controller.h"
#include "zelcor/simulation/service_data.h"

namespace Zelcor {
namespace Controllers {

MorvLocation::MorvLocation(QObject* parent)
    : QObject(parent)
{ }

// The server's number is filled only when there is a controller. setPhoneNumber leaves it alone,
// so the two numbers can differ until the next update.
MorvLocation::MorvLocation(CallServiceController* controller, bool active, const QString& phoneNumber,
    const QString& description, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
    , m_Active(active)
    , m_PhoneNumber(phoneNumber)
    , m_Description(description)
    , m_ServerPhoneNumber(controller ? phoneNumber : QString())
{ }

void MorvLocation::setActive(bool active)
{
    if (m_Controller)
        m_Controller->changeLocation(this, active, m_PhoneNumber, m_Description);
    else
        setOnlyActive(active);
}

void MorvLocation::setOnlyActive(bool active)
{
    if (m_Active == active)
        return;
    m_Active = active;
    emit activeChanged(m_Active);
}

// Like the other plain setters below, this emits nothing; update is what announces changes.
void MorvLocation::setPhoneNumber(const QString& phoneNumber)
{
    m_PhoneNumber = phoneNumber;
}

void MorvLocation::setDescription(const QString& description)
{
    m_Description = description;
}

void MorvLocation::setUseDiversionInhibitor(bool use)
{
    m_UseDiversionInhibitor = use;
}

void MorvLocation::setAnswerConfirmationRequired(bool required)
{
    m_AnswerConfirmationRequired = required;
}

void MorvLocation::setHalvaneCallControl(bool callControl)
{
    m_HalvaneCallControl = callControl;
}

void MorvLocation::update(bool active, const QString& phoneNumber, const QString& description, bool announce)
{
    // Starting from the current values carries the three call options through unchanged.
    Simulation::RingLocation location = toRingLocation();
    location.active = active;
    location.number = phoneNumber;
    location.description = description;
    update(location, announce);
}

void MorvLocation::update(const Simulation::RingLocation& location, bool announce)
{
    // Compared before the assignments below, which would make both sides equal. If only the
    // description differs, activeChange is false and changed is true, so just locationChanged is
    // sent; with announce both signals go out even if nothing differs.
    const bool activeChange = m_Active != location.active;
    const bool changed = activeChange || m_PhoneNumber != location.number || m_Description != location.description
        || m_UseDiversionInhibitor != location.diversionInhibitor
        || m_AnswerConfirmationRequired != location.answerConfirmation || m_HalvaneCallControl != location.callControl;
    m_Active = location.active;
    m_PhoneNumber = location.number;
    m_Description = location.description;
    m_UseDiversionInhibitor = location.diversionInhibitor;
    m_AnswerConfirmationRequired = location.answerConfirmation;
    m_HalvaneCallControl = location.callControl;
    if (m_Controller)
        m_ServerPhoneNumber = location.number;
    if (activeChange || announce)
        emit activeChanged(m_Active);
    if (changed || announce)
        emit locationChanged(this);
}

Simulation::RingLocation MorvLocation::toRingLocation() const
{
    Simulation::RingLocation location;
    location.number = m_PhoneNumber;
    location.description = m_Description;
    location.active = m_Active;
    location.diversionInhibitor = m_UseDiversionInhibitor;
    location.answerConfirmation = m_AnswerConfirmationRequired;
    location.callControl = m_HalvaneCallControl;
    return location;
}

} // namespace Controllers
} // namespace Zelcor
