#include "simulation/xmpp/directory_extension.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"

#include "zelcor/services/xmpp/chat_presence.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"

#include "simulation/xmpp/client_presences.h"
#include "simulation/xmpp/encodable_stanza.h"
#include "simulation/xmpp/subscriptions.h"

#include <QDomElement>
#include <QSet>
#include <QXmlStreamWriter>
#include <QXmppPresence.h>
#include <QXmppRosterIq.h>
#include <QXmppServer.h>
#include <QXmppVCardIq.h>
#include <QtConcurrent>

namespace Zelcor {
namespace Simulation {

namespace {
// How long one turn of the event loop may spend sending initial presence.
const int InitialPresenceBudgetMs = 4;

} // namespace

DirectoryExtension::DirectoryExtension(XmppHost* host)
    : WorldExtension(host)
    , m_InitialPresence(InitialPresenceBudgetMs)
    , m_PreparedItems(
          QtConcurrent::run([users = host->server()->directory().users(), unchanged = Subscriptions(host->domain())] {
              return RosterItems(users, unchanged);
          }))
{
    connect(&host->server()->directory(), &Directory::presenceChanged, this, &DirectoryExtension::pushPresence);
}

DirectoryExtension::~DirectoryExtension() = default;

bool DirectoryExtension::handleStanza(const QDomElement& stanza)
{
    const QString to = stanza.attribute(QStringLiteral("to"));
    const QString from = stanza.attribute(QStringLiteral("from"));
    if (stanza.tagName() == QLatin1String("iq") && QXmppRosterIq::isRosterIq(stanza)) {
        answerRoster(stanza);
        return true;
    }
    if (stanza.tagName() == QLatin1String("iq") && QXmppVCardIq::isVCard(stanza)) {
        answerVCard(stanza);
        return true;
    }
    // A client's own presence (its initial one) is addressed to nobody: the server or its own account.
    const bool ownPresence
        = to.isEmpty() || to == host()->domain() || Zelcor::Utils::bareJid(to) == Zelcor::Utils::bareJid(from);
    if (stanza.tagName() == QLatin1String("presence") && ownPresence) {
        QXmppPresence presence;
        presence.parse(stanza);
        if (senderAccount(stanza).isEmpty())
            return true;
        // What the client says of itself goes to those who see it, addressed to nobody.
        presence.setTo(QString());
        const bool initial = host()->clientPresences().publish(presence);
        if (presence.type() == QXmppPresence::Available)
            recorder()->record(QStringLiteral("chat presence published"), { { "from", presence.from() } });
        if (initial) {
            sendAllPresence(from);
            host()->clientPresences().sendOthersTo(from);
            sendWaitingRequests(from);
        }
        return true;
    }
    return false;
}

void DirectoryExtension::answerRoster(const QDomElement& stanza)
{
    QXmppRosterIq request;
    request.parse(stanza);
    const QString account = senderAccount(stanza);
    if (account.isEmpty() || request.type() != QXmppIq::Get) {
        replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::NotAllowed);
        return;
    }
    // The items written as the host started serve the first answer, waiting for the worker if it
    // is not done yet; they are not kept, and a later answer writes its own.
    RosterItems items;
    if (!m_PreparedItems.isCanceled()) { // an empty future counts as cancelled
        items = m_PreparedItems.result();
        m_PreparedItems = QFuture<RosterItems>();
    } else {
        items = RosterItems(world()->directory().users(), Subscriptions(host()->domain()));
    }
    const QByteArray others = ownItems(account, items);

    // The answer's envelope, a reply turned round from the request, around the items.
    QXmppIq envelope;
    turnRound(request, envelope);
    QByteArray answer;
    {
        QXmlStreamWriter writer(&answer);
        writer.writeStartElement(QStringLiteral("iq"));
        writer.writeAttribute(QStringLiteral("id"), envelope.id());
        writer.writeAttribute(QStringLiteral("to"), envelope.to());
        if (!envelope.from().isEmpty())
            writer.writeAttribute(QStringLiteral("from"), envelope.from());
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("result"));
        writer.writeStartElement(QStringLiteral("query"));
        writer.writeDefaultNamespace(QStringLiteral("jabber:iq:roster"));
        writer.writeCharacters(QString()); // the start tag closed before the items
    }
    answer += others;
    answer += QByteArrayLiteral("</query></iq>");
    sendWritten(envelope.to(), answer);
}

