#include "services/xmpp/stream_guard.h"

#include "zelcor_logging.h"

#include <QSslSocket>
#include <QXmppStream.h>

#include <utility>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {
const char* const GuardName = "zelcor-stream-guard";
// The stream reads what its socket holds in this slot; the guard calls it once the bytes passed.
const char* const StreamReadSlot = "_q_socketReadyRead";

// The socket a stream reads, which it keeps to itself and its subclasses.
struct StreamSocket : QXmppStream
{
    using QXmppStream::socket;
};

QSslSocket* socketOf(QXmppStream* stream)
{
    return (stream->*(&StreamSocket::socket))();
}
} // namespace

StreamGuard* StreamGuard::install(
    QXmppStream* stream, const StanzaScanner::Limits& limits, StanzaScanner::TrustedSender trusted)
{
    QSslSocket* socket = stream ? socketOf(stream) : nullptr;
    const QByteArray slot = QByteArray(StreamReadSlot) + "()";
    if (!socket || stream->metaObject()->indexOfSlot(slot.constData()) < 0) {
        ZELCOR_LOG_ERROR << "An XMPP stream without its socket or reader cannot be guarded";
        return nullptr;
    }
    if (StreamGuard* guard = of(stream))
        return guard;
    return new StreamGuard(stream, socket, limits, std::move(trusted));
}

StreamGuard* StreamGuard::of(const QXmppStream* stream)
{
    return stream ? stream->findChild<StreamGuard*>(QLatin1String(GuardName), Qt::FindDirectChildrenOnly) : nullptr;
}

StreamGuard::StreamGuard(
    QXmppStream* stream, QSslSocket* socket, const StanzaScanner::Limits& limits, StanzaScanner::TrustedSender trusted)
    : QObject(stream)
    , m_Stream(stream)
    , m_Socket(socket)
    , m_Scanner(limits, std::move(trusted))
{
    setObjectName(QLatin1String(GuardName));
    // The stream no longer reads the socket by itself: every byte passes the scanner first.
    QObject::disconnect(socket, &QIODevice::readyRead, stream, nullptr);
    connect(socket, &QIODevice::readyRead, this, &StreamGuard::onReadyRead);
    connect(socket, &QAbstractSocket::connected, this, &StreamGuard::onConnected);
}

void StreamGuard::moveTo(QXmppStream* stream)
{
    if (!stream || stream == m_Stream || !m_Socket)
        return;
    delete of(stream);
    // The stream that takes the socket connected its reader to it; the bytes pass here first.
    QObject::disconnect(m_Socket, &QIODevice::readyRead, stream, nullptr);
    setParent(stream);
    m_Stream = stream;
}

void StreamGuard::onConnected()
{
    // The client's socket connects again for each sign-in: a new stream, read from its start.
    m_Closed = false;
    m_Scanner.reset();
}

void StreamGuard::onReadyRead()
{
    if (!m_Socket)
        return;
    if (m_Closed) {
        m_Socket->readAll();
        return;
    }
    const StanzaScanner::Verdict verdict = m_Scanner.feed(m_Socket->peek(m_Socket->bytesAvailable()));
    if (verdict == StanzaScanner::Fine) {
        QMetaObject::invokeMethod(m_Stream, StreamReadSlot, Qt::DirectConnection);
        return;
    }
    ZELCOR_LOG_WARNING << "XMPP stream closed: a stanza is " << StanzaScanner::nameOf(verdict) << " (bounds: depth "
                       << m_Scanner.limits().depth << ", " << m_Scanner.limits().attributesPerElement << " attributes, "
                       << m_Scanner.limits().stanzaBytes << " bytes)";
    close(verdict == StanzaScanner::NotWellFormed ? QStringLiteral("not-well-formed")
                                                  : QStringLiteral("policy-violation"));
}

void StreamGuard::close(const QString& condition)
{
    if (m_Closed || !m_Socket)
        return;
    m_Closed = true;
    // Nothing of what is left is read: it was not passed.
    m_Socket->readAll();
    const QString error = QStringLiteral("<stream:error><%1 xmlns='urn:ietf:params:xml:ns:xmpp-streams'/>"
                                         "</stream:error></stream:stream>")
                              .arg(condition);
    m_Socket->write(error.toUtf8());
    m_Socket->disconnectFromHost();
    emit closedByGuard(condition);
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
