/*
 * Lets a caller play the outside world against the simulated server: calls, chats, presence,
 * voicemail, updates and session faults. Pushes that name a directory user are checked by
 * knownUser() first; a refusal is logged and returned as false. What passes goes out as a signal,
 * changes the server's own state, or both. Signal-only pushes without a user need no server, while
 * void methods that act on the server do nothing when it is null. Drivers register themselves in a
 * list, through which instance() and forServer() find the newest.
 */
#include "zelcor/simulation/driver.h"

#include "zelcor/simulation/server.h"
#include "zelcor/simulation/xmpp_host.h"

#include "simulation/simulation_log.h"

#include <QList>

namespace Zelcor {
namespace Simulation {

namespace {
// Drivers alive, newest last.
QList<Driver*>& drivers()
{
    // Created at the first call, so it exists even for a driver built during static
    // initialisation.
    static QList<Driver*> list;
    return list;
}
} // namespace

Driver::Driver(Server* server, QObject* parent)
    : QObject(parent)
    , m_Server(server)
{
    drivers().append(this);
}

Driver::~Driver()
{
    // With the newest driver gone, instance() gives the one created before it, or null when none
    // is left.
    drivers().removeAll(this);
}

Driver* Driver::instance()
{
    return drivers().isEmpty() ? nullptr : drivers().last();
}

Driver* Driver::forServer(const Server* server)
{
    Driver* driver = instance();
    // Only the newest driver is looked at: with one made for server A and then one for B, asking
    // for A gives null. A null `server` gives null too, even for a driver that has none.
    return driver && server && driver->server() == server ? driver : nullptr;
}

// Also the null check for callers: once it returns true, m_Server is set and can be used without
// another test. `function` names the calling method, so the log line is filed under it.
bool Driver::knownUser(const QString& id, const char* function)
{
    if (m_Server && m_Server->directory().contains(id))
        return true;
    // Logged as the caller's record: the push that was not sent.
    Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, function, Qor::Core::Logging::LevelWarning, "ZelcorLogger")
            .stream()
        << "Not sent: no directory user '" << id << "'";
    return false;
}

bool Driver::offerIncomingCall(const QString& fromId, bool video)
{
    if (!knownUser(fromId, "Driver::offerIncomingCall"))
        return false;
    emit incomingCall(fromId, video);
    return true;
}

bool Driver::offerDivertedCall(const QString& fromId, const QString& divertedFromId)
{
    // The second user is looked up only when the first is known, so one refusal logs one line.
    if (!knownUser(fromId, "Driver::offerDivertedCall") || !knownUser(divertedFromId, "Driver::offerDivertedCall"))
        return false;
    emit incomingDivertedCall(fromId, divertedFromId);
    return true;
}

bool Driver::offerServerCall(const QString& fromId)
{
    if (!knownUser(fromId, "Driver::offerServerCall"))
        return false;
    emit incomingServerCall(fromId);
    return true;
}

bool Driver::sendChat(const QString& fromId, const QString& text)
{
    if (!knownUser(fromId, "Driver::sendChat"))
        return false;
    emit incomingChat(fromId, text);
    // Delivered to the clients signed in to chat; the host logs when there is none.
    XmppHost::of(m_Server)->sendChat(fromId, text);
    return true;
}

bool Driver::startCallOnOtherDevice(const QString& account, const QString& fromId)
{
    if (!m_Server || !m_Server->accounts().contains(account)) {
        SIMULATION_LOG_WARNING << "No call on another device: no account '" << account << "'";
        return false;
    }
    // An empty `fromId` skips the directory check and is handed on as it is; only the account is
    // required.
    if (!fromId.isEmpty() && !knownUser(fromId, "Driver::startCallOnOtherDevice"))
        return false;
    m_Server->setCallOnOtherDevice(account, fromId);
    return true;
}

bool Driver::inviteToRoom(const QString& account, const QString& roomId, const QString& fromId, const QString& reason)
{
    if (!knownUser(fromId, "Driver::inviteToRoom"))
        return false;
    if (!knownRoom(account, roomId, "Driver::inviteToRoom"))
        return false;
    emit roomInvitation(account, roomId, fromId, reason);
    XmppHost::of(m_Server)->inviteToRoom(account, roomId, fromId, reason);
    return true;
}

bool Driver::changePresence(const QString& userId, int state, const QString& statusText)
{
    if (!knownUser(userId, "Driver::changePresence"))
        return false;
    // The user is known by now, so false is read as a state out of range.
    if (!m_Server->directory().setPresence(userId, state, statusText)) {
        SIMULATION_LOG_WARNING << "Not sent: presence state " << state << " is not 0 to 30";
        return false;
    }
    return true;
}

bool Driver::changeBusyLamp(const QString& userId, int state)
{
    if (!knownUser(userId, "Driver::changeBusyLamp"))
        return false;
    if (!m_Server->directory().setBusyLampState(userId, state)) {
        SIMULATION_LOG_WARNING << "Not sent: busy-lamp state " << state << " is not 1 to 5";
        return false;
    }
    return true;
}

// With no server the value is dropped without a log line.
void Driver::changeConfiguration(int id, const QVariant& value)
{
    if (m_Server)
        m_Server->configuration().setValue(id, value);
}

bool Driver::leaveVoicemail(const QString& account, const QString& fromId, bool video)
{
    if (!knownUser(fromId, "Driver::leaveVoicemail"))
        return false;
    Voicemail message;
    message.fromId = fromId;
    // The number is taken from the directory entry, which knownUser() has just confirmed.
    message.number = m_Server->directory().user(fromId).workPhone;
    message.durationSeconds = 20;
    message.video = video;
    // An id of 0 is the sign that nothing was stored.
    if (m_Server->records().addVoicemail(account, message) == 0) {
        SIMULATION_LOG_WARNING << "Not sent: no account '" << account << "'";
        return false;
    }
    return true;
}

void Driver::failNextSignIn(SignInError error)
{
    if (m_Server)
        m_Server->accounts().failNextSignIn(error);
}

void Driver::raiseSessionError(int error)
{
    emit sessionError(error);
}

void Driver::dropSession()
{
    emit sessionDropped();
}

void Driver::changeSubSessionState(SubSessionKind kind, int state)
{
    // The signal carries the kind as a plain int, so a receiver has to cast it back.
    emit subSessionStateChanged(static_cast<int>(kind), state);
}

void Driver::changeReconnecting(bool reconnecting)
{
    emit reconnectionStateChanged(reconnecting);
}

void Driver::forceSignOut(bool fromServer)
{
    emit forcedSignOut(fromServer);
}

void Driver::changeNetworkAvailability(bool available)
{
    emit networkAvailabilityChanged(available);
}

void Driver::challengeProxy(const QString& host, int port, const QString& realm)
{
    emit proxyChallenge(host, port, realm);
}

void Driver::offerUpdate(const QString& version, bool mandatory, bool automatic, const QUrl& url)
{
    emit updateOffered(version, mandatory, automatic, url);
}

void Driver::changeUpdateChannels(const QStringList& channels, bool automaticUpdateAllowed)
{
    emit updateChannelsChanged(channels, automaticUpdateAllowed);
}

void Driver::reportUpdateProgress(qint64 received, qint64 total)
{
    emit updateProgress(received, total);
}

void Driver::failUpdateDownload(bool mandatory)
{
    emit updateDownloadFailed(mandatory);
}

void Driver::reportNoUpdate()
{
    emit noUpdate();
}

void Driver::announcePasswordExpiry(int days, bool onlyNotify)
{
    emit passwordExpiring(days, onlyNotify);
}

void Driver::requestDisclaimer()
{
    emit disclaimerRequested();
}

void Driver::refuseNextServiceChange(const QString& service, int code, const QString& text)
{
    if (m_Server)
        m_Server->callServices().refuseNextChange(service, code, text);
}

void Driver::holdServiceAnswers(bool hold)
{
    if (m_Server)
        m_Server->callServices().holdAnswers(hold);
}

bool Driver::removeCallService(const QString& account, int type)
{
    // Without a server the && stops early and the answer is false; no line is logged here.
    return m_Server && m_Server->callServices().removeCallService(account, static_cast<CallServiceType>(type));
}

} // namespace Simulation
} // namespace Zelcor