// The account's roster: the directory's items as they are unless the account's subscription to a
// contact changed (then as the roster pushes said it), with those outside the directory that its
// subscriptions or requests name, and without the account's own user.
QByteArray DirectoryExtension::ownItems(const QString& account, const RosterItems& items) const
{
    const Directory& directory = world()->directory();
    const QString owner = host()->accountJid(account);
    const int ownPosition = directory.positionOf(world()->accounts().account(account).directoryId);
    const QSet<QString> asked = askedBy(owner);
    QHash<QString, Subscriptions::State> states = host()->subscriptions().changesOf(owner);
    for (const QString& contact : asked) {
        if (!states.contains(contact))
            states.insert(contact, host()->subscriptions().state(owner, contact));
    }
    QMap<int, QByteArray> replaced { { ownPosition, QByteArray() } };
    QByteArray outside;
    for (auto changed = states.cbegin(); changed != states.cend(); ++changed) {
        const QString id = host()->directoryIdOf(changed.key());
        const QByteArray item = RosterItems::item(changed.key(),
            id.isEmpty() ? QString() : directory.user(id).displayName, changed.value(), asked.contains(changed.key()));
        const int position = id.isEmpty() ? -1 : directory.positionOf(id);
        if (position < 0)
            outside += item;
        else if (position != ownPosition)
            replaced.insert(position, item);
    }
    return items.replacing(replaced) + outside;
}

// The bare addresses the owner asked to see and has no answer from yet.
QSet<QString> DirectoryExtension::askedBy(const QString& owner) const
{
    QSet<QString> asked;
    const QString ownId = host()->directoryIdOf(owner);
    for (const QString& account : world()->accounts().names()) {
        for (const PresenceRequest& request : world()->contacts().presenceRequests(account)) {
            const bool fromOwner = request.fromId.isEmpty() ? Zelcor::Utils::bareJid(request.jid) == owner
                                                            : !ownId.isEmpty() && request.fromId == ownId;
            if (fromOwner)
                asked.insert(host()->accountJid(account));
        }
    }
    return asked;
}

void DirectoryExtension::answerVCard(const QDomElement& stanza)
{
    QXmppVCardIq request;
    request.parse(stanza);
    // A request to nobody is for the asker's own card.
    const QString owner = request.to().isEmpty() || request.to() == host()->domain()
        ? host()->jidOfDirectoryUser(world()->accounts().account(senderAccount(stanza)).directoryId)
        : request.to();
    const QString id = host()->directoryIdOf(owner);
    if (request.type() != QXmppIq::Get || id.isEmpty()) {
        replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound);
        return;
    }
    const DirectoryUser user = world()->directory().user(id);
    QXmppVCardIq card = cardOf(user);
    turnRound(request, card);
    const QString room = personalRoomOf(user.id);
    if (room.isEmpty()) {
        sendEncodable(server(), card);
        return;
    }
    // The room goes inside the card, where a standard client passes over what it does not know.
    QString xml;
    QXmlStreamWriter writer(&xml);
    card.toXml(&writer);
    QString extension;
    QXmlStreamWriter extensionWriter(&extension);
    extensionWriter.writeStartElement(QStringLiteral("x"));
    extensionWriter.writeDefaultNamespace(QLatin1String(Services::Xmpp::XmppContactDataService::confChatNamespace()));
    extensionWriter.writeTextElement(QStringLiteral("confchat"), room);
    extensionWriter.writeEndElement();
    xml.replace(QStringLiteral("</vCard>"), extension + QStringLiteral("</vCard>"));
    sendWritten(card.to(), encodableXmlText(xml).toUtf8());
}

