#pragma once
// The session's communication sessions. Every call placed or received, every chat and every
// share a participant starts gets a session (the one already open with the same party when there
// is one), so there is one session per conversation; a room's chat is a session of its own. A
// session closes when nothing runs in it any more, and is then let go. Requests are written to
// the server's recorder as they are sent.

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/utils/contact_card_modes.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace MediaEngine {
class CallController;
}
namespace Simulation {
class Server;
struct Party;
} // namespace Simulation
namespace Webcollab {
class WebcollabControllerNew;
}
namespace Controllers {

class CommunicationSession;
class SessionIndex;
class XmppChat;
class XmppChatController;

class CommsSessionController : public QObject
{
    Q_OBJECT
public:
    // A controller with no server: every call request is refused.
    explicit CommsSessionController(QObject* parent = nullptr);
    CommsSessionController(Simulation::Server* server, const QString& account, const Configuration::Config* config,
        MediaEngine::CallController* calls, const Utils::SharedPointer<Contacts::Contacts>& contacts,
        QObject* parent = nullptr);
    ~CommsSessionController() override;

    // ---- calls
    // Starts a call to a number or address with a call action type (4 call, 5 video call,
    // 6 call from the desk phone); false when it cannot.
    bool createCall(const QString& address, int callActionType);
    // The last number or address called; empty before the first call.
    QString getLastDialedNumber() const { return m_LastDialed; }
    bool isApiInitiatingCommunication() const { return m_ApiInitiating; }
    bool apiCommunicationControls() const { return m_ApiCommunicationControls; }

    // ---- sessions
    QList<CommunicationSession*> commsList() const;
    // The open session with the contact of that id, of that call, or of that chat address
    // (or SIP address); null when none.
    CommunicationSession* getSession(int contactId) const;
    CommunicationSession* getSession(const MediaEngine::CallBasePtr* call) const;
    CommunicationSession* getSession(const QString& address) const;
    CommunicationSession* getSessionById(int sessionId) const;
    // The session with a party for a chat: the open one, or a new outgoing one. The chat side
    // sets its chat; null for an empty address.
    CommunicationSession* getOrCreateSession(const QString& address, bool incoming);
    void updateSession(CommunicationSession* session);
    // The chat session with the picked contacts (comms_session_controller_chat.cpp): the one-to-one
    // chat's session for one contact, made when missing; `activate` brings it forward. Recorded as
    // "chat started". Several people chat in a new room the server holds with them as members.
    // Null for an empty list or contacts without a chat address.
    CommunicationSession* createChatSession(const QList<Contacts::IContact*>& contacts, bool activate);
    // The same for chat addresses.
    CommunicationSession* openChat(const QStringList& jids, bool activate);
    // A new chat: with nobody picked, a room the user sets up next (recorded as "chat room
    // requested"); otherwise the chat session with the contacts, brought forward.
    void createChat(const QList<Contacts::IContact*>& contacts);
    // Invites the contacts to the user's meeting room, whose chat the server holds with them as
    // its members, and brings the user into that chat; false without a room or anyone to invite.
    bool inviteToMyRoom(const QList<Contacts::IContact*>& contacts);
    // ---- personal meeting rooms (comms_session_controller_my_room.cpp)
    // The user's own room, opened (its session brought forward when open already); with contacts,
    // they are invited to it first. Null, logged, without a personal room or chat.
    CommunicationSession* openMyRoom(const QList<Contacts::IContact*>& invited);
    // The same with the contacts of these ids of the contacts store; unknown ids are logged and
    // left out, and with none left nothing is opened.
    CommunicationSession* openMyRoomWith(const QStringList& contactIds);
    // Someone's personal room by its chat address (the user's own opens as openMyRoom); null,
    // logged, for an address that is nobody's personal room.
    CommunicationSession* joinPersonalRoom(const QString& roomJid);
    // The open session of the user's own room; null when it is not open.
    CommunicationSession* ownMyRoomSession() const;
    // The server tells of a guest at the door of the user's room (`isGuest`: through the guest
    // link): the room's session lists and announces the guest. Logged as not run while the room is
    // not open.
    void onGuestKnocked(const QString& guestJid, const QString& name, bool isGuest);
    // The user let the guest in: the room tells its clients the guest came in.
    void admitGuest(CommunicationSession* session, const QString& guestJid);
    // Takes every chat the chat side makes into a session: the open one with the same peer (so a
    // chat with someone already in a call joins that call's session), else a new one.
    void setChatController(XmppChatController* chats);
    // Whether the chat controller's client is signed in to the chat server.
    bool isXmppConnected() const;

