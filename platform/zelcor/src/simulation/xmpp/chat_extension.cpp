/*
 * Takes the message stanzas addressed to the host's own domain, routes them to signed-in clients,
 * and plays the part of the directory users who receive them. Each stanza is routed first; if its
 * address belongs to a directory user it is then sorted into a file offer event, a typing state or
 * a text, and recorded. An address that is neither routed nor in the directory gets an error
 * stanza back. Only texts reach the chat history, and a text to an echo contact also schedules a
 * delayed reply.
 */
#include "simulation/xmpp/chat_extension.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/records.h"
#include "zelcor/utils/bare_jid.h"

#include "services/xmpp/file_offer.h"
#include "simulation/simulation_log.h"
#include "simulation/xmpp/encodable_stanza.h"

#include <QDomElement>
#include <QXmppMessage.h>
#include <QXmppServer.h>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Simulation {

ChatExtension::ChatExtension(XmppHost* host)
    : WorldExtension(host)
{ }

bool ChatExtension::handleStanza(const QDomElement& stanza)
{
    // Returning false leaves the stanza to other handlers; true means it is dealt with here, even
    // when nothing was sent.
    if (stanza.tagName() != QLatin1String("message"))
        return false;
    const QString to = stanza.attribute(QStringLiteral("to"));
    if (QXmppUtils::jidToDomain(to) != host()->domain())
        return false;
    QXmppMessage message;
    message.parse(stanza);
    const QString account = senderAccount(stanza);
    // Without a sender account there is no history to write to, so the stanza is consumed before
    // it is routed or answered.
    if (account.isEmpty())
        return true;
    // A client signed in at the address gets the message as the server routes it (every stream
    // of a bare address); the simulated world still sees what is sent to a directory user.
    const bool routed = server()->sendElement(stanza);
    // Routing and the directory are independent: a directory user with no client signed in still
    // receives the message here, so a failed routing is refused only when the address has no
    // directory id.
    const QString peerId = host()->directoryIdOf(to);
    if (!peerId.isEmpty())
        received(message, account, peerId);
    else if (!routed)
        refuse(message);
    return true;
}

void ChatExtension::received(const QXmppMessage& message, const QString& account, const QString& peerId)
{
    const QString to = Zelcor::Utils::bareJid(message.to());
    QString fileId;
    QString fileName;
    qint64 size = 0;
    // The file checks come before the body checks, so a file stanza is recorded as one event and
    // never also as a typing state or a text.
    if (Services::Xmpp::FileOffer::readAcceptance(message, &fileId)) {
        recorder()->record(QStringLiteral("file accepted"), { { "to", to }, { "id", fileId } });
        return;
    }
    if (Services::Xmpp::FileOffer::readCancellation(message, &fileId)) {
        recorder()->record(QStringLiteral("file offer cancelled"), { { "to", to }, { "id", fileId } });
        return;
    }
    if (Services::Xmpp::FileOffer::read(message, &fileId, &fileName, &size)) {
        recorder()->record(QStringLiteral("file offered"), { { "to", to }, { "name", fileName }, { "size", size } });
        return;
    }
    // A text may carry a chat state too; with a body it counts as a message, so the state alone is
    // recorded only when the body is empty.
    if (message.state() != QXmppMessage::None && message.body().isEmpty()) {
        recorder()->record(QStringLiteral("typing sent"), { { "to", to }, { "state", int(message.state()) } });
        return;
    }
    if (message.body().isEmpty())
        return;
    recorder()->record(QStringLiteral("message sent"), { { "to", to }, { "text", message.body() } });
    world()->records().noteChatMessage(account, peerId, Direction::Outgoing, message.body());
    if (!world()->behaviour().isEchoContact(peerId))
        return;
    const QString reply = world()->behaviour().echoReply(message.body());
    // Sender and receiver are swapped for the reply: it goes to the address the text came from,
    // and its own sender is reduced to the bare address below. These are copies because `message`
    // is only a reference and may be gone when the delay ends.
    const QString client = message.from();
    const QString from = message.to();
    QPointer<QXmppServer> xmpp = server();
    QPointer<Server> records = world();
    Clock::later(this, Clock::scaled(world()->behaviour().echoReplyDelayMs()),
        [xmpp, records, account, peerId, client, from, reply] {
            // The server or the world may be destroyed during the delay. Without the server
            // nothing is sent or noted; without the world the reply is still sent but not noted.
            if (!xmpp)
                return;
            QXmppMessage answer(Zelcor::Utils::bareJid(from), client, reply);
            answer.setType(QXmppMessage::Chat);
            sendEncodable(xmpp, answer);
            if (records)
                records->records().noteChatMessage(account, peerId, Direction::Incoming, reply);
        });
}

void ChatExtension::refuse(const QXmppMessage& message)
{
    SIMULATION_LOG_WARNING << "XMPP message to '" << message.to() << "', who is not in the directory, refused";
    QXmppMessage error;
    error.setType(QXmppMessage::Error);
    // The error repeats the message's id, which lets the client match it to what it sent.
    error.setId(message.id());
    error.setFrom(message.to());
    error.setTo(message.from());
    error.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound));
    sendEncodable(server(), error);
}

} // namespace Simulation
} // namespace Zelcor
