/*
 * Runs one XMPP conversation, with a single peer or in a multi-user room, and feeds its messages
 * into a chat model. A room chat goes from Inactive through Joining, and CreateMode for a room
 * just made, to Joined; setState sends or gives up the texts held for the join. When the stream
 * drops, a room is marked for rejoining and messages to a peer are queued, until the controller
 * calls rejoinAfterDrop and sendWaitingMessages on reconnection or forgetDrop on sign-out. A
 * peer's stanzas come through the controller, room messages straight from the room object.
 */
#include "zelcor/controllers/xmpp_chat.h"

#include "controllers/room_affiliation.h"
#include "services/xmpp/stanza_scanner.h"

#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/message.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QFileInfo>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppMessage.h>
#include <QXmppMucManager.h>
#include <QXmppUtils.h>

#include <utility>

namespace Zelcor {
namespace Controllers {

using Data::Message::Direction;

namespace {
// Room for the stanza around a message's text within the server's bound.
const int EnvelopeBytes = 4096;

// The text's size as the stream writes it (a markup character becomes an entity).
qint64 writtenBytes(const QString& text)
{
    // Each markup character counts four bytes more: a&b is 3 bytes of UTF-8 and counts as 7, its
    // size once the ampersand is written as an entity.
    const int markup = text.count(QLatin1Char('&')) + text.count(QLatin1Char('<')) + text.count(QLatin1Char('>'));
    return qint64(text.toUtf8().size()) + 4 * markup;
}
} // namespace

XmppChat::XmppChat(XmppChatController* controller, const QString& jid, const QString& title, QXmppMucRoom* room,
    qint64 contextId, Models::ChatModel* model)
    : ChatInterface(controller)
    , m_Controller(controller)
    , m_Jid(jid)
    , m_Title(title)
    , m_Room(room)
    , m_IsRoom(room)
    , m_ContextId(contextId)
    , m_Model(model)
    , m_State(room ? Inactive : Active)
{
    // The chat takes the model over, so the model is destroyed with it.
    m_Model->setParent(this);
    connect(m_Model, &QAbstractItemModel::rowsInserted, this, &ChatInterface::latestMessageChanged);
    connect(m_Model, &QAbstractItemModel::modelReset, this, &ChatInterface::latestMessageChanged);
    if (!m_Room)
        return;
    connect(m_Room, &QXmppMucRoom::messageReceived, this, &XmppChat::onRoomMessage);
    connect(m_Room, &QXmppMucRoom::subjectChanged, this, &XmppChat::subjectChanged);
    connect(m_Room, &QXmppMucRoom::left, this, &XmppChat::onRoomLeft);
}

QObject* XmppChat::messageModelObject() const
{
    return m_Model;
}

XmppChat::~XmppChat()
{
    // Deleted on a later turn of the event loop, so a room still in the middle of a signal is not
    // pulled away.
    if (m_Room)
        m_Room->deleteLater();
}

QXmppMucRoom* XmppChat::getRoom() const
{
    return m_Room.data();
}

ChatType::Value XmppChat::getChatType() const
{
    return m_IsRoom ? ChatType::GroupChat : ChatType::OneToOne;
}

QString XmppChat::getRoomName() const
{
    return m_IsRoom ? m_RoomName : QString();
}

void XmppChat::setRoomName(const QString& name)
{
    if (!m_IsRoom || name == m_RoomName)
        return;
    m_RoomName = name;
    // The signal carries the whole title, so clearing the name reports the subject or the fallback
    // title instead.
    emit subjectChanged(getTitle());
}

QString XmppChat::getRoomId() const
{
    return m_IsRoom ? m_Jid : QString();
}

QString XmppChat::getTitle() const
{
    // A room goes by its name; the subject stands in while the name is not known.
    if (!m_RoomName.isEmpty())
        return m_RoomName;
    if (m_Room && !m_Room->subject().isEmpty())
        return m_Room->subject();
    return m_Title.isEmpty() ? m_Jid : m_Title;
}

QString XmppChat::getLatestMessageText() const
{
    const QList<Data::Message::Data> messages = m_Model->getMessages();
    return messages.isEmpty() ? QString() : messages.last().getText();
}

QDateTime XmppChat::getLatestMessageTime() const
{
    const QList<Data::Message::Data> messages = m_Model->getMessages();
    return messages.isEmpty() ? QDateTime() : messages.last().getTime();
}

QStringList XmppChat::getParticipantJids() const
{
    return m_Room ? m_Room->participants() : QStringList { m_Jid };
}

bool XmppChat::sendMessage(const QString& text)
{
    QXmppClient* client = m_Controller ? m_Controller->client() : nullptr;
    if (text.trimmed().isEmpty())
        return false;
    // The server closes a stream whose stanza is larger than it takes: such a text is refused here.
    if (writtenBytes(text) > Services::Xmpp::StanzaScanner::Limits().stanzaBytes - EnvelopeBytes) {
        ZELCOR_LOG_WARNING << "Message to " << m_Jid << " not sent: " << text.size() << " characters are too many";
        emit messageSendingFailed();
        return false;
    }
    // The order of the cases below matters: a text for a room being entered is held, a message to
    // a peer during a reconnect is queued, and only what is left can fail as not connected.
    const bool comingBack = m_Controller && m_Controller->isStreamComingBack();
    // A room the user is coming into takes the message once the user is in (after the stream is
    // back, when a drop took the user out).
    if (m_Room && (m_State == Joining || m_State == CreateMode) && client
        && (client->isConnected() || (comingBack && m_DroppedFromRoom))) {
        // Held as plain text without a row in the model; the row comes when the room sends the
        // message back.
        m_WaitingForJoin.append(text);
        return true;
    }
    QXmppMessage message(QString(), m_Jid, text);
    message.setType(QXmppMessage::Chat);
    message.setState(QXmppMessage::Active);
    // An id of its own: the copy the library sends again after a stream that was not resumed is
    // known by it.
    if (message.id().isEmpty())
        message.setId(QXmppUtils::generateStanzaHash());
    // While the stream comes back the message is shown now and goes when it is back.
    if (!m_Room && client && !client->isConnected() && comingBack) {
        // The row and the queued stanza share one id. sendWaitingMessages later sends the stanza
        // without adding a second row.
        m_WaitingForStream.append(message);
        m_Model->appendMessage(Data::Message::Data(
            Direction::Outgoing, text, m_Controller->getOwnJid(), QDateTime::currentDateTimeUtc(), message.id()));
        return true;
    }
    if (!client || !client->isConnected() || (m_Room && !m_Room->isJoined())) {
        ZELCOR_LOG_WARNING << "Message to " << m_Jid << " not sent: not connected";
        emit messageSendingFailed();
        return false;
    }
    if (m_Room) // The room sends it back to every occupant, so it becomes a row when it returns.
        return m_Room->sendMessage(text);
    // The row is added only after the client took the packet, so a failed send leaves no message
    // in the model.
    if (!client->sendPacket(message)) {
        emit messageSendingFailed();
        return false;
    }
    m_Model->appendMessage(Data::Message::Data(
        Direction::Outgoing, text, m_Controller->getOwnJid(), QDateTime::currentDateTimeUtc(), message.id()));
    return true;
}

void XmppChat::setTyping(bool typing)
{
    QXmppClient* client = m_Controller ? m_Controller->client() : nullptr;
    // Typing is told to a single peer only, and is dropped rather than queued while offline.
    if (!client || !client->isConnected() || m_Room)
        return;
    QXmppMessage state(QString(), m_Jid);
    state.setType(QXmppMessage::Chat);
    state.setState(typing ? QXmppMessage::Composing : QXmppMessage::Paused);
    client->sendPacket(state);
}

void XmppChat::checkFileTransferSupport()
{
    const QXmppClient* client = m_Controller ? m_Controller->client() : nullptr;
    // Decided at the time of the call, although the signal follows later.
    const bool canTake = !m_Room && client && client->isConnected() && m_Controller->ftController();
    // The answer comes back later, as the peer's capabilities would.
    QTimer::singleShot(0, this, [this, canTake] {
        if (canTake)
            emit fileTransferSupportConfirmed();
        else
            emit noResourcesSupportingFileTransferFound();
    });
}

Data::FTAdapter* XmppChat::transferFile(const QString& path)
{
    FtController* transfers = m_Controller ? m_Controller->ftController() : nullptr;
    if (!transfers)
        return nullptr;
    if (!transfers->isAcceptedFile(path)) {
        ZELCOR_LOG_INFO << "File " << QFileInfo(path).fileName() << " may not be sent";
        emit ftRejectedByExtension();
        return nullptr;
    }
    return transfers->sendFile(m_Jid, path);
}

void XmppChat::setModeration(bool moderated, bool moderator)
{
    // Both flags are off outside a moderated room, so the two approval methods below need not
    // check the kind of chat.
    m_Moderated = m_IsRoom && moderated;
    m_Moderator = m_Moderated && moderator;
}

void XmppChat::applyRoomApprovalState(RoomApprovalState::State state)
{
    if (m_Moderated && !m_Moderator)
        emit roomApprovalStateChange(m_Jid, state);
}

void XmppChat::changeRoomApprovalState(RoomApprovalState::State state, bool approved)
{
    if (m_Moderated && !m_Moderator)
        emit roomApprovalAnswered(state, approved);
}

void XmppChat::join(const QString& password)
{
    if (!m_Room)
        return;
    // Remembered for handleJoinError: the same "not authorized" answer means a wrong password if
    // one was given and a missing one otherwise.
    m_PasswordGiven = !password.isEmpty();
    m_Room->setPassword(password);
    // Set before the request goes out, because handleJoinError and onRoomLeft act on this state.
    setState(Joining);
    if (!m_Room->join())
        setState(Inactive);
}

void XmppChat::close()
{
    // Whether the room reports "left" during this call or later, the state ends at Left and is
    // announced once.
    if (m_Room && m_Room->isJoined())
        m_Room->leave();
    setState(Left);
    setTypers({});
    // The controller answers by taking the chat out of its table and deleting it later, so a
    // caller should not keep the pointer past close().
    emit closed();
}

void XmppChat::onRoomLeft()
{
    // The room also reports "left" when the stream drops under it; the user did not leave then.
    QXmppClient* client = m_Controller ? m_Controller->client() : nullptr;
    const bool inRoom = m_State == Joining || m_State == Joined || m_State == CreateMode;
    if (inRoom && client && !client->isConnected()) {
        ZELCOR_LOG_INFO << "Room " << m_Jid << " lost with the stream; joined again when it is back";
        m_DroppedFromRoom = true;
        // Joining rather than Left: texts held for the room survive, and sendMessage goes on
        // holding new ones while the stream is coming back.
        setState(Joining);
        return;
    }
    setState(Left);
}

void XmppChat::rejoinAfterDrop()
{
    if (!m_DroppedFromRoom || !m_Room)
        return;
    // Cleared first, so one drop leads to one attempt; another drop sets it again.
    m_DroppedFromRoom = false;
    // The room keeps the password the user gave.
    if (!m_Room->join())
        setState(Inactive);
}

void XmppChat::sendWaitingMessages()
{
    QXmppClient* client = m_Controller ? m_Controller->client() : nullptr;
    if (!client || !client->isConnected())
        return;
    // The list is emptied before the first send, so a message queued by a listener meanwhile goes
    // to a fresh list and does not disturb the loop.
    for (const QXmppMessage& message : std::exchange(m_WaitingForStream, {})) {
        if (!client->sendPacket(message))
            emit messageSendingFailed();
    }
}

void XmppChat::forgetDrop()
{
    if (!m_WaitingForStream.isEmpty()) {
        ZELCOR_LOG_WARNING << m_WaitingForStream.size() << " message(s) to " << m_Jid
                           << " not sent: chat was signed out";
        m_WaitingForStream.clear();
        // One signal stands for all the dropped messages; their rows stay in the model.
        emit messageSendingFailed();
    }
    if (!m_DroppedFromRoom)
        return;
    m_DroppedFromRoom = false;
    // Left also gives up the texts that wait for the room, through setState.
    setState(Left);
}

void XmppChat::requestRoomConfiguration()
{
    if (m_Controller && m_Room)
        m_Controller->requestRoomConfiguration(m_Jid);
}

void XmppChat::handleMessage(const QXmppMessage& message)
{
    // A chat state alone changes who types; a message ends the typing.
    if (!message.body().isEmpty()) {
        setTypers({});
        // A delayed message carries its own time; without a valid stamp the time of arrival is
        // used.
        m_Model->appendMessage(Data::Message::Data(Direction::Incoming, message.body(), Utils::bareJid(message.from()),
            message.stamp().isValid() ? message.stamp() : QDateTime::currentDateTimeUtc(), message.id()));
        return;
    }
    // Another state, such as paused, ends the typing, while a stanza with no state at all leaves
    // the typers as they are.
    if (message.state() == QXmppMessage::Composing)
        setTypers({ Utils::bareJid(message.from()) });
    else if (message.state() != QXmppMessage::None)
        setTypers({});
}

void XmppChat::handleSentElsewhere(const QXmppMessage& message)
{
    if (message.body().isEmpty() || !m_Controller)
        return;
    m_Model->appendMessage(Data::Message::Data(Direction::Outgoing, message.body(), m_Controller->getOwnJid(),
        message.stamp().isValid() ? message.stamp() : QDateTime::currentDateTimeUtc(), message.id()));
}

// Turns the user's own presence in the room into the owner flag, the affiliation and the state. In
// the multi-user chat standard status 201 says that the join created the room; the resulting
// CreateMode makes the controller ask for the configuration form.
void XmppChat::handleRoomPresence(const QXmppPresence& presence, const QString& ownNick)
{
    if (QXmppUtils::jidToResource(presence.from()) != ownNick || presence.type() != QXmppPresence::Available)
        return;
    const bool owner = presence.mucItem().affiliation() == QXmppMucItem::OwnerAffiliation;
    if (owner != m_Owner) {
        m_Owner = owner;
        emit roomOwnerChanged();
    }
    const int affiliation = chatAffiliationOf(presence.mucItem().affiliation());
    if (affiliation != m_OwnAffiliation) {
        m_OwnAffiliation = affiliation;
        emit ownAffiliationChanged(affiliation);
    }
    // A room this join made waits for its configuration.
    setState(presence.mucStatusCodes().contains(201) ? CreateMode : Joined);
}

void XmppChat::handleSendingError()
{
    emit messageSendingFailed();
}

void XmppChat::configurationDone()
{
    // Only CreateMode ends here: a chat that was left while the form was open must not turn into a
    // joined one.
    if (m_State == CreateMode)
        setState(Joined);
}

void XmppChat::setState(State state)
{
    if (state == m_State)
        return;
    // Stored before the signal, so a listener that asks for the state gets the new one. The held
    // texts are dealt with after the listeners have run.
    m_State = state;
    emit stateChanged(state);
    if (state == Joined) {
        // The room hears the user's presence before the room object counts itself joined.
        for (const QString& text : std::exchange(m_WaitingForJoin, {})) {
            if (m_Room)
                m_Room->sendMessage(text);
        }
    } else if (state != Joining && state != CreateMode && !m_WaitingForJoin.isEmpty()) {
        ZELCOR_LOG_WARNING << m_WaitingForJoin.size() << " message(s) to " << m_Jid
                           << " not sent: the room was not joined";
        // Reached for Inactive and Left alike. With three texts held, one messageSendingFailed
        // goes out for all three.
        m_WaitingForJoin.clear();
        emit messageSendingFailed();
    }
}

void XmppChat::setTypers(const QStringList& typers)
{
    if (typers == m_Typers)
        return;
    m_Typers = typers;
    emit typersChanged(typers);
}

void XmppChat::onRoomMessage(const QXmppMessage& message)
{
    const QString nick = QXmppUtils::jidToResource(message.from());
    // Messages from the room itself carry no nick and subject changes have no body; neither
    // becomes a row.
    if (message.body().isEmpty() || nick.isEmpty())
        return;
    // The user's own text comes back under the user's nick, which is how a text sent to a room
    // gets its outgoing row.
    const Direction direction = nick == m_Room->nickName() ? Direction::Outgoing : Direction::Incoming;
    m_Model->appendMessage(Data::Message::Data(direction, message.body(), message.from(),
        message.stamp().isValid() ? message.stamp() : QDateTime::currentDateTimeUtc(), message.id()));
}

void XmppChat::handleJoinError(int condition)
{
    // Once the join is over, an error presence no longer counts as a failed join.
    if (m_State != Joining)
        return;
    ChatError::ChatRoomJoinError error = ChatError::Other;
    switch (static_cast<QXmppStanza::Error::Condition>(condition)) {
    case QXmppStanza::Error::NotAuthorized:
        error = m_PasswordGiven ? ChatError::WrongPassword : ChatError::PasswordRequired;
        break;
    case QXmppStanza::Error::RegistrationRequired:
        error = ChatError::MembersOnly;
        break;
    case QXmppStanza::Error::Forbidden:
        error = ChatError::Banned;
        break;
    default:
        break;
    }
    ZELCOR_LOG_INFO << "Joining " << m_Jid << " failed: " << int(error);
    // The state goes first, so a listener that answers authorizationFailed by joining again is not
    // set back to Inactive afterwards.
    setState(Inactive);
    emit authorizationFailed(m_Jid, error);
}

} // namespace Controllers
} // namespace Zelcor
