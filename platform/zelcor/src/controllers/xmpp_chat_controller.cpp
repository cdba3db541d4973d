/*
 * Keeps the open XMPP chats of a session and routes what the client receives to them. Chats sit in
 * one table by bare address, are made by createPeerChat or joinRoom through makeChat, and leave
 * the table when they report closed. Incoming messages pass through a paced queue to takeMessage,
 * which opens chats only for peers in the roster; messages and invitations that come before the
 * roster wait in lists and are replayed. Room administration uses IQ requests whose reply
 * callbacks emit signals or update chats, so the outcome normally comes after the calling method
 * has returned.
 */
#include "zelcor/controllers/xmpp_chat_controller.h"

#include "services/xmpp/file_offer.h"
#include "services/xmpp/iq_requests.h"
#include "services/xmpp/message_catch_up.h"
#include "services/xmpp/server_discovery.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/smileys_model.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor/utils/paced_queue.h"
#include "zelcor_logging.h"

#include <QXmlStreamWriter>
#include <QXmppClient.h>
#include <QXmppDiscoveryIq.h>
#include <QXmppMessage.h>
#include <QXmppMucIq.h>
#include <QXmppMucManager.h>
#include <QXmppPresence.h>
#include <QXmppUtils.h>
#include <QXmppVCardIq.h>

#include <memory>
#include <utility>