    // ---- shares (through the web-collaboration controller, when the server offers one)
    void setWebcollabController(Webcollab::WebcollabControllerNew* webcollabs);
    // The user starts a share in the session: its web collaboration (the one it has, else a new
    // share room it owns) joins its room; false without web collaboration.
    bool startWebcollab(CommunicationSession* session);
    // A participant started sharing with the user in a new room: the session with that
    // participant (a new incoming one when there is none) joins it and views the share.
    CommunicationSession* joinShareOfPeer(const QString& sharerJid, const QString& shareId);

    // ---- requests of a session (CommunicationSession forwards here)
    // An empty address hands the call to the party of the session's transfer associate.
    bool transferCall(CommunicationSession* session, const QString& address);
    // Addresses, or contact ids of the contacts store.
    bool addParticipants(CommunicationSession* session, const QStringList& ids);
    void closeSession(CommunicationSession* session);
    // Hands a diverted call of the session back to whom it was diverted from.
    bool pushCallToExecutive(CommunicationSession* session);

    // ---- merging sessions into a conference (comms_session_controller_custom_actions.cpp)
    bool isAddingSessionsToConference() const { return !m_BeingAdded.isEmpty(); }
    bool isSessionBeingAddedToConference(const CommunicationSession* session) const;
    // The dynamic properties of a custom action that name the addresses of its two sessions.
    QString getOriginatorKey() const { return QStringLiteral("commsOriginatorUri"); }
    QString getDestinationKey() const { return QStringLiteral("commsDestinationUri"); }
    void recordDismissal(CommunicationSession* session, uint where, const QString& reason);
    // The user's answer to a guest asking to join the session's room.
    void recordGuestAnswer(CommunicationSession* session, const QString& guestJid, bool accepted);
    void addToConference(CommunicationSession* session);
    // Carries out a transfer (34), conference (33) or merge (40) between a session and another,
    // recorded as "action with id"; refused for a missing session or the same session twice.
    bool handleActionWithId(int id, CommunicationSession* session, CommunicationSession* other);
    // The session's far end merges the session's running call into a conference it hosts, which
    // the directory users `memberIds` are in: the user takes part without moderating it. False,
    // logged, without a running call.
    bool joinHostedConference(CommunicationSession* session, const QStringList& memberIds);
    // What the main window's scene is given for the guests of the user's room; the room's session
    // answers its guests itself, so the helper offers nothing of its own; it is always there.
    QObject* guestHelper() const { return m_GuestHelper; }