QString DirectoryExtension::personalRoomOf(const QString& directoryId) const
{
    for (const QString& account : world()->accounts().names()) {
        if (world()->accounts().account(account).directoryId == directoryId
            && world()->callServices().hasMyRoom(account))
            return world()->callServices().myRoom(account).roomId;
    }
    return QString();
}

QXmppVCardIq DirectoryExtension::cardOf(const DirectoryUser& user) const
{
    QXmppVCardIq card(Zelcor::Utils::bareJid(user.jid));
    card.setFullName(user.displayName);
    card.setFirstName(user.firstName);
    card.setLastName(user.lastName);
    card.setEmail(user.email);
    QList<QXmppVCardPhone> phones;
    const QList<QPair<QString, QXmppVCardPhone::Type>> numbers { { user.workPhone, QXmppVCardPhone::Work },
        { user.mobilePhone, QXmppVCardPhone::Cell }, { user.homePhone, QXmppVCardPhone::Home } };
    for (const auto& number : numbers) {
        if (number.first.isEmpty())
            continue;
        QXmppVCardPhone phone;
        phone.setNumber(number.first);
        phone.setType(QXmppVCardPhone::Type(QXmppVCardPhone::Voice) | number.second);
        phones << phone;
    }
    card.setPhones(phones);
    QXmppVCardOrganization organisation;
    organisation.setTitle(user.title);
    organisation.setUnit(user.department);
    card.setOrganization(organisation);
    return card;
}

// Requests to see the account's presence that waited while it was away, as RFC 6121 has them
// delivered when the account's client comes online.
void DirectoryExtension::sendWaitingRequests(const QString& to)
{
    for (const PresenceRequest& request : world()->contacts().presenceRequests(host()->accountOf(to))) {
        const QString from = request.fromId.isEmpty() ? request.jid : host()->jidOfDirectoryUser(request.fromId);
        if (from.isEmpty())
            continue;
        QXmppPresence subscribe(QXmppPresence::Subscribe);
        subscribe.setFrom(from);
        subscribe.setTo(to);
        subscribe.setStatusText(request.text);
        if (!request.displayName.isEmpty())
            subscribe.setExtensions({ Services::Xmpp::ChatPresence::nickElement(request.displayName) });
        sendEncodable(server(), subscribe);
    }
}

// Thousands of users' presence at once would hold the event loop (and the program's frames) for
// a long turn: each user's presence is a piece of paced work, in the directory's order.
void DirectoryExtension::sendAllPresence(const QString& to)
{
    const QString own = world()->accounts().account(host()->accountOf(to)).directoryId;
    for (const DirectoryUser& user : world()->directory().users()) {
        if (user.id != own && !user.jid.isEmpty())
            m_InitialPresence.post([this, id = user.id, jid = user.jid, to] { sendPresence(id, jid, to); });
    }
}

// The state is read when the presence goes out, so a change pushed meanwhile is not undone by an
// older one; a user offline by then, or gone from the directory, is left out.
void DirectoryExtension::sendPresence(const QString& directoryId, const QString& jid, const QString& to)
{
    if (world()->directory().contains(directoryId) && host()->subscriptions().sees(to, jid))
        sendWorldPresence(directoryId, to);
}

void DirectoryExtension::pushPresence(const QString& directoryId)
{
    const DirectoryUser* user = world()->directory().held(directoryId);
    if (!user || user->jid.isEmpty())
        return;
    const Presence state = world()->directory().presence(directoryId);
    for (const QString& client : host()->connectedClients()) {
        if (!host()->subscriptions().sees(client, user->jid))
            continue;
        QXmppPresence presence;
        presence.setFrom(
            Zelcor::Utils::bareJid(user->jid) + QLatin1Char('/') + QLatin1String(PresenceMapping::WorldResource));
        presence.setTo(client);
        PresenceMapping::apply(state.state, state.statusText, presence);
        sendEncodable(server(), presence);
    }
}

} // namespace Simulation
} // namespace Zelcor