namespace Zelcor {
namespace Controllers {

namespace {
// The contact field that holds a chat address.
const int JidField = 34;
// How long one turn of the event loop may spend taking in messages; a frame is 16 ms.
const int IncomingTurnBudgetMs = 5;

// Asks a room's owner service to destroy the room.
class DestroyRoomIq : public QXmppIq
{
public:
    explicit DestroyRoomIq(const QString& roomJid)
        : QXmppIq(QXmppIq::Set)
    {
        setTo(roomJid);
    }

protected:
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override
    {
        // An owner query with an empty destroy child is the form the multi-user chat standard
        // gives for removing a room.
        writer->writeStartElement(QStringLiteral("query"));
        writer->writeDefaultNamespace(QStringLiteral("http://jabber.org/protocol/muc#owner"));
        writer->writeEmptyElement(QStringLiteral("destroy"));
        writer->writeEndElement();
    }
};

// Reads a raw reply into the IQ class the caller expects. Callers test errorCondition first, since
// an error could otherwise pass for an empty list or form.
template <typename Iq> Iq parsed(const QDomElement& reply)
{
    Iq iq;
    iq.parse(reply);
    return iq;
}
} // namespace

XmppChatController::XmppChatController(Sessions::XmppSession* session, Databases::Comms* database,
    FtController* transfers, Contacts::Contacts* contacts, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Database(database)
    , m_Transfers(transfers)
    , m_Contacts(contacts)
    , m_Muc(new QXmppMucManager)
    , m_Requests(new Services::Xmpp::IqRequests)
    , m_Smileys(new Models::SmileysModel(this))
    , m_Rooms(new Models::ChatRoomsModel(this))
    , m_RoomsFilter(new Models::ChatRoomsFilter(m_Rooms, this))
    , m_Incoming(new Utils::PacedQueue(IncomingTurnBudgetMs, this))
{
    // Lets the signals that carry a form or a chat be queued or stored in a QVariant.
    qRegisterMetaType<QXmppDataForm>();
    qRegisterMetaType<XmppChat*>();
    QXmppClient* xmpp = client();
    // The client owns its extensions; the answers to our requests are ours before anyone else's.
    xmpp->insertExtension(0, m_Requests);
    xmpp->addExtension(m_Muc);
    m_Requests->setParent(xmpp);
    m_Muc->setParent(xmpp);
    connect(xmpp, &QXmppClient::messageReceived, this, &XmppChatController::onMessage);
    connect(xmpp, &QXmppClient::presenceReceived, this, &XmppChatController::onPresence);
    // Whenever the client reports connected, the room list is asked for and dropped rooms are
    // entered again.
    connect(xmpp, &QXmppClient::connected, this, &XmppChatController::requestRoomList);
    connect(xmpp, &QXmppClient::connected, this, &XmppChatController::rejoinDroppedRooms);
    if (m_Session) {
        connect(m_Session, &Sessions::SubSession::stateChanged, this,
            [this](const Sessions::SubSession*, Sessions::SubSession::State state) {
                // None means the session is over rather than reconnecting, so queued messages and
                // rejoin marks are given up.
                if (state == Sessions::SubSession::None)
                    forgetDroppedRooms();
            });
    }
    connect(m_Muc, &QXmppMucManager::invitationReceived, this, &XmppChatController::onInvitation);
    if (Services::Xmpp::ChatRoster* roster = chatRoster()) {
        connect(roster, &Services::Xmpp::ChatRoster::rosterReceived, this, &XmppChatController::handleHeldMessages);
        // Held invitations need both the roster and the room service's address, so this signal and
        // mucServerChanged below each try them.
        connect(roster, &Services::Xmpp::ChatRoster::rosterReceived, this, &XmppChatController::handleHeldInvitations);
    }
    if (m_Session)
        connect(m_Session, &Sessions::XmppSession::mucServerChanged, this, &XmppChatController::handleHeldInvitations);
    if (m_Session && m_Session->isOutsideServer()) {
        // Made for an outside server only. Other methods test m_CatchUp before use, so without it
        // there is no filtering of repeated messages and no handling of shared links.
        m_CatchUp = new Services::Xmpp::MessageCatchUp(m_Requests);
        m_CatchUp->setOwnJid(getOwnJid());
        // Index 1 puts it right behind m_Requests, which still sees replies first.
        xmpp->insertExtension(1, m_CatchUp);
        m_CatchUp->setParent(xmpp);
        // A resumed stream lost nothing; a new one asks for what it missed.
        connect(m_Session, &Sessions::XmppSession::serverOfferFound, this, [this] {
            if (client()->streamManagementState() != QXmppClient::ResumedStream)
                m_CatchUp->signedIn(m_Session->serverOffer().offersCarbons(), m_Session->serverOffer().offersArchive());
        });
        connect(m_CatchUp, &Services::Xmpp::MessageCatchUp::messageCaughtUp, this, &XmppChatController::takeCaughtUp);
    }
}

XmppChatController::~XmppChatController() = default;

void XmppChatController::rejoinDroppedRooms()
{
    // values() gives a copy, because a listener may close a chat during the loop and so change
    // m_Chats. A closed chat is deleted later, so its pointer in the copy holds until the loop
    // ends.
    for (XmppChat* chat : m_Chats.values()) {
        chat->rejoinAfterDrop();
        chat->sendWaitingMessages();
    }
}

void XmppChatController::forgetDroppedRooms()
{
    for (XmppChat* chat : m_Chats.values())
        chat->forgetDrop();
}

bool XmppChatController::isStreamComingBack() const
{
    // Chats use this to choose between holding a message and reporting it as failed, so a session
    // that is not started must not count as coming back.
    return m_Session && m_Session->isStarted()
        && (m_Session->getState() == Sessions::SubSession::Reconnecting
            || m_Session->getState() == Sessions::SubSession::Connecting);
}

QXmppClient* XmppChatController::client() const
{
    return m_Session ? m_Session->getXmppClient() : nullptr;
}

Services::Xmpp::ChatRoster* XmppChatController::chatRoster() const
{
    return m_Session ? m_Session->getChatRoster() : nullptr;
}

QString XmppChatController::getOwnJid() const
{
    return m_Session ? m_Session->getOwnJid() : QString();
}

QString XmppChatController::roomDomain() const
{
    return m_Session ? m_Session->getMucServer() : QString();
}

QString XmppChatController::ownNick() const
{
    return QXmppUtils::jidToUser(getOwnJid());
}

XmppChat* XmppChatController::getChat(const QString& jid) const
{
    return m_Chats.value(Utils::bareJid(jid));
}

bool XmppChatController::isKnownPeer(const QString& bareJid) const
{
    const Services::Xmpp::ChatRoster* roster = chatRoster();
    return roster && !bareJid.isEmpty() && roster->contains(bareJid);
}

bool XmppChatController::isRosterPending() const
{
    QXmppClient* xmpp = client();
    const Services::Xmpp::ChatRoster* roster = chatRoster();
    // True between connecting and the arrival of the roster. In that time an unknown address
    // cannot be told from a stranger's, so callers hold things back instead of refusing them.
    return roster && xmpp->isConnected() && !roster->isRosterReceived();
}

void XmppChatController::handleHeldMessages()
{
    // They came before anything still waiting, so they are taken in first.
    std::deque<Utils::PacedQueue::Work> held;
    for (const QXmppMessage& message : std::exchange(m_HeldMessages, {}))
        held.push_back([this, message] { takeMessage(message); });
    m_Incoming->postAhead(std::move(held));
}

bool XmppChatController::isRoomAddress(const QString& bareJid) const
{
    return !QXmppUtils::jidToUser(bareJid).isEmpty() && QXmppUtils::jidToDomain(bareJid) == roomDomain();
}

XmppChat* XmppChatController::getCreateChat(const QString& jid)
{
    return createPeerChat(jid, false);
}

// Returns the chat already open, a new one, or null for an address that is not let in. `first` is
// used only when a chat is made, so a caller with a message must hand it to an existing chat
// itself.
XmppChat* XmppChatController::createPeerChat(const QString& jid, bool incoming, const QXmppMessage* first)
{
    const QString bare = Utils::bareJid(jid);
    if (XmppChat* chat = getChat(bare))
        return chat;
    // A chat the user opens before the server's list of peers has come is not turned away: the
    // list only screens the peers who write first.
    const bool userOpensBeforeRoster = !incoming && isRosterPending();
    if (!isKnownPeer(bare) && !userOpensBeforeRoster) {
        ZELCOR_LOG_WARNING << "No chat with " << bare << ": not a peer of this server";
        return nullptr;
    }
    // Both ways past the check need a roster object, so chatRoster() is not null here.
    return makeChat(bare, chatRoster()->name(bare), false, incoming, first);
}

XmppChat* XmppChatController::joinRoom(const QString& roomJid, const QString& password)
{
    const QString bare = Utils::bareJid(roomJid);
    if (!isRoomAddress(bare)) {
        ZELCOR_LOG_WARNING << "Not a room of this server: " << bare;
        return nullptr;
    }
    XmppChat* chat = getChat(bare);
    if (!chat) {
        // A room in m_HeldRooms gets no room name, neither here nor in requestRoomList, so its
        // title stays the subject or the title it was made with.
        const bool named = !m_HeldRooms.contains(bare);
        chat = makeChat(bare, m_Rooms->roomName(bare), true, false);
        if (named) {
            chat->setRoomName(m_Rooms->roomName(bare));
            // A room entered from an invitation before the room list came is named once it does.
            if (chat->getRoomName().isEmpty())
                requestRoomList();
        }
    }
    // Runs for an existing chat too, which is how passwordEntered repeats a join with the
    // password.
    chat->join(password);
    return chat;
}

XmppChat* XmppChatController::joinHeldRoom(const QString& roomJid)
{
    // Marked before joining, because joinRoom reads the mark when it makes the chat.
    m_HeldRooms.insert(Utils::bareJid(roomJid));
    return joinRoom(roomJid);
}

XmppChat* XmppChatController::makeChat(
    const QString& jid, const QString& title, bool room, bool incoming, const QXmppMessage* first)
{
    const int type = room ? ChatType::GroupChat : ChatType::OneToOne;
    const qint64 context = m_Database ? m_Database->getContextId(jid, type) : -1;
    auto* model = new Models::ChatModel(m_Database, m_Smileys, context, true);
    model->init();
    model->appendMessagesByAge(0);
    QXmppMucRoom* mucRoom = nullptr;
    if (room) {
        // The room object gets its nick before any join. The chat made below deletes it in its
        // destructor.
        mucRoom = m_Muc->addRoom(jid);
        mucRoom->setNickName(ownNick());
    }
    auto* chat = new XmppChat(this, jid, title.isEmpty() ? QXmppUtils::jidToUser(jid) : title, mucRoom, context, model);
    // Entered before the first message and before chatCreated, so a listener of either can already
    // look the chat up.
    m_Chats.insert(jid, chat);
    connect(chat, &XmppChat::closed, this, [this, chat] {
        // The entry goes only if it is still this chat, since another may have taken its address.
        // The object itself is deleted later because it is still emitting closed.
        if (m_Chats.value(chat->getJid()) == chat)
            m_Chats.remove(chat->getJid());
        chat->deleteLater();
    });
    // Entering CreateMode fetches the configuration form; submitting it through roomConfigured
    // then brings the chat to Joined.
    connect(chat, &XmppChat::stateChanged, this, [this, chat](int state) {
        if (state == XmppChat::CreateMode)
            requestRoomConfiguration(chat->getJid());
    });
    // Whoever hears of a chat a message started finds the message in it.
    if (first)
        chat->handleMessage(*first);
    emit chatCreated(chat, incoming);
    return chat;
}

void XmppChatController::onMessage(const QXmppMessage& message)
{
    // A message the server hands over again (offline store, archive) shows once.
    if (m_CatchUp && !message.body().isEmpty() && message.type() != QXmppMessage::GroupChat
        && !m_CatchUp->takeOnce(message))
        return;
    // The work item holds its own copy of the message and is judged when the queue reaches it, so
    // the roster and the chats are looked up as they are then, not as they were on arrival.
    m_Incoming->post([this, message] { takeMessage(message); });
}

// Sorts a message by a row of tests: errors, room traffic, unknown senders, shared links, file
// offers, then text and typing. A test that matches ends the method, so their order decides who
// gets the message. The sender test has to stay ahead of the steps that open a chat.
void XmppChatController::takeMessage(const QXmppMessage& message)
{
    const QString bare = Utils::bareJid(message.from());
    // Ahead of the room test, so an error sent back by a room also reaches that room's chat. An
    // error never opens a chat.
    if (message.type() == QXmppMessage::Error) {
        if (XmppChat* chat = getChat(bare))
            chat->handleSendingError();
        return;
    }
    // Room traffic and invitations belong to the room manager.
    if (isRoomAddress(bare) || !message.mucInvitationJid().isEmpty())
        return;
    if (!isKnownPeer(bare)) {
        // Signed in (again) but the roster is not in yet: the message waits for it.
        if (isRosterPending()) {
            // The limit keeps the list from growing without bound before the roster comes. Once it
            // is reached the newest message is dropped and the earlier ones stay.
            if (m_HeldMessages.size() >= MaxHeldMessages) {
                ZELCOR_LOG_WARNING << "Message from " << bare << " dropped: " << MaxHeldMessages
                                   << " messages wait for the roster";
                return;
            }
            // It returns through handleHeldMessages, which runs this method again from the top.
            m_HeldMessages.append(message);
            return;
        }
        ZELCOR_LOG_WARNING << "Message from " << bare << ", who is not a peer of this server, ignored";
        return;
    }
    // A file shared by link through the outside server's upload service.
    if (m_CatchUp && !message.outOfBandUrl().isEmpty()) {
        // The transfer is told before a chat is opened, and the message's text is not added as a
        // row.
        if (m_Transfers)
            m_Transfers->linkOfferReceived(bare, QUrl(message.outOfBandUrl()));
        if (!getChat(bare))
            createPeerChat(bare, true);
        return;
    }
    QString id;
    QString fileName;
    qint64 size = 0;
    if (Services::Xmpp::FileOffer::read(message, &id, &fileName, &size)) {
        // The transfer comes first: a chat it opens finds it, and its toast is the file's.
        if (m_Transfers)
            m_Transfers->offerReceived(bare, id, fileName, size);
        if (!getChat(bare))
            createPeerChat(bare, true);
        return;
    }
    XmppChat* chat = getChat(bare);
    // Typing alone starts no chat.
    if (!chat && message.body().isEmpty())
        return;
    // A new chat takes the message inside makeChat, before chatCreated, and an existing one takes
    // it here. Doing both would show it twice.
    if (!chat)
        chat = createPeerChat(bare, true, &message);
    else
        chat->handleMessage(message);
    // Typing is not confirmed, and neither is a message that ended up in no chat.
    if (chat && !message.body().isEmpty())
        confirmDelivery(message);
}

void XmppChatController::confirmDelivery(const QXmppMessage& message)
{
    // A message taken into a chat is delivered; the sender asked to be told (XEP-0184).
    if (!message.isReceiptRequested() || message.id().isEmpty() || message.type() == QXmppMessage::GroupChat)
        return;
    // The receipt goes to the full address, so it reaches the device that sent the message. It
    // names the message by id, which is why one without an id was turned away above.
    QXmppMessage receipt;
    receipt.setTo(message.from());
    receipt.setReceiptId(message.id());
    client()->sendPacket(receipt);
}

void XmppChatController::takeCaughtUp(const QXmppMessage& message, bool sentByUser)
{
    if (!sentByUser) {
        // A message from someone else takes the same way as a live one, with the same queue and
        // sender test.
        m_Incoming->post([this, message] { takeMessage(message); });
        return;
    }
    // What this program sent is in its chat already; another device's message joins it.
    if (QXmppUtils::jidToResource(message.from()) == QXmppUtils::jidToResource(client()->configuration().jid()))
        return;
    // The user wrote this message, so the chat is found by its recipient and not by its sender.
    const QString peer = Utils::bareJid(message.to());
    if (isRoomAddress(peer))
        return;
    XmppChat* chat = getChat(peer);
    // Opened as not incoming, because the user started it on another device. For an address that
    // is no peer there is no chat, and the message is passed over.
    if (!chat)
        chat = createPeerChat(peer, false);
    if (chat)
        chat->handleSentElsewhere(message);
}

void XmppChatController::onPresence(const QXmppPresence& presence)
{
    const QString bare = Utils::bareJid(presence.from());
    if (!isRoomAddress(bare))
        return;
    XmppChat* chat = getChat(bare);
    if (!chat)
        return;
    // Other occupants matter here only when they are kicked; what follows is about the user's own
    // presence.
    if (QXmppUtils::jidToResource(presence.from()) != ownNick()) {
        // The room's status of a removal by a moderator, read before the room forgets the occupant.
        if (presence.type() == QXmppPresence::Unavailable && presence.mucStatusCodes().contains(KickedStatus))
            chat->noteKicked(presence.from());
        return;
    }
    // An error under the user's own nick is the room's refusal of the join.
    if (presence.type() == QXmppPresence::Error)
        chat->handleJoinError(int(presence.error().condition()));
    else
        chat->handleRoomPresence(presence, ownNick());
}

void XmppChatController::handleHeldInvitations()
{
    // Called when the roster or the room service becomes known. Whichever comes first returns
    // here, and the second lets the invitations through.
    if (isRosterPending() || roomDomain().isEmpty())
        return;
    // Taken out before the replay, since onInvitation may append to the same list again.
    const QList<HeldInvitation> held = std::exchange(m_HeldInvitations, {});
    for (const HeldInvitation& invitation : held)
        onInvitation(invitation.roomJid, invitation.inviter, invitation.reason);
}

void XmppChatController::onInvitation(const QString& roomJid, const QString& inviter, const QString& reason)
{
    QXmppClient* xmpp = client();
    // Right after signing in the roster or the room service may not be known yet: the
    // invitation waits for them instead of being taken for a stranger's.
    if (xmpp && xmpp->isConnected() && (isRosterPending() || roomDomain().isEmpty())) {
        // The same limit as for messages, but counted for this list alone.
        if (m_HeldInvitations.size() < MaxHeldMessages)
            m_HeldInvitations.append({ roomJid, inviter, reason });
        else
            ZELCOR_LOG_WARNING << "Room invitation to " << roomJid << " dropped: too many before the roster";
        return;
    }
    const QString from = Utils::bareJid(inviter);
    // The inviter has to be a peer and the room has to belong to this server's room service, so a
    // peer's invitation to a room elsewhere is ignored as well.
    if (!isKnownPeer(from) || !isRoomAddress(Utils::bareJid(roomJid))) {
        ZELCOR_LOG_WARNING << "Room invitation from " << from << " to " << roomJid << " ignored";
        return;
    }
    // The plain invitation is reported at once. Whether it is a my-room request too is known only
    // when the inviter's vCard is in, so that signal comes separately.
    emit roomInvitationReceived(Utils::bareJid(roomJid), from, reason);
    checkMyRoomInvitation(Utils::bareJid(roomJid), from);
}

QString XmppChatController::takeMyRoomInvitation(const QString& inviterJid)
{
    // take removes the entry, so a second call for the same inviter gets an empty string. The key
    // is in lower case because checkMyRoomInvitation inserts it that way.
    return m_MyRoomInvitations.take(QXmppUtils::jidToBareJid(inviterJid).toLower());
}

void XmppChatController::checkMyRoomInvitation(const QString& roomJid, const QString& inviterJid)
{
    Services::Xmpp::XmppContactDataService* cards = m_Session ? m_Session->getXmppContactDataService() : nullptr;
    if (!cards)
        return;
    // An invitation to the inviter's own meeting room (the room their vCard names) is a my-room request.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(cards, &Services::Xmpp::XmppContactDataService::vCardReceivedForJid, this,
        [this, connection, roomJid, inviterJid](const QXmppVCardIq& card, const QString& jid) {
            // The signal is not limited to one address, so other people's cards are passed over
            // until the inviter's comes. The shared connection lets the handler then disconnect
            // itself, so it acts once for each invitation.
            if (jid != inviterJid)
                return;
            disconnect(*connection);
            if (Services::Xmpp::XmppContactDataService::confChatOf(card).compare(roomJid, Qt::CaseInsensitive) != 0)
                return;
            Utils::SharedPointer<Contacts::IContact> contact
                = m_Contacts ? m_Contacts->getContactByFieldValue(JidField, jid) : nullptr;
            // An inviter without a contact entry gets one made here, named by the vCard or else by
            // the address, so the signal has a contact to carry.
            if (!contact.data()) {
                auto* stranger = new Contacts::IContact(this);
                stranger->setDisplayName(card.fullName().isEmpty() ? jid : card.fullName());
                stranger->setFieldValue(JidField, jid);
                contact = stranger;
            }
            // Stored before the signal, so a listener can call takeMyRoomInvitation straight away.
            m_MyRoomInvitations.insert(inviterJid.toLower(), roomJid);
            emit incomingUCaaSMyRoomInvitation(contact);
        });
    // Asked for after connecting, so even an answer given at once would be heard.
    cards->requestVCard(inviterJid, false);
}

void XmppChatController::requestRoomList()
{
    QXmppDiscoveryIq request;
    request.setType(QXmppIq::Get);
    request.setQueryType(QXmppDiscoveryIq::ItemsQuery);
    request.setTo(roomDomain());
    m_Requests->send(request, [this](const QDomElement& reply) {
        if (!Services::Xmpp::IqRequests::errorCondition(reply).isEmpty()) {
            ZELCOR_LOG_WARNING << "The room service gave no room list";
            return;
        }
        QList<QPair<QString, QString>> rooms;
        for (const QXmppDiscoveryIq::Item& item : parsed<QXmppDiscoveryIq>(reply).items())
            rooms.append({ item.jid().toLower(), item.name() });
        // The list is updated first because the loop below reads the names from it. setRoomName
        // stays quiet where the name is the same.
        m_Rooms->update(rooms);
        for (XmppChat* chat : qAsConst(m_Chats)) {
            if (chat->isMultiUserRoom() && !m_HeldRooms.contains(chat->getJid()))
                chat->setRoomName(m_Rooms->roomName(chat->getJid()));
        }
    });
}

void XmppChatController::passwordEnterCanceled(const QString& roomJid)
{
    // Closing takes the chat out of the table, so a later try at the room starts with a new one.
    if (XmppChat* chat = getChat(roomJid))
        chat->close();
}

void XmppChatController::passwordEntered(const QString& roomJid, const QString& password)
{
    // The chat of the refused join is still in the table unless it was closed, so joinRoom reuses
    // it and joins with the password.
    joinRoom(roomJid, password);
}

// Judges the replies to fetching and to submitting a form. Returns true for any error, on which
// the caller stops; "forbidden" has a signal of its own, and other errors are reported with the
// room.
bool XmppChatController::configurationRefused(const QString& roomJid, const QDomElement& reply)
{
    const QString error = Services::Xmpp::IqRequests::errorCondition(reply);
    if (error == QLatin1String("forbidden")) {
        emit roomConfigurationForbidden();
    } else if (!error.isEmpty()) {
        ZELCOR_LOG_WARNING << "Configuration of " << roomJid << " refused: " << error;
        emit roomConfigurationFailed(roomJid);
    }
    return !error.isEmpty();
}

void XmppChatController::requestRoomConfiguration(const QString& roomJid)
{
    QXmppMucOwnerIq request;
    request.setType(QXmppIq::Get);
    request.setTo(roomJid);
    const QString room = Utils::bareJid(roomJid);
    m_Requests->send(request, [this, room](const QDomElement& reply) {
        // The chat is looked up when the reply comes, so it is null if the room was closed
        // meanwhile.
        if (!configurationRefused(room, reply))
            emit xmppRoomConfigReceived(room, parsed<QXmppMucOwnerIq>(reply).form(), getChat(room));
    });
}

void XmppChatController::roomConfigured(const QString& roomJid, const QXmppDataForm& configuration)
{
    QXmppDataForm form(configuration);
    // A filled-in form goes back with the type "submit", as the data forms standard asks. The
    // change is made on a copy, so the caller's form keeps its type.
    form.setType(QXmppDataForm::Submit);
    QXmppMucOwnerIq request;
    request.setType(QXmppIq::Set);
    request.setTo(roomJid);
    request.setForm(form);
    const QString room = Utils::bareJid(roomJid);
    m_Requests->send(request, [this, room](const QDomElement& reply) {
        if (configurationRefused(room, reply))
            return;
        // Takes the chat from CreateMode to Joined, which also sends the texts held for the room.
        // The room list is fetched again afterwards, as the configuration may have changed the
        // room's name.
        if (XmppChat* chat = getChat(room))
            chat->configurationDone();
        requestRoomList();
    });
}

void XmppChatController::requestRoomMembers(const QString& roomJid)
{
    QXmppMucAdminIq request;
    request.setType(QXmppIq::Get);
    request.setTo(roomJid);
    QXmppMucItem members;
    // An item with just an affiliation asks for everyone who holds it. Owners and admins hold
    // other affiliations, so they are not in the answer.
    members.setAffiliation(QXmppMucItem::MemberAffiliation);
    request.setItems({ members });
    const QString room = Utils::bareJid(roomJid);
    m_Requests->send(request, [this, room](const QDomElement& reply) {
        if (!Services::Xmpp::IqRequests::errorCondition(reply).isEmpty()) {
            ZELCOR_LOG_WARNING << "No member list of " << room;
            return;
        }
        QStringList jids;
        for (const QXmppMucItem& item : parsed<QXmppMucAdminIq>(reply).items())
            jids << Utils::bareJid(item.jid());
        emit memberListReceived(room, jids);
    });
}

void XmppChatController::removeParticipantsFromChat(const QString& roomJid, const QStringList& memberJids)
{
    QList<QXmppMucItem> items;
    for (const QString& jid : memberJids) {
        QXmppMucItem item;
        item.setJid(Utils::bareJid(jid));
        // Affiliation "none" takes the membership away. All the users go in one request, so one
        // reply answers for all of them.
        item.setAffiliation(QXmppMucItem::NoAffiliation);
        items << item;
    }
    if (items.isEmpty())
        return;
    QXmppMucAdminIq request;
    request.setType(QXmppIq::Set);
    request.setTo(roomJid);
    request.setItems(items);
    m_Requests->send(request, [roomJid](const QDomElement& reply) {
        // The outcome is only logged; no signal tells the caller of a refusal.
        const QString error = Services::Xmpp::IqRequests::errorCondition(reply);
        if (!error.isEmpty())
            ZELCOR_LOG_WARNING << "Members of " << roomJid << " not removed: " << error;
    });
}

void XmppChatController::kickParticipant(const QString& roomJid, const QString& userJid)
{
    QXmppMucItem item;
    item.setJid(Utils::bareJid(userJid));
    // Role "none" puts the user out of the room now, while the request leaves the affiliation
    // alone, unlike removeParticipantsFromChat.
    item.setRole(QXmppMucItem::NoRole);
    sendModeration(roomJid, userJid, item, KickRequest);
}

void XmppChatController::promoteParticipant(const QString& roomJid, const QString& userJid)
{
    QXmppMucItem item;
    item.setJid(Utils::bareJid(userJid));
    // The rank is set outright and not raised by a step: admin here and plain member in
    // demoteParticipant, whatever it was before.
    item.setAffiliation(QXmppMucItem::AdminAffiliation);
    sendModeration(roomJid, userJid, item, PromoteRequest);
}

void XmppChatController::demoteParticipant(const QString& roomJid, const QString& userJid)
{
    QXmppMucItem item;
    item.setJid(Utils::bareJid(userJid));
    item.setAffiliation(QXmppMucItem::MemberAffiliation);
    sendModeration(roomJid, userJid, item, DemoteRequest);
}

void XmppChatController::sendModeration(
    const QString& roomJid, const QString& userJid, const QXmppMucItem& item, ModerationRequest kind)
{
    // An empty user address shows up here as an item without an address, so the three callers need
    // no test of their own.
    if (roomJid.isEmpty() || item.jid().isEmpty()) {
        ZELCOR_LOG_WARNING << "Room moderation without a room or a member not sent";
        return;
    }
    QXmppMucAdminIq request;
    request.setType(QXmppIq::Set);
    request.setTo(Utils::bareJid(roomJid));
    request.setItems({ item });
    const QString room = Utils::bareJid(roomJid);
    const QString user = Utils::bareJid(userJid);
    // Success emits nothing. A refusal repeats the room, the user and the kind of request, and its
    // last argument tells missing rights from other errors.
    m_Requests->send(request, [this, room, user, kind](const QDomElement& reply) {
        const QString error = Services::Xmpp::IqRequests::errorCondition(reply);
        if (error.isEmpty())
            return;
        ZELCOR_LOG_WARNING << "Room " << room << " refused moderation " << int(kind) << ": " << error;
        emit moderationRefused(room, user, int(kind), error == QLatin1String("forbidden"));
    });
}

void XmppChatController::destroyRoom(const QString& roomJid)
{
    DestroyRoomIq request(roomJid);
    const QString room = Utils::bareJid(roomJid);
    const bool sent = m_Requests->send(request, [this, room](const QDomElement& reply) {
        if (!Services::Xmpp::IqRequests::errorCondition(reply).isEmpty()) {
            emit roomDestructionFailed();
            return;
        }
        // Closed before roomDestroyed goes out, so its listeners no longer find the chat in the
        // table.
        if (XmppChat* chat = getChat(room))
            chat->close();
        emit roomDestroyed(room);
        requestRoomList();
    });
    // A request that was not sent gets no answer from the room, so the failure is reported here.
    if (!sent)
        emit roomDestructionFailed();
}

} // namespace Controllers
} // namespace Zelcor
