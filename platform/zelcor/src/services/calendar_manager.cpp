#include "zelcor/services/calendar_manager.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/models/calendar_event_model.h"
#include "zelcor/services/calendar_event.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"

#include <QPointer>

namespace Zelcor {
namespace Services {

CalendarManager::CalendarManager(QObject* parent)
    : QObject(parent)
{ }

void CalendarManager::setCalendarAuthenticated(bool authenticated)
{
    if (m_Authenticated == authenticated)
        return;
    m_Authenticated = authenticated;
    emit isAuthenticatedChanged();
}

void CalendarManager::readCalendar(
    Simulation::Server* server, const QString& account, Controllers::CommsSessionController* calls)
{
    if (!server || m_Events)
        return;
    auto* events = new Models::CalendarEventModel(this);
    setEventModel(events);
    QPointer<Simulation::Server> source(server);
    QPointer<Controllers::CommsSessionController> caller(calls);
    Simulation::Clock::later(events, [events, source, account, caller] {
        if (!source)
            return;
        QList<CalendarEvent*> read;
        for (const Simulation::CalendarMeeting& meeting : source->calendarOf(account)) {
            CalendarEvent::Details details;
            details.summary = meeting.summary;
            details.start = meeting.start;
            details.end = meeting.end;
            details.number = meeting.number;
            details.callOnly = meeting.callOnly;
            details.organizerEmail = meeting.organizerEmail;
            if (!meeting.organizerId.isEmpty()) {
                const Simulation::DirectoryUser organizer = source->directory().user(meeting.organizerId);
                details.organizerName = organizer.displayName;
                details.organizerJid = organizer.jid;
                if (details.organizerEmail.isEmpty())
                    details.organizerEmail = organizer.email;
            }
            read.append(new CalendarEvent(details, caller));
        }
        events->setEvents(read);
    });
}

void CalendarManager::setCalendarListLoadingFailed(bool failed)
{
    if (m_ListLoadingFailed == failed)
        return;
    m_ListLoadingFailed = failed;
    emit calendarListLoadingFailedChanged();
}

void CalendarManager::setExchangeAutodiscoveryCheckRunning(bool running)
{
    if (m_AutodiscoveryRunning == running)
        return;
    m_AutodiscoveryRunning = running;
    emit exchangeAutodiscoveryCheckRunningChanged(running);
}

void CalendarManager::setTranslations(
    const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords)
{
    m_MyRoomWords = myRoomWords;
    m_RoomWords = roomWords;
    m_Keywords = keywords;
    emit translationsChanged();
}

} // namespace Services
} // namespace Zelcor
