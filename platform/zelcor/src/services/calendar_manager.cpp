/*
 * Signs the room in to its calendar through a web page and reads the account's meetings from the
 * simulated server into an event model. readCalendar sets the model up once and fills it after the
 * clock's delay; from then on setCalendarName rebuilds the events through showMeetings, with the
 * name as the filter. showMeetings does not look at the signed-in flag, while the sign-in address
 * needs the account name that the read brings.
 */
#include "zelcor/services/calendar_manager.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/models/calendar_event_model.h"
#include "zelcor/services/calendar_event.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor_logging.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QStringListModel>
#include <QUrlQuery>

namespace Zelcor {
namespace Services {

namespace {
const char* const SignInPage = "qrc:/zelcor/pages/calendar_sign_in.html";
const char* const SignedInPage = "/zelcor/pages/calendar_signed_in.html";

QString newSignInState()
{
    // 64 random bits written in base 36 give at most 13 characters from 0-9 and a-z, none of which
    // needs escaping in a URL query.
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

// The account's calendars in the order their meetings come; its own (named `own`) first.
QStringList calendarsOf(const QList<Simulation::CalendarMeeting>& meetings, const QString& own)
{
    // Starting with the account's own name keeps it from being added twice: with own "a" and
    // meetings in "b", "", "b" and "a", the result is "a", "b".
    QStringList names { own };
    for (const Simulation::CalendarMeeting& meeting : meetings) {
        if (!meeting.calendar.isEmpty() && !names.contains(meeting.calendar))
            names.append(meeting.calendar);
    }
    return names;
}
} // namespace

CalendarManager::CalendarManager(QObject* parent)
    : QObject(parent)
    , m_SignInState(newSignInState())
{ }

CalendarManager::~CalendarManager() = default;

QAbstractItemModel* CalendarManager::calendarListModel() const
{
    return m_CalendarList;
}

QUrl CalendarManager::oAuth2Url() const
{
    // Before the server named the account there is nothing to sign in to.
    if (m_AccountName.isEmpty())
        return QUrl();
    QUrl page(QString::fromLatin1(SignInPage));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("account"), m_AccountName);
    query.addQueryItem(QStringLiteral("state"), m_SignInState);
    page.setQuery(query);
    return page;
}

bool CalendarManager::completeOAuth2(const QUrl& address)
{
    if (address.scheme() != QLatin1String("qrc") || address.path() != QLatin1String(SignedInPage))
        return false;
    const QUrlQuery query(address);
    // If the current state is "k3", the address has to hold state=k3 and code=granted-k3.
    const QString state = query.queryItemValue(QStringLiteral("state"));
    // Only the answer to this sign-in counts: another page cannot sign the room in.
    if (state != m_SignInState || query.queryItemValue(QStringLiteral("code")) != QStringLiteral("granted-") + state) {
        ZELCOR_LOG_WARNING << "Calendar sign-in answer refused: not the answer to this sign-in";
        return false;
    }
    ZELCOR_LOG_INFO << "Calendar signed in";
    setCalendarAuthenticated(true);
    return true;
}

void CalendarManager::signOut()
{
    // With a new state, an answer to a page opened before the sign-out no longer matches, so
    // oAuth2Url has to be read again for the next sign-in.
    m_SignInState = newSignInState();
    setCalendarAuthenticated(false);
}

void CalendarManager::setCalendarName(const QString& name)
{
    if (name == m_CalendarName)
        return;
    m_CalendarName = name;
    // Before the first read there is nothing to filter; the name is kept and the read applies it.
    if (m_MeetingsRead)
        showMeetings();
}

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
    // Once m_Events is set, further calls do nothing, even for another account or server.
    if (!server || m_Events)
        return;
    setEventModel(new Models::CalendarEventModel(this));
    m_Server = server;
    m_Calls = calls;
    Simulation::Clock::later(this, [this, account] {
        if (!m_Server)
            return;
        const Simulation::DirectoryUser room = m_Server->directory().user(account);
        // The e-mail address names the account's own calendar and goes into the sign-in address;
        // the account id stands in when the directory has no e-mail. m_Account keeps the id, which
        // the calendar lookup needs.
        m_AccountName = room.email.isEmpty() ? account : room.email;
        m_Account = account;
        m_MeetingsRead = true;
        delete m_CalendarList;
        // The list model is replaced as a whole, so its users have to fetch the new pointer from
        // calendarListModel when the signal comes.
        m_CalendarList = new QStringListModel(calendarsOf(m_Server->calendarOf(account), m_AccountName), this);
        emit calendarListModelChanged();
        showMeetings();
    });
}

void CalendarManager::showMeetings()
{
    auto* events = qobject_cast<Models::CalendarEventModel*>(m_Events);
    if (!events || !m_Server)
        return;
    QList<CalendarEvent*> read;
    for (const Simulation::CalendarMeeting& meeting : m_Server->calendarOf(m_Account)) {
        // A meeting without a calendar name counts as the account's own, as in calendarsOf, so
        // that choosing the first list entry finds it. An empty m_CalendarName lets every meeting
        // through.
        const QString calendar = meeting.calendar.isEmpty() ? m_AccountName : meeting.calendar;
        if (!m_CalendarName.isEmpty() && calendar != m_CalendarName)
            continue;
        CalendarEvent::Details details;
        details.summary = meeting.summary;
        details.start = meeting.start;
        details.end = meeting.end;
        details.number = meeting.number;
        details.callOnly = meeting.callOnly;
        details.organizerEmail = meeting.organizerEmail;
        if (!meeting.organizerId.isEmpty()) {
            const Simulation::DirectoryUser organizer = m_Server->directory().user(meeting.organizerId);
            details.organizerName = organizer.displayName;
            details.organizerJid = organizer.jid;
            // The address given with the meeting wins; the directory's only fills the gap.
            if (details.organizerEmail.isEmpty())
                details.organizerEmail = organizer.email;
        }
        read.append(new CalendarEvent(details, m_Calls));
    }
    events->setEvents(read);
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
