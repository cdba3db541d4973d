/*
 * Translates between the program's presence states and XMPP presence, and tracks what peers
 * report. Incoming stanzas go from handleStanza to take, which files each peer's resources under
 * its bare address in m_Resources and, once the last has gone, its parting text in m_LeftWith;
 * presenceOf answers from these two. The user's own state is stored by setOwnPresence and sent by
 * sendOwn, at once when signed in and otherwise when a new stream connects.
 */
#include "zelcor/services/xmpp/chat_presence.h"

#include "zelcor/presence/presence_state.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QDomElement>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppElement.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

using Presence::PresenceState;

namespace {
// The directory's number of the state, as this service's server and clients add it.
const QString StateNamespace = QStringLiteral("urn:velmora:presence-state");
const QString MucUserNamespace = QStringLiteral("http://jabber.org/protocol/muc#user");
const QString NickNamespace = QStringLiteral("http://jabber.org/protocol/nick");
// A name longer than this from a peer is cut.
const int MostNickCharacters = 256;

// Folds the many states into the few show values XMPP has, so Lunch and Idle both become Away. The
// exact state is lost here, which is why presenceFor also sends its number. A state not listed
// becomes Online.
QXmppPresence::AvailableStatusType showOf(int state)
{
    switch (state) {
    case PresenceState::Away:
    case PresenceState::ManualAway:
    case PresenceState::Idle:
    case PresenceState::GoneForDay:
    case PresenceState::Lunch:
    case PresenceState::TemporarilyOut:
        return QXmppPresence::Away;
    // Even the offline states travel as an available presence with XA, because presenceFor uses
    // the type Available for every state. Only the number in the extension tells them from
    // Vacation.
    case PresenceState::Offline:
    case PresenceState::ManualOffline:
    case PresenceState::BusinessTrip:
    case PresenceState::OutOfOffice:
    case PresenceState::Vacation:
        return QXmppPresence::XA;
    case PresenceState::OnThePhone:
    case PresenceState::Busy:
    case PresenceState::InMeeting:
    case PresenceState::CalendarMeeting:
    case PresenceState::InCall:
    case PresenceState::InConference:
    case PresenceState::DoNotDisturb:
    case PresenceState::ManualBusy:
    case PresenceState::Unavailable:
    case PresenceState::Presenting:
    case PresenceState::PAUnavailable:
    case PresenceState::Meeting:
    case PresenceState::Training:
        return QXmppPresence::DND;
    default:
        return QXmppPresence::Online;
    }
}
} // namespace

QXmppPresence ChatPresence::presenceFor(int state, const QString& statusText)
{
    QXmppPresence presence(QXmppPresence::Available);
    presence.setAvailableStatusType(showOf(state));
    presence.setStatusText(statusText);
    QXmppElement number;
    number.setTagName(QStringLiteral("state"));
    number.setAttribute(QStringLiteral("xmlns"), StateNamespace);
    number.setValue(QString::number(state));
    presence.setExtensions({ number });
    return presence;
}

int ChatPresence::stateOf(const QXmppPresence& presence)
{
    // The type alone decides here: an unavailable stanza means Offline, whatever state number it
    // may carry.
    if (presence.type() == QXmppPresence::Unavailable)
        return PresenceState::Offline;
    for (const QXmppElement& extension : presence.extensions()) {
        if (extension.tagName() != QLatin1String("state")
            || extension.attribute(QStringLiteral("xmlns")) != StateNamespace)
            continue;
        bool number = false;
        const int state = extension.value().toInt(&number);
        // Text that is no number, or a number isValid rejects, does not end the search; without a
        // usable one the show value below decides.
        if (number && PresenceState::isValid(state))
            return state;
    }
    // For clients that send no state element. This is coarser than showOf and not its inverse:
    // Vacation goes out as XA, and without its number it would come back as Away.
    switch (presence.availableStatusType()) {
    case QXmppPresence::Away:
    case QXmppPresence::XA:
        return PresenceState::Away;
    case QXmppPresence::DND:
        return PresenceState::Busy;
    default:
        return PresenceState::Available;
    }
}

void ChatPresence::setClient(QXmppClient* client)
{
    QXmppClientExtension::setClient(client);
    connect(client, &QXmppClient::connected, this, [this] {
        // On a resumed stream the server still holds the presence sent earlier; a new one starts
        // without any, so it must be sent again.
        if (this->client()->streamManagementState() != QXmppClient::ResumedStream)
            sendOwn();
    });
    connect(client, &QXmppClient::disconnected, this, [this] {
        if (this->client()->streamManagementState() == QXmppClient::NoStreamManagement)
            forgetAll();
    });
}

// The argument is compared as it stands, so it must already have the form Utils::bareJid gives.
bool ChatPresence::isOwn(const QString& bareJid)
{
    return bareJid == Utils::bareJid(client()->configuration().jidBare());
}

// Looks through all x elements, not just the first, because a presence may carry others, such as
// the one for a vCard avatar.
bool ChatPresence::isRoom(const QDomElement& stanza)
{
    for (QDomElement x = stanza.firstChildElement(QStringLiteral("x")); !x.isNull();
         x = x.nextSiblingElement(QStringLiteral("x"))) {
        if (x.namespaceURI() == MucUserNamespace)
            return true;
    }
    return false;
}

