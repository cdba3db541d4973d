/*
 * Holds one meeting with its organizer as a contact and two cached timing flags. The constructor
 * fills the flags; updateTiming compares them with the clock and emits timingChanged only when one
 * has flipped, so it must be called again as time passes. Joining does not rely on the cached
 * flags but asks the clock anew.
 */
#include "zelcor/services/calendar_event.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Services {

namespace {
constexpr int callAction = 4;
} // namespace

CalendarEvent::CalendarEvent(const Details& details, Controllers::CommsSessionController* calls, QObject* parent)
    : QObject(parent)
    , m_Details(details)
    , m_Calls(calls)
{
    // An organizer known by e-mail alone gets no contact object here.
    if (!details.organizerName.isEmpty() || !details.organizerJid.isEmpty()) {
        // The organizer as the console reads it: name and chat address, and the meeting's number
        // as the conference to join.
        m_Organizer = new Contacts::IContact(this);
        m_Organizer->setAddressOnly(true);
        m_Organizer->setDisplayName(details.organizerName);
        m_Organizer->setJid(details.organizerJid);
        m_Organizer->setProperty(Contacts::Properties::Email, details.organizerEmail);
        if (!details.callOnly)
            m_Organizer->setProperty(Contacts::Properties::ConfNumber, details.number);
    }
    m_OnGoing = onGoingMeeting();
    m_Ready = readyToJoin();
}

bool CalendarEvent::onGoingMeeting() const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The start counts and the end does not: a meeting from 10:00 to 11:00 is ongoing at 10:00:00
    // and no longer at 11:00:00, when hasEnded turns true.
    return m_Details.start <= now && now < m_Details.end;
}

bool CalendarEvent::readyToJoin() const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return m_Details.start.addSecs(-JoinEarlySeconds) <= now && now < m_Details.end;
}

bool CalendarEvent::hasEnded() const
{
    return m_Details.end <= QDateTime::currentDateTimeUtc();
}

QObject* CalendarEvent::organizerContact() const
{
    return m_Organizer;
}

bool CalendarEvent::joinIfReadyToJoin()
{
    // False also covers a meeting without a number and an event made without a call controller, so
    // it does not always mean "too early".
    if (!readyToJoin() || m_Details.number.isEmpty() || !m_Calls)
        return false;
    ZELCOR_LOG_INFO << "Joining the calendar's meeting";
    return m_Calls->createCall(m_Details.number, callAction);
}

void CalendarEvent::updateTiming()
{
    const bool onGoing = onGoingMeeting();
    const bool ready = readyToJoin();
    if (onGoing == m_OnGoing && ready == m_Ready)
        return;
    m_OnGoing = onGoing;
    m_Ready = ready;
    emit timingChanged();
}

} // namespace Services
} // namespace Zelcor
