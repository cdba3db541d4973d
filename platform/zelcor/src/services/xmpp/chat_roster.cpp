/*
 * Keeps the account's roster in little memory: m_Text holds each peer as address, zero byte, name,
 * zero byte, and m_Peers holds the offsets where they start, sorted by address for binary search.
 * After a new stream connects, requestRoster asks for the list; handleStanza gives the answer to
 * takeAnswer, which replaces everything, and later changes to takePush, which alters one entry.
 * Replaced or removed text stays in m_Text until compactIfWasteful rewrites it.
 */
#include "zelcor/services/xmpp/chat_roster.h"

#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QDomElement>
#include <QXmlStreamWriter>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppIq.h>

#include <algorithm>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {
const QString RosterNamespace = QStringLiteral("jabber:iq:roster");

// The key of a peer: its bare address, without a zero byte (XML cannot carry one anyway).
QByteArray addressOf(const QDomElement& item)
{
    const QByteArray jid = Utils::bareJid(item.attribute(QStringLiteral("jid"))).toUtf8();
    return jid.contains('\0') ? QByteArray() : jid;
}

// The roster request: an empty query.
class RosterRequest : public QXmppIq
{
public:
    RosterRequest()
        : QXmppIq(QXmppIq::Get)
    { }

protected:
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override
    {
        writer->writeStartElement(QStringLiteral("query"));
        writer->writeDefaultNamespace(RosterNamespace);
        writer->writeEndElement();
    }
};
} // namespace

bool ChatRoster::contains(const QString& bareJid) const
{
    return find(bareJid) != m_Peers.end();
}

QString ChatRoster::name(const QString& bareJid) const
{
    const auto found = find(bareJid);
    return found == m_Peers.end() ? QString() : QString::fromUtf8(nameAt(*found));
}

QStringList ChatRoster::bareJids() const
{
    QStringList jids;
    jids.reserve(int(m_Peers.size()));
    // The list comes out in the byte order of the UTF-8 addresses, not in the order the server
    // sent or by name.
    for (const quint32 start : m_Peers)
        jids << QString::fromUtf8(addressAt(start));
    return jids;
}

ChatRoster::Peers::const_iterator ChatRoster::lowerBound(const char* bareJid) const
{
    // Must compare just as the sort in takeAnswer does, by qstrcmp on the bytes; with a different
    // order the binary search would miss peers.
    return std::lower_bound(m_Peers.begin(), m_Peers.end(), bareJid,
        [this](quint32 start, const char* jid) { return qstrcmp(addressAt(start), jid) < 0; });
}

// The address is looked up as given, while the stored ones went through Utils::bareJid, so callers
// must pass that form.
ChatRoster::Peers::const_iterator ChatRoster::find(const QString& bareJid) const
{
    const QByteArray key = bareJid.toUtf8();
    // qstrcmp stops at a zero byte, so a key with one inside would match the shorter address
    // before it.
    if (key.isEmpty() || key.contains('\0'))
        return m_Peers.end();
    const auto found = lowerBound(key.constData());
    return found != m_Peers.end() && qstrcmp(addressAt(*found), key.constData()) == 0 ? found : m_Peers.end();
}

// The pointer leads into m_Text and holds only until that text next changes. For the address "a@b"
// at offset 10 the name starts at 10 + 3 + 1 = 14.
const char* ChatRoster::nameAt(quint32 start) const
{
    const char* address = addressAt(start);
    return address + qstrlen(address) + 1;
}

// Counts both closing zero bytes: "a@b" with the name "Ann" takes 3 + 1 + 3 + 1 = 8.
int ChatRoster::sizeAt(quint32 start) const
{
    const char* end = nameAt(start);
    return int(end + qstrlen(end) + 1 - addressAt(start));
}

// Adds only the text. The caller must put the returned offset into m_Peers at its sorted place,
// and the address must hold no zero byte, which would end it early.
quint32 ChatRoster::append(const QByteArray& bareJid, const QString& name)
{
    const quint32 start = quint32(m_Text.size());
    m_Text.append(bareJid).append('\0').append(name.toUtf8()).append('\0');
    return start;
}

void ChatRoster::compactIfWasteful()
{
    // Rewrites only when more than half is unused: of 100 bytes, 50 unused are left alone and 51
    // are not. This keeps a single push from copying the whole text each time.
    if (m_Unused <= m_Text.size() / 2)
        return;
    QByteArray text;
    text.reserve(m_Text.size() - m_Unused);
    // addressAt and sizeAt read the old text by the old offset, so an offset is changed only after
    // its entry is copied, and the texts are swapped only after the loop. The order of the peers
    // stays as it was.
    for (quint32& start : m_Peers) {
        const quint32 moved = quint32(text.size());
        text.append(addressAt(start), sizeAt(start));
        start = moved;
    }
    m_Text.swap(text);
    m_Unused = 0;
}

void ChatRoster::setClient(QXmppClient* client)
{
    QXmppClientExtension::setClient(client);
    connect(client, &QXmppClient::connected, this, [this] {
        // A resumed stream keeps what the server told it; a new one starts over.
        if (this->client()->streamManagementState() != QXmppClient::ResumedStream)
            clear();
        // A resumed stream can still lack the roster if it dropped before the answer came; then it
        // is asked for again.
        if (!m_Received)
            requestRoster();
    });
    connect(client, &QXmppClient::disconnected, this, [this] {
        // Without stream management the stream cannot come back: the next one asks again.
        if (this->client()->streamManagementState() == QXmppClient::NoStreamManagement)
            clear();
    });
}

