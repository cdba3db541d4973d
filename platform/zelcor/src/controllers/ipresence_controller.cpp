/*
 * Keeps presence data in step with the simulated server's directory, both for the signed-in user
 * and for the contacts being followed. Directory changes come in as presenceChanged with an id,
 * and the state behind that id is applied to the own data, to the contact filed under it in
 * m_Followed, or to both. What the user publishes is recorded at once and takes effect in a
 * callback handed to Clock::later. Adding, removing and querying a contact go through the same
 * lookup of its directory id, so the three agree on its key.
 */
#include "zelcor/controllers/ipresence_controller.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QUrl>

namespace Zelcor {
namespace Controllers {

using Presence::PresenceData;
using Simulation::Clock;

// Server and chat session may each be null. Without a server m_OwnId stays empty, which the later
// methods read as having no own entry in the directory.
IPresenceController::IPresenceController(
    Simulation::Server* server, const QString& account, Sessions::SubSession* chat, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Chat(chat)
    , m_Own(new PresenceData(this))
    , m_Location(new Utils::Location::Handler(this))
{
    m_Own->setController(this);
    if (server) {
        m_OwnId = server->accounts().account(account).directoryId;
        const Simulation::DirectoryUser own = server->directory().user(m_OwnId);
        m_Own->setAvatarSource(m_OwnId, own.displayName);
        m_Own->setAvatarPicture(own.picture);
        connect(&server->directory(), &Simulation::Directory::presenceChanged, this,
            &IPresenceController::onPresenceChanged);
    }
    // Taken from whether the session is enabled, not from its connection: an enabled session that
    // is still connecting does not count as offline mode.
    m_OfflineMode = !chat || !chat->isEnabled();
    if (chat)
        connect(chat, &Sessions::SubSession::stateChanged, this, &IPresenceController::onChatStateChanged);
    // Called once by hand, because a session that is already connected may send no further
    // stateChanged, and the own presence would then not be read from the directory.
    onChatStateChanged();
}

IPresenceController::~IPresenceController() = default;

Simulation::Server* IPresenceController::server() const
{
    return m_Server;
}

Sessions::SubSession* IPresenceController::chatSession() const
{
    return m_Chat;
}

bool IPresenceController::isAdvancedPresenceState(int state)
{
    return Presence::PresenceState::isAdvanced(state);
}

void IPresenceController::uninitialize()
{
    if (m_Server)
        disconnect(m_Server, nullptr, this, nullptr);
    // With the map empty, a directory change finds no contact to update and isFollowing answers
    // false. The contacts keep the presence data they already have.
    m_Followed.clear();
}

void IPresenceController::onChatStateChanged()
{
    const bool connected = m_Chat && m_Chat->getState() == Sessions::SubSession::Connected;
    // Only a switch between connected and not connected goes on; a step from Initialized to
    // Connecting is false on both sides and ends here.
    if (connected == m_ChatConnected)
        return;
    m_ChatConnected = connected;
    if (connected && m_Server && !m_OwnId.isEmpty()) {
        // Connected: the server's word on the own presence is the first one.
        const Simulation::Presence own = m_Server->directory().presence(m_OwnId);
        m_Own->applyServerPresence(own.state, own.statusText);
    }
}

namespace {

// The directory id of the user the contact stands for; empty when the directory has none. A
// contact without a directory id (a corporate-directory result) is known by its chat or SIP address.
QString directoryUserOf(const Simulation::Server* server, const Contacts::IContact* contact)
{
    if (!contact || !server)
        return QString();
    const Simulation::Directory& directory = server->directory();
    const QString id = contact->directoryId();
    // A directory id that the directory does not know gives an empty result; the addresses are not
    // tried in its place.
    if (!id.isEmpty())
        return directory.contains(id) ? id : QString();
    // The chat address is tried before the SIP address, and the first one the directory knows
    // decides.
    for (const QString& address : { contact->jid(), contact->getProperty(Contacts::Properties::Uri).toString() }) {
        const QString found = address.isEmpty() ? QString() : directory.find(address).id;
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

// A contact the directory does not know is logged and left without presence data; otherwise it is
// followed from here on and shows the current state at once.
void IPresenceController::addContactPresence(Contacts::IContact* contact)
{
    if (!contact || !m_Server)
        return;
    const QString id = directoryUserOf(m_Server, contact);
    if (id.isEmpty()) {
        ZELCOR_LOG_INFO << "No presence to follow for " << contact->logText();
        return;
    }
    // Presence data the contact already has is reused, so adding it again refreshes the state but
    // leaves avatar source and picture alone. New data gets the contact as its parent and goes
    // away with it.
    PresenceData* presence = contact->getPresenceData();
    if (!presence) {
        presence = new PresenceData(contact);
        presence->setAvatarSource(id, contact->displayName());
        presence->setAvatarPicture(m_Server->directory().user(id).picture);
        contact->setPresenceData(presence);
    }
    // One contact is kept per directory id: a second contact that stands for the same user takes
    // the place of the first.
    m_Followed.insert(id, contact);
    // The directory signals changes only, so the state it holds now has to be fetched here.
    const Simulation::Presence known = m_Server->directory().presence(id);
    presence->applyServerPresence(known.state, known.statusText);
}

// Removes the entry only if it still belongs to this contact, so dropping an older contact does
// not stop a newer one under the same id. The id is looked up afresh, so the contact must still
// resolve to the id it was added under.
void IPresenceController::removeContactPresence(Contacts::IContact* contact)
{
    const QString id = directoryUserOf(m_Server, contact);
    if (!id.isEmpty() && m_Followed.value(id) == contact)
        m_Followed.remove(id);
}

bool IPresenceController::isFollowing(const Contacts::IContact* contact) const
{
    const QString id = directoryUserOf(m_Server, contact);
    return !id.isEmpty() && m_Followed.value(id) == contact;
}

void IPresenceController::onPresenceChanged(const QString& directoryId)
{
    if (!m_Server)
        return;
    const Simulation::Presence known = m_Server->directory().presence(directoryId);
    // No return follows the own update, as the own user may also be among the followed contacts,
    // and then both need the new state.
    if (directoryId == m_OwnId)
        m_Own->applyServerPresence(known.state, known.statusText);
    // The guarded pointer reads as null once the contact is deleted, so a stale entry in the map
    // is skipped.
    const QPointer<Contacts::IContact> followed = m_Followed.value(directoryId);
    if (followed && followed->getPresenceData())
        followed->getPresenceData()->applyServerPresence(known.state, known.statusText);
}

void IPresenceController::record(const QString& kind, const QVariantMap& details) const
{
    Simulation::Recorder::recordOn(m_Server, kind, details);
}

void IPresenceController::publishPresence(
    int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert)
{
    record(QStringLiteral("presence published"),
        { { "state", state }, { "manual", manual }, { "expiration", expiration }, { "transfer", transferNumber },
            { "silent", silentAlert } });
    // The lambda captures copies of the arguments, since the caller's references need not live
    // until it runs.
    Clock::later(this, [=] {
        // The answer first updates the own data, so the server's push that follows changes nothing.
        m_Own->applyPublication(state, manual, expiration, transferNumber, silentAlert);
        // The directory takes state and status text together, so the current text is sent along
        // unchanged.
        if (m_Server && !m_OwnId.isEmpty())
            m_Server->directory().setPresence(m_OwnId, state, m_Own->statusText());
    });
}

// With a directory entry the new text reaches the own data by way of presenceChanged; without one
// it is applied directly. Either way the current state is passed along, so only the text changes.
void IPresenceController::publishStatusText(const QString& text)
{
    record(QStringLiteral("status text published"), { { "text", text } });
    Clock::later(this, [this, text] {
        if (m_Server && !m_OwnId.isEmpty())
            m_Server->directory().setPresence(m_OwnId, m_Own->internalPresence(), text);
        else
            m_Own->applyServerPresence(m_Own->internalPresence(), text);
    });
}

void IPresenceController::publishLocation(const Utils::Location::Info& info)
{
    record(QStringLiteral("location published"),
        { { "timeZone", info.timeZone }, { "manual", info.manualLocation }, { "city", info.city },
            { "country", info.country } });
    // The own data is updated first, so whoever reacts to the location handler or to
    // ownLocationReceived already finds the new location there.
    Clock::later(this, [this, info] {
        m_Own->applyLocation(info);
        m_Location->reportPublishedLocation(info);
        if (useSuperPresence())
            emit ownLocationReceived(info);
    });
}

// Only records the request; neither the own data nor the directory is touched here.
void IPresenceController::publishAvatarCleared()
{
    record(QStringLiteral("avatar cleared"), {});
}

// An address ending in me.png?key=abc, for example, is recorded as ending in me.png.
void IPresenceController::publishAvatar(const QString& url)
{
    // The address only: it may carry a token, so its query is left out.
    record(QStringLiteral("avatar published"), { { "url", QUrl(url).adjusted(QUrl::RemoveQuery).toString() } });
}

} // namespace Controllers
} // namespace Zelcor
