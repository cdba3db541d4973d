#include "simulation/xmpp/resumable_client_stream.h"

#include "services/xmpp/stream_guard.h"
#include "simulation/simulation_log.h"
#include "simulation/xmpp/recent_message_ids.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QXmppUtils.h>

#include <utility>

namespace Zelcor {
namespace Simulation {

namespace {
const QString ManagementNs = QStringLiteral("urn:xmpp:sm:3");
const QString ClientNs = QStringLiteral("jabber:client");
const QByteArray SaslNs = QByteArrayLiteral("urn:ietf:params:xml:ns:xmpp-sasl");
const QByteArray ManagementFeature = QByteArrayLiteral("<sm xmlns=\"urn:xmpp:sm:3\"/>");
const QByteArray FeaturesEnd = QByteArrayLiteral("</stream:features>");
// How long a broken stream waits for its client to resume it.
const int WaitSeconds = 60;
// What is kept for a client that has not acknowledged it; a client that missed more than this
// cannot resume and signs in afresh.
const int KeptStanzas = 500;
const qint64 KeptBytes = 2 * 1024 * 1024;

bool isStanza(const QByteArray& data)
{
    for (const char* name : { "<message", "<presence", "<iq" }) {
        const int length = int(qstrlen(name));
        if (data.startsWith(name) && data.size() > length) {
            const char next = data.at(length);
            if (next == ' ' || next == '>' || next == '/')
                return true;
        }
    }
    return false;
}

QString randomId()
{
    QByteArray random(18, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding));
}
} // namespace

ResumableClientStream::ResumableClientStream(
    QSslSocket* socket, const QString& domain, QObject* server, RecentMessageIds* recentIds)
    : QXmppIncomingClient(socket, domain, server)
    , m_Socket(socket)
    , m_RecentIds(recentIds)
{
    // The connection's end is the stream's only when it is not kept for resumption.
    QObject::disconnect(socket, &QAbstractSocket::disconnected, this, nullptr);
    connect(socket, &QAbstractSocket::disconnected, this, &ResumableClientStream::onConnectionLost);
    m_WaitTimer.setSingleShot(true);
    m_WaitTimer.setInterval(WaitSeconds * 1000);
    connect(&m_WaitTimer, &QTimer::timeout, this, &ResumableClientStream::endWaiting);
}

bool ResumableClientStream::isConnected() const
{
    return !m_HandedOver && (m_Waiting || QXmppIncomingClient::isConnected());
}

void ResumableClientStream::endOnDisconnect()
{
    m_Closing = true;
}

void ResumableClientStream::cutConnection()
{
    if (m_Ended || m_HandedOver || m_Waiting || !m_Socket)
        return;
    m_Socket->abort();
    onConnectionLost();
}

void ResumableClientStream::endWaiting()
{
    if (!m_Waiting)
        return;
    SIMULATION_LOG_INFO << "The stream of " << jid() << " was not resumed; it ends";
    end();
}

bool ResumableClientStream::sendData(const QByteArray& data)
{
    if (m_Ended || m_HandedOver)
        return false;
    if (data.startsWith("<success") && data.contains(SaslNs))
        m_SignedIn = true;
    QByteArray bytes = data;
    if (m_OfferManagement && bytes.startsWith("<stream:features")) {
        m_OfferManagement = false;
        const int end = bytes.lastIndexOf(FeaturesEnd);
        if (end >= 0)
            bytes.insert(end, ManagementFeature);
    }
    const bool stanza = isStanza(bytes);
    if (m_Enabled && stanza)
        keep(bytes);
    // What comes for a stream that waits for its client goes when it is resumed.
    if (m_Waiting)
        return stanza;
    return QXmppIncomingClient::sendData(bytes);
}

void ResumableClientStream::keep(const QByteArray& stanza)
{
    m_Unacknowledged.push_back(stanza);
    m_KeptBytes += stanza.size();
    while (!m_Unacknowledged.empty() && (int(m_Unacknowledged.size()) > KeptStanzas || m_KeptBytes > KeptBytes)) {
        m_KeptBytes -= m_Unacknowledged.front().size();
        m_Unacknowledged.pop_front();
        ++m_Forgotten;
    }
}

void ResumableClientStream::disconnectFromHost()
{
    m_Closing = true;
    if (m_Waiting) {
        end();
        return;
    }
    if (!m_HandedOver && !m_Ended)
        QXmppIncomingClient::disconnectFromHost();
}

void ResumableClientStream::handleStream(const QDomElement& element)
{
    // The stream started again after the sign-in offers stream management with the binding.
    m_OfferManagement = m_SignedIn;
    QXmppIncomingClient::handleStream(element);
}

void ResumableClientStream::handleStanza(const QDomElement& element)
{
    // What came behind a resumption in the same read belongs to the resumed stream.
    if (m_HandedOver) {
        if (m_Successor)
            m_Successor->handleStanza(element);
        return;
    }
    if (element.namespaceURI() == ManagementNs) {
        handleManagement(element);
        return;
    }
    // Some clients write their resumption without its namespace (and without the stream's id):
    // they are told it failed, and bind afresh.
    if (element.tagName() == QLatin1String("resume") && element.namespaceURI() == ClientNs) {
        fail(QStringLiteral("item-not-found"));
        return;
    }
    // A message sent again after a stream that was not resumed went on once already; it counts
    // as handled all the same.
    if (m_RecentIds && QXmppIncomingClient::isConnected() && element.tagName() == QLatin1String("message")
        && !m_RecentIds->takeFirst(QXmppUtils::jidToBareJid(jid()), element.attribute(QStringLiteral("id")))) {
        SIMULATION_LOG_INFO << "A message of " << jid() << " that went on already is not passed on again";
        return;
    }
    QXmppIncomingClient::handleStanza(element);
}

void ResumableClientStream::handleManagement(const QDomElement& element)
{
    // <r/> and <a/> are the stream's own (it counts and answers them); these are not.
    if (element.tagName() == QLatin1String("enable"))
        enable(element);
    else if (element.tagName() == QLatin1String("resume"))
        resume(element);
}

void ResumableClientStream::enable(const QDomElement& element)
{
    if (!QXmppIncomingClient::isConnected() || m_Enabled) {
        fail(QStringLiteral("unexpected-request"));
        return;
    }
    m_Enabled = true;
    enableStreamManagement(true);
    const QString resume = element.attribute(QStringLiteral("resume"));
    if (resume != QLatin1String("true") && resume != QLatin1String("1")) {
        writeManagement(QStringLiteral("<enabled xmlns='%1'/>").arg(ManagementNs));
        return;
    }
    m_ResumptionId = randomId();
    writeManagement(QStringLiteral("<enabled xmlns='%1' id='%2' resume='true' max='%3'/>")
                        .arg(ManagementNs, m_ResumptionId)
                        .arg(WaitSeconds));
}

void ResumableClientStream::resume(const QDomElement& element)
{
    bool counted = false;
    const quint32 received = element.attribute(QStringLiteral("h")).toUInt(&counted);
    ResumableClientStream* earlier = m_SignedIn && !QXmppIncomingClient::isConnected() && !m_Enabled && counted
        ? resumable(element.attribute(QStringLiteral("previd")))
        : nullptr;
    // Only the account's own client resumes its stream, and only while the stanzas it missed are kept.
    if (!earlier || QXmppUtils::jidToBareJid(earlier->jid()) != QXmppUtils::jidToBareJid(jid())
        || received < earlier->m_Forgotten) {
        SIMULATION_LOG_INFO << "A stream of " << jid() << " cannot be resumed";
        fail(QStringLiteral("item-not-found"));
        return;
    }
    // The client found the break before the server did.
    earlier->cutConnection();
    m_HandedOver = true;
    m_Successor = earlier;
    Services::Xmpp::StreamGuard* guard = Services::Xmpp::StreamGuard::of(this);
    QSslSocket* socket = m_Socket;
    socket->disconnect(this);
    m_Socket = nullptr;
    earlier->takeConnection(socket, guard, received);
    // This stream goes: its connection is the resumed one's now.
    QMetaObject::invokeMethod(
        this, [this] { emit disconnected(); }, Qt::QueuedConnection);
}

ResumableClientStream* ResumableClientStream::resumable(const QString& id) const
{
    if (id.isEmpty() || !parent())
        return nullptr;
    for (ResumableClientStream* stream :
        parent()->findChildren<ResumableClientStream*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (stream != this && !stream->m_Ended && !stream->m_HandedOver && stream->m_ResumptionId == id)
            return stream;
    }
    return nullptr;
}

void ResumableClientStream::takeConnection(QSslSocket* socket, Services::Xmpp::StreamGuard* guard, quint32 received)
{
    m_WaitTimer.stop();
    m_Waiting = false;
    m_Closing = false;
    if (m_Socket)
        m_Socket->deleteLater();
    m_Socket = socket;
    socket->setParent(this);
    setSocket(socket);
    QObject::disconnect(socket, &QAbstractSocket::disconnected, this, nullptr);
    connect(socket, &QAbstractSocket::disconnected, this, &ResumableClientStream::onConnectionLost);
    if (guard)
        guard->moveTo(this);
    // What the client has is no longer kept; the rest goes again, after the answer.
    const quint32 sent = m_Forgotten + quint32(m_Unacknowledged.size());
    while (!m_Unacknowledged.empty() && m_Forgotten < received && m_Forgotten < sent) {
        m_KeptBytes -= m_Unacknowledged.front().size();
        m_Unacknowledged.pop_front();
        ++m_Forgotten;
    }
    SIMULATION_LOG_INFO << "The stream of " << jid() << " is resumed; " << m_Unacknowledged.size()
                        << " stanza(s) go again";
    writeManagement(QStringLiteral("<resumed xmlns='%1' h='%2' previd='%3'/>")
                        .arg(ManagementNs)
                        .arg(lastIncomingSequenceNumber())
                        .arg(m_ResumptionId));
    for (const QByteArray& stanza : m_Unacknowledged)
        QXmppIncomingClient::sendData(stanza);
}

void ResumableClientStream::fail(const QString& condition)
{
    writeManagement(QStringLiteral("<failed xmlns='%1'><%2 xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></failed>")
                        .arg(ManagementNs, condition));
}

bool ResumableClientStream::writeManagement(const QString& xml)
{
    return QXmppIncomingClient::sendData(xml.toUtf8());
}

void ResumableClientStream::onConnectionLost()
{
    if (m_Ended || m_Waiting || m_HandedOver)
        return;
    if (m_Closing || !m_Enabled || m_ResumptionId.isEmpty()) {
        end();
        return;
    }
    SIMULATION_LOG_INFO << "The connection of " << jid() << " broke; its stream waits " << WaitSeconds
                        << " s to be resumed";
    m_Waiting = true;
    m_WaitingFrom = m_Forgotten + quint32(m_Unacknowledged.size());
    m_WaitTimer.start();
}

void ResumableClientStream::end()
{
    if (m_Ended)
        return;
    const bool wasWaiting = m_Waiting;
    m_Ended = true;
    m_Waiting = false;
    m_WaitTimer.stop();
    m_ResumptionId.clear();
    emit disconnected();
    if (wasWaiting)
        deliverKeptMessages();
}

void ResumableClientStream::deliverKeptMessages()
{
    // Only what came while it waited: what went before may have reached the client, which never
    // said (its acknowledgements are the stream's own).
    QList<QByteArray> messages;
    const quint32 firstKept = m_Forgotten;
    for (quint32 sequence = 0; sequence < quint32(m_Unacknowledged.size()); ++sequence) {
        const QByteArray& stanza = m_Unacknowledged.at(sequence);
        if (firstKept + sequence >= m_WaitingFrom && stanza.startsWith("<message"))
            messages << stanza;
    }
    m_Unacknowledged.clear();
    QObject* server = parent();
    if (messages.isEmpty() || !server)
        return;
    // A client that signed in afresh under the address gets them once it is bound, else the
    // account's other clients do, as for a message to a resource that is gone (RFC 6121, 8.5.3.2);
    // with nobody there they are dropped, as for anyone offline.
    QMetaObject::invokeMethod(
        server,
        [server, messages, owner = jid()] {
            QList<QXmppIncomingClient*> same;
            QList<QXmppIncomingClient*> others;
            for (QXmppIncomingClient* stream : server->findChildren<QXmppIncomingClient*>()) {
                if (stream->isConnected() && stream->jid() == owner)
                    same << stream;
                else if (stream->isConnected()
                    && QXmppUtils::jidToBareJid(stream->jid()) == QXmppUtils::jidToBareJid(owner))
                    others << stream;
            }
            for (const QByteArray& message : messages) {
                for (QXmppIncomingClient* stream : same.isEmpty() ? others : same)
                    stream->sendData(message);
            }
        },
        Qt::QueuedConnection);
}

} // namespace Simulation
} // namespace Zelcor
