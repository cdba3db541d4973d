#pragma once
// Stands between an XMPP stream and its socket: the stream reads only bytes the stanza scanner
// passed. A stanza beyond the bounds closes the stream with the standard policy-violation error,
// an unreadable one with not-well-formed, both at once and before anything is parsed into a
// document; either end then sees the stream close as after any drop.

#include "services/xmpp/stanza_scanner.h"

#include <QObject>
#include <QPointer>

class QSslSocket;
class QXmppStream;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class StreamGuard : public QObject
{
    Q_OBJECT
public:
    // The guard of `stream` (its child); null, with a log record, when the stream cannot be held.
    static StreamGuard* install(
        QXmppStream* stream, const StanzaScanner::Limits& limits = {}, StanzaScanner::TrustedSender trusted = {});
    static StreamGuard* of(const QXmppStream* stream);

    // Writes a stream error of `condition` ("policy-violation", "connection-timeout", ...) and
    // closes the stream; what arrives afterwards is dropped until the socket connects again.
    void close(const QString& condition);
    bool isClosed() const { return m_Closed; }
    // The socket went over to another stream (one it resumes): the guard reads for that one from
    // now on, in place of the guard it had.
    void moveTo(QXmppStream* stream);

signals:
    void closedByGuard(const QString& condition);

private:
    StreamGuard(QXmppStream* stream, QSslSocket* socket, const StanzaScanner::Limits& limits,
        StanzaScanner::TrustedSender trusted);
    void onReadyRead();
    void onConnected();

    QXmppStream* m_Stream;
    QPointer<QSslSocket> m_Socket;
    StanzaScanner m_Scanner;
    bool m_Closed = false;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
