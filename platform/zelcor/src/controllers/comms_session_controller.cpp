/*
 * Keeps the account's communication sessions: finds or makes the one that a call, chat, share or
 * contact card belongs to, and lets it go once nothing runs in it. An address is resolved to a
 * party, looked up in the index by sessionWith(), and openSession() puts the call, chat or share
 * into the session before a new one is announced. m_Sessions keeps the order of creation and the
 * index serves lookups by address, so the two must change together. A session leaves both in
 * onSessionStateChanged(), when its state falls to None.
 */
#include "zelcor/controllers/comms_session_controller.h"

#include "controllers/room_occupants.h"
#include "controllers/session_conference.h"
#include "controllers/session_index.h"

#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"
#include "zelcor_logging.h"

#include <QXmppClient.h>

#include <memory>

namespace Zelcor {
namespace Controllers {

using MediaEngine::Call;
using MediaEngine::CallBasePtr;

namespace {
// Call action types of the program: 5 video call, 6 call from the desk phone, others audio.
int callTypeOf(int callActionType)
{
    if (callActionType == 5)
        return CallBasePtr::Video;
    return callActionType == 6 ? CallBasePtr::Qvi : CallBasePtr::Audio;
}

// The numbers of the emergency services, which the server connects only where it supports them.
bool isEmergencyNumber(const QString& number)
{
    // The whole text has to match, so the caller trims it first; "1123" is an ordinary number.
    static const QStringList numbers = { QStringLiteral("112"), QStringLiteral("911") };
    return numbers.contains(number);
}

// The contact field that holds a chat address.
const int JidField = 34;
} // namespace

// Without a server the index gets no means to turn an address into a directory id, so sessions are
// told apart by their addresses alone.
CommsSessionController::CommsSessionController(QObject* parent)
    : QObject(parent)
    , m_Index(new SessionIndex(nullptr))
{ }

CommsSessionController::CommsSessionController(Simulation::Server* server, const QString& account,
    const Configuration::Config* config, MediaEngine::CallController* calls,
    const Utils::SharedPointer<Contacts::Contacts>& contacts, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Config(config)
    , m_Calls(calls)
    , m_Contacts(contacts)
    , m_Index(new SessionIndex(
          [this](const QString& address) { return m_Server ? m_Server->directory().find(address).id : QString(); }))
{
    // Signals here carry these types, and Qt must know them to queue such a signal or record it.
    qRegisterMetaType<CommunicationSession*>();
    qRegisterMetaType<Utils::ContactCardModes::Mode>();
    if (!calls)
        return;
    // Calls placed by the user come back through this signal too, which is why createCall() opens
    // no session itself.
    connect(calls, &MediaEngine::CallController::outgoingCall, this, [this](const Call& call) { onCall(call, false); });
    connect(calls, &MediaEngine::CallController::incomingCall, this, [this](const Call& call) { onCall(call, true); });
}

CommsSessionController::~CommsSessionController() = default;

void CommsSessionController::record(const QString& kind, const QVariantMap& details) const
{
    Simulation::Recorder::recordOn(m_Server, kind, details);
}

bool CommsSessionController::createCall(const QString& address, int callActionType)
{
    if (!m_Calls) {
        ZELCOR_LOG_WARNING << "Call to " << address << " refused: the session has no calls";
        return false;
    }
    const QString to = address.trimmed();
    // Only a configuration that doesn't support emergency calls stops one; with no configuration
    // at all the call goes on. The test uses the trimmed number, so that " 112" is recognised as
    // well.
    if (isEmergencyNumber(to) && m_Config && !m_Config->value(Configuration::Ids::EmergencyCallsSupported).toBool()) {
        // The server connects no emergency call from this client: the user is told at once to
        // use another phone.
        ZELCOR_LOG_WARNING << "Call to " << to << " refused: emergency calls are not supported";
        record(QStringLiteral("emergency call refused"), { { "to", to } });
        emit emergencyCallNotification();
        return false;
    }
    // The server names the party it connects, as the directory knows it.
    const Call call = m_Calls->placeCall(to, callTypeOf(callActionType), partyOf(to).displayName);
    // When no call comes of it, the last dialled number stays as it was and no start is announced.
    if (!call)
        return false;
    m_LastDialed = to;
    emit callStarting(call->getCallId());
    return true;
}

void CommsSessionController::showContactCard(Contacts::IContact* contact, bool edit)
{
    if (!contact)
        return;
    // Goes out whether or not a session exists yet, and before one is opened.
    emit contactCardRequested(contact, edit);
    const Utils::ContactCardModes::Mode mode
        = edit ? Utils::ContactCardModes::EditMode : Utils::ContactCardModes::ViewMode;
    // The card shows in the one-to-one session with the contact; one is opened for it when there
    // is none, with nothing else going on in it.
    for (CommunicationSession* session : commsList()) {
        // Group and meeting-room sessions are passed over even when they carry this contact, as
        // the card belongs to a talk with that one person.
        if (session->getContact() == contact && !session->isGroup() && !session->isMyRoomSession()) {
            emit session->contactCardModeChanged(mode);
            return;
        }
    }
    // The SIP address is preferred, and the JID serves a contact without one.
    const QString address = contact->sipAddress().isEmpty() ? contact->jid() : contact->sipAddress();
    CommunicationSession* session = createSession(address, partyOf(address), false);
    session->setContact(contact);
    // Announced here and not through openSession(), which would pass None as the card mode. The
    // contact is set first, so listeners find it in the session.
    emit sessionCreated(session, false, mode);
    emit sessionReady(session);
}

QList<CommunicationSession*> CommsSessionController::commsList() const
{
    // A new list for each caller, so a loop over it is not disturbed when a session is closed and
    // leaves m_Sessions on the way. Entries whose session is already deleted are left out.
    QList<CommunicationSession*> sessions;
    for (const QPointer<CommunicationSession>& session : m_Sessions) {
        if (session)
            sessions.append(session.data());
    }
    return sessions;
}

CommunicationSession* CommsSessionController::getSession(int contactId) const
{
    // Where several sessions have the contact, the one created first is returned.
    for (CommunicationSession* session : commsList()) {
        if (session->getContact() && session->getContact()->id() == contactId)
            return session;
    }
    return nullptr;
}

CommunicationSession* CommsSessionController::getSession(const CallBasePtr* call) const
{
    // Without this test a null call would match the first session that has no call.
    if (!call)
        return nullptr;
    for (CommunicationSession* session : commsList()) {
        if (session->getCall() == call)
            return session;
    }
    return nullptr;
}

CommunicationSession* CommsSessionController::getSession(const QString& address) const
{
    const QString wanted = address.trimmed();
    return wanted.isEmpty() ? nullptr : sessionWith(wanted, partyOf(wanted));
}

CommunicationSession* CommsSessionController::sessionWith(const QString& wanted, const Simulation::Party& party) const
{
    if (wanted.isEmpty())
        return nullptr;
    // For someone in the directory the id goes along, so that a session opened by one of their
    // addresses can be found by another, such as the extension and the JID.
    return m_Index->find(wanted, party.inDirectory() && m_Server ? party.directoryId : QString());
}

Simulation::Party CommsSessionController::partyOf(const QString& address) const
{
    if (m_Server)
        return m_Server->resolveParty(address.trimmed());
    // Without a server only the address is known; the name, JID and directory id stay at their
    // defaults.
    Simulation::Party party;
    party.callAddress = address.trimmed();
    return party;
}

CommunicationSession* CommsSessionController::getSessionById(int sessionId) const
{
    for (CommunicationSession* session : commsList()) {
        if (session->getId() == sessionId)
            return session;
    }
    return nullptr;
}

CommunicationSession* CommsSessionController::getOrCreateSession(const QString& address, bool incoming)
{
    const QString wanted = address.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    // Resolved once and used both to look for a session and to make one. The result is null only
    // for a blank address.
    const Simulation::Party party = partyOf(wanted);
    return openSession(sessionWith(wanted, party), wanted, party, incoming, nullptr);
}

CommunicationSession* CommsSessionController::openSession(CommunicationSession* existing, const QString& address,
    const Simulation::Party& party, bool incoming, const std::function<void(CommunicationSession*)>& take)
{
    CommunicationSession* session = existing ? existing : createSession(address, party, incoming);
    // A new session is announced with what it was opened for (its call, chat or share) in it.
    if (take)
        take(session);
    // A session that was there already is not announced again, so listeners hear of each one once;
    // what `take` put into it is told by the session's own signals.
    if (!existing) {
        emit sessionCreated(session, incoming, Utils::ContactCardModes::None);
        emit sessionReady(session);
    }
    return session;
}

void CommsSessionController::setChatController(XmppChatController* chats)
{
    m_Chats = chats;
    if (chats)
        connect(chats, &XmppChatController::chatCreated, this, &CommsSessionController::onChatCreated);
}

bool CommsSessionController::isXmppConnected() const
{
    return m_Chats && m_Chats->client() && m_Chats->client()->isConnected();
}

void CommsSessionController::setWebcollabController(Webcollab::WebcollabControllerNew* webcollabs)
{
    m_Webcollabs = webcollabs;
    // A share on another system belongs to the session with the inviter: it is there before the
    // invitation is read, so the session's UI hears of it.
    if (webcollabs)
        connect(webcollabs, &Webcollab::WebcollabControllerNew::externalWebcollabAdded, this,
            [this](Webcollab::WebcollabExternal* external) {
                // An invitation opens no session: when there is none with the inviter, it is only
                // logged.
                if (CommunicationSession* session = getSession(external->inviter()))
                    session->setExternalWebCollab(external);
                else
                    ZELCOR_LOG_INFO << "No session with " << external->inviter() << " for its share invitation";
            });
}

bool CommsSessionController::startWebcollab(CommunicationSession* session)
{
    if (!session || !m_Webcollabs) {
        ZELCOR_LOG_WARNING << "No share started: " << (session ? "no web collaboration" : "no session");
        return false;
    }
    // A session made before the web collaboration was set has no room yet and gets one now; later
    // ones get theirs in createSession().
    if (!session->getWebCollab())
        giveShareRoom(session);
    // Joining is only begun here, so true doesn't mean that the room is joined. A collaboration of
    // another kind is left as it is, and the answer is still true.
    if (auto* webcollab = qobject_cast<Webcollab::WebcollabNew*>(session->getWebCollab()))
        webcollab->joinRoom();
    return true;
}

void CommsSessionController::giveShareRoom(CommunicationSession* session)
{
    // The user owns the room of a session's own share; it dies with the session.
    const QString shareId = QStringLiteral("%1-share-%2").arg(m_Account).arg(m_NextShare++);
    // The counter moves on with each room, so ids are not repeated within this controller: at 7,
    // the account "anna" gets "anna-share-7", and the next session "anna-share-8".
    session->setWebCollab(m_Webcollabs->createWebcollab(shareId, true, session));
}

CommunicationSession* CommsSessionController::joinShareOfPeer(const QString& sharerJid, const QString& shareId)
{
    // A share that is already known is not joined a second time, so a repeated invitation ends
    // here.
    if (!m_Webcollabs || sharerJid.isEmpty() || m_Webcollabs->getWebcollab(shareId)) {
        ZELCOR_LOG_WARNING << "Share " << shareId << " of " << sharerJid << " not joined";
        return nullptr;
    }
    // Passing false says that the room is not the user's own, unlike those from giveShareRoom().
    Webcollab::WebcollabNew* webcollab = m_Webcollabs->getCreateWebcollab(shareId, false);
    // The share is viewed once its room is joined.
    auto joined = std::make_shared<QMetaObject::Connection>();
    *joined = connect(webcollab, &Webcollab::WebcollabNew::stateChanged, webcollab, [webcollab, joined, sharerJid] {
        if (webcollab->getState() != Webcollab::WebcollabNew::Joined)
            return;
        // The connection ends at the first Joined, so a room that is joined again later doesn't
        // start the peer's share twice. It sits behind a shared pointer because the slot is made
        // before connect() returns it.
        QObject::disconnect(*joined);
        webcollab->peerShareStarted(sharerJid);
    });
    const Simulation::Party sharer = partyOf(sharerJid);
    CommunicationSession* session = sessionWith(sharerJid.trimmed(), sharer);
    // A session whose own room is in use gets a second session for the peer's share; an unused
    // room gives way to the peer's.
    if (session && session->webCollabActive())
        session = nullptr;
    return openSession(session, sharerJid, sharer, true, [webcollab](CommunicationSession* taker) {
        // Noted before it is replaced, and guarded in case the replacement deletes it. Only a room
        // that is a child of this session is removed: one owned elsewhere stays, and so does the
        // peer's room if the session had it already.
        QPointer<QObject> unused = taker->getWebCollab();
        taker->setWebCollab(webcollab);
        if (unused && unused != webcollab && unused->parent() == taker)
            unused->deleteLater();
    });
}

void CommsSessionController::onChatCreated(XmppChat* chat, bool incoming)
{
    const QString jid = chat->getJid();
    // A room is a conversation of its own; a peer's chat joins the session with that peer unless
    // that session holds another chat already.
    const Simulation::Party peer = partyOf(jid);
    CommunicationSession* session = chat->isMultiUserRoom() ? nullptr : sessionWith(jid.trimmed(), peer);
    if (session && session->getChat())
        session = nullptr;
    // The slot connected below can run long after this call, so it holds the chat by a guarded
    // pointer.
    QPointer<XmppChat> guard(chat);
    const QPointer<Contacts::Contacts> contacts(m_Contacts.data());
    openSession(session, jid, peer, incoming, [this, guard, jid, contacts](CommunicationSession* taker) {
        // A session opened by a phone number may have no JID yet; one that it has is not
        // overwritten.
        if (taker->jid().isEmpty())
            taker->setJid(jid);
        taker->setChat(guard.data(), guard.data());
        // A room's session follows who comes and goes in the room; the room itself is none of
        // them.
        if (guard->isMultiUserRoom()) {
            // identify() entered the room as the other party when the session was made. That entry
            // has to go before the occupants are followed.
            taker->getParticipants()->setRemoteParty(nullptr, QString());
            new RoomOccupants(guard.data(), taker->getParticipants(), contacts, taker);
            followPersonalRoom(taker, guard.data());
        }
        // A chat the session lets go (closed, ignored) ends on the chat side too, so the peer's
        // next message starts a new one.
        connect(taker, &CommunicationSession::chatChanged, guard.data(), [taker, guard] {
            // The signal also comes when this same chat is set, and then nothing may be closed. A
            // chat that was left already is not closed again.
            if (guard && taker->getChat() != guard && guard->getState() != XmppChat::Left)
                guard->close();
        });
    });
}

void CommsSessionController::updateSession(CommunicationSession* session)
{
    // Only for sessions still in the list, not for one on its way out. The party is looked up anew
    // from the session's URI, so a contact stored since then is found.
    if (session && m_Sessions.contains(session))
        identify(session, session->uri(), partyOf(session->uri()));
}

CommunicationSession* CommsSessionController::createSession(
    const QString& address, const Simulation::Party& party, bool incoming)
{
    auto* session = new CommunicationSession(this, m_NextSessionId++, m_Config, incoming, this);
    // An account that the server doesn't know gets no own participant in the session.
    if (m_Server && m_Server->accounts().contains(m_Account)) {
        const Simulation::Account account = m_Server->accounts().account(m_Account);
        session->getParticipants()->setOwnParticipant(m_Account, account.displayName);
    }
    // The addresses must be set before put() enters the session in the index. addressChanged is
    // connected only after that, so it covers later changes alone.
    identify(session, address, party);
    new SessionConference(session, m_Server);
    m_Sessions.append(session);
    m_Index->put(session, session->getId());
    connect(session, &CommunicationSession::addressChanged, this, [this, session] {
        // A session that has left the index may still change its address while it winds down;
        // without this test it would be put back and found again.
        if (m_Index->contains(session))
            m_Index->put(session, session->getId());
    });
    // The pointer is only a key here: nothing of the session is read while it is destroyed.
    connect(session, &QObject::destroyed, this, [this, session] { m_Index->remove(session); });
    // Given before the session is announced, so listeners find its room in place.
    if (m_Webcollabs)
        giveShareRoom(session);
    connect(session, &CommunicationSession::sessionStateChanged, this,
        [this](CommunicationSession* changed, uint oldState, uint newState) {
            onSessionStateChanged(changed, oldState, newState);
        });
    connect(session, &CommunicationSession::callStateChanged, this, [this, session](CallBasePtr* call) {
        // A call ended in any other way is not reported here, only one that was passed on to
        // another party.
        if (call && call->isEnded() && call->endReason() == CallBasePtr::Transferred)
            emit callTransferred(session);
    });
    return session;
}

void CommsSessionController::identify(
    CommunicationSession* session, const QString& address, const Simulation::Party& party) const
{
    session->setUri(address);
    Contacts::IContact* contact = nullptr;
    if (party.inDirectory()) {
        session->setJid(party.jid);
        if (m_Contacts) {
            // The directory id is tried first. A contact stored without that id can still be found
            // by the party's JID.
            contact = m_Contacts->getContactByKey(party.directoryId).data();
            if (!contact && !party.jid.isEmpty())
                contact = m_Contacts->getContactByFieldValue(JidField, party.jid).data();
        }
    }
    // Without a stored contact the session shows the address, with the directory's name where
    // there is one.
    if (contact)
        session->setContact(contact);
    else
        session->getParticipants()->setRemoteParty(nullptr, address, party.displayName);
}

void CommsSessionController::onCall(const Call& call, bool incoming)
{
    const QString address = call->getPhoneNumber();
    // Who calls is looked up once: for the session it joins, its name and a new session.
    const Simulation::Party party = partyOf(address);
    CommunicationSession* session = sessionWith(address.trimmed(), party);
    // A party already in a call with us gets a session of its own for the second call.
    if (session && session->getCall() && !session->getCall()->isEnded())
        session = nullptr;
    // Set before the session opens, so it is announced with the caller's name. When the directory
    // has no name, the call keeps the one it came with.
    if (!party.displayName.isEmpty())
        call->setCallerName(party.displayName);
    // The lambda holds its own handle to the call and hands that to whichever session takes it.
    openSession(session, address, party, incoming, [call](CommunicationSession* taker) { taker->setCall(call); });
}

void CommsSessionController::onSessionStateChanged(CommunicationSession* session, uint oldState, uint newState)
{
    Q_UNUSED(oldState)
    if (newState != CommunicationSession::None)
        return;
    // The session leaves the list and the index before the signal, so a slot that looks up the
    // same address doesn't get one that is ending. It may itself be emitting the state change that
    // led here, so its removal is left to destroyLater().
    m_Sessions.removeAll(session);
    m_Index->remove(session);
    emit sessionDestroyed(session);
    session->destroyLater();
}

bool CommsSessionController::transferCall(CommunicationSession* session, const QString& address)
{
    // A null session gives an empty handle and is refused below like a session without a call.
    const Call call = session ? session->getCallHandle() : Call();
    if (!m_Calls || !call) {
        ZELCOR_LOG_WARNING << "Transfer refused: the session has no call";
        return false;
    }
    // Between two calls of the user: the call goes to the other call's party, and the user
    // leaves that call too.
    CommunicationSession* associate = address.isEmpty() ? session->getCallTransferAssociatedSession() : nullptr;
    CallBasePtr* associateCall = associate ? associate->getCall() : nullptr;
    const QString target = associate ? associate->uri() : address;
    if (!m_Calls->transfer(call.get(), target)) {
        emit session->transferFailed(call, 0);
        return false;
    }
    // Reached only once the transfer was accepted, so after a refusal the user still has both
    // calls.
    if (associateCall && !associateCall->isEnded())
        associateCall->close();
    return true;
}

QStringList CommsSessionController::resolveContactIds(
    const CommunicationSession* session, const QStringList& addresses) const
{
    QStringList resolved;
    for (const QString& address : addresses) {
        // A number that names no stored contact is a number to call.
        bool isId = false;
        // toInt() also reads "+4930" as 4930, so an id must begin with a digit as well. A number
        // too large for an int, such as 4930123456, fails to convert and stays a number to call.
        // front() is reached only for text that did convert, which is never empty.
        const int id = address.toInt(&isId, 10);
        const Contacts::IContact* contact
            = isId && address.front().isDigit() && m_Contacts ? m_Contacts->getContact(id).data() : nullptr;
        if (!contact) {
            resolved.append(address);
        } else if (contact != session->getContact()) {
            // The session's own party is in it already.
            const bool byCall = session->getCall() && !contact->callAddress().isEmpty();
            // During a call the contact's phone address is used, otherwise the JID. Each stands in
            // for the other: without a phone address the JID is taken even in a call, and without
            // a JID the phone address is taken in a chat.
            resolved.append(byCall || contact->jid().isEmpty() ? contact->callAddress() : contact->jid());
        }
    }
    // A contact with neither address left an empty entry, which names nobody.
    resolved.removeAll(QString());
    // A party named both by its contact and by its address is added once.
    resolved.removeDuplicates();
    return resolved;
}

bool CommsSessionController::addParticipants(CommunicationSession* session, const QStringList& ids)
{
    // resolveContactIds() reads the session, so it is called only when there is one.
    const QStringList addresses = session ? resolveContactIds(session, ids) : QStringList();
    if (!session || addresses.isEmpty())
        return false;
    const Call call = session->getCallHandle();
    // With a call the participants join that call; without one the request is only recorded.
    if (call && m_Calls)
        m_Calls->addParticipants(call.get(), addresses);
    else
        record(
            QStringLiteral("participants added"), { { "session", session->getId() }, { "participants", addresses } });
    // All are listed at once, before anyone has answered; the later step below marks them as
    // joined or takes them out again.
    Models::CommsSessionParticipants* participants = session->getParticipants();
    for (const QString& address : addresses) {
        const Simulation::DirectoryUser user
            = m_Server ? m_Server->directory().find(address) : Simulation::DirectoryUser();
        // Only someone found in the directory can be tied to a stored contact. Others are listed
        // by address, with an empty name.
        Contacts::IContact* contact
            = m_Contacts && !user.id.isEmpty() ? m_Contacts->getContactByKey(user.id).data() : nullptr;
        participants->addParticipant(address, user.displayName, contact, true);
    }
    QPointer<CommunicationSession> guard(session);
    Simulation::Clock::later(this, [this, guard, addresses] {
        // The session may have been closed while the answers were awaited.
        if (!guard)
            return;
        QStringList failed;
        for (const QString& address : addresses) {
            // Busy and unanswered parties drop out, and without a server everyone joins. Of three
            // addresses with one busy, two are marked as joined and one is reported as failed,
            // although the caller was already told true.
            if (m_Server && (m_Server->behaviour().isBusy(address) || m_Server->behaviour().isUnanswered(address))) {
                guard->getParticipants()->removeParticipant(address);
                failed.append(address);
            } else {
                guard->getParticipants()->setJoined(address);
            }
        }
        // One update stands for the whole batch, sent when the list is final and before the
        // failures are reported.
        emit guard->participantUpdated();
        if (!failed.isEmpty())
            emit failedToAddContacts(failed);
    });
    return true;
}

void CommsSessionController::closeSession(CommunicationSession* session)
{
    // The session must not be null. It is recorded first, while it is still listed.
    record(QStringLiteral("session closed"), { { "session", session->getId() }, { "to", session->uri() } });
    // A session with nothing running (one opened for a contact card) changes no state as it
    // closes: it goes at once.
    if (session->getState() == CommunicationSession::None && m_Sessions.contains(session))
        onSessionStateChanged(session, CommunicationSession::None, CommunicationSession::None);
}

void CommsSessionController::recordDismissal(CommunicationSession* session, uint where, const QString& reason)
{
    // Leaves a record only; the session's state doesn't change by it.
    record(QStringLiteral("session dismissed"),
        { { "session", session->getId() }, { "where", where }, { "reason", reason } });
}

void CommsSessionController::recordGuestAnswer(CommunicationSession* session, const QString& guestJid, bool accepted)
{
    record(accepted ? QStringLiteral("guest accepted") : QStringLiteral("guest rejected"),
        { { "session", session->getId() }, { "guest", guestJid } });
}

void CommsSessionController::addToConference(CommunicationSession* session)
{
    if (!session)
        return;
    record(
        QStringLiteral("session added to conference"), { { "session", session->getId() }, { "to", session->uri() } });
    // The session no longer waits to be added, however often it was entered.
    m_BeingAdded.removeAll(session);
}

void CommsSessionController::createGroupChat(const QString& roomJid, ChatType::Value type)
{
    if (type != ChatType::JoinRoom || !m_Chats) {
        ZELCOR_LOG_WARNING << "Group chat at " << roomJid << " of kind " << int(type) << " not simulated";
        return;
    }
    // No session is made here: onChatCreated() opens it when the chat controller reports the
    // room's chat.
    m_Chats->joinRoom(roomJid);
}

void CommsSessionController::handleUCaaSMyRoomNotification(QObject* contact)
{
    const auto* inviter = qobject_cast<const Contacts::IContact*>(contact);
    // An object that is no contact, a missing chat controller and a contact without a waiting
    // invitation all give an empty room, and so end in the same warning.
    const QString room = inviter && m_Chats ? m_Chats->takeMyRoomInvitation(inviter->jid()) : QString();
    if (room.isEmpty()) {
        ZELCOR_LOG_WARNING << "No meeting-room invitation waits for that contact";
        return;
    }
    record(QStringLiteral("meeting room invitation accepted"), { { "room", room } });
    m_Chats->joinRoom(room);
}

void CommsSessionController::closeLastSessionWithChatOnly()
{
    const QList<CommunicationSession*> sessions = commsList();
    // Runs from the newest session to the oldest and closes only the first match. The state must
    // be exactly Chat, so a session that also has a call is passed over.
    for (auto it = sessions.crbegin(); it != sessions.crend(); ++it) {
        if ((*it)->getState() == CommunicationSession::Chat) {
            (*it)->close();
            return;
        }
    }
    ZELCOR_LOG_DEBUG << "No session with a chat only is open";
}

// Nothing needs refreshing: createCall() reads the emergency setting anew for each such call.
void CommsSessionController::preferencesChanged()
{ }

} // namespace Controllers
} // namespace Zelcor