    // ---- contact cards
    // Asks the program to show a contact's card (`edit`: for changing it); contactCardRequested
    // follows at once.
    void showContactCard(Contacts::IContact* contact, bool edit);

public slots:
    // Joins a meeting room by its call, chat and web-collaboration addresses: a personal room by its
    // chat address; anything else is logged as not run.
    void createMyRoomSession(const QString& call, const QString& chat, const QString& webcollab);
    // A group chat at a room address; JoinRoom joins the room (its session follows the chat), the
    // other kinds are not simulated.
    void createGroupChat(const QString& roomJid, Zelcor::Controllers::ChatType::Value type);
    void setApiInitiatingCommunication(bool initiating) { m_ApiInitiating = initiating; }
    // ---- what add-in connectors ask (comms_session_controller_chat.cpp)
    // Invites the contact to the user's meeting room (the room's chat follows).
    void createMyRoomSession(const Zelcor::Contacts::ContactPtr& contact, const QString& text);
    // A share in the session with the first address (a new outgoing one when there is none).
    void createWebCollabSession(const QStringList& addresses);
    // Brings the session of that call forward; an unknown call is logged as not run.
    void handleActivateSessionOfCall(int callId);
    // Whether a connector's communications show the program's communication controls.
    void setApiCommunicationControls(bool on);
    // Closes the newest session that holds a chat and nothing else.
    void closeLastSessionWithChatOnly();
    void preferencesChanged();
    // Carries out the QAction that sent the signal: its data is the code (33 conference with,
    // 34 transfer to, 40 merge into the conference being built), its two properties the addresses
    // of the session asking and of the other session.
    void handleCommsCustomActions();
    // The user accepted `contact`'s invitation to their meeting room: the room is joined.
    void handleUCaaSMyRoomNotification(QObject* contact);

signals:
    void callStarting(int callId);
    void sessionCreated(
        Zelcor::Controllers::CommunicationSession* session, bool incoming, Zelcor::Utils::ContactCardModes::Mode mode);
    void sessionReady(Zelcor::Controllers::CommunicationSession* session);
    void sessionDestroyed(Zelcor::Controllers::CommunicationSession* session);
    void callTransferred(Zelcor::Controllers::CommunicationSession* session);
    void emergencyCallNotification();
    void errorJoiningRoom(const Zelcor::Contacts::IContact* contact);
    void failedToAddContacts(QStringList addresses);
    // The server asks the session's Ostrel pane shown (or hidden).
    void changeOstrelVisibility(Zelcor::Controllers::CommunicationSession* session, bool visible);
    void groupCommunicationError(int max, bool existing);
    void addingSessionsToConferenceChanged();
    void chatChanged(QString jid);
    void chatActivityChanged();
    void contactCardRequested(Zelcor::Contacts::IContact* contact, bool edit);
    // The program should come to the front for a communication that started in the background.
    // The simulated server starts none, so only a test or a demo script asks for it.
    void handleBackgroundActivationChange();
    // Something was dropped onto one of the communications; the program's session views relay
    // their drops here, so the other views hear of them.
    void droppedOnCommunication();

private:
    void onCall(const MediaEngine::Call& call, bool incoming);
    void onChatCreated(XmppChat* chat, bool incoming);
    // The session `existing` when given, else a new one; `take` hands it what it is opened for
    // before a new session is announced (sessionCreated, then sessionReady).
    // `party` is who `address` names, looked up once by the caller for the whole opening.
    CommunicationSession* openSession(CommunicationSession* existing, const QString& address,
        const Simulation::Party& party, bool incoming, const std::function<void(CommunicationSession*)>& take);
    CommunicationSession* createSession(const QString& address, const Simulation::Party& party, bool incoming);
    void identify(CommunicationSession* session, const QString& address, const Simulation::Party& party) const;
    // A session that can share has its share room from the start, outside it until the user
    // shares, as the service gives it.
    void giveShareRoom(CommunicationSession* session);
    // Who an address names: a directory user or, without a server or outside the directory,
    // that address only.
    Simulation::Party partyOf(const QString& address) const;
    // The session with `wanted` (trimmed) or with another address of the same party; none for an
    // empty address.
    CommunicationSession* sessionWith(const QString& wanted, const Simulation::Party& party) const;
    // The session that holds `chat` (brought forward when `activate`); null when none does.
    CommunicationSession* sessionOfChat(const XmppChat* chat, bool activate) const;
    // The room the server holds for the people of `jids` (comms_session_controller_chat.cpp):
    // `roomId` when the account has it (those not yet members become members), else a new room
    // with them as members, at `roomId` (or an address made from its name) named `name` (or by
    // the people). Empty, logged, when the server refuses.
    QString holdRoom(const QStringList& jids, const QString& roomId, const QString& name);
    void onSessionStateChanged(CommunicationSession* session, uint oldState, uint newState);
    QString ownMyRoomId() const;
    // A room's session that is in someone's personal room becomes that room's session.
    void followPersonalRoom(CommunicationSession* session, const XmppChat* chat);
    void record(const QString& kind, const QVariantMap& details) const;
    void mergeIntoConference(CommunicationSession* session, CommunicationSession* other);
    bool carryOutCustomAction(int code, CommunicationSession* origin, CommunicationSession* other);

    // The ids of stored contacts among the addresses stand for the contacts' addresses (their call
    // address for a session with a call, else their chat address); the session's own party is left
    // out. Other numbers are numbers to call.
    QStringList resolveContactIds(const CommunicationSession* session, const QStringList& addresses) const;

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    const Configuration::Config* m_Config = nullptr;
    QPointer<MediaEngine::CallController> m_Calls;
    QPointer<Webcollab::WebcollabControllerNew> m_Webcollabs;
    QPointer<XmppChatController> m_Chats;
    int m_NextShare = 1;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QList<QPointer<CommunicationSession>> m_Sessions;
    // The sessions of m_Sessions by whom they are with.
    const std::unique_ptr<SessionIndex> m_Index;
    QList<QPointer<CommunicationSession>> m_BeingAdded;
    int m_NextSessionId = 1;
    QString m_LastDialed;
    bool m_ApiInitiating = false;
    bool m_ApiCommunicationControls = true;
    QObject* const m_GuestHelper = new QObject(this);
};

} // namespace Controllers
} // namespace Zelcor
