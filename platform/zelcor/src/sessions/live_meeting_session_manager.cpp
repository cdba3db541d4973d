/*
 * Runs a guest's session for one meeting link, from the link's lookup to the end of the meeting.
 * join leads to answerLink, which finds the meeting plan, fills a LiveMeetingSession and either
 * enters at once or waits for a start or a guest name. enter then opens the meeting, and startCall
 * places the call. Steps put on the simulation clock check m_Ended when they run, because end or
 * stop may come first; whichever of those two is first is the only one that counts. The guest's
 * call controller and configuration are shared through static pointers.
 */
#include "zelcor/sessions/live_meeting_session_manager.h"

#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/live_meeting_comms_session_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/live_meeting_participants.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Sessions {

namespace {

const QString GuestAccount = QStringLiteral("guest");
const QString OwnParticipantId = QStringLiteral("guest-self");

// A QPointer turns null when its object is deleted, so after destroyCallController the next
// getCreateCallController builds a new one.
QPointer<MediaEngine::CallController>& variantCallController()
{
    static QPointer<MediaEngine::CallController> controller;
    return controller;
}

QPointer<Configuration::Config>& variantConfig()
{
    static QPointer<Configuration::Config> config;
    return config;
}

// Null when there is no server, the id is empty or no plan has it.
const Simulation::LiveMeetingPlan* findPlan(const Simulation::Server* server, const QString& id)
{
    if (!server || id.isEmpty())
        return nullptr;
    for (const Simulation::LiveMeetingPlan& plan : server->liveMeetings().meetings) {
        if (plan.id == id)
            return &plan;
    }
    return nullptr;
}

} // namespace

LiveMeetingSessionManager::LiveMeetingSessionManager(Simulation::Server* server, const QUrl& url, QObject* parent)
    : SessionManagerBase(server, GuestAccount, GuestSession, parent)
    , m_Url(url)
{
    // Registered under its full name so that queued signals can carry the error type.
    qRegisterMetaType<SessionManagerBase::Error>("Zelcor::Sessions::SessionManagerBase::Error");
    if (Controllers::CommsSessionController* comms = commsSessionController()) {
        // Every communication session of a guest is the meeting's; the marking comes before the
        // program hears of the session.
        connect(comms, &Controllers::CommsSessionController::sessionCreated, this,
            [](Controllers::CommunicationSession* session) {
                if (session)
                    session->setLiveMeetingSession(true);
            });
    }
    if (Simulation::Driver* driver = Simulation::Driver::forServer(server)) {
        connect(driver, &Simulation::Driver::liveMeetingEnded, this,
            [this](int closeCode) { end(static_cast<LiveMeeting::CloseCode>(closeCode)); });
        connect(
            driver, &Simulation::Driver::liveMeetingErrorChanged, this, &LiveMeetingSessionManager::setMeetingError);
        connect(driver, &Simulation::Driver::liveMeetingStarted, this, [this] {
            // The start counts only for a meeting that is waiting for it. The error is cleared
            // before enter, so a repeated signal does nothing.
            if (m_Meeting && m_Meeting->errorCode() == LiveMeetingSession::NotStarted) {
                m_Meeting->setErrorCode(LiveMeetingSession::NoError);
                enter();
            }
        });
    }
}

LiveMeetingSessionManager::~LiveMeetingSessionManager() = default;

// Accepts a link only if it is short enough, has one of the two schemes, carries no user info and
// names a listed host.
bool LiveMeetingSessionManager::isAllowedUrl(const QUrl& url, const QStringList& hosts)
{
    if (!url.isValid() || url.toEncoded().size() > MaxUrlLength)
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("dalvio") && scheme != QLatin1String("dalvios"))
        return false;
    if (!url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString& allowed : hosts) {
        // The whole host must match, ignoring case and spaces around the listed name:
        // meet.example.org does not admit a.meet.example.org.
        if (allowed.trimmed().toLower() == host)
            return true;
    }
    return false;
}

MediaEngine::CallControllerBase* LiveMeetingSessionManager::getCreateCallController(
    QObject* loggingSignalProvider, Utils::NativeEventObserver* observer)
{
    Q_UNUSED(loggingSignalProvider)
    Q_UNUSED(observer)
    QPointer<MediaEngine::CallController>& controller = variantCallController();
    // Made at the first call and then shared; destroyCallController ends its life.
    if (!controller)
        controller = new MediaEngine::CallController(nullptr, QString(), nullptr);
    return controller.data();
}

Configuration::Config* LiveMeetingSessionManager::getCreateConfig()
{
    QPointer<Configuration::Config>& config = variantConfig();
    // A guest's meeting runs with sound and video: its Audio/Video settings (devices, start muted,
    // start with video) are offered.
    if (!config)
        config = new Configuration::Config(
            { { Configuration::Ids::AudioCallsEnabled, true }, { Configuration::Ids::VideoCallsEnabled, true } });
    return config.data();
}

void LiveMeetingSessionManager::destroyCallController()
{
    delete variantCallController().data();
}

void LiveMeetingSessionManager::destroyConfig()
{
    // Deleting null does nothing, so this may be called when no configuration was made.
    delete variantConfig().data();
}

// Shows Connecting straight away and leaves the answer to a later step, so a caller can finish its
// setup before the results come.
void LiveMeetingSessionManager::join()
{
    setSessionState(Connecting);
    Simulation::Clock::later(this, [this] { answerLink(); });
}