bool ChatPresence::handleStanza(const QDomElement& stanza)
{
    // Occupants of a room share its bare address and differ only in the part after the slash, so
    // taking them would file them as resources of a single peer.
    if (stanza.tagName() != QLatin1String("presence") || isRoom(stanza))
        return false;
    QXmppPresence presence;
    presence.parse(stanza);
    const QString from = Utils::bareJid(presence.from());
    // The account's other clients report presence too; without this test the user would appear
    // among the peers.
    if (from.isEmpty() || isOwn(from))
        return false;
    switch (presence.type()) {
    case QXmppPresence::Available:
    case QXmppPresence::Unavailable:
        take(presence);
        return false; // a room's presence is the room manager's too
    case QXmppPresence::Subscribe: {
        ZELCOR_LOG_INFO << from << " asks to see the user's presence";
        QDomElement nick = stanza.firstChildElement(QStringLiteral("nick"));
        while (!nick.isNull() && nick.namespaceURI() != NickNamespace)
            nick = nick.nextSiblingElement(QStringLiteral("nick"));
        if (!nick.isNull())
            m_RequestNicks.insert(from, nick.text().trimmed().left(MostNickCharacters));
        emit subscriptionRequested(from, presence.statusText());
        return true;
    }
    case QXmppPresence::Subscribed:
    case QXmppPresence::Unsubscribed:
    case QXmppPresence::Unsubscribe:
        // These are only logged; returning true keeps them from the client's other extensions.
        ZELCOR_LOG_INFO << "Subscription " << int(presence.type()) << " from " << from;
        return true;
    default:
        return false;
    }
}

void ChatPresence::take(const QXmppPresence& presence)
{
    const QString from = Utils::bareJid(presence.from());
    // Everything after the first slash, so a resource with a slash of its own stays whole:
    // "ann@host/a/b" gives "a/b". An address without a resource is filed under an empty one.
    const QString resource = presence.from().section(QLatin1Char('/'), 1);
    if (presence.type() == QXmppPresence::Available) {
        // A new presence replaces the resource's earlier one. The rising m_Heard lets presenceOf
        // find the latest among equal priorities.
        m_Resources[from].insert(
            resource, { stateOf(presence), presence.statusText(), presence.priority(), ++m_Heard });
        m_LeftWith.remove(from);
    } else {
        auto resources = m_Resources.find(from);
        if (resources != m_Resources.end()) {
            resources->remove(resource);
            // No empty entry may stay behind: presenceOf takes an entry in m_Resources to hold at
            // least one resource and uses the best one without a null check.
            if (resources->isEmpty())
                m_Resources.erase(resources);
        }
        // The parting text counts only when no resource is left. If a peer has two clients online
        // and one leaves, the other's presence still stands.
        if (!m_Resources.contains(from))
            m_LeftWith.insert(from, presence.statusText());
    }
    emit presenceChanged(from);
}

ChatPresence::Known ChatPresence::presenceOf(const QString& bareJid) const
{
    const QString bare = Utils::bareJid(bareJid);
    Known known;
    const auto resources = m_Resources.constFind(bare);
    if (resources == m_Resources.cend()) {
        const auto left = m_LeftWith.constFind(bare);
        if (left != m_LeftWith.cend()) {
            known.statusText = left.value();
            known.heard = true;
        }
        return known;
    }
    const Resource* best = nullptr;
    // The highest priority wins, and among equals the one heard last. With priorities 5, 0 and 5
    // heard in that order, the third is chosen.
    for (const Resource& resource : *resources) {
        if (!best || resource.priority > best->priority
            || (resource.priority == best->priority && resource.order > best->order))
            best = &resource;
    }
    known.state = best->state;
    known.statusText = best->statusText;
    known.heard = true;
    return known;
}

void ChatPresence::forgetAll()
{
    // The addresses are copied and both maps emptied before the first signal, so a slot that calls
    // presenceOf finds no peer's old state.
    const QList<QString> peers = m_Resources.keys();
    m_Resources.clear();
    m_LeftWith.clear();
    for (const QString& peer : peers)
        emit presenceChanged(peer);
}

QXmppElement ChatPresence::nickElement(const QString& nick)
{
    QXmppElement element;
    element.setTagName(QStringLiteral("nick"));
    element.setAttribute(QStringLiteral("xmlns"), NickNamespace);
    element.setValue(nick);
    return element;
}

void ChatPresence::answerSubscription(const QString& bareJid, bool accepted)
{
    m_RequestNicks.remove(Utils::bareJid(bareJid));
    QXmppPresence answer(accepted ? QXmppPresence::Subscribed : QXmppPresence::Unsubscribed);
    answer.setTo(Utils::bareJid(bareJid));
    if (!client()->isAuthenticated() || !client()->sendPacket(answer))
        ZELCOR_LOG_WARNING << "The answer to " << answer.to() << " could not be sent";
}

void ChatPresence::setOwnPresence(int state, const QString& statusText)
{
    // Sends nothing when neither state nor text has changed, so callers may repeat the same
    // values.
    if (state == m_OwnState && statusText == m_OwnText)
        return;
    m_OwnState = state;
    m_OwnText = statusText;
    sendOwn();
}

void ChatPresence::sendOwn()
{
    // Setting the client's presence while it is not signed in would sign it in: it goes with the
    // next sign-in instead.
    if (m_OwnState < 0 || !client()->isAuthenticated())
        return;
    client()->setClientPresence(presenceFor(m_OwnState, m_OwnText));
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