void ChatRoster::requestRoster()
{
    RosterRequest request;
    if (!client()->isAuthenticated() || !client()->sendPacket(request)) {
        ZELCOR_LOG_WARNING << "The chat roster could not be asked for";
        return;
    }
    // Noted only once the request is sent; handleStanza knows the answer by this id.
    m_RequestId = request.id();
}

void ChatRoster::clear()
{
    // Swapping with empty objects also gives back the memory, which clearing m_Peers need not do.
    QByteArray().swap(m_Text);
    Peers().swap(m_Peers);
    m_Unused = 0;
    m_RequestId.clear();
    m_Received = false;
}

bool ChatRoster::handleStanza(const QDomElement& stanza)
{
    if (stanza.tagName() != QLatin1String("iq"))
        return false;
    const QString type = stanza.attribute(QStringLiteral("type"));
    const QString id = stanza.attribute(QStringLiteral("id"));
    const bool answer = !m_RequestId.isEmpty() && id == m_RequestId && isFromOwnServer(stanza);
    if (answer && type == QLatin1String("error")) {
        // Messages of peers keep waiting: taking an empty roster would turn them all away.
        ZELCOR_LOG_WARNING << "The chat server refused the roster";
        // m_Received stays false, so the next connection asks again.
        m_RequestId.clear();
        return true;
    }
    const QDomElement query = stanza.firstChildElement(QStringLiteral("query"));
    // Without a query element this is a null element with an empty namespace, so the stanza goes
    // on to other extensions.
    if (query.namespaceURI() != RosterNamespace)
        return false;
    if (answer && type == QLatin1String("result")) {
        m_RequestId.clear();
        takeAnswer(query);
        return true;
    }
    if (type == QLatin1String("set")) {
        if (isFromOwnServer(stanza))
            takePush(stanza);
        else
            ZELCOR_LOG_WARNING << "A roster change from " << stanza.attribute(QStringLiteral("from")) << " ignored";
        return true;
    }
    return false;
}

void ChatRoster::takeAnswer(const QDomElement& query)
{
    clear();
    for (QDomElement item = query.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const QByteArray jid = addressOf(item);
        if (!jid.isEmpty())
            m_Peers.push_back(append(jid, item.attribute(QStringLiteral("name"))));
    }
    // The sort must be stable: entries with the same address stay in the server's order, so
    // std::unique keeps the one listed first.
    std::stable_sort(m_Peers.begin(), m_Peers.end(),
        [this](quint32 left, quint32 right) { return qstrcmp(addressAt(left), addressAt(right)) < 0; });
    // An address listed twice is one peer; its first entry counts.
    const auto duplicates = std::unique(m_Peers.begin(), m_Peers.end(),
        [this](quint32 left, quint32 right) { return qstrcmp(addressAt(left), addressAt(right)) == 0; });
    for (auto duplicate = duplicates; duplicate != m_Peers.end(); ++duplicate)
        m_Unused += sizeAt(*duplicate);
    m_Peers.erase(duplicates, m_Peers.end());
    m_Peers.shrink_to_fit();
    m_Text.squeeze();
    compactIfWasteful();
    // Set before the signal, so that slots already see the roster as received.
    m_Received = true;
    emit rosterReceived();
}

void ChatRoster::takePush(const QDomElement& iq)
{
    const QDomElement query = iq.firstChildElement(QStringLiteral("query"));
    const QDomElement item = query.firstChildElement(QStringLiteral("item"));
    const QByteArray jid = addressOf(item);
    QXmppIq reply(QXmppIq::Result);
    reply.setId(iq.attribute(QStringLiteral("id")));
    reply.setTo(iq.attribute(QStringLiteral("from")));
    // A push carries exactly one item.
    if (jid.isEmpty() || !item.nextSiblingElement(QStringLiteral("item")).isNull()) {
        reply.setType(QXmppIq::Error);
        reply.setError(QXmppStanza::Error(QXmppStanza::Error::Modify, QXmppStanza::Error::BadRequest));
        client()->sendPacket(reply);
        return;
    }
    // lowerBound gives a const iterator, so its distance from the start is used to get one that
    // can change m_Peers. The place found is either the peer itself or where a new one keeps the
    // order.
    const auto at = m_Peers.begin() + (lowerBound(jid.constData()) - m_Peers.cbegin());
    const bool listed = at != m_Peers.end() && qstrcmp(addressAt(*at), jid.constData()) == 0;
    const bool removed = item.attribute(QStringLiteral("subscription")) == QLatin1String("remove");
    // Counted first, while the old offset is still in m_Peers; below it is erased or overwritten.
    // A renamed peer gets new text but keeps its place, since its address is the same.
    if (listed)
        m_Unused += sizeAt(*at);
    if (listed && removed)
        m_Peers.erase(at);
    else if (listed)
        *at = append(jid, item.attribute(QStringLiteral("name")));
    else if (!removed)
        m_Peers.insert(at, append(jid, item.attribute(QStringLiteral("name"))));
    compactIfWasteful();
    // Removing a peer that is not listed changes nothing but is still confirmed to the server.
    client()->sendPacket(reply);
}

// Roster answers and pushes come from the server itself: no sender, the own account or the domain.
bool ChatRoster::isFromOwnServer(const QDomElement& stanza)
{
    const QString from = stanza.attribute(QStringLiteral("from"));
    if (from.isEmpty())
        return true;
    // A sender with a resource is one client, not the server: "ann@host/phone" is refused even
    // when ann@host is the own account.
    if (from.contains(QLatin1Char('/')))
        return false;
    const QXmppConfiguration& configuration = client()->configuration();
    return Utils::bareJid(from) == Utils::bareJid(configuration.jidBare())
        || Utils::bareJid(from) == Utils::bareJid(configuration.domain());
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