void LiveMeetingSessionManager::answerLink()
{
    // The session may have been ended or stopped while the answer was due.
    if (m_Ended)
        return;
    // Takes the last non-empty part of the path, so /meetings/42 and /meetings/42/ both give 42.
    const QString id = m_Url.path().section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    const Simulation::LiveMeetingPlan* plan = findPlan(server(), id);
    // Made even when no plan is found, with an empty name, since the NotFound code needs a meeting
    // to carry it.
    m_Meeting = new LiveMeetingSession(plan ? plan->name : QString(), OwnParticipantId, this);
    // The controller gets the meeting before the signal, so listeners find it already set there.
    if (auto* comms = qobject_cast<Controllers::LiveMeetingCommsSessionController*>(commsSessionController()))
        comms->setLiveMeetingSession(m_Meeting);
    emit liveMeetingSessionChanged(m_Meeting);
    if (!plan) {
        ZELCOR_LOG_INFO << "The meeting service knows no meeting of that link";
        end(LiveMeeting::NotFound);
        return;
    }
    const QString domain = server()->domain();
    m_DialIn = plan->dialIn;
    m_Meeting->setConnection(QStringLiteral("https://mss.") + domain + QStringLiteral("/meetings/") + plan->id,
        QStringLiteral("sip:") + plan->id + QStringLiteral("@meet.") + domain, QStringLiteral("sip.") + domain,
        QStringLiteral("https://meet.") + domain + QStringLiteral("/numbers/") + plan->id, true);
    m_Meeting->setPstnNumbers(plan->pstnNumbers);
    LiveMeetingParticipants* participants = m_Meeting->participants();
    for (const Simulation::LiveMeetingParty& party : plan->participants) {
        participants->append(
            new LiveMeetingParticipant(party.id, LiveMeetingParticipant::Member, party.name, party.owner, m_Meeting));
    }
    // A guest who is to be asked starts with an empty name, so the first real name is a change and
    // fires nameChanged; otherwise the name is simply "Guest".
    auto* own = new LiveMeetingParticipant(OwnParticipantId,
        plan->askGuestName ? LiveMeetingParticipant::Guest : LiveMeetingParticipant::Member,
        plan->askGuestName ? QString() : QStringLiteral("Guest"), plan->guestIsOwner, m_Meeting);
    participants->append(own);
    m_Meeting->setOwnParticipant(own);
    m_Meeting->setState(SubSession::Connecting);
    connect(m_Meeting, &LiveMeetingSession::conferenceCloseRequested, this, [this] { end(LiveMeeting::Closed); });

    // Stops here with the meeting filled in but not entered; the driver's liveMeetingStarted
    // signal continues from this point.
    if (plan->notStarted) {
        m_Meeting->setErrorCode(LiveMeetingSession::NotStarted);
        return;
    }
    if (plan->askGuestName) {
        // Connected before the name is asked for, so an answer given at once isn't missed.
        connect(own, &LiveMeetingParticipant::nameChanged, this, [this](const QString& name) {
            if (!name.isEmpty())
                enter();
        });
        m_Meeting->askGuestName(own);
        return;
    }
    enter();
}

void LiveMeetingSessionManager::enter()
{
    // m_Entering stays set, so a later rename, which calls enter again, does not open the meeting
    // twice.
    if (m_Entering || m_Ended)
        return;
    m_Entering = true;
    Simulation::Clock::later(this, [this] {
        // An end during the wait must not be followed by meetingOpened.
        if (m_Ended || !m_Meeting)
            return;
        // The meeting and the session are both Connected before the signal, so its listeners see
        // one consistent state.
        m_Meeting->setState(SubSession::Connected);
        setSessionState(Connected);
        emit meetingOpened();
    });
}

void LiveMeetingSessionManager::startCall()
{
    if (m_Ended)
        return;
    // The SIP session is started before the call is created.
    if (SubSession* sip = getSipSession())
        sip->start();
    Controllers::CommsSessionController* comms = commsSessionController();
    if (!comms)
        return;
    // The guest's Audio/Video choices: the call starts with video (call action 5, else 4) and
    // with the microphone muted as they say.
    const Setting::Settings settings(Setting::SettingKey::User);
    const bool withVideo = settings.value(Setting::Keys::StartCallsWithVideo, false).toBool();
    const bool muted = settings.value(Setting::Keys::StartCallsMuted, false).toBool();
    // Without a call there is nothing to mute, and muting below would hit an older one.
    if (!comms->createCall(m_DialIn, withVideo ? 5 : 4))
        return;
    MediaEngine::CallController* calls = callController();
    // The call just created is taken to be the last in the list.
    if (muted && calls && !calls->getCalls().isEmpty())
        calls->getCalls().last()->muteMicrophone();
}

// Ends the meeting with a close code. The signal carries NoError because the reason sits in the
// meeting; stop is the counterpart for session errors and passes the error itself.
void LiveMeetingSessionManager::end(LiveMeeting::CloseCode code)
{
    if (m_Ended)
        return;
    // Set before the signal, so a listener that calls end or stop in return gets nowhere.
    m_Ended = true;
    // Ended before the meeting service answered: the reason still needs a meeting to carry it.
    if (!m_Meeting)
        m_Meeting = new LiveMeetingSession(QString(), OwnParticipantId, this);
    // Stored before meetingEnded, so that listeners can read the reason.
    m_Meeting->setCloseCode(code);
    emit meetingEnded(NoError);
}

void LiveMeetingSessionManager::stop(Error error)
{
    if (m_Ended)
        return;
    m_Ended = true;
    emit meetingEnded(error);
}

void LiveMeetingSessionManager::setMeetingError(bool error)
{
    // Only the start of an error changes the session state; its end is just passed on and does not
    // log the guest in again.
    if (error)
        setSessionState(LoggedOut);
    emit liveMeetingErrorChanged(error);
}

} // namespace Sessions
} // namespace Zelcor
