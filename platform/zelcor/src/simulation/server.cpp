/*
 * Holds the simulated server together: it owns the store and the parts built on it, such as
 * accounts, directory and rooms, and answers questions about the service data from the store. The
 * parts share that one store, so a change made through one is visible to the others. The server
 * itself carries presence between directory and store: saved presences are put into the directory
 * at the start, and later changes are written back for the accounts concerned.
 */
#include "zelcor/simulation/server.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server/server_store.h"

#include <algorithm>

namespace Zelcor {
namespace Simulation {

Server::Server(const ServiceData& data, const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_Store(new ServerStore(data, dataFolder))
    , m_Accounts(new Accounts(*m_Store))
    , m_Configuration(new ServerConfiguration(*m_Store))
    , m_Directory(new Directory(*m_Store))
    , m_Contacts(new ContactBook(*m_Store, *m_Directory))
    , m_Records(new Records(*m_Store))
    , m_Rooms(new Rooms(*m_Store, *m_Accounts, *m_Directory))
    , m_CallServices(new CallServices(*m_Store))
    , m_Behaviour(new ScriptedBehaviour(*m_Store, *m_Directory))
    , m_Recorder(new Recorder(this))
{
    connect(m_Store.get(), &ServerStore::saved, this, &Server::stateSaved);
    // Done before the connection below, so that putting saved presences back does not count as a
    // change to be saved.
    restoreAccountPresences();
    connect(m_Directory.get(), &Directory::presenceChanged, this, &Server::keepAccountPresence);
}

void Server::restoreAccountPresences()
{
    for (const Account& account : qAsConst(m_Store->data().accounts)) {
        const AccountData* data = m_Store->account(account.userName);
        // An account without a saved presence is skipped and keeps what the directory already
        // holds for it.
        if (data && data->hasPresence)
            m_Directory->setPresence(account.directoryId, data->presence.state, data->presence.statusText);
    }
}

void Server::keepAccountPresence(const QString& directoryId)
{
    const Presence current = m_Directory->presence(directoryId);
    // The loop does not stop at the first match, as several accounts may share one directory id. A
    // user who belongs to no account leaves the store untouched.
    for (const Account& account : qAsConst(m_Store->data().accounts)) {
        if (account.directoryId != directoryId)
            continue;
        AccountData* data = m_Store->account(account.userName);
        // Skipped if the same state and text are already saved, which spares the store a needless
        // change. Without hasPresence the values are saved even if they happen to be equal, since
        // nothing was recorded before.
        if (!data
            || (data->hasPresence && data->presence.state == current.state
                && data->presence.statusText == current.statusText))
            continue;
        data->hasPresence = true;
        data->presence = current;
        m_Store->changed();
    }
}

Server::~Server()
{
    // The store writes a change still waiting as it goes, after this server: no one to tell then.
    m_Store->disconnect(this);
}

// ---- the server and what it offers

QString Server::stateFilePath() const
{
    return m_Store->filePath();
}
QString Server::source() const
{
    return m_Store->data().source;
}
QString Server::serverName() const
{
    return m_Store->data().serverName;
}
QString Server::domain() const
{
    return m_Store->data().domain;
}

// The reference points into the store's data and must not be kept longer than this server.
const LiveMeetings& Server::liveMeetings() const
{
    return m_Store->data().liveMeetings;
}

// Gives the account's meetings by start time; those that start together stay in the order of the
// service data. The list is a copy, so sorting leaves the store as it is.
QList<CalendarMeeting> Server::calendarOf(const QString& account) const
{
    QList<CalendarMeeting> meetings;
    for (const CalendarMeeting& meeting : m_Store->data().calendar) {
        if (meeting.account == account)
            meetings.append(meeting);
    }
    std::stable_sort(meetings.begin(), meetings.end(),
        [](const CalendarMeeting& a, const CalendarMeeting& b) { return a.start < b.start; });
    return meetings;
}
const SignInSetup& Server::signInSetup() const
{
    return m_Store->data().signIn;
}
const XmppServerSetup& Server::xmppServerSetup() const
{
    return m_Store->data().xmppServer;
}
const Branding& Server::branding() const
{
    return m_Store->data().branding;
}
QList<SubSessionKind> Server::subSessions() const
{
    return m_Store->data().subSessions;
}
bool Server::offersSubSession(SubSessionKind kind) const
{
    return m_Store->data().subSessions.contains(kind);
}
bool Server::offers(Feature feature) const
{
    return m_Store->data().features.contains(feature);
}

// ---- who a party is

void Server::setCallOnOtherDevice(const QString& account, const QString& partyId)
{
    // An empty party id means the call is over and removes the account's entry, so no empty ids
    // are kept.
    if (partyId.isEmpty())
        m_CallsOnOtherDevices.remove(account);
    else
        m_CallsOnOtherDevices.insert(account, partyId);
}

// Turns an address into a party through the directory. An unknown address is no error: the party
// then carries just that address to call, with no directory id, which tells callers that it is an
// outsider.
Party Server::resolveParty(const QString& address) const
{
    Party party;
    const DirectoryUser user = m_Directory->find(address);
    if (user.id.isEmpty()) {
        party.callAddress = address;
        return party;
    }
    party.directoryId = user.id;
    party.displayName = user.displayName;
    party.jid = user.jid;
    // The SIP address is preferred and the work phone stands in for it: a user with no SIP address
    // and the phone 200 is called at 200, whichever address was looked up.
    party.callAddress = user.sipUri.isEmpty() ? user.workPhone : user.sipUri;
    return party;
}

} // namespace Simulation
} // namespace Zelcor
